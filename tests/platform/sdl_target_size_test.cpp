// Everything a child taps, picks up or drops something on is drawn big
// enough for a small finger to find: each play-through script is played,
// and before every tap, press, release and tap-in its target is measured
// as the window paints it (the drawing, grown as its look says, not its hit
// area). A target that draws nothing itself (a drop area) is measured by
// the smallest drawing that lies under its middle, the thing it stands for.
// Anything drawn under 60 points across its longer side is listed, and the
// list must hold only the targets below, each with why it stays small.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "app/driver/name_resolver.hpp"
#include "platform/draw_list.hpp"
#include "platform/sdl/game_looks.hpp"
#include "platform/sdl/look_place.hpp"
#include "support/script_play.hpp"

namespace {

namespace fs = std::filesystem;

constexpr double kLeastAcross = 60;

// Targets that stay smaller, by script and name, and why.
const std::map<std::string, std::string> kSmallOnPurpose = {
};

// Hands the driver its script a line at a time, and first tells `before`
// what the line is, while the game stands where the line will find it.
class LineFeed : public std::streambuf {
public:
    LineFeed(const std::string& text, std::function<void(const std::string&)> before)
        : in_(text), before_(std::move(before)) {}

protected:
    int_type underflow() override {
        if (!std::getline(in_, line_)) return traits_type::eof();
        before_(line_);
        line_ += '\n';
        setg(line_.data(), line_.data(), line_.data() + line_.size());
        return traits_type::to_int_type(line_[0]);
    }

private:
    std::istringstream in_;
    std::function<void(const std::string&)> before_;
    std::string line_;
};

bool under(const std::string& path, const std::string& top) {
    return path == top || (path.size() > top.size() && path.compare(0, top.size(), top) == 0 && path[top.size()] == '/');
}

// How wide the target is drawn now (its longer side in stage points), or a
// negative number when nothing is drawn for it.
double drawnAcross(platform::Runtime& rt, const std::string& verb, const std::string& name) {
    auto pick = verb == "tap" || verb == "press" ? app::Pick::ForTap : app::Pick::ForLook;
    app::Resolution found = app::resolveName(rt.stage(), rt.pointer(), name, pick);
    if (!found.node) return -1;
    std::string path = found.node->path();
    std::vector<platform::DrawItem> items = platform::collectDrawList(rt.stage());
    std::vector<platform::DrawnPiece> pieces = platform::drawnPieces(items, platform::gameLooks());
    platform::Rect own;
    for (const auto& p : pieces)
        if (under(p.item->path, path)) own = own.united(p.stage);
    if (!own.empty()) return std::max(own.width, own.height);
    // A drop area: what lies under its middle, short of the whole scene.
    platform::Point middle;
    bool placed = false;
    for (const auto& it : items)
        if (it.path == path && it.box.hasArea()) {
            platform::Rect r = it.toStage.mapRect({it.box.x, it.box.y, it.box.width, it.box.height});
            middle = {r.x + r.width / 2, r.y + r.height / 2};
            placed = true;
        }
    if (!placed) return -1;
    double best = -1;
    for (const auto& p : pieces) {
        const platform::Rect& r = p.stage;
        if (r.width >= 700 && r.height >= 400) continue;
        if (!r.contains(middle)) continue;
        double across = std::max(r.width, r.height);
        if (best < 0 || across < best) best = across;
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
    std::map<std::string, double> small;  // "level name" -> the smallest size it was drawn
    std::set<std::string> unseen;
    LineFeed feed(text.str(), [&](const std::string& line) {
        std::istringstream words(line);
        std::string verb, name, more;
        words >> verb >> name;
        if (!runtime || name.empty() || (words >> more)) return;
        if (verb != "tap" && verb != "press" && verb != "release" && verb != "tapin") return;
        double across = drawnAcross(*runtime, verb, name);
        std::string key = level + " " + name;
        if (across < 0) {
            unseen.insert(key);
        } else if (across < kLeastAcross) {
            auto [it, added] = small.emplace(key, across);
            if (!added) it->second = std::min(it->second, across);
        }
    });
    std::istream in(&feed);
    app::DriverOptions options;
    fs::path dir = fs::path(::testing::TempDir()) / ("featherly_sizes_" + std::to_string(::getpid()) + level);
    fs::remove_all(dir);
    fs::create_directories(dir);
    options.headless = true;
    options.dataDir = dir.string();
    std::ostringstream out, err;
    int status = app::runHeadless(options, in, out, err, starter);
    fs::remove_all(dir);
    ASSERT_EQ(status, 0) << out.str() << err.str();

    std::string listed;
    for (const auto& [key, across] : small)
        if (!kSmallOnPurpose.count(key)) listed += "\n  " + key + ": " + std::to_string(static_cast<int>(across)) + " points";
    EXPECT_EQ(listed, "") << "drawn under " << kLeastAcross << " points across:" << listed;
    std::string hidden;
    for (const auto& key : unseen) hidden += "\n  " + key;
    EXPECT_EQ(hidden, "") << "targets with nothing drawn for them:" << hidden;
}

INSTANTIATE_TEST_SUITE_P(PlayThroughs, TargetSizes, ::testing::Range(1, 10),
                         [](const ::testing::TestParamInfo<int>& p) { return "Level" + std::to_string(p.param); });

}  // namespace
