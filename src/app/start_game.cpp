/*
 * Builds a shell::Game with options made the same way for a window or a headless session. The
 * window path returns the game to its caller as an owning pointer. The headless path points the
 * session's hooks at the game, then hands the game over to the session.
 */
#include "app/start_game.hpp"

#include <memory>
#include <string>
#include <vector>

#include "app/game_modules.hpp"
#include "shell/build_platform.hpp"
#include "shell/game.hpp"
#include "shell/module_table.hpp"

namespace app {

namespace {

shell::GameOptions optionsFor(const std::string& buildPlatform) {
    shell::GameOptions options;
    // A platform name that does not parse falls back to the default instead of stopping the start.
    options.platform = shell::parseBuildPlatform(buildPlatform).value_or(shell::defaultBuildPlatform());
    options.modules = gameModules();
    return options;
}

}  // namespace

std::shared_ptr<void> startWindowGame(platform::Runtime& runtime, platform::Services& services,
                                      const std::string& buildPlatform) {
    return std::make_shared<shell::Game>(runtime, services, services.sound, optionsFor(buildPlatform));
}

void startHeadlessGame(Session& s) { startHeadlessGameWithMixer(s, s.mixer()); }

void startHeadlessGameWithMixer(Session& s, platform::SoundMixer& mixer) {
    shell::GameOptions options = optionsFor(s.setup().platform);
    auto game = std::make_shared<shell::Game>(s.runtime(), s.services(), mixer, std::move(options));
    // The hooks capture this bare pointer, so they may be called only while the game given to
    // keepGame below is alive.
    shell::Game* g = game.get();
    s.hooks.state = [g] { return g->stateLine(); };
    s.hooks.record = [g] { return g->recordText(); };
    s.hooks.load = [g](const std::string& name) {
        g->load(name);
        return std::string();
    };
    s.hooks.moduleNames = [] {
        std::vector<std::string> names;
        for (const auto& m : shell::moduleTable()) names.emplace_back(m.requested);
        return names;
    };
    s.hooks.exited = [g] { return g->exited(); };
    s.keepGame(std::move(game));
}

}  // namespace app
