// Everything a child taps, picks up or drops something on is drawn big
// enough for a small finger to find: each play-through script is played,
// and before every tap, press, release and tap-in its target is measured
// as the window paints it (the drawing, grown as its look says, not its hit
// area). A target that draws nothing itself (a drop area) is measured by
// the drawing over it nearest its own size, the thing it was laid out for.
// Anything drawn under 60 points across its longer side is listed, and the
// list must hold only the targets below, each with why it stays small.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver/name_resolver.hpp"
#include "platform/draw_list.hpp"
#include "platform/sdl/game_looks.hpp"
#include "platform/sdl/look_place.hpp"
#include "support/line_feed.hpp"
#include "support/script_play.hpp"

namespace {

namespace fs = std::filesystem;

constexpr double kLeastAcross = 60;

// The thirteen workshop goods lie in the trolley where Pomsy unpacks them,
// 40 points apart; each is drawn as large as its place there.
constexpr const char* kTrolleyGood = "a workshop good in the trolley, drawn as large as its place among the thirteen";

// Targets that stay smaller, by script and name, and why.
const std::map<std::string, std::string> kSmallOnPurpose = {
    {"level5 dl3", "a coin of the twelve Pomsy throws on the level-complete screen; grown, they would lie on each other"},
    {"level5 wrng9D", "a good put back on the rack: the tap lands on its empty slot, which the shelf draws"},
    {"level6 bird1", kTrolleyGood},
    {"level6 bird2", kTrolleyGood},
    {"level6 bird3", kTrolleyGood},
    {"level6 cat1", kTrolleyGood},
    {"level6 cat2", kTrolleyGood},
    {"level6 cat3", kTrolleyGood},
    {"level6 dog1", kTrolleyGood},
    {"level6 dog2", kTrolleyGood},
    {"level6 dog3", kTrolleyGood},
    {"level6 fugaMc", kTrolleyGood},
    {"level6 homeMc", kTrolleyGood},
    {"level6 plateMc", kTrolleyGood},
    {"level6 tableMc", kTrolleyGood},
};

using testplay::LineFeed;

bool under(const std::string& path, const std::string& top) {
    return path == top || (path.size() > top.size() && path.compare(0, top.size(), top) == 0 && path[top.size()] == '/');
}

struct Drawn {
    double across = -1;   // its longer side in stage points; negative: not found
    std::string drawing;  // what it shows, for the list
};

std::string drawingOf(const platform::DrawnPiece& p) {
    return p.look ? p.look->drawing : "@" + p.item->className;
}

// How wide the target is drawn now.
Drawn drawnAcross(platform::Runtime& rt, const std::string& verb, const std::string& name) {
    auto pick = verb == "tap" || verb == "press" ? app::Pick::ForTap : app::Pick::ForLook;
    app::Resolution found = app::resolveName(rt.stage(), rt.pointer(), name, pick);
    if (!found.node) return {};
    std::string path = found.node->path();
    std::vector<platform::DrawItem> items = platform::collectDrawList(rt.stage());
    std::vector<platform::DrawnPiece> pieces = platform::drawnPieces(items, platform::gameLooks());
    platform::Rect own;
    std::string shows;
    for (const auto& p : pieces)
        if (under(p.item->path, path)) {
            own = own.united(p.stage);
            if (shows.empty()) shows = drawingOf(p);
        }
    if (!own.empty()) return {std::max(own.width, own.height), shows};
    // A drop area: the drawing over it nearest its own size (what the
    // area was laid out for); on an empty spot, the scene itself.
    platform::Rect area;
    for (const auto& it : items)
        if (it.path == path && it.box.hasArea())
            area = it.toStage.mapRect({it.box.x, it.box.y, it.box.width, it.box.height});
    if (area.empty()) return {};
    Drawn best;
    double bestMiss = 0;
    for (const auto& p : pieces) {
        const platform::Rect& r = p.stage;
        if (r.width >= 700 && r.height >= 400) {
            if (best.across < 0) best = {std::max(r.width, r.height), drawingOf(p)};
            continue;
        }
        if (r.empty()) continue;
        if (p.look && p.look->drawing == "hand") continue;  // the hint pointing at it
        if (r.right() <= area.x || r.x >= area.right() || r.bottom() <= area.y || r.y >= area.bottom()) continue;
        double miss = std::abs(std::log((r.width * r.height) / (area.width * area.height)));
        if (best.across < 0 || best.across >= 700 || miss < bestMiss) {
            best = {std::max(r.width, r.height), drawingOf(p)};
            bestMiss = miss;
        }
    }
    return best;
}

class TargetSizes : public ::testing::TestWithParam<int> {};

TEST_P(TargetSizes, EveryTargetOfThePlayThroughIsDrawnBigEnoughToFind) {
    std::string level = "level" + std::to_string(GetParam());
    fs::path script = fs::path(FEATHERLY_TEST_DIR) / "scenarios" / (level + ".txt");
    if (!fs::exists(script)) GTEST_SKIP() << "no play-through script for " << level;
    std::ifstream file(script);
    std::stringstream text;
    text << file.rdbuf();

    platform::Runtime* runtime = nullptr;
    app::GameStarter game = testplay::gameStarter();
    app::GameStarter starter = [&](app::Session& s) {
        runtime = &s.runtime();
        game(s);
    };
    std::map<std::string, Drawn> small;  // "level name" -> the smallest it was drawn
    std::set<std::string> unseen;
    LineFeed feed(text.str(), [&](const std::string& line) {
        std::istringstream words(line);
        std::string verb, name, more;
        words >> verb >> name;
        if (!runtime || name.empty() || (words >> more)) return;
        if (verb != "tap" && verb != "press" && verb != "release" && verb != "tapin") return;
        Drawn drawn = drawnAcross(*runtime, verb, name);
        std::string key = level + " " + name;
        if (drawn.across < 0) {
            unseen.insert(key);
        } else if (drawn.across < kLeastAcross) {
            auto [it, added] = small.emplace(key, drawn);
            if (!added && drawn.across < it->second.across) it->second = drawn;
        }
    });
    std::istream in(&feed);
    testplay::Played played = testplay::runOn(app::DriverOptions{}, in, starter);
    ASSERT_EQ(played.status, 0) << played.out << played.err;

    std::string listed;
    for (const auto& [key, drawn] : small)
        if (!kSmallOnPurpose.count(key))
            listed += "\n  " + key + ": " + std::to_string(static_cast<int>(drawn.across)) + " points (" +
                      drawn.drawing + ")";
    EXPECT_EQ(listed, "") << "drawn under " << kLeastAcross << " points across:" << listed;
    std::string hidden;
    for (const auto& key : unseen)
        if (!kSmallOnPurpose.count(key)) hidden += "\n  " + key;
    EXPECT_EQ(hidden, "") << "targets with nothing drawn for them:" << hidden;
}

INSTANTIATE_TEST_SUITE_P(PlayThroughs, TargetSizes, ::testing::Range(1, 10),
                         [](const ::testing::TestParamInfo<int>& p) { return "Level" + std::to_string(p.param); });

}  // namespace
