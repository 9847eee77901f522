// Level 9's swimming lesson on a bare runtime with the level's art: the
// turns of the two leg circles, the three strokes, the glow on the circle
// whose turn it is, the nine paddles, the hand-back to the backyard and the
// top bar, the back key and the pause at any moment of the lesson.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "activities/level9/level9_binders.hpp"
#include "activities/level9/step15_marshlet.hpp"
#include "activities/support/activity_run.hpp"
#include "activities/level9/level9_sounds.hpp"
#include "activities/level9/level9_controller.hpp"
#include "platform/art/art_loader.hpp"

using namespace activitytest;
using activities::level9::Step15_Marshlet;

namespace {

const std::string kPaddle = "play:DuckPaddleOne_Level9";

// The lesson attached under a stand-in level, with the backyard's choices.
struct Lesson {
    ActivityRun run;
    level::Level9Board statics;
    // Not owned here. Home and Back take the scene down, so after either of them the tests read
    // handBacks and run, not this pointer.
    Step15_Marshlet* step = nullptr;
    int handBacks = 0;
    // Copied inside the callback because the order matters: the board has to say so by the time
    // the backyard is asked for, not some time later.
    bool backyardVisitedAtHandBack = false;

    // The order counts: sounds, art, the chosen flag and float and the class bindings are all in
    // place before start builds the scene, since tests read the labels straight after construction
    // without a tick.
    explicit Lesson(const std::string& flag = "flag4", const std::string& floatColor = "float6") {
        run.board.soundController = std::make_unique<audio::SoundController_Level9>(run.mixer);
        run.board.soundController->setSoundVolume(100);
        for (const char* file : {"Level9.json", "Level9.activity.json", "Level9.backyard.json", "Level9.lesson.json"})
            run.loadArt(modulesFolder() / file);
        statics.flagColor = flag;
        statics.floatColor = floatColor;
        activities::level9::bindStep13(run.rt.classes(), statics);
        activities::level9::bindStep14(run.rt.classes(), statics);
        activities::level9::bindStep15(run.rt.classes(), statics, [this](Step15_Marshlet&) {
            ++handBacks;
            backyardVisitedAtHandBack = statics.isPrevBackYard;
        });
        step = run.start<Step15_Marshlet>("Step15_Marshlet");
    }
    // Turns errors the runtime has collected into failures at the end of each test. ADD_FAILURE is
    // used because gtest's fatal assertions cannot return from a destructor.
    ~Lesson() {
        for (const auto& e : run.rt.takeErrors()) ADD_FAILURE() << "runtime reported: " << e;
    }

    // A missing clip fails the test without ending it: EXPECT records the path and an empty clip
    // is returned, so a chained call such as at(path).currentLabel() has an object to read.
    platform::Clip& at(const std::string& path) {
        platform::Clip* c = run.clip(path);
        EXPECT_NE(c, nullptr) << path;
        static platform::Clip none;
        return c ? *c : none;
    }
    // Tells only whether the circle takes pointer input, not whether a tap will count. During a
    // stroke the left circle is already live by this measure, yet a press on it is refused.
    bool live(const std::string& circle) { return at(circle).mouseEnabled; }
    // Counts in the list it is given. run.sounds() hands over what came since its previous call,
    // so a test empties it first to count from a chosen moment.
    int paddles(const std::vector<std::string>& events) {
        return static_cast<int>(std::count(events.begin(), events.end(), kPaddle));
    }

