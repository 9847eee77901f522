// Everything a child taps, picks up or drops something on answers over an
// area a small finger hits: each play-through script is played, and before
// every tap, press, release and tap-in its target's area on the stage (all
// it and its visible descendants draw, what `show` reports as w= and h=) is
// measured. An area under 60 by 60 points is listed, and the list must stay
// empty.

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <map>
#include <sstream>
#include <string>

#include "app/driver/name_resolver.hpp"
#include "platform/clip.hpp"
#include "platform/runtime.hpp"
#include "support/line_feed.hpp"
#include "support/scenario_text.hpp"
#include "support/script_play.hpp"

namespace {

namespace fs = std::filesystem;

constexpr double kLeastSide = 60;

struct Area {
    double w = 0, h = 0;
    std::string what;  // its class and path, to find it in the art
    double side() const { return std::min(w, h); }
};

class TargetAreas : public ::testing::TestWithParam<int> {};

TEST_P(TargetAreas, EveryTargetOfThePlayThroughAnswersOverSixtyPointsSquare) {
    std::string level = "level" + std::to_string(GetParam());
    if (!fs::exists(testplay::scenarioFile(level))) GTEST_SKIP() << "no play-through script for " << level;

    platform::Runtime* runtime = nullptr;
    app::GameStarter game = testplay::gameStarter();
    app::GameStarter starter = [&](app::Session& s) {
        runtime = &s.runtime();
        game(s);
    };
    std::map<std::string, Area> small;  // name -> the smallest area it answered over
    testplay::LineFeed feed(testplay::scenario(level), [&](const std::string& line) {
        std::istringstream words(line);
        std::string verb, name, more;
        words >> verb >> name;
        if (!runtime || name.empty() || (words >> more)) return;
        if (verb != "tap" && verb != "press" && verb != "release" && verb != "tapin") return;
        auto pick = verb == "tap" || verb == "press" ? app::Pick::ForTap : app::Pick::ForLook;
        app::Resolution found = app::resolveName(runtime->stage(), runtime->pointer(), name, pick);
        if (!found.node) return;  // the script itself fails on a target it cannot find
        platform::Rect r = found.node->stageBounds();
        auto* clip = platform::asClip(found.node);
        Area area{r.width, r.height, (clip ? clip->className() : std::string("?")) + " at " + found.node->path()};
        if (area.side() >= kLeastSide) return;
        auto [it, added] = small.emplace(name, area);
        if (!added && area.side() < it->second.side()) it->second = area;
    });
    std::istream in(&feed);
    testplay::Played played = testplay::runOn(app::DriverOptions{}, in, starter);
    ASSERT_EQ(played.status, 0) << played.out << played.err;

    std::string listed;
    for (const auto& [name, area] : small)
        listed += "\n  " + name + ": " + std::to_string(static_cast<int>(area.w)) + " x " +
                  std::to_string(static_cast<int>(area.h)) + " (" + area.what + ")";
    EXPECT_EQ(listed, "") << level << ": targets answering over less than " << kLeastSide << " x "
                          << kLeastSide << " points:" << listed;
}

INSTANTIATE_TEST_SUITE_P(PlayThroughs, TargetAreas, ::testing::Range(1, 10),
                         [](const ::testing::TestParamInfo<int>& p) { return "Level" + std::to_string(p.param); });

}  // namespace
