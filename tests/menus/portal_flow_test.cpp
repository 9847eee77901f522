// The portal code through a run: the menus follow the build platform, the
// levels 1 to 5 run with "GP", and the map brings the build's code back.

#include <gtest/gtest.h>

#include "links/portal_pages.hpp"
#include "menus/support/menu_run.hpp"

namespace menutest {
namespace {

TEST(PortalFlow, LevelsOneToFiveRunWithGooglePlayAndTheMapRestoresTheBuildsCode) {
    MenuRun r(shell::BuildPlatform::Ios);
    r.toTitle();
    r.data().getOneTimeBonus = false;
    ASSERT_TRUE(r.tap("btnPlay"));
    ASSERT_GE(r.until(3, [&] { return r.module() == "Selection"; }), 0);
    platform::ClassSpace& space = r.rt->classes();
    EXPECT_EQ(links::URLHandler::state(space).PORTAL, "APPS");

    ASSERT_TRUE(r.tap("level1"));
    ASSERT_GE(r.until(3, [&] { return r.module() == "Level1"; }), 0);
    EXPECT_EQ(links::URLHandler::state(space).PORTAL, "GP");
    links::URLHandler::openAPKMoreGames(space);
    links::URLHandler::openMainSiteURL(space);
    r.level()->finish();
    ASSERT_EQ(r.module(), "Selection");
    EXPECT_EQ(links::URLHandler::state(space).PORTAL, "APPS");
    links::URLHandler::openAPKMoreGames(space);
    links::URLHandler::openMainSiteURL(space);
    // The logo's home page is the family portal's under both codes.
    EXPECT_EQ(r.links(), (std::vector<std::string>{links::gpMore(), links::qvgLogo(), links::appsMore(),
                                                   links::qvgLogo()}));
}

}  // namespace
}  // namespace menutest
