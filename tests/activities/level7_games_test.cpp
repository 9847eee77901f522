// Level 7's activities on a bare runtime: the tool games' waits, glow pulse
// and swipes, the skins' reading of the level's colours, and the hub's
// house door that lets Pomsy in from inside its own jump.

#include <gtest/gtest.h>

#include "activities/level_modules.hpp"
#include "activities/level7/step8_marshlet.hpp"
#include "activities/level7/step9_marshlet.hpp"
#include "activities/support/activity_run.hpp"
#include "activities/level7/level7_sounds.hpp"
#include "activities/level7/level7_controller.hpp"

using namespace activitytest;
using activities::level7::Step8_Marshlet;
using activities::level7::Step9_Marshlet;

namespace {

struct PondRun : ActivityRun {
    level::Level7Board& board7;

    PondRun() : board7(rt.classes().shared<level::Level7Board>()) {
        board.soundController = std::make_unique<audio::SoundController_Level7>(mixer);
        board.soundController->setSoundVolume(100);
        loadArt(modulesFolder() / "Level7.json");
        loadArt(modulesFolder() / "Level7.activity.json");
        activities::level7Module().bind(rt.classes());
    }

    // The mini-game that follows `gamesBefore` games.
    Step9_Marshlet* game(int gamesBefore) {
        board7.activityDoneCnt = gamesBefore;
        return start<Step9_Marshlet>("Step9_Marshlet");
    }

