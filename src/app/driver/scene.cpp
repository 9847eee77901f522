/*
 * Loads an art file, defines its classes in the runtime and puts one instance on the stage,
 * handing problems back as text.
 */
#include "app/driver/scene.hpp"

#include "platform/art/art_loader.hpp"
#include "platform/runtime.hpp"

namespace app {

std::vector<std::string> loadScene(platform::Runtime& rt, const std::filesystem::path& artFile,
                                   const std::string& className) {
    platform::ClassSpace& classes = rt.classes();
    platform::ArtLoadResult loaded =
        platform::loadArtFile(artFile, [&](const std::string& name) { return classes.isKnown(name); });
    if (!loaded.ok()) {
        // Callers take an empty list for success, so a failed load that gave no reason gets one
        // here.
        if (loaded.errors.empty()) loaded.errors.push_back("art: " + artFile.string() + ": could not be read");
        return loaded.errors;
    }
    classes.define(*loaded.file);
    if (!classes.isKnown(className)) {
        std::string known;
        for (const auto& n : classes.classNames()) known += (known.empty() ? "" : ", ") + n;
        return {"scene: " + artFile.filename().string() + " defines no class \"" + className +
                "\" (it defines " + known + ")"};
    }
    // The exception is caught inside the handler and carried out as text, so it does not pass
    // through runHandler.
    std::string failure;
    rt.runHandler([&] {
        try {
            auto clip = rt.create(className);
            clip->name = className;
            rt.stage().addChild(std::move(clip));
        } catch (const std::exception& e) {
            failure = e.what();
        }
    });
    // Reached after a failure too, before the failure is reported.
    rt.safePoint();
    if (!failure.empty()) return {"scene: " + failure};
    return {};
}

}  // namespace app
