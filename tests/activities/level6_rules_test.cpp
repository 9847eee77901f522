// The shelves-and-tools activity's own rules on a bare runtime: the random
// draws of the praise, the sparkles and the shake hint, the shake's own
// per-frame handler, the drop-down's toggles served by the step, and the
// wood choice written into the level's fields.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "activities/level6/level6_binders.hpp"
#include "activities/level6/step7_marshlet.hpp"
#include "activities/support/activity_run.hpp"
#include "activities/level6/level6_sounds.hpp"
#include "activities/level6/level6_controller.hpp"
#include "platform/services/random_source.hpp"

using activities::level6::Step7_Marshlet;
using namespace activitytest;

namespace {

// The chances the test lays out, one per draw; the last one repeats.
class ScriptedRandom final : public platform::RandomSource {
public:
    // This must hold at least one value, since uniform() reads the front without checking. Left
    // alone, every draw gives 0.0, which picks the first entry of a pool.
    std::deque<double> next{0.0};
    double uniform() override {
        double v = next.front();
        // The last value is kept: {0.2, 0.7} would give 0.2, 0.7, 0.7 and so on, so a single entry
        // fixes the chance for a whole test.
        if (next.size() > 1) next.pop_front();
        return v;
    }
};

// The level-6 step under a stand-in controller with the level's own board
// and catalogue.
struct ShelvesRun {
    platform::Runtime rt;
    platform::RecordingMixer mixer;
    // The sound controller put into the board is built over the mixer. With the mixer declared
    // first, it is destroyed after the board and outlives that controller.
    level::Level6Board board;
    StandInLevel* level = nullptr;
    ScriptedRandom random;
    Step7_Marshlet* step = nullptr;

    ShelvesRun() {
        rt.quietErrors = true;
        board.soundController = std::make_unique<audio::SoundController_Level6>(mixer);
        // These two volumes are the levels the toggle test expects as masters: 100 reads as 1 for
        // effects and 70 as 0.7 for music.
        board.soundController->setSoundVolume(100);
        board.soundController->setMusicVolume(70);
        level = rt.stage().add(std::make_unique<StandInLevel>(level::level6Profile(), board));
        for (const char* file : {"Level6.json", "Level6.activity.json"}) {
            // The order of the two files matters: a class counts as known once an earlier file has
            // been defined, and the activity file leans on Level6.json.
            platform::ArtLoadResult r = platform::loadArtFile(
                modulesFolder() / file, [this](const std::string& c) { return rt.classes().isKnown(c); });
            // A constructor cannot use the fatal ASSERT macros, so a bad file is reported here and
            // the next line keeps it from being defined.
            EXPECT_TRUE(r.ok()) << (r.errors.empty() ? file : r.errors.front());
            if (r.ok()) rt.classes().define(*r.file);
        }
        activities::level6::bindStep7(rt.classes(), board);
        rt.runHandler([&] {
            auto made = rt.create<Step7_Marshlet>("Step7_Marshlet");
            // The scripted source goes in before init(), so even a draw made during init() would
            // come from the test. The move hands ownership to the level, and step stays a plain
            // pointer to the same object.
            made->randomSource = &random;
            step = level->add(std::move(made));
            level->hold(*step);
            board.GameState = "game";
            step->init();
        });
        rt.safePoint();
    }

    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) rt.tick();
    }
    platform::Clip& part(const std::string& path) const {
        // A bare name is looked up with childByName, a path with slashes with findPath. A missing
        // part or one that is not a Clip throws with its path, so callers get a valid reference or
        // a failed test.
        auto* c = dynamic_cast<platform::Clip*>(path.find('/') == std::string::npos ? step->childByName(path)
                                                                                     : step->findPath(path));
        if (!c) throw std::runtime_error("no " + path);
        return *c;
    }
    void tapAt(platform::Point p) {
        rt.pointer().press(p.x, p.y);
        rt.pointer().release(p.x, p.y);
        rt.safePoint();
    }
    bool tap(const std::string& path) {
        // The tap goes where the pointer can really reach the part. If there is no such point
        // nothing is pressed and the result is false, which tells a blocked part from one that
        // ignores the tap.
        auto at = rt.pointer().reachablePoint(part(path));
        if (!at) return false;
        tapAt(*at);
        return true;
    }
    // Unlike tap(), this presses the centre of the part whatever lies there, which suits dropping
    // a carried item on a place.
    void tapIn(const std::string& path) { tapAt(part(path).stageBounds().centre()); }
    // Ticks until the clip shows the label; false after `limit` ticks.
    bool until(const std::string& path, const std::string& label, int limit) {
        for (int i = 0; i <= limit; ++i) {
            // The label is checked before each tick, so a clip that already shows it returns true
            // without moving time on.
            if (part(path).currentLabel() == label) return true;
            tick();
        }
        return false;
    }
    // The shelving scene with the trolley's shopping ready to pick.
    void toShopping() {
        ASSERT_TRUE(until("trollyMc", "pickItems", 120));
        tick();
    }
    // The tools phase at once, without the shelving before it.
    void toTools() {
        // Both calls run inside one handler, so no tick falls between skipping the first demand
        // and bringing the trolley in.
        rt.runHandler([&] {
            step->skipFirstDemand();
            step->trollyComeInAnim();
        });
        rt.safePoint();
    }
};

