// The bathroom's story on a bare runtime with its real art: the rules that
// decide whether the chain moves on (the first bubble, the overlap drops,
// the basket flag, the soap panel and its wrong drop, the bubble timer and
// the bubbles a tap can burst, the hand-shower rub, impatience and pause).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activities/level3/step3_clips.hpp"
#include "activities/level3/step3_marshlet.hpp"
#include "activities/support/activity_run.hpp"
#include "audio/catalogues/sound_controller_level3.hpp"
#include "level/levels/level3.hpp"

using namespace activitytest;
using activities::level3::Step3_Marshlet;

namespace {

// ActivityRun's pieces, with the level's own board (the basket flag lives
// there) and its catalogue.
struct BathroomRun {
    platform::Runtime rt;
    platform::RecordingMixer mixer;
    level::Level3Board board;
    level::LevelProfile profile;
    StandInLevel* level = nullptr;
    Step3_Marshlet* step = nullptr;

    BathroomRun() {
        rt.quietErrors = true;
        board.soundController = std::make_unique<audio::SoundController_Level3>(mixer);
        board.soundController->setSoundVolume(100);
        auto made = std::make_unique<StandInLevel>(profile, board);
        made->name = "level";
        level = rt.stage().add(std::move(made));
        platform::ArtLoadResult r = platform::loadArtFile(
            modulesFolder() / "Level3.activity.json", [this](const std::string& c) { return rt.classes().isKnown(c); });
        EXPECT_TRUE(r.ok());
        rt.classes().define(*r.file);
        activities::level3::bindStep3(rt.classes(), board);
        rt.runHandler([&] {
            auto s = rt.create<Step3_Marshlet>("Step3_Marshlet");
            s->name = "container";
            step = level->add(std::move(s));
            level->hold(*step);
            board.GameState = "game";
            step->init();
        });
        rt.safePoint();
        mixer.takeEvents();
    }

    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) rt.tick();
    }
    bool tickUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            tick();
        }
        return done();
    }
    platform::Clip& clip(const std::string& path) const { return step->clip(path); }
    platform::Clip& part(const std::string& path) const {
        return *dynamic_cast<platform::Clip*>(step->findPath(path));
    }
    std::string label(const std::string& path) const { return part(path).currentLabel(); }
    int frame(const std::string& path) const { return part(path).currentFrame(); }
    bool live() const { return label("bubbleH") == "canAct"; }
    bool waitLive(int limit = 200) {
        return tickUntil([this] { return live(); }, limit);
    }

    // A press and release where a finger reaches the instance.
    bool tap(const std::string& path) {
        platform::Node* n = step->findPath(path);
        if (!n) return false;
        auto at = rt.pointer().reachablePoint(*n);
        if (!at) return false;
        tapAt(at->x, at->y);
        return true;
    }
    void tapIn(const std::string& path) {
        platform::Point c = step->findPath(path)->stageBounds().centre();
        tapAt(c.x, c.y);
    }
    void tapAt(double x, double y) {
        rt.pointer().press(x, y);
        rt.pointer().release(x, y);
        rt.safePoint();
    }
    void moveTo(double x, double y) {
        rt.pointer().move(x, y);
        rt.safePoint();
    }
    std::vector<std::string> sounds() { return mixer.takeEvents(); }
    static bool has(const std::vector<std::string>& events, const std::string& e) {
        return std::find(events.begin(), events.end(), e) != events.end();
    }

    // --- the road, as a child plays it ----------------------------------------------------------
    void ducksIntoTheWater() {
        ASSERT_TRUE(waitLive());
        ASSERT_TRUE(tap("hitpickbasket"));
        tapIn("hitDropAllDucks");
    }
    void toTheTub() {
        ducksIntoTheWater();
        ASSERT_TRUE(waitLive());  // h_basket2
        ASSERT_TRUE(tap("hitpickbasket2"));
        tapIn("hitKeepBasket");
        ASSERT_TRUE(waitLive());  // h_injuredduck
        ASSERT_TRUE(tap("BDuck3"));
        tapIn("hitKeepBasket");
        ASSERT_TRUE(waitLive());  // askDoor
        ASSERT_TRUE(tap("pomsy1"));
        tapIn("hitDoor");
        ASSERT_TRUE(tickUntil([this] { return step->H.is("clickDoor"); }, 60));
        ASSERT_TRUE(tap("hitDoor"));
        ASSERT_TRUE(waitLive());  // pomsyWithCream
        ASSERT_TRUE(tap("hitDoor"));
        tapIn("hitPomsyTub");
        ASSERT_TRUE(waitLive());  // askInjuredDuck
        ASSERT_TRUE(tap("hitDuck"));
        tapIn("pomsy1");
        ASSERT_TRUE(waitLive());  // injuredDuckInTub
        ASSERT_TRUE(tap("pomsy1"));
        tapIn("hitBathTub");
        ASSERT_TRUE(waitLive());
        ASSERT_TRUE(step->H.is("soapBottle"));
    }
    void openSoapPanel() {
        toTheTub();
        ASSERT_TRUE(tap("soapBottleAnim/soapBottle"));
        ASSERT_EQ(label("soapOptions"), "stop");
    }
    void chooseMagentaAndWaitForTheBottle() {
        openSoapPanel();
        ASSERT_TRUE(tap("soapOptions/soapPanel/magenta"));
        ASSERT_TRUE(waitLive());
        ASSERT_TRUE(step->H.is("magenta"));
    }
    void soapIntoTheTub() {
        chooseMagentaAndWaitForTheBottle();
        ASSERT_TRUE(tap("soapBottle"));
        tapIn("hitSoap");
        ASSERT_TRUE(step->H.is("pomsySoabbubble"));
    }
    void waitForTheBubbles() {
        soapIntoTheTub();
        ASSERT_TRUE(tickUntil([this] { return step->burstFlag; }, 200));
    }
};

