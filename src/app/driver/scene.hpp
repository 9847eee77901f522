#pragma once
// `--scene FILE CLASS`: a module's art file read straight into the runtime's
// class space and one of its classes put on the stage, so runtime and art can
// be driven by scripts without the game.

#include <filesystem>
#include <string>
#include <vector>

namespace platform {
class Runtime;
}

namespace app {

// Puts an instance of `className`, named after its class, on the stage.
// Returns every problem (the art loader's, or an unknown class); empty when
// the scene is up.
std::vector<std::string> loadScene(platform::Runtime& rt, const std::filesystem::path& artFile,
                                   const std::string& className);

}  // namespace app