// --- random draws -------------------------------------------------------------------

struct DrawCase {
    double chance;
    std::vector<std::string> praise;
    std::vector<std::string> sparkles;
};

// GoogleTest finds this by its name and signature and prints the chance when a case fails, instead
// of the raw bytes of the struct.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << "chance " << c.chance; }

class ShelvesDraws : public ::testing::TestWithParam<DrawCase> {};

// Three placements use the three praises and the three sparkles once each,
// in the order the chances pick them from what is left of each pool.
TEST_P(ShelvesDraws, EachRunOfThreeUsesEveryPraiseAndSparkleOnce) {
    const DrawCase& c = GetParam();
    ShelvesRun run;
    // One chance serves every draw, scaled to what is left in the pool. At 0.5 the three praises
    // give index 1, clap; the remaining two give index 1 again, thumbsUp; laugh is left. The
    // sparkles follow the same way as 2, 3, 1.
    run.random.next = {c.chance};
    run.toShopping();
    std::vector<std::string> praise, sparkles;
    for (const auto& [item, slot] : std::vector<std::pair<std::string, std::string>>{
             {"cat1", "cat11"}, {"dog1", "dog11"}, {"bird1", "bird11"}}) {
        ASSERT_TRUE(run.tap("trollyMc/bag/" + item)) << item;
        ASSERT_TRUE(run.step->carrying("Dobj"));
        run.tapIn(slot);
        ASSERT_FALSE(run.step->carried()) << item << " was not taken by " << slot;
        // No tick runs between the drop and these reads, so the praise and the sparkle are seen
        // just as the drop set them off. A sparkle counts for this slot only if it is on frame 2
        // and stands exactly on the slot.
        praise.push_back(run.part("pomsy").currentLabel());
        for (const char* s : {"sparkle1", "sparkle2", "sparkle3"})
            if (run.part(s).currentFrame() == 2 && run.part(s).x == run.part(slot).x &&
                run.part(s).y == run.part(slot).y)
                sparkles.push_back(s);
    }
    EXPECT_EQ(praise, c.praise);
    EXPECT_EQ(sparkles, c.sparkles);
    // The pools are full again for the next run of three.
    EXPECT_EQ(run.step->positiveExpArr.size(), 3u);
    // A pool left short here would make the fourth placement draw from fewer than three entries.
    EXPECT_EQ(run.step->sparklesAnimArr.size(), 3u);
}

// The last argument names the cases Chance0, Chance99 and Chance50, because a test name may not
// contain the decimal point.
INSTANTIATE_TEST_SUITE_P(Chances, ShelvesDraws,
                         ::testing::Values(DrawCase{0.0, {"laugh", "clap", "thumbsUp"}, {"sparkle1", "sparkle2", "sparkle3"}},
                                           DrawCase{0.99, {"thumbsUp", "clap", "laugh"}, {"sparkle3", "sparkle2", "sparkle1"}},
                                           DrawCase{0.5, {"clap", "thumbsUp", "laugh"}, {"sparkle2", "sparkle3", "sparkle1"}}),
                         [](const auto& info) { return "Chance" + std::to_string(static_cast<int>(info.param.chance * 100)); });

TEST(ShelvesDrop, AnItemOnTheWrongShelfFliesToTheTrolleyAndTheGhostsGo) {
    ShelvesRun run;
    run.toShopping();
    ASSERT_TRUE(run.tap("trollyMc/bag/cat1"));
    // While the brush is carried, its possible place shows a half-transparent copy of it; the drop
    // on the dog's shelf must clear that copy again.
    EXPECT_EQ(run.part("cat22").alpha, 0.5);
    EXPECT_EQ(run.part("cat22").currentLabel(), "brushMc");
    run.tapIn("dog11");
    // The tap during the flight does nothing, the settings button included.
    run.tap("BtnSetting");
    EXPECT_EQ(run.part("BtnSetting").currentFrame(), 1);
    run.tick(20);
    EXPECT_FALSE(run.step->carried());
    EXPECT_TRUE(run.part("trollyMc/bag/cat1").visible);
    EXPECT_EQ(run.part("cat22").alpha, 0);
    // An item that flies back is not counted as placed.
    EXPECT_EQ(run.step->shopCnt, 0);
}

