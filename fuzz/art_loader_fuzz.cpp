// libFuzzer: any bytes as a module's art file. It loads or is refused with
// a message saying why; it never crashes, hangs or leaks.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/art/art_fuzz_entry.hpp"
#include "platform/art/art_loader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::fuzzArtLoader(data, size);
    // A refusal must say what is wrong, and every line of it must.
    std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::ArtLoadResult r = platform::parseArt(text, "fuzz.json", [](const std::string&) { return false; });
    if (!r.ok()) {
        if (r.errors.empty()) std::abort();
        for (const auto& e : r.errors)
            if (e.empty()) std::abort();
    }
    return 0;
}
