// Each Level file holds everything the level frame's code names, places the
// scripted clips where their owner lookups climb, and defines the classes it
// shares with other Level files exactly as they do (the first file read in a
// run defines them for all).

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "app/game_modules.hpp"
#include "level/level_art.hpp"
#include "level/level_profile.hpp"
#include "platform/art/art_loader.hpp"

namespace {

// Level 7, for example, gives modules/Level7.json below the source assets folder.
std::filesystem::path levelFile(int n) {
    return std::filesystem::path(FEATHERLY_SOURCE_ASSETS) / "modules" / ("Level" + std::to_string(n) + ".json");
}

// The result points into f.classes, so it holds only while that file object lives and its list is
// unchanged. Null means no class has that name.
const platform::ArtClass* find(const platform::ArtFile& f, const std::string& name) {
    for (const auto& c : f.classes)
        if (c.name == name) return &c;
    return nullptr;
}

// The class of the instance `name` shown at `frame` (any frame when 0).
std::string classAt(const platform::ArtClass& cls, const std::string& name, int frame = 0) {
    // The first matching child wins, and both ends of its frame range count: a child on frames 5
    // to 9 is found at 5 and at 9 but not at 10.
    for (const auto& c : cls.children)
        if (c.name == name && (frame == 0 || (c.firstFrame <= frame && frame <= c.lastFrame))) return c.className;
    return "";
}

// Unlike classAt this gives the whole placement, for checks on its frames and mouse flags, and it
// ignores the frame. The pointer lives as long as cls.
const platform::ArtChild* childNamed(const platform::ArtClass& cls, const std::string& name) {
    for (const auto& c : cls.children)
        if (c.name == name) return &c;
    return nullptr;
}

// Flattens a class into one string so that two definitions can be compared, and printed, as text.
// Labels and children go in as listed, so the same children in another order count as a
// difference.
std::string describe(const platform::ArtClass& c) {
    std::ostringstream s;
    s << c.totalFrames << ";" << c.box.x << "," << c.box.y << "," << c.box.width << "," << c.box.height << ","
      << c.box.color << ";";
    for (const auto& l : c.labels) s << l.name << "@" << l.frame << ",";
    for (const auto& k : c.children)
        s << "[" << k.name << ":" << k.className << ":" << k.firstFrame << "-" << k.lastFrame << ":" << k.x << ","
          << k.y << ":" << k.text << "]";
    return s.str();
}

class EveryLevelFile : public ::testing::TestWithParam<int> {
protected:
    // Load errors are all reported first. The fatal check then ends the set-up before the empty
    // result is dereferenced, and GoogleTest does not run the body of a test whose SetUp failed
    // fatally.
    void SetUp() override {
        auto loaded = platform::loadArtFile(levelFile(GetParam()));
        for (const auto& e : loaded.errors) ADD_FAILURE() << e;
        ASSERT_TRUE(loaded.ok());
        file = *loaded.file;
    }
    // The module list counts from 0 and levels from 1, so level 1 is entry 0. at() throws for a
    // level outside the list.
    const level::LevelProfile& profile() const { return app::levelModules().at(GetParam() - 1)->profile; }
    // Throws instead of returning null so that lookups can be nested, each level of art feeding
    // the next. GoogleTest turns the exception into a failure that names the file and the class.
    const platform::ArtClass& cls(const std::string& name) {
        const platform::ArtClass* c = find(file, name);
        if (!c) throw std::runtime_error("Level" + std::to_string(GetParam()) + ".json has no class " + name);
        return *c;
    }
    // Owns the art: every reference cls() hands out points into it.
    platform::ArtFile file;
};

TEST_P(EveryLevelFile, HoldsEveryInstanceLabelAndFrameTheCodeNames) {
    // Each problem becomes a failure of its own, so one run lists all that is missing from the
    // file.
    for (const auto& problem : platform::checkArt(file, level::levelFrameArt(profile()))) ADD_FAILURE() << problem;
}

TEST_P(EveryLevelFile, PlacesTheScriptedClipsWhereTheirOwnersAre) {
    const level::LevelProfile& p = profile();
    const level::LevelUpClips& k = p.clips;
    // The walk starts at the level-complete screen and goes down one instance name at a time. The
    // depth matters because the scripted clips find their owner by climbing a fixed number of
    // parents.
    EXPECT_EQ(classAt(cls(p.levelUp.className), "levelUp"), k.panel);
    const platform::ArtClass& panel = cls(k.panel);
    EXPECT_EQ(classAt(cls(classAt(panel, "diamondMc")), "diamondAdd"), k.coinDrop) << "three parents below the screen";
    // A level whose profile names no coinCollect clip has nothing to place, so the check is
    // skipped for it.
    if (!k.coinCollect.empty()) {
        EXPECT_EQ(classAt(panel, "diamondsAdded"), k.coinCollect);
    }

    // From the panel through "duck" to the class of "lvlpomsy1", whose children are the siblings
    // examined next. The endGame clip is matched by class, whatever its instance name.
    const platform::ArtClass& holder = cls(classAt(cls(classAt(panel, "duck")), "lvlpomsy1"));
    bool endGameBesidePomsy = false;
    for (const auto& c : holder.children) endGameBesidePomsy = endGameBesidePomsy || c.className == k.endGame;
    EXPECT_TRUE(endGameBesidePomsy) << "four parents below the screen";

    const platform::ArtClass& pomsy = cls(classAt(holder, "lvlpomsy2"));
    EXPECT_EQ(pomsy.name, p.art("LevelUpPomsy"));
    bool cheerThere = false, throwThere = false;
    for (const auto& c : pomsy.children) {
        // A clip has to begin on the very frame of its label: with the label on frame 20, a clip
        // whose first frame is 19 or 21 does not count.
        const int cheerAt = pomsy.frameOfLabel(p.levelUp.cheerLabel);
        const int throwAt = pomsy.frameOfLabel("throwdiamonds");
        cheerThere = cheerThere || (c.className == k.cheer && c.firstFrame == cheerAt);
        throwThere = throwThere || (c.className == k.coinThrow && c.firstFrame == throwAt);
    }
    EXPECT_TRUE(cheerThere) << "the cheer plays at its label";
    EXPECT_TRUE(throwThere) << "the throw plays at \"throwdiamonds\"";
    const platform::ArtChild* tray = childNamed(pomsy, "lvlDiamond");
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(tray->firstFrame, pomsy.frameOfLabel("throwdiamonds"));
    // The tray must appear with the throw and last at least until "normal". A separate placement
    // for the later label would be a new instance and would begin at its own first frame.
    EXPECT_GE(tray->lastFrame, pomsy.frameOfLabel("normal")) << "one tray through both labels keeps its frame";

    const platform::ArtClass& trayClass = cls(tray->className);
    // rfind with start 0 can match only at the beginning, so this picks the children whose names
    // start with "dl".
    for (const auto& c : trayClass.children)
        if (c.name.rfind("dl", 0) == 0) {
            EXPECT_EQ(c.className, k.coin);
            EXPECT_GE(c.firstFrame, trayClass.frameOfLabel("diamond")) << c.name << " must not exist before \"diamond\"";
        }
}

TEST_P(EveryLevelFile, KeepsTheArtOverTheCoinsAndButtonsClosedToTheFinger) {
    const level::LevelProfile& p = profile();
    const platform::ArtChild* hand = childNamed(cls(p.levelUp.className), "hand");
    ASSERT_NE(hand, nullptr);
    // An unset flag is not equal to an optional holding false, so the art file has to state the
    // value outright.
    EXPECT_EQ(hand->mouseEnabled, std::optional<bool>(false)) << "the hint hand lies over the coins";
    EXPECT_EQ(hand->mouseChildren, std::optional<bool>(false));
    if (p.pause.hasBigHand) {
        const platform::ArtChild* c = childNamed(cls(p.pause.className), "bigHand");
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->mouseEnabled, std::optional<bool>(false));
    }
}

// Range leaves out its end, so this runs levels 1 to 9.
INSTANTIATE_TEST_SUITE_P(Levels, EveryLevelFile, ::testing::Range(1, 10),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

TEST(LevelFiles, ClassesSharedByNameAreDefinedAlike) {
    std::map<std::string, std::pair<int, std::string>> seen;
    for (int n = 1; n <= 9; ++n) {
        auto loaded = platform::loadArtFile(levelFile(n));
        ASSERT_TRUE(loaded.ok()) << n;
        for (const auto& c : loaded.file->classes) {
            // emplace keeps an entry that is already there, so each later definition is compared
            // with the first one seen, and the number stored beside it tells which file that was.
            auto [it, first] = seen.emplace(c.name, std::make_pair(n, describe(c)));
            if (!first) {
                EXPECT_EQ(it->second.second, describe(c))
                    << "class " << c.name << " differs between Level" << it->second.first << ".json and Level" << n
                    << ".json";
            }
        }
    }
}

}  // namespace
