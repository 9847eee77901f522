#include "platform/art/art_fuzz_entry.hpp"

#include <string>
#include <string_view>

#include "platform/art/art_check.hpp"
#include "platform/art/art_loader.hpp"

namespace platform {

int fuzzArtLoader(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // Names starting with "ext" count as defined elsewhere, so inputs reach
    // the paths of classes from other modules too.
    auto known = [](const std::string& name) { return name.rfind("ext", 0) == 0; };
    ArtLoadResult r = parseArt(text, "fuzz.json", known);
    if (r.ok()) {
        // A file that loads must also be safe to check against the code.
        ArtExpectation e;
        for (const ArtClass& c : r.file->classes) {
            ClassExpectation need{.className = c.name, .usedBy = "the fuzzer"};
            for (const ArtChild& child : c.children) {
                if (!child.name.empty()) need.instances.push_back(child.name + "/" + child.name);
            }
            need.labels.push_back("x");
            need.frames.push_back(c.totalFrames + 1);
            e.classes.push_back(std::move(need));
        }
        (void)checkArt(*r.file, e);
    }
    return 0;
}

}  // namespace platform
