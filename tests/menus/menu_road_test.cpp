// The road through the headless driver, from the preloader to a level and
// back, with the menus' own code and stand-in levels.

#include <gtest/gtest.h>

#include <sstream>

#include "menus/support/menu_run.hpp"
#include "support/script_play.hpp"

namespace menutest {
namespace {

TEST(MenuRoad, FromThePreloaderThroughTheMenusToALevelAndBack) {
    app::GameStarter startMenus = testplay::gameStarter(
        {.modules = menuModules(), .options = [](shell::GameOptions& options, app::Session& s) {
             options.platform =
                 shell::parseBuildPlatform(s.setup().platform).value_or(shell::BuildPlatform::Android);
             options.reader = std::make_unique<MenuReader>();
         }});
    app::DriverOptions options;
    options.script = std::string(FEATHERLY_TEST_DIR) + "/fixtures/menu_road.txt";
    options.platform = "android";
    testplay::Played p = testplay::run(options, "", startMenus);
    EXPECT_EQ(p.status, 0) << p.out << p.err;
    EXPECT_EQ(p.out.find("error"), std::string::npos) << p.out;
}

}  // namespace
}  // namespace menutest
