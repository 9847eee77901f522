#include "platform/frame_script.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform {

std::string readableTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> raw(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                               std::free);
    std::string name = status == 0 && raw ? raw.get() : type.name();
    // The class as the game calls it, without its namespaces.
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace platform