    // The start delay: the left circle's first turn.
    void untilFirstTurn() { run.tick(Step15_Marshlet::kStartDelay); }
    // A tap on the circle and its leg animation to its end.
    void paddle(const std::string& circle) {
        ASSERT_TRUE(run.tap(circle)) << circle << " cannot be reached";
        // The wait is for any change, not a rise: the left leg's end takes legCnt from 0 to 1, and
        // the right leg's end brings it back to 0 as the stroke begins.
        const int before = step->legCnt;
        ASSERT_TRUE(run.tickUntil([&] { return step->legCnt != before; }, 40)) << "the leg of " << circle << " never ends";
    }
    // Left, right and the stroke to its end.
    void stroke() {
        // Left has to come first, as the right circle goes live only when the left leg has ended.
        // The right leg's end starts the stroke at once, so duck1 already has its swimming label
        // at the check below.
        paddle("leftCircleMc");
        paddle("rightCircleMc");
        ASSERT_NE(at("duck1").currentLabel(), "blank") << "no stroke after both legs";
        ASSERT_TRUE(run.tickUntil([&] { return at("duck1").currentLabel() == "blank"; }, 20)) << "the stroke never ends";
    }
};

platform::GlowFilter glowOf(platform::Clip& c) {
    // EXPECT does not stop the function, so the size is tested again before filters[0] is read.
    // Without exactly one glow the caller gets a default filter.
    EXPECT_EQ(c.filters.size(), 1u) << c.name;
    if (c.filters.size() != 1 || !std::holds_alternative<platform::GlowFilter>(c.filters[0])) return {};
    return std::get<platform::GlowFilter>(c.filters[0]);
}

TEST(LessonArt, EveryFrameScriptFindsItsFrameOrLabel) {
    Lesson l;
    platform::ArtLoadResult r = platform::loadArtFile(
        modulesFolder() / "Level9.lesson.json", [&](const std::string& c) { return l.run.rt.classes().isKnown(c); });
    ASSERT_TRUE(r.ok());
    // Creating one instance of each class is the whole test. Nothing is expected at the end,
    // because whatever the runtime reports about a frame script is made a failure by ~Lesson.
    for (const auto& c : r.file->classes) l.run.rt.runHandler([&] { l.run.rt.create(c.name); });
    l.run.rt.safePoint();
}

// The two leg circles are the level's leg holders: a press anywhere on one,
// its leg included, is a press on the circle. The flag by the pond is the
// level's waving flag: the chosen flag waves on in its loop.
TEST(LessonArt, TheCirclesAreLegHoldersAndTheFlagIsTheWavingFlag) {
    Lesson l("flag4");
    for (const char* circle : {"leftCircleMc", "rightCircleMc"}) {
        SCOPED_TRACE(circle);
        EXPECT_EQ(l.at(circle).className(), "adadd_200");
        EXPECT_FALSE(l.at(circle).mouseChildren);
        EXPECT_EQ(l.at(circle).currentFrame(), 1);
    }
    platform::Clip& flag = l.at("flagAnim");
    EXPECT_EQ(flag.className(), "mc_flagfloating_0_156");
    // At a frame a tick, twenty ticks go twice through the seven-frame loop and six frames into a
    // third round, so its jump back is passed more than once.
    for (int t = 0; t < 20; ++t) {
        l.run.tick(1);
        ASSERT_LE(flag.currentFrame(), 7) << "frame 8 is the blank look";
        ASSERT_EQ(l.at("flagAnim/flag").currentLabel(), "flag4");
    }
    EXPECT_TRUE(flag.isPlaying());
}

TEST(LessonStart, TheSceneShowsTheBackyardsChoicesAndNothingAnswersForTenFrames) {
    Lesson l("flag4", "float6");
    EXPECT_EQ(l.at("flagAnim/flag").currentLabel(), "flag4");
    EXPECT_EQ(l.at("container/duck/float1").currentLabel(), "float6");
    EXPECT_EQ(l.at("container/duck/float2").currentLabel(), "float6");
    EXPECT_EQ(l.at("duck1").currentLabel(), "blank");
    EXPECT_EQ(l.at("ripple").currentLabel(), "blank");
    EXPECT_EQ(l.run.clip("container/diamondMc")->currentFrame(), 2);
    {
        // This second lesson has its own runtime and ends with the block, so the first one gets no
        // ticks from it and its start delay is still untouched below.
        Lesson unchosen("", "");
        EXPECT_EQ(unchosen.at("flagAnim/flag").currentLabel(), "flag1") << "no choice yet: the intro's flag";
        EXPECT_EQ(unchosen.at("container/duck/float1").currentLabel(), "float1");
    }

    l.run.tick(Step15_Marshlet::kStartDelay - 1);
    l.run.tapIn("leftCircleMc");
    l.run.tapIn("rightCircleMc");
    EXPECT_EQ(l.step->nextActionH, "");
    EXPECT_EQ(l.at("leftCircleMc/leg").currentFrame(), 1);
    EXPECT_EQ(l.paddles(l.run.sounds()), 0);

    l.run.tick(1);
    EXPECT_TRUE(l.live("leftCircleMc"));
    EXPECT_FALSE(l.live("rightCircleMc"));
    EXPECT_EQ(l.step->nextActionH, "clickFrLeg");
}

// The duckling and the rings after each stroke, as the pond lays them out.
struct StrokeEnd {
    double duckX, duckY, rippleX, rippleY;
};

TEST(LessonStrokes, ThreeStrokesCrossThePondInTheChosenFloatWithNinePaddles) {
    Lesson l("flag2", "float3");
    l.untilFirstTurn();
    // Duckling x and y, then rings x and y. The duckling moves 84 right and 27 down on the second
    // stroke, 83 and 54 on the third. The rings lie 58, 60 and 54 below it, which is no fixed
    // offset, so each place is listed.
    const StrokeEnd ends[] = {{352, 190, 346, 248}, {436, 217, 430, 277}, {519, 271, 503, 325}};
    const char* anims[] = {"duckIn", "duckIn2", "duckIn3"};
    const char* labels[] = {"firstSwim", "secondSwim", "thirdSwim"};
    int paddles = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("stroke " + std::to_string(i + 1));
        l.paddle("leftCircleMc");
        EXPECT_TRUE(l.live("rightCircleMc")) << "the right leg's turn follows the left";
        EXPECT_EQ(l.at("container/duck/leftLeg").currentFrame(), 1) << "the left leg at rest again";
        l.paddle("rightCircleMc");
        EXPECT_FALSE(l.at("container/duck").visible);
        EXPECT_EQ(l.at("duck1").currentLabel(), labels[i]);
        // Each stroke has its own nested clip with its own two floats, so the chosen colour must
        // reach all three and not just the duckling in the container.
        EXPECT_EQ(l.at(std::string("duck1/") + anims[i] + "/duck/float1").currentLabel(), "float3");
        EXPECT_EQ(l.at(std::string("duck1/") + anims[i] + "/duck/float2").currentLabel(), "float3");
        EXPECT_EQ(l.at("ripple").currentLabel(), "blank");
        ASSERT_TRUE(l.run.tickUntil([&] { return l.at("duck1").currentLabel() == "blank"; }, 20));

        platform::Clip& duck = l.at("container/duck");
        EXPECT_TRUE(duck.visible);
        EXPECT_DOUBLE_EQ(duck.x, ends[i].duckX);
        EXPECT_DOUBLE_EQ(duck.y, ends[i].duckY);
        EXPECT_EQ(l.at("container/duck/float1").currentLabel(), "float3");
        platform::Clip& ripple = l.at("ripple");
        EXPECT_DOUBLE_EQ(ripple.x, ends[i].rippleX);
        EXPECT_DOUBLE_EQ(ripple.y, ends[i].rippleY);
        EXPECT_EQ(ripple.currentFrame(), 2) << "the rings spread from the stroke's end";
        EXPECT_TRUE(ripple.isPlaying());
        // The round before has emptied the list, so each round adds only its own three: 3, 6, then
        // 9.
        paddles += l.paddles(l.run.sounds());
        EXPECT_EQ(paddles, 3 * (i + 1)) << "two taps and the stroke";
        // For i = 0 and 1 the left circle's next turn opens as the stroke ends. For i = 2 no
        // fourth round may start, so picksAllowed() goes false as well.
        EXPECT_EQ(l.step->isGlowLeftCir, i < 2) << "the left circle pulses again, except after the last stroke";
        EXPECT_EQ(l.step->picksAllowed(), i < 2);
    }
    EXPECT_EQ(l.handBacks, 0);
    EXPECT_EQ(l.at("flagAnim/flag").currentLabel(), "flag2");
}