TEST(BathroomStory, NothingAnswersUntilTheFirstBubbleStopsFifteenFramesAfterStart) {
    BathroomRun run;
    run.tick(9);
    EXPECT_EQ(run.step->H.nextAction, "");
    run.tick();
    EXPECT_EQ(run.step->H.nextAction, "h_basket");
    EXPECT_EQ(run.part("bubbleH").x, 460);
    EXPECT_EQ(run.part("bubbleH").y, 95);
    run.tick(3);
    // Still before the live frame: the settings button stays shut.
    run.tap("BtnSetting");
    EXPECT_EQ(run.frame("BtnSetting"), 1);
    run.tick(2);
    EXPECT_TRUE(run.live());
    EXPECT_EQ(run.frame("hand"), 23);
    EXPECT_TRUE(run.step->canPick);
}

TEST(BathroomStory, PomsyGrowsImpatientOnTheFiftyFirstLiveFrameAlongHerPoseFamily) {
    BathroomRun run;
    ASSERT_TRUE(run.waitLive());
    run.sounds();
    // The live frame itself counts as the first.
    run.tick(49);
    EXPECT_EQ(run.label("pomsy1"), "ExpNormalbasket");
    run.tick();
    EXPECT_EQ(run.label("pomsy1"), "ExpTensebasket");
    EXPECT_TRUE(BathroomRun::has(run.sounds(), "play:TensedSound"));
    run.tick(50);
    EXPECT_EQ(run.label("pomsy1"), "ExpSobbingbasket");
    run.tick(50);
    EXPECT_EQ(run.label("pomsy1"), "ExpTensebasket") << "from sobbing she swings back to tense";
}

TEST(BathroomStory, WhilePausedNoCounterMoves) {
    BathroomRun run;
    run.tick(5);
    run.board.Paused = true;
    run.tick(100);
    EXPECT_EQ(run.step->H.nextAction, "");
    run.board.Paused = false;
    run.tick(5);
    EXPECT_EQ(run.step->H.nextAction, "h_basket");
}

TEST(BathroomStory, TheDucksLandWhenTheirCopyTouchesTheWaterNotOnlyUnderTheFinger) {
    BathroomRun run;
    ASSERT_TRUE(run.waitLive());
    ASSERT_TRUE(run.tap("hitpickbasket"));
    EXPECT_TRUE(run.board.removeDuck);
    EXPECT_EQ(run.frame("pomsy1/baby/basket"), 2);
    platform::Rect water = run.step->findPath("hitDropAllDucks")->stageBounds();
    // Far away: the ducks stay on the finger, silently.
    run.sounds();
    run.tapAt(water.x - 200, water.y + water.height / 2);
    EXPECT_TRUE(run.step->carrying("DallDuck"));
    EXPECT_TRUE(run.sounds().empty());
    // Just left of the water: the finger is outside, the copy overlaps.
    run.tapAt(water.x - 20, water.y + water.height / 2);
    EXPECT_FALSE(run.step->carried());
    EXPECT_EQ(run.label("pomsy1"), "shocked");
    EXPECT_EQ(run.label("BDuck3"), "flatter");
}

