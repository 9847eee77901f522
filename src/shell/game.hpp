#pragma once
// The game as the backends drive it: builds the host from its art file
// (SWCClass.json) on the given runtime and services, and answers what the
// headless driver asks (host state, attached module, coins, the stored
// record, whether the game has exited).
//
// Any loop that calls Runtime::tick() drives the game: a module file that
// finished reading is attached at the end of a tick, after its scripts and
// before its safe point, that is between two frames (the runtime's onTickEnd).
// Input goes to the runtime as usual (pointer, back key); lifecycle notices go
// to the services' lifecycle, to which the host subscribed.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime.hpp"
#include "platform/services/services.hpp"
#include "shell/build_platform.hpp"
#include "shell/module_file_reader.hpp"
#include "shell/module_registry.hpp"
#include "shell/swc_class.hpp"

namespace shell {

struct GameOptions {
    BuildPlatform platform = defaultBuildPlatform();
    // Where SWCClass.json and the module files lie; empty: defaultModulesFolder().
    std::filesystem::path modulesFolder;
    // How module files are read; null: from modulesFolder.
    std::unique_ptr<ModuleFileReader> reader;
    // The code of the screen modules, by main class (the program's own list
    // is app::gameModules()); a module it does not name cannot be loaded.
    ModuleRegistry modules;
    // Where load and save failures are written; null: standard error.
    std::ostream* errors = nullptr;
};

class Game {
public:
    // Throws std::runtime_error when the host's own art file cannot be used.
    // The bundle is copied; what it refers to, and the runtime, must outlive
    // the game (destroy the game first).
    Game(platform::Runtime& runtime, const platform::Services& services, platform::SoundMixer& mixer,
         GameOptions options = {});
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    SWCClass& host() const { return *host_; }
    platform::Runtime& runtime() const { return runtime_; }

    // One frame (Runtime::tick()).
    void tick() { runtime_.tick(); }
    // What waits between frames (a module file that finished reading); the
    // end of every tick runs it, and running it again changes nothing.
    void betweenTicks();
    // The device's back key.
    void back() { runtime_.backKey(); }
    // Asks the host for a module by name, as a module's loadNextSWF does.
    void load(const std::string& name);

    // "menu", "loading", "play" or "menu1".
    std::string hostState() const { return host_->GameState; }
    // The attached module's main class, or "none".
    std::string moduleName() const;
    // The coin total in memory.
    std::int32_t coins() const { return host_->gameData.TotalDiamonds; }
    // The attached module's own state word, or "-".
    std::string moduleGameState() const;
    // host=<state> module=<main class or none> coins=<total> game=<word or ->
    std::string stateLine() const;
    // `key=value ...` of the record as storage holds it, in its key order.
    std::string recordText() const;
    bool exited() const { return host_->exited(); }

private:
    platform::Runtime& runtime_;
    platform::Services services_;
    std::unique_ptr<ModuleFileReader> reader_;
    ModuleRegistry modules_;
    SWCClass* host_ = nullptr;
    platform::NodeRef hostRef_;
    std::function<void(double)> timePassedBefore_;
};

// A number as the driver prints it: at most two decimals, no trailing zeros
// ("400", "430.65", "0.9"), "NaN", "inf" and "-inf".
std::string formatNumber(double value);

}  // namespace shell