TEST(LessonStrokes, TheBackyardTakesOverTwentyTicksAfterTheThirdStroke) {
    Lesson l;
    l.untilFirstTurn();
    l.stroke();
    l.stroke();
    // The third round is not left to stroke(), because the count of ticks must start on the one
    // that sets isCan.
    l.paddle("leftCircleMc");
    l.paddle("rightCircleMc");
    // The third stroke's end comes from its clip, after the frame's own work.
    ASSERT_TRUE(l.run.tickUntil([&] { return l.step->isCan; }, 20));
    l.run.sounds();
    l.run.tick(19);
    EXPECT_EQ(l.handBacks, 0);
    EXPECT_FALSE(l.statics.isPrevBackYard);
    // Only the top bar answers while the rings settle.
    l.run.tapIn("leftCircleMc");
    l.run.tapIn("rightCircleMc");
    EXPECT_EQ(l.paddles(l.run.sounds()), 0);
    l.run.tick(1);
    EXPECT_EQ(l.handBacks, 1);
    EXPECT_TRUE(l.backyardVisitedAtHandBack) << "the backyard must know its second pass is due";
    l.run.tick(40);
    EXPECT_EQ(l.handBacks, 1) << "asked once";
}

TEST(LessonStrokes, TheLevelsSoundsStopAtTheHandBack) {
    Lesson l;
    l.untilFirstTurn();
    for (int i = 0; i < 3; ++i) l.stroke();
    // Started here so that a sound is playing when the hand-back comes. The next call empties the
    // list, so the stop found later belongs to the closing wait.
    l.run.board.soundController->playSound(audio::SoundController_Level9::SOUND_WATER_MOVEMENT);
    l.run.sounds();
    l.run.tick(Step15_Marshlet::kClosingWait);
    ASSERT_EQ(l.handBacks, 1);
    EXPECT_TRUE(ActivityRun::has(l.run.sounds(), "stop:WaterMovement_Level9"));
}