    void move(const std::string& path) {
        platform::Point c = find(path)->stageBounds().centre();
        rt.pointer().move(c.x, c.y);
        rt.safePoint();
    }
    void pressOn(const std::string& path) {
        platform::Point c = find(path)->stageBounds().centre();
        press(c.x, c.y);
    }
    void release() {
        platform::Point p = rt.pointer().position();
        rt.pointer().release(p.x, p.y);
        rt.safePoint();
    }
};

TEST(Level7Games, BuildingAGameCountsItAndTheCountChoosesTheGame) {
    PondRun run;
    Step9_Marshlet* g = run.game(1);
    EXPECT_EQ(run.board7.activityDoneCnt, 2);
    EXPECT_EQ(g->game(), 2);
    EXPECT_EQ(g->currentFrame(), 2);
}

TEST(Level7Games, TheToolIsLiveOnThe29thFrameAndNotBefore) {
    PondRun run;
    Step9_Marshlet* g = run.game(0);
    run.tick(28);
    EXPECT_FALSE(run.tap("drillMc"));
    EXPECT_FALSE(g->picksAllowed());
    run.tick();
    EXPECT_TRUE(g->picksAllowed());
    ASSERT_TRUE(run.tap("drillMc"));
    EXPECT_EQ(run.label("dragMc"), "drillMc");
    // A drop beside the hole leaves the drill on the finger, silently.
    run.sounds();
    run.tapAt(760, 60);
    EXPECT_TRUE(g->carried());
    EXPECT_TRUE(run.sounds().empty());
    run.tapIn("hitHolePlace");
    EXPECT_FALSE(g->carried());
    EXPECT_TRUE(run.clip("drillMachineAnim")->isPlaying());
}

TEST(Level7Games, TheGlowPulsesRedOverATwentyFrameCycleAndSoundsOncePerCycle) {
    PondRun run;
    run.game(0);
    run.tick(29);  // the drill is live; the pulse has not stepped yet
    std::vector<double> blurs;
    int glows = 0;
    for (int i = 0; i < 40; ++i) {
        run.tick();
        for (const auto& e : run.sounds())
            if (e == "play:GlowSound_Level7") ++glows;
        const auto& f = run.clip("iconMc")->filters;
        // A new filter comes every second step.
        if (f.empty()) continue;
        ASSERT_EQ(f.size(), 1u);
        const auto& glow = std::get<platform::GlowFilter>(f.front());
        EXPECT_EQ(glow.color, 0xFF0000u);
        if (blurs.empty() || blurs.back() != glow.blurX) blurs.push_back(glow.blurX);
    }
    const std::vector<double> cycle{7.8, 8.6, 9.4, 10.2, 11.0, 10.2, 9.4, 8.6, 7.8, 7.0};
    ASSERT_GE(blurs.size(), cycle.size());
    for (std::size_t i = 0; i < cycle.size(); ++i) EXPECT_NEAR(blurs[i], cycle[i], 1e-9) << i;
    EXPECT_EQ(glows, 2);
    // While the drill is carried the pulse is off and nothing sounds.
    run.tap("drillMc");
    run.sounds();
    run.tick(40);
    for (const auto& e : run.sounds()) EXPECT_NE(e, "play:GlowSound_Level7");
}

// The pump game with the pump in place and the swipe armed.
struct ArmedPump : PondRun {
    Step9_Marshlet* g = nullptr;
    ArmedPump() {
        g = game(2);
        tick(29);
        tap("pumpMc");
        tapIn("hitPumpPlace");
    }
    void swipe(const std::vector<std::string>& zones) {
        pressOn("hitArw/" + zones.front());
        for (const auto& z : zones) move("hitArw/" + z);
        release();
    }
};

TEST(Level7Games, ASwipeCountsOnlyWithTheButtonHeldThroughTheZonesInOrder) {
    struct Case {
        const char* what;
        std::vector<std::string> zones;
        int presses;
    };
    const std::vector<Case> cases{
        {"in order", {"hitA1", "hitA2", "hitA3"}, 1},
        {"the middle zone first", {"hitA2", "hitA1", "hitA3"}, 0},
        {"backwards", {"hitA3", "hitA2", "hitA1"}, 0},
        {"released before the end", {"hitA1", "hitA2"}, 0},
    };
    for (const auto& c : cases) {
        ArmedPump run;
        ASSERT_TRUE(run.g->isLine) << c.what;
        run.swipe(c.zones);
        EXPECT_EQ(run.g->pumpCnt, c.presses) << c.what;
    }
}

TEST(Level7Games, MovesWithTheButtonUpCountNothing) {
    ArmedPump run;
    for (const char* z : {"hitA1", "hitA2", "hitA3"}) run.move(std::string("hitArw/") + z);
    EXPECT_FALSE(run.g->h1 || run.g->h2 || run.g->h3);
    run.tapIn("hitArw/hitA3");
    EXPECT_EQ(run.g->pumpCnt, 0);
    // A broken swipe is cleared: the next one starts again at the first zone.
    run.swipe({"hitA1", "hitA2"});
    run.swipe({"hitA2", "hitA3"});
    EXPECT_EQ(run.g->pumpCnt, 0);
    run.swipe({"hitA1", "hitA2", "hitA3"});
    EXPECT_EQ(run.g->pumpCnt, 1);
    EXPECT_EQ(run.label("hitArw"), "blank");
}

TEST(Level7Games, ThreePressesBlowUpTheSlideAndTheGameHandsBack) {
    ArmedPump run;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(run.tickUntil([&] { return run.g->isLine; }, 10)) << i;
        run.swipe({"hitA1", "hitA2", "hitA3"});
    }
    EXPECT_EQ(run.g->pumpCnt, 3);
    ASSERT_TRUE(run.tickUntil([&] { return run.g->isCan1; }, 10));
    EXPECT_FALSE(run.g->isLine);
}

// A child who looks at the pump before swiping: the arrow keeps looping with
// its sound, its zones stay on the stage, and the swipe still counts, after
// the drop and again after the first press.
TEST(Level7Games, TheArrowLoopsWithItsSoundUntilTheSwipeHoweverLongTheChildWaits) {
    for (int wait : {40, 400, 4000}) {
        SCOPED_TRACE(wait);
        ArmedPump run;
        for (int press = 1; press <= 2; ++press) {
            if (press == 2) {
                ASSERT_TRUE(run.tickUntil([&] { return run.g->isLine; }, 10));
            }
            run.sounds();
            for (int t = 0; t < wait; ++t) {
                run.tick(1);
                ASSERT_NE(run.label("hitArw"), "blank") << "tick " << t;
                ASSERT_TRUE(run.clip("hitArw")->isPlaying()) << "tick " << t;
            }
            for (const auto& e : run.sounds()) EXPECT_NE(e, "stop:ArrowShow_Level7");
            run.swipe({"hitA1", "hitA2", "hitA3"});
            EXPECT_EQ(run.g->pumpCnt, press);
            EXPECT_EQ(run.label("hitArw"), "blank");
            EXPECT_TRUE(ActivityRun::has(run.sounds(), "stop:ArrowShow_Level7"));
        }
    }
}

