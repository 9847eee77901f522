// Every frame script of the game that looks for its owner a fixed number of
// parents up must find, in the game's own art, a placement where that owner
// can stand: a broken chain fails here, not in a child's game.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/game_modules.hpp"
#include "platform/headless/headless_services.hpp"
#include "platform/owner_check.hpp"
#include "platform/runtime.hpp"
#include "shell/game.hpp"

TEST(GameArt, EveryOwnerGuardOfEveryModuleCanMatch) {
    namespace fs = std::filesystem;
    fs::path dir = fs::path(::testing::TempDir()) / ("featherly_guards_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        auto hs = platform::makeHeadlessServices(dir, 1);
        platform::Runtime rt;
        rt.quietErrors = true;
        shell::GameOptions options;
        options.modules = app::gameModules();
        shell::Game game(rt, hs->services(), hs->sound, std::move(options));
        // Each module's file read and its code bound, as a visit does.
        for (const char* module : {"welcome", "selection", "level1", "Level2", "Level3", "Level4", "Level5", "Level6",
                                   "Level7", "Level8", "Level9"}) {
            game.load(module);
            game.betweenTicks();
        }
        for (const auto& problem : platform::checkOwnerGuards(rt.classes())) ADD_FAILURE() << problem;
    }
    fs::remove_all(dir);
}