// Presses out of turn, each at a moment of the lesson.
TEST(LessonTurns, OnlyTheCircleWhoseTurnItIsAnswers) {
    struct Case {
        const char* when;
        int leftTaps;       // left taps (each with its leg to the end) before the press
        int rightTaps;
        bool midLeg;        // the press comes while the last leg still kicks
        bool midStroke;     // or while the stroke swims
        const char* press;
    };
    const Case cases[] = {
        {"right while the left pulses", 0, 0, false, false, "rightCircleMc"},
        {"left while the right pulses", 1, 0, false, false, "leftCircleMc"},
        {"left again during its own leg", 0, 0, true, false, "leftCircleMc"},
        {"right during the left leg", 0, 0, true, false, "rightCircleMc"},
        {"left during the stroke, live but gated", 1, 1, false, true, "leftCircleMc"},
        {"right during the stroke", 1, 1, false, true, "rightCircleMc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        Lesson l;
        l.untilFirstTurn();
        if (c.midLeg) {
            ASSERT_TRUE(l.run.tap("leftCircleMc"));
            l.run.tick(5);
        } else {
            for (int i = 0; i < c.leftTaps; ++i) l.paddle("leftCircleMc");
            for (int i = 0; i < c.rightTaps; ++i) l.paddle("rightCircleMc");
            if (c.midStroke) {
                ASSERT_NE(l.at("duck1").currentLabel(), "blank");
                EXPECT_TRUE(l.live("leftCircleMc")) << "the left circle already takes pointer input";
            }
        }
        // Taken just before the press and compared just after it with no tick between, so a leg
        // already moving does not disturb the comparison.
        const int legs = l.step->legCnt;
        const int leftFrame = l.at("leftCircleMc/leg").currentFrame();
        const int rightFrame = l.at("rightCircleMc/leg").currentFrame();
        l.run.sounds();
        l.run.tapIn(c.press);
        EXPECT_EQ(l.paddles(l.run.sounds()), 0);
        EXPECT_EQ(l.at("leftCircleMc/leg").currentFrame(), leftFrame);
        EXPECT_EQ(l.at("rightCircleMc/leg").currentFrame(), rightFrame);
        l.run.tick(40);
        // In the midLeg rows the one earlier tap finishes its leg within these forty ticks and
        // legCnt goes from 0 to 1. In the other rows no counted leg is under way, so it stays: 1
        // while the right circle pulses, 0 in the rest.
        EXPECT_EQ(l.step->legCnt, c.midLeg ? 1 : legs) << "one leg animation per counted tap";
    }
}

TEST(LessonTurns, ACircleLiveAgainTakesItsNextTapAndEachTapKicksItsLeg) {
    Lesson l;
    l.untilFirstTurn();
    ASSERT_TRUE(l.run.tap("leftCircleMc"));
    // No tick has passed since the tap: both legs start within the press itself, and the circle
    // closes at once, so a second press cannot count.
    EXPECT_EQ(l.at("leftCircleMc/leg").currentFrame(), 2) << "the circle's leg kicks";
    EXPECT_EQ(l.at("container/duck/leftLeg").currentFrame(), 2) << "and the duckling's left leg paddles";
    EXPECT_FALSE(l.live("leftCircleMc"));
    ASSERT_TRUE(l.run.tickUntil([&] { return l.step->legCnt == 1; }, 40));
    l.paddle("rightCircleMc");
    ASSERT_TRUE(l.run.tickUntil([&] { return l.at("duck1").currentLabel() == "blank"; }, 20));
    EXPECT_EQ(l.at("leftCircleMc/leg").currentFrame(), 1) << "the circle's leg back at rest";
    // The second round: the same circles, the same legs, the next stroke.
    l.stroke();
    EXPECT_TRUE(l.step->isSec);
    EXPECT_FALSE(l.step->isThird);
}

TEST(LessonTurns, APressElsewhereOnlyClosesTheDropDownAndOnTheLiveCircleAlsoCounts) {
    Lesson l;
    l.untilFirstTurn();
    platform::Clip& settings = l.at("container/BtnSetting");
    ASSERT_TRUE(l.run.tap("container/BtnSetting"));
    ASSERT_EQ(settings.currentFrame(), 2);
    EXPECT_TRUE(ActivityRun::has(l.run.sounds(), "play:SelectionSound_Level9"));
    for (const char* elsewhere : {"container/duck", "pond", "flagAnim"}) {
        SCOPED_TRACE(elsewhere);
        settings.gotoAndStop(2);
        l.run.tapIn(elsewhere);
        EXPECT_EQ(settings.currentFrame(), 1);
        EXPECT_EQ(l.paddles(l.run.sounds()), 0);
        EXPECT_TRUE(l.live("leftCircleMc"));
    }
    settings.gotoAndStop(2);
    ASSERT_TRUE(l.run.tap("leftCircleMc"));
    EXPECT_EQ(settings.currentFrame(), 1);
    EXPECT_EQ(l.paddles(l.run.sounds()), 1);
}

// --- the glow ---------------------------------------------------------------------------

TEST(LessonGlow, ThePulseOnTheLeftCircleFollowsItsTenFrameCycle) {
    Lesson l;
    l.untilFirstTurn();
    platform::Clip& left = l.at("leftCircleMc");
    EXPECT_TRUE(left.filters.empty());
    l.run.tick(1);
    EXPECT_TRUE(left.filters.empty()) << "no glow on the first tick of the turn";
    // After each tick from the cycle's second frame to the next cycle's
    // first: the glow set then, or the one kept from before.
    const std::pair<double, double> blurStrength[] = {{7.8, 0.8}, {7.8, 0.8}, {8.6, 1.6}, {8.6, 1.6}, {8.6, 1.6},
                                                      {8.6, 1.6}, {7.8, 0.8}, {7.8, 0.8}, {7, 0},    {7, 0}};
    // Height 2 gives blur 7 + 2 x 0.4 = 7.8 and strength 0.8, height 4 gives 8.6 and 1.6; strength
    // is blur less 7 in each row. The values change only on even ticks and hold on the odd ones,
    // hence the pairs.
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE("tick " + std::to_string(i + 2));
        l.run.tick(1);
        // At strength 0 the filter is still in the list: glowOf expects exactly one on ticks 10
        // and 11 too.
        const platform::GlowFilter g = glowOf(left);
        EXPECT_NEAR(g.blurX, blurStrength[i].first, 1e-9);
        EXPECT_NEAR(g.blurY, blurStrength[i].first, 1e-9);
        EXPECT_NEAR(g.strength, blurStrength[i].second, 1e-9);
        EXPECT_EQ(g.color, 0xFFFF00u);
        EXPECT_EQ(g.quality, 3);
        EXPECT_FALSE(g.inner);
        EXPECT_FALSE(g.knockout);
    }
    l.run.tick(1);
    EXPECT_NEAR(glowOf(left).strength, 0.8, 1e-9) << "the next cycle renews on its second frame again";
    EXPECT_TRUE(l.at("rightCircleMc").filters.empty()) << "only the circle whose turn it is glows";
    EXPECT_FALSE(ActivityRun::has(l.run.sounds(), "play:GlowSound_Level9")) << "the pulse is silent";
}

