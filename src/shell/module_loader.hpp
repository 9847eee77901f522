#pragma once
// The host's loader of screen modules. At most one module is attached, as the
// host's top child. A request unloads the current module (clearGraphics,
// resetAll, then detached), shows the loading screen and reads the module's
// file into the run's class space, unless an earlier visit read it: then the
// main class is created, attached and started at once, inside the request,
// and the loading screen is never seen.
//
// Each visit of a module plays its sounds through a gate of its own that
// closes when the module is unloaded (after its clearGraphics and resetAll):
// the rest of the handler that asked for the switch still runs and may sound
// its click, but it can start no loop of the screen it left.
//
// A file that cannot be read, or whose main class cannot be made, leaves the
// game on the loading screen with "Cannot load the specified file." on the
// error stream; nothing escapes into the loop.

#include <deque>
#include <iosfwd>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/node_ref.hpp"
#include "platform/sound/sound_gate.hpp"

namespace platform {
class Clip;
}

namespace shell {

class SWCClass;
class ScreenModule;
class ModuleFileReader;
class ModuleRegistry;

class ModuleLoader {
public:
    static constexpr const char* kLoadError = "Cannot load the specified file.";

    ModuleLoader(SWCClass& host, ModuleFileReader& reader, const ModuleRegistry& modules, std::ostream& errors);

    void loadRequiredGame(const std::string& name);
    // Between two frames: finishes the read of a module file once it is done.
    void poll();

    ScreenModule* loadedObject() const;
    platform::Clip* loading() const;
    bool reading() const { return reading_; }
    // A module could not be loaded: the game waits on the loading screen.
    bool failed() const { return failed_; }
    // The sounds of the attached module (or of the one being started), or
    // null between modules.
    platform::SoundGate* moduleSounds() const;

private:
    void loadSwf(const std::string& file, const std::string& className);
    void myload(const std::string& file);
    void completeHandler();
    void ioErrorHandler(const std::vector<std::string>& why);
    void removeGame();
    void addLoading();
    void removeLoading();

    SWCClass& host_;
    ModuleFileReader& reader_;
    const ModuleRegistry& modules_;
    std::ostream& errors_;

    platform::NodeRef loadedObject_;
    platform::NodeRef loading_;
    std::string classname_;
    bool isLoaded_ = false;
    bool reading_ = false;
    bool failed_ = false;
    std::set<std::string> bound_;  // modules whose code is in the class space
    // One gate per visit, kept for the run: a left module's class-wide
    // catalogue may still point at its gate until the module's next visit.
    std::deque<std::unique_ptr<platform::SoundGate>> gates_;
};

}  // namespace shell
