#include "platform/art/art_fuzz_entry.hpp"

#include <string>
#include <string_view>

#include "platform/art/art_check.hpp"
#include "platform/art/art_loader.hpp"
#include "platform/runtime.hpp"

namespace platform {

namespace {

// A file that loads must also be safe to build: each class (the first few,
// so one input stays quick) is made, put on the stage and played through a
// few frames. Art that nests too deep or makes too many clips is refused with
// an ArtError by the class space's own bounds; anything else escaping, a
// crash or a hang is a fault. The builds of one input stop once they have
// made as many clips as one build may: classes that each multiply their
// clips up to the bound would otherwise cost the bound eight times over.
void buildClasses(const ArtFile& file) {
    constexpr std::size_t kClassesBuilt = 8;
    constexpr std::size_t kClipsBuilt = ClassSpace::kMaxClipsPerBuild;
    constexpr int kFramesPlayed = 3;
    Runtime rt;
    rt.quietErrors = true;
    rt.classes().define(file);
    std::size_t clips = 0;
    for (std::size_t i = 0; i < file.classes.size() && i < kClassesBuilt && clips < kClipsBuilt; ++i) {
        try {
            Runtime::Handler h(rt);
            rt.stage().addChild(rt.classes().create(file.classes[i].name));
        } catch (const ArtError&) {
        }
        clips += rt.classes().clipsOfLastBuild();
    }
    for (int f = 0; f < kFramesPlayed; ++f) rt.tick();
}

}  // namespace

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
        buildClasses(*r.file);
    }
    return 0;
}

}  // namespace platform