TEST(LessonGlow, ATapPutsTheGlowOutAndTheRightCirclePicksUpThePulseWhereItStopped) {
    Lesson l;
    l.untilFirstTurn();
    l.run.tick(3);  // the pulse at height 3
    ASSERT_TRUE(l.run.tap("leftCircleMc"));
    EXPECT_TRUE(l.at("leftCircleMc").filters.empty());
    EXPECT_FALSE(l.step->isGlow);
    const int frameAtTap = l.step->glowPulse().frame();
    ASSERT_TRUE(l.run.tickUntil([&] { return l.step->legCnt == 1; }, 40));
    EXPECT_EQ(l.step->glowPulse().frame(), frameAtTap) << "the pulse stands still between turns";
    platform::Clip& right = l.at("rightCircleMc");
    EXPECT_TRUE(right.filters.empty());
    l.run.tick(1);  // height 4: a renewal
    // A pulse that began afresh would show no glow after a single tick, as on the left circle's
    // first turn, so 8.6 shows that it went on from height 3 to 4.
    EXPECT_NEAR(glowOf(right).blurX, 8.6, 1e-9) << "the right circle starts high in the pulse";
    EXPECT_TRUE(l.at("leftCircleMc").filters.empty());
}

// --- the top bar, the back key and the pause ----------------------------------------------