TEST(Level7Skins, ASkinReadsTheLevelsColourWhenFirstShownAfterTheGameIsAttached) {
    PondRun run;
    run.board7.currentWColor = "wood1";
    run.board7.activityDoneCnt = 0;
    Step9_Marshlet* g = nullptr;
    run.rt.runHandler([&] {
        auto made = run.rt.create<Step9_Marshlet>("Step9_Marshlet");
        // The level copies the host's choice after making the game and
        // before attaching it.
        run.board7.currentWColor = "wood4";
        g = run.level->add(std::move(made));
        run.level->hold(*g);
        g->init();
    });
    run.rt.safePoint();
    run.tick();
    EXPECT_EQ(run.label("woodPile/skin"), "wood4");
    // Later changes do not reach a skin already shown.
    run.board7.currentWColor = "wood2";
    run.tick(3);
    EXPECT_EQ(run.label("woodPile/skin"), "wood4");
}

TEST(Level7Hub, TheOpenDoorLetsPomsyInOnlyWhileSheIsToComeIn) {
    for (bool comes : {true, false}) {
        PondRun run;
        run.board7.activityDoneCnt = 0;
        Step8_Marshlet* hub = run.start<Step8_Marshlet>("Step8_Marshlet");
        hub->H.wish(comes ? "comePomsy" : "");
        run.rt.runHandler([&] { run.clip("homeDoor")->gotoAndStop(2); });
        // The door's frame ran its script inside the jump.
        EXPECT_EQ(run.clip("pomsy3")->isPlaying(), comes);
        EXPECT_EQ(run.clip("pomsy3")->currentFrame(), comes ? 2 : 1);
    }
}

TEST(Level7Hub, DadLeftWaitingTurnsTenseOnceAndStaysSilent) {
    PondRun run;
    run.board7.activityDoneCnt = 0;
    Step8_Marshlet* hub = run.start<Step8_Marshlet>("Step8_Marshlet");
    run.tick(5);
    ASSERT_TRUE(hub->D.is("giveSteelRake"));
    // His count ran from the frame his demand was set: the step comes on its 51st frame.
    run.tick(49);
    EXPECT_EQ(run.label("dad1"), "normal");
    run.sounds();
    run.tick();
    EXPECT_EQ(run.label("dad1"), "tense");
    run.tick(200);
    EXPECT_EQ(run.label("dad1"), "tense");
    for (const auto& e : run.sounds()) EXPECT_EQ(e.find("Tense"), std::string::npos) << e;
}

}  // namespace

namespace {

TEST(Level7Hub, AMissedRakeFliesBackAndDadTurnsTenseAtOnce) {
    PondRun run;
    run.board7.activityDoneCnt = 0;
    Step8_Marshlet* hub = run.start<Step8_Marshlet>("Step8_Marshlet");
    ASSERT_TRUE(run.tickUntil([&] { return run.label("bubbleD") == "canAct"; }, 15));
    ASSERT_TRUE(run.tap("steelRake"));
    run.sounds();
    run.tapAt(760, 300);
    EXPECT_EQ(run.label("dad1"), "tense");
    EXPECT_TRUE(run.has(run.sounds(), "play:TweenBackSound_Level7"));
    EXPECT_EQ(hub->D.waited(), 0);
    // Presses wait for the rake to arrive: a press on Dad now drops nothing.
    run.tapIn("dad1");
    EXPECT_NE(run.label("dad1"), "removeSoil");
    run.tick(13);
    EXPECT_FALSE(hub->carried());
    EXPECT_TRUE(run.find("steelRake")->visible);
}

TEST(Level7Art, EveryFrameScriptFindsItsFrameOrLabel) {
    PondRun run;
    for (const auto& name : run.rt.classes().classNames()) {
        if (name == "Step8_Marshlet" || name == "Step9_Marshlet" || name == "Level7") continue;
        run.rt.runHandler([&] { run.rt.create(name); });
    }
    run.rt.safePoint();
    for (const auto& e : run.rt.takeErrors()) ADD_FAILURE() << e;
}

}  // namespace