// --- the shake hint ---------------------------------------------------------------------

TEST(ShelvesShake, TheDrawnToolRocksOnItsOwnHandlerEvenWhilePaused) {
    ShelvesRun run;
    run.random.next = {0.0};  // the first tool of the pool: the pump
    run.toTools();
    // After 29 ticks the pump is still upright. The 30th starts the shake, and the first turn
    // shows on the tick after it.
    run.tick(29);
    EXPECT_EQ(run.part("pumpMc").rotation, 0);
    run.tick();
    // The handler hangs on the tool; the step's own frame work is paused.
    run.board.Paused = true;
    std::vector<double> swing;
    for (int i = 0; i < 18; ++i) {
        run.tick();
        swing.push_back(run.part("pumpMc").rotation);
    }
    // The tool turns 5 degrees a frame and swings between 10 and -10. It reaches 10 on frames 2
    // and 10; frame 18 would be the third time, and there the handler sets 0 and takes itself off.
    const std::vector<double> expected{5, 10, 5, 0, -5, -10, -5, 0, 5, 10, 5, 0, -5, -10, -5, 0, 5, 0};
    EXPECT_EQ(swing, expected) << "the third right-hand peak ends the shake and restores the tool";
    EXPECT_FALSE(run.rt.hasEnterFrame(run.step, &Step7_Marshlet::giveShakeEffects));
    EXPECT_TRUE(run.step->iconFlag);
    EXPECT_TRUE(run.step->isRepeat);
    EXPECT_EQ(run.step->tiltArr1.size(), 6u);
}

TEST(ShelvesShake, LaterShakesStartToTheLeftAndTheNextComesFortyFramesOn) {
    ShelvesRun run;
    run.random.next = {0.0};
    run.toTools();
    // The first shake takes 30 ticks to start and 18 to finish.
    run.tick(30 + 18);
    ASSERT_FALSE(run.rt.hasEnterFrame(run.step, &Step7_Marshlet::giveShakeEffects));
    // 10 frames of restart and 30 of clock: the board is drawn next.
    run.tick(39);
    EXPECT_FALSE(run.rt.hasEnterFrame(run.step, &Step7_Marshlet::giveShakeEffects));
    run.tick();
    EXPECT_TRUE(run.rt.hasEnterFrame(run.step, &Step7_Marshlet::giveShakeEffects));
    run.tick();
    EXPECT_EQ(run.part("woodenMc").rotation, -5);
    // The tick above already was the first frame of this shake. The limit of 40 ends the loop if
    // the handler never comes off.
    int frames = 1;
    while (run.rt.hasEnterFrame(run.step, &Step7_Marshlet::giveShakeEffects) && frames < 40) {
        run.tick();
        ++frames;
    }
    // Starting to the left, the tool first reaches 10 on frame 6, then every 8 frames: 6, 14, 22.
    // The third peak ends it, four frames later than in a shake that starts to the right.
    EXPECT_EQ(frames, 22);
    EXPECT_EQ(run.part("woodenMc").rotation, 0);
}

TEST(ShelvesShake, AToolInTheChildsHandDoesNotShakeAndTheClockStops) {
    ShelvesRun run;
    run.random.next = {0.0};
    run.toTools();
    run.part("pumpMc").visible = false;  // as while it is carried
    run.tick(30);
    EXPECT_FALSE(run.rt.hasEnterFrame(run.step, &Step7_Marshlet::giveShakeEffects));
    run.tick(100);
    // After a finished shake this flag is true. Here it stays false, and 100 more ticks bring no
    // shake of another tool either.
    EXPECT_FALSE(run.step->iconFlag);
    EXPECT_FALSE(run.rt.hasEnterFrame(run.step, &Step7_Marshlet::giveShakeEffects));
}

// --- the drop-down's toggles --------------------------------------------------------------