// Moments of the lesson, each reached from a fresh start.
enum class Moment { StartDelay, LeftTurn, LeftLeg, Stroke, ClosingWait };
// The loop below sees only what is listed here. A new Moment needs an entry here, a name in nameOf
// and a branch in reach, where a value without one ends up in the stroke.
const Moment kMoments[] = {Moment::StartDelay, Moment::LeftTurn, Moment::LeftLeg, Moment::Stroke, Moment::ClosingWait};

const char* nameOf(Moment m) {
    switch (m) {
        case Moment::StartDelay: return "start delay";
        case Moment::LeftTurn: return "left turn";
        case Moment::LeftLeg: return "left leg";
        case Moment::Stroke: return "stroke";
        case Moment::ClosingWait: return "closing wait";
    }
    return "";
}

// Stops while the wanted moment is still running: 4 ticks into the start delay, 3 into the left
// leg, 5 into the closing wait. The stroke needs no extra tick, as it begins when the right leg
// ends.
void reach(Lesson& l, Moment m) {
    if (m == Moment::StartDelay) {
        l.run.tick(4);
        return;
    }
    l.untilFirstTurn();
    if (m == Moment::LeftTurn) return;
    if (m == Moment::LeftLeg) {
        ASSERT_TRUE(l.run.tap("leftCircleMc"));
        l.run.tick(3);
        return;
    }
    if (m == Moment::ClosingWait) {
        for (int i = 0; i < 3; ++i) l.stroke();
        l.run.tick(5);
        return;
    }
    l.paddle("leftCircleMc");
    l.paddle("rightCircleMc");
}

