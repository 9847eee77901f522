#pragma once
// The C++ behaviour of each screen module, by main-class name: the function
// that binds the module's clip classes (its main class first among them) into
// the run's class space. The loader calls it once, when the module's file is
// first read. The game's own modules are listed where the program is put
// together (app/game_modules.cpp); tests bring registries of their own.

#include <functional>
#include <map>
#include <string>

namespace platform {
class ClassSpace;
}

namespace shell {

using ModuleBinder = std::function<void(platform::ClassSpace&)>;

class ModuleRegistry {
public:
    void add(const std::string& mainClass, ModuleBinder binder);
    bool has(const std::string& mainClass) const { return binders_.count(mainClass) > 0; }
    // Binds the module's behaviour; false when no code is registered for it.
    bool bind(const std::string& mainClass, platform::ClassSpace& space) const;

private:
    std::map<std::string, ModuleBinder, std::less<>> binders_;
};

}  // namespace shell
