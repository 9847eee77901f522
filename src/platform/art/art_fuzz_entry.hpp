#pragma once
// The art loader as a fuzzer sees it: any bytes in, no crash, no hang, no
// leak. The libFuzzer target only forwards to this.

#include <cstddef>
#include <cstdint>

namespace platform {

int fuzzArtLoader(const std::uint8_t* data, std::size_t size);

}  // namespace platform
