#pragma once
// Entry for a libFuzzer target over the script parser: any bytes must give
// commands or an error, never a crash or a hang.

#include <cstddef>
#include <cstdint>

namespace app {

int fuzzDriverScript(const std::uint8_t* data, std::size_t size);

}  // namespace app