TEST(BathroomStory, ANewBasketInPomsysHandsShowsEmptyOnceTheDucksAreOut) {
    BathroomRun run;
    run.board.removeDuck = true;
    run.rt.runHandler([&] { run.part("pomsy1").gotoAndStop("ExpTensebasket"); });
    run.rt.safePoint();
    EXPECT_EQ(run.frame("pomsy1/baby/basket"), 2);
    run.board.removeDuck = false;
    run.rt.runHandler([&] { run.part("pomsy1").gotoAndStop("ExpNormalbasket"); });
    run.rt.safePoint();
    EXPECT_EQ(run.frame("pomsy1/baby/basket"), 1);
}

TEST(BathroomStory, TheDoorAnswersOnlyOncePomsyHasWalkedOut) {
    BathroomRun run;
    run.ducksIntoTheWater();
    ASSERT_TRUE(run.waitLive());
    ASSERT_TRUE(run.tap("hitpickbasket2"));
    run.tapIn("hitKeepBasket");
    ASSERT_TRUE(run.waitLive());
    ASSERT_TRUE(run.tap("BDuck3"));
    run.tapIn("hitKeepBasket");
    ASSERT_TRUE(run.waitLive());
    ASSERT_TRUE(run.tap("pomsy1"));
    run.tapIn("hitDoor");
    EXPECT_EQ(run.step->H.nextAction, "getCream");
    run.tick(3);
    run.tapIn("hitDoor");
    EXPECT_EQ(run.label("pomsy2"), "goOut") << "a tap while she walks out does nothing";
    ASSERT_TRUE(run.tickUntil([&] { return run.step->H.is("clickDoor"); }, 30));
    EXPECT_EQ(run.frame("hand"), 3);
    run.tapIn("hitDoor");
    EXPECT_EQ(run.label("pomsy2"), "comeIn");
}

TEST(BathroomStory, BackOnTheOpenSoapPanelAsksForTheSoapAgainAndTheBottleReopensIt) {
    BathroomRun run;
    run.openSoapPanel();
    run.tick();
    EXPECT_EQ(run.board.GameState, "popup");
    run.rt.runHandler([&] { run.step->removePopup(); });
    ASSERT_TRUE(run.tickUntil([&] { return run.frame("soapOptions") == 1; }, 10));
    EXPECT_EQ(run.board.GameState, "game");
    EXPECT_EQ(run.step->H.nextAction, "soapBottle");
    EXPECT_TRUE(run.live());
    ASSERT_TRUE(run.tap("soapBottleAnim/soapBottle"));
    EXPECT_EQ(run.label("soapOptions"), "stop");
}

TEST(BathroomStory, OnlyTheFirstOfTwoQuickSoapTapsCounts) {
    BathroomRun run;
    run.openSoapPanel();
    ASSERT_TRUE(run.tap("soapOptions/soapPanel/blue"));
    run.tap("soapOptions/soapPanel/red");
    EXPECT_EQ(run.step->soapLabel, "blue");
}

TEST(BathroomStory, AMissedSoapDropFliesBackAndUpsetsPomsyOneStep) {
    BathroomRun run;
    run.chooseMagentaAndWaitForTheBottle();
    const double homeX = run.part("soapBottle").x;
    ASSERT_TRUE(run.tap("soapBottle"));
    EXPECT_FALSE(run.part("soapBottle").visible);
    run.sounds();
    run.tapAt(150, 150);
    auto heard = run.sounds();
    EXPECT_TRUE(BathroomRun::has(heard, "play:DropSound_Level3"));
    EXPECT_TRUE(BathroomRun::has(heard, "play:TensedSound"));
    EXPECT_EQ(run.label("pomsy1"), "tense");
    EXPECT_EQ(run.frame("hand"), 1);
    run.tick(13);  // 0.4 seconds at 30 frames a second, and the landing
    EXPECT_FALSE(run.step->carried());
    EXPECT_TRUE(run.part("soapBottle").visible);
    EXPECT_EQ(run.part("Dsoap").x, -300);
    EXPECT_NE(homeX, -300);
    EXPECT_EQ(run.step->soapLabel, "magenta");
    EXPECT_TRUE(run.step->H.is("magenta"));
}

TEST(BathroomStory, TheFoamTakesTheSoapsTint) {
    BathroomRun run;
    run.soapIntoTheTub();
    ASSERT_TRUE(run.tickUntil([&] { return run.label("pomsy1") == "laughWithDucks"; }, 30));
    for (const char* layer : {"tub/tubWater/tubColoredWater/foam1", "tub1/tubColoredWater/foam3"}) {
        auto& f = run.part(layer).filters;
        ASSERT_EQ(f.size(), 1u) << layer;
        EXPECT_TRUE(std::holds_alternative<platform::ColorMatrixFilter>(f[0])) << layer;
    }
}

