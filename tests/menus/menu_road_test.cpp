// The road through the headless driver, from the preloader to a level and
// back, with the menus' own code and stand-in levels.

#include <gtest/gtest.h>

#include <sstream>

#include "app/driver/headless_run.hpp"
#include "menus/support/menu_run.hpp"

namespace menutest {
namespace {

void startMenus(app::Session& s) {
    shell::GameOptions options;
    options.platform = shell::parseBuildPlatform(s.setup().platform).value_or(shell::BuildPlatform::Android);
    options.reader = std::make_unique<MenuReader>();
    options.modules = menuModules();
    auto game = std::make_shared<shell::Game>(s.runtime(), s.services(), s.mixer(), std::move(options));
    shell::Game* g = game.get();
    s.hooks.state = [g] { return g->stateLine(); };
    s.hooks.record = [g] { return g->recordText(); };
    s.hooks.load = [g](const std::string& name) {
        g->load(name);
        return std::string();
    };
    s.hooks.exited = [g] { return g->exited(); };
    s.keepGame(std::move(game));
}

TEST(MenuRoad, FromThePreloaderThroughTheMenusToALevelAndBack) {
    app::DriverOptions options;
    options.headless = true;
    options.script = std::string(FEATHERLY_TEST_DIR) + "/fixtures/menu_road.txt";
    options.dataDir = freshDataDir().string();
    options.platform = "android";
    std::istringstream in;
    std::ostringstream out, err;
    int status = app::runHeadless(options, in, out, err, startMenus);
    EXPECT_EQ(status, 0) << out.str() << err.str();
    EXPECT_EQ(out.str().find("error"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace menutest
