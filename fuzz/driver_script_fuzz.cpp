// libFuzzer: any bytes as a driver script. It parses into commands, or into
// one error naming a line; never a crash or a hang.

#include <cstdint>

#include "app/driver/script_fuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return app::fuzzDriverScript(data, size);
}