TEST(LessonLeaving, HomeLeavesForTheTitleMenuAndBackForTheMapAtAnyMoment) {
    for (Moment m : kMoments) {
        SCOPED_TRACE(nameOf(m));
        {
            Lesson l;
            reach(l, m);
            l.run.sounds();
            ASSERT_TRUE(l.run.tap("container/BtnHome"));
            EXPECT_EQ(l.run.level->left, std::vector<std::string>{"welcome"});
            EXPECT_TRUE(ActivityRun::has(l.run.sounds(), "play:SelectionSound_Level9"));
            EXPECT_EQ(l.run.level->container(), nullptr) << "the lesson is taken down";
            // Forty ticks outlast the twenty-tick closing wait, so a count that survived the
            // take-down would show up as a hand-back.
            l.run.tick(40);
            EXPECT_EQ(l.handBacks, 0);
        }
        {
            Lesson l;
            reach(l, m);
            EXPECT_EQ(l.run.board.GameState, "game") << "the lesson never opens a panel";
            l.run.level->onBackPressed_Game();
            EXPECT_EQ(l.run.level->left, std::vector<std::string>{"selection"});
            EXPECT_EQ(l.run.level->container(), nullptr);
            l.run.tick(40);
            EXPECT_EQ(l.handBacks, 0);
        }
    }
}

TEST(LessonPause, APauseHoldsTheCountsWhileAStrokeSwimsOnToItsEnd) {
    Lesson l;
    l.untilFirstTurn();
    l.paddle("leftCircleMc");
    // A tap and not paddle(): the right leg must still be kicking when the pause begins, so the
    // leg's end, the stroke and the opening of the next turn all fall under it.
    ASSERT_TRUE(l.run.tap("rightCircleMc"));
    const int glowFrame = l.step->glowPulse().frame();
    l.run.board.Paused = true;
    l.run.tick(80);
    EXPECT_DOUBLE_EQ(l.at("bigHand").x, activities::kPausedHandX);
    EXPECT_EQ(l.at("duck1").currentLabel(), "blank") << "the leg and the stroke play on under the pause";
    EXPECT_DOUBLE_EQ(l.at("container/duck").x, 352);
    EXPECT_TRUE(l.step->isGlowLeftCir);
    EXPECT_TRUE(l.at("leftCircleMc").filters.empty()) << "the pulse waits for the pause to end";
    EXPECT_EQ(l.step->glowPulse().frame(), glowFrame);
    l.run.board.Paused = false;
    l.run.tick(2);
    EXPECT_EQ(l.step->glowPulse().frame(), glowFrame + 2);
    ASSERT_TRUE(l.run.tap("leftCircleMc"));
    // legCnt changes when the leg ends and not at the tap, so the closed circle is the sign that
    // the tap was taken.
    EXPECT_EQ(l.step->legCnt, 0);
    EXPECT_FALSE(l.live("leftCircleMc")) << "the tap after the pause counts";
}

TEST(LessonPause, APauseProlongsTheWaitsAndLeavesTheDropDownOpen) {
    Lesson l;
    l.run.tick(4);
    l.run.board.Paused = true;
    l.run.tick(30);
    l.run.board.Paused = false;
    // With a delay of 10, the 4 ticks before the pause and 5 here make 9, and the one below is the
    // tenth. The 30 paused ticks count for nothing.
    l.run.tick(Step15_Marshlet::kStartDelay - 5);
    EXPECT_FALSE(l.live("leftCircleMc"));
    l.run.tick(1);
    EXPECT_TRUE(l.live("leftCircleMc"));

    for (int i = 0; i < 3; ++i) l.stroke();
    ASSERT_TRUE(l.run.tap("container/BtnSetting"));
    l.run.tick(9);
    l.run.board.Paused = true;
    l.run.tick(50);
    EXPECT_EQ(l.at("container/BtnSetting").currentFrame(), 2) << "the settings stay open under the pause";
    EXPECT_EQ(l.handBacks, 0);
    l.run.board.Paused = false;
    // Nine ticks before the pause, kClosingWait - 10 here and one more below add up to
    // kClosingWait; for a wait of 20 that is 9 + 10 + 1.
    l.run.tick(Step15_Marshlet::kClosingWait - 10);
    EXPECT_EQ(l.handBacks, 0);
    l.run.tick(1);
    EXPECT_EQ(l.handBacks, 1);
}

}  // namespace