TEST(ShelvesToggles, TheStepServesEachButtonOnceAndTheDropDownStaysOpen) {
    ShelvesRun run;
    run.tick();
    ASSERT_TRUE(run.tap("BtnSetting"));
    ASSERT_EQ(run.part("BtnSetting").currentFrame(), 2);
    struct Row {
        const char* button;
        const char* toggle;
        int frame;
        bool musicOff, soundOff;
        double music, effects;
    };
    // The rows run on one step and build on each other: music off, effects off as well, then music
    // back while effects stay silent, then effects back. Frame 2 of a toggle is its off side,
    // frame 1 its on side.
    for (const Row& r : {Row{"s1", "musicBnEffects", 2, true, false, 0, 1},
                         Row{"s3", "soundBnEffects", 2, true, true, 0, 0},
                         Row{"s2", "musicBnEffects", 1, false, true, 0.7, 0},
                         // Effects come back at 80, not at the level's 100.
                         Row{"s4", "soundBnEffects", 1, false, false, 0.7, 0.8}}) {
        ASSERT_TRUE(run.tap(std::string("BtnSetting/inbtns/") + r.toggle + "/" + r.button)) << r.button;
        EXPECT_EQ(run.part(std::string("BtnSetting/inbtns/") + r.toggle).currentFrame(), r.frame) << r.button;
        EXPECT_EQ(run.board.musicOff, r.musicOff) << r.button;
        EXPECT_EQ(run.board.soundOff, r.soundOff) << r.button;
        EXPECT_DOUBLE_EQ(run.board.soundController->musicMaster(), r.music) << r.button;
        EXPECT_DOUBLE_EQ(run.board.soundController->soundMaster(), r.effects) << r.button;
        EXPECT_EQ(run.part("BtnSetting").currentFrame(), 2) << r.button;
    }
}

// --- the wood panel ------------------------------------------------------------------------

TEST(ShelvesWood, TheChoiceGoesIntoTheLevelsFieldsAndOpensTheBoardForCarrying) {
    ShelvesRun run;
    run.toTools();
    // A known old colour lets the test tell the moment the new choice is confirmed.
    run.board.currentColor = "wood1";
    ASSERT_TRUE(run.tap("woodenMc"));
    run.tick();
    ASSERT_EQ(run.part("duckHomeOptions").currentLabel(), "selectOptions");
    EXPECT_EQ(run.board.GameState, "popup");
    EXPECT_FALSE(run.part("pumpMc").mouseEnabled) << "the other objects wait while the panel is open";
    ASSERT_TRUE(run.tap("duckHomeOptions/subPanel/wood3"));
    // The pick is held in woodColor first; currentColor takes it over when the panel reaches its
    // end, together with the game state and the other objects' input.
    EXPECT_EQ(run.board.woodColor, "wood3");
    EXPECT_EQ(run.board.currentColor, "wood1") << "confirmed only once the panel has closed";
    run.tick(3);
    EXPECT_EQ(run.part("duckHomeOptions").currentLabel(), "end");
    EXPECT_EQ(run.board.currentColor, "wood3");
    EXPECT_EQ(run.board.GameState, "game");
    EXPECT_TRUE(run.part("pumpMc").mouseEnabled);
    // The same tap that opened the panel now picks the board up, because a colour has been chosen.
    ASSERT_TRUE(run.tap("woodenMc"));
    EXPECT_TRUE(run.step->carrying("dragMc"));
    EXPECT_EQ(run.part("dragMc/wood").currentLabel(), "wood3");
}

TEST(ShelvesWood, ClosedWithoutAChoiceTheBoardAsksAgain) {
    ShelvesRun run;
    run.toTools();
    ASSERT_TRUE(run.tap("woodenMc"));
    run.tick();
    // Calling removePopup() directly closes the panel with no wood picked.
    run.rt.runHandler([&] { run.step->removePopup(); });
    run.rt.safePoint();
    run.tick(2);
    EXPECT_EQ(run.part("duckHomeOptions").currentLabel(), "start");
    EXPECT_EQ(run.part("hand1").currentFrame(), 5);
    EXPECT_EQ(run.board.GameState, "game");
    // The state is back to "game", yet the other tools stay locked until a wood is chosen, and the
    // next tap on the board opens the panel rather than lifting it.
    EXPECT_FALSE(run.part("pumpMc").mouseEnabled);
    ASSERT_TRUE(run.tap("woodenMc"));
    EXPECT_FALSE(run.step->carried());
    run.tick();
    EXPECT_EQ(run.part("duckHomeOptions").currentLabel(), "selectOptions");
}

// --- praise passes ------------------------------------------------------------------------

TEST(ShelvesPraise, AClapCutShortLeavesItsPassesForTheNextLaugh) {
    ShelvesRun run;
    run.toShopping();
    run.rt.runHandler([&] { run.part("pomsy").gotoAndStop("clap"); });
    run.tick(8);
    // One full pass of the clap has been counted. Clap and laugh share this counter, so changing
    // the pose by hand does not clear it.
    ASSERT_EQ(run.step->expCnt, 1);
    // A thumbs-up in between changes nothing; the laugh ends after two passes.
    run.rt.runHandler([&] { run.part("pomsy").gotoAndStop("thumbsUp"); });
    run.tick(3);
    run.rt.runHandler([&] { run.part("pomsy").gotoAndStop("laugh"); });
    EXPECT_TRUE(run.until("pomsy", "normal", 17));
    // Reaching "normal" clears the counter, so the next praise does not inherit passes from this
    // one.
    EXPECT_EQ(run.step->expCnt, 0);
}

}  // namespace