namespace {

TEST(Level7Hub, TheSecondVisitStartsOnItsFifthFrameWithDadsLaughAndPomsysClap) {
    PondRun run;
    run.board7.activityDoneCnt = 1;
    Step8_Marshlet* hub = run.start<Step8_Marshlet>("Step8_Marshlet");
    EXPECT_EQ(hub->visit(), 1);
    EXPECT_EQ(run.label("tubMc"), "with1Hole");
    EXPECT_TRUE(run.find("trollyMc")->visible);
    EXPECT_FALSE(run.find("trollyMc")->mouseEnabled);
    run.tick(4);
    EXPECT_NE(run.label("pomsy"), "clap");
    run.tick();
    EXPECT_EQ(run.label("pomsy"), "clap");
    EXPECT_EQ(run.label("dad2"), "laugh");
    // In this visit the clap plays on until the cheer ends it, 20 frames on.
    run.sounds();
    run.tick(19);
    EXPECT_FALSE(run.has(run.sounds(), "stop:ClapSound_Level7"));
    run.tick();
    EXPECT_TRUE(run.has(run.sounds(), "stop:ClapSound_Level7"));
    EXPECT_EQ(run.label("dad2"), "phoneComing");
}

}  // namespace

namespace {

TEST(Level7Hub, TheTrolleysToolsTakeNoTapsWhileTheTrolleyTakesNone) {
    // Visit 1 before Brisa turns to the tub, and all of visit 2: the tools
    // are handed out only through the trolley's drop area.
    for (int visit : {1, 2}) {
        PondRun run;
        run.board7.activityDoneCnt = visit;
        run.start<Step8_Marshlet>("Step8_Marshlet");
        run.tick(30);
        for (const char* tool : {"steelRake", "drillMc", "nutBoltMc", "pumpMc", "pipeMc", "woodenMc"}) {
            const std::string path = std::string("trollyMc/") + tool;
            if (!run.find(path)->visible) continue;
            EXPECT_FALSE(run.tap(path)) << "visit " << visit << ": " << path;
        }
    }
}

TEST(Level7Hub, PomsysCheerSaysHurrayOnceAndHidesTheWordOnItsSecondPass) {
    PondRun run;
    run.board7.activityDoneCnt = 0;
    Step8_Marshlet* hub = run.start<Step8_Marshlet>("Step8_Marshlet");
    run.rt.runHandler([&] { hub->dadSayMakeMarshletDone(); });
    run.rt.safePoint();
    int hurrays = 0;
    auto count = [&] {
        for (const auto& e : run.sounds()) hurrays += e == "play:HurraySound_Level7";
    };
    ASSERT_TRUE(run.tickUntil([&] { count(); return hub->loopCntH == 1; }, 40));
    run.tick(6);
    count();
    ASSERT_EQ(run.label("pomsy"), "hurray");
    platform::Node* word = run.find("pomsy/baby/hurrayMC");
    ASSERT_NE(word, nullptr);
    EXPECT_FALSE(word->visible);
    ASSERT_TRUE(run.tickUntil([&] { count(); return hub->D.is("dropBehind"); }, 40));
    run.tick(40);
    count();
    EXPECT_EQ(hurrays, 1);
    EXPECT_EQ(hub->loopCntH, 0);
}

}  // namespace