TEST(BathroomStory, UntappedBubblesBurstByThemselvesAtFifteenTwentyAndTwentyFive) {
    BathroomRun run;
    run.waitForTheBubbles();
    ASSERT_EQ(run.frame("bubble"), 1);
    auto whole = [&](const char* b) { return run.label(std::string("bubble/") + b + "/bubbleIn") == "start"; };
    run.tick(14);
    EXPECT_TRUE(whole("magenta1"));
    run.tick();
    EXPECT_FALSE(whole("magenta1"));
    EXPECT_TRUE(whole("green"));
    run.tick(5);
    EXPECT_FALSE(whole("green"));
    EXPECT_TRUE(whole("aqua"));
    run.tick(5);
    EXPECT_FALSE(whole("aqua"));
    run.tick(5);
    EXPECT_FALSE(run.step->burstFlag);
    EXPECT_EQ(run.label("ADuck3"), "happyQuack3");
    // None released its coin.
    for (const char* holder : {"Dgreen", "Dmagenta", "Daqua"}) EXPECT_EQ(run.frame(std::string("bubble/") + holder), 1);
}

TEST(BathroomStory, ATappedBubbleReleasesItsCoinOnceAndTheTimerPassesItBy) {
    BathroomRun run;
    run.waitForTheBubbles();
    // The red bubble has no tap case: the mother pops it herself.
    ASSERT_TRUE(run.tap("bubble/red"));
    EXPECT_EQ(run.label("bubble/red/bubbleIn"), "start");
    ASSERT_TRUE(run.tap("bubble/magenta1"));
    EXPECT_EQ(run.frame("bubble/Dmagenta"), 2);
    EXPECT_EQ(run.frame("bubble/Dmagenta/duck"), 2);
    // Burst, it offers nothing more to tap: one coin per bubble at most.
    EXPECT_FALSE(run.tap("bubble/magenta1"));
    run.tick(15);
    EXPECT_EQ(run.step->burstCnt, 15);
    EXPECT_TRUE(run.part("bubble/Dmagenta").visible) << "the timer passes a burst bubble by";
    EXPECT_EQ(run.frame("bubble/Dmagenta/duck"), 10) << "its coin has landed once";
}

TEST(BathroomStory, TheTenthRubOverTheMuddyDucksWashesTheMudOff) {
    BathroomRun run;
    run.waitForTheBubbles();
    ASSERT_TRUE(run.tickUntil([&] { return run.step->H.is("handshower") && run.live(); }, 200));
    ASSERT_TRUE(run.tap("handshower"));
    platform::Rect area = run.step->findPath("hitshowerduck")->stageBounds();
    // Moves beside the ducks count for nothing.
    for (int i = 0; i < 12; ++i) run.moveTo(area.x - 30, area.y + i);
    EXPECT_EQ(run.step->showerCount, 0);
    for (int i = 0; i < 9; ++i) run.moveTo(area.x + 10 + i, area.y + 10);
    EXPECT_EQ(run.label("MDuck3"), "mudInWater");
    run.moveTo(area.x + 30, area.y + 10);
    EXPECT_EQ(run.label("MDuck3"), "mudDuck");
    EXPECT_TRUE(run.step->carrying("Dhandshower")) << "the shower stays in hand until the mud has swum off";
    ASSERT_TRUE(run.tickUntil([&] { return run.step->H.is("h_dunk"); }, 40));
    EXPECT_FALSE(run.step->carried());
    EXPECT_EQ(run.frame("handshower"), 1);
}

TEST(BathroomStory, TheHappyPauseHandsOnOnlyWithPomsyAtHerLastLaughOnItsFortiethFrame) {
    BathroomRun run;
    ASSERT_TRUE(run.waitLive());
    // A pause that ends on no pose of its table does nothing more.
    run.step->happy = true;
    run.tick(40);
    EXPECT_FALSE(run.step->happy);
    EXPECT_EQ(run.level->levelUps, 0);
    run.rt.runHandler([&] { run.part("pomsy1").gotoAndStop("endLaugh"); });
    run.rt.safePoint();
    run.step->happy = true;
    run.sounds();
    run.tick(39);
    EXPECT_EQ(run.level->levelUps, 0);
    run.tick();
    EXPECT_EQ(run.level->levelUps, 1);
    EXPECT_TRUE(run.level->levelUpSawIsLevelUp);
    EXPECT_TRUE(BathroomRun::has(run.sounds(), "play:LevelUpSound_Level3"));
}

}  // namespace
