// Picking, dropping and the snap-back of a wrong drop; the order of the
// press handler's tests.

#include <gtest/gtest.h>

#include "activities/engine/flight.hpp"
#include "activities/support/test_step.hpp"

using namespace activitytest;

namespace {

// 0.4 s at 30 frames per second.
constexpr int kSnapBackTicks = 12;

// Only the starts: a one-shot that plays again is stopped first.
std::vector<std::string> plays(const std::vector<std::string>& events) {
    // The order of the starts is kept, so the front of the result is still the first sound that
    // began.
    std::vector<std::string> out;
    for (const auto& e : events)
        if (e.starts_with("play:")) out.push_back(e);
    return out;
}

// Each test starts from a live step with an empty sound log. Reading sounds() also clears the log,
// which is why tests call it and drop the result just before the action they measure. A picked
// prop is carried as its proxy, named with a D in front: toy is carried as Dtoy.
struct Carrying : ::testing::Test {
    EngineRun run;
    void SetUp() override {
        run.untilLive();
        run.sounds();
    }
    // The result is dereferenced unchecked, so the name must be a clip that exists on the test's
    // stage.
    platform::Clip& proxy(const std::string& name) { return *run.clip(name); }
};

TEST_F(Carrying, APickFollowsTheFingerOnTopAndLetsPressesThrough) {
    ASSERT_TRUE(run.tap("toy"));
    platform::Clip& d = proxy("Dtoy");
    EXPECT_TRUE(run.step->carrying("Dtoy"));
    EXPECT_TRUE(run.step->takenFrom() == run.find("toy"));
    // The carried copy lies under the finger, so it must not take the mouse itself; otherwise the
    // press meant for the drop place would land on the copy.
    EXPECT_FALSE(d.mouseEnabled);
    EXPECT_FALSE(d.mouseChildren);
    // Children are drawn in index order, so the last index is the topmost one.
    EXPECT_EQ(run.step->childAt(run.step->numChildren() - 1), &d) << "brought to the top";
    EXPECT_FALSE(run.clip("bigHand")->visible);
    EXPECT_EQ(run.clip("hand")->currentFrame(), 3) << "the pick points the hand at the drop place";
    EXPECT_EQ(run.sounds(), std::vector<std::string>{"play:ClickSound"});

    // The position is checked before any tick: the proxy moves with the pointer event itself, not
    // with the next frame.
    run.rt.pointer().move(300, 200);
    EXPECT_DOUBLE_EQ(d.x, 300);
    EXPECT_DOUBLE_EQ(d.y, 200);
    // One frame is run so that a cursor hand switched back on by the frame update would show up
    // here.
    run.tick();
    EXPECT_FALSE(run.step->cursorHandFollows()) << "the cursor hand stays away while carrying";
    EXPECT_FALSE(run.clip("bigHand")->visible);
}

TEST_F(Carrying, ARightDropOnADisabledAreaCountsAndEndsTheCarry) {
    ASSERT_TRUE(run.tap("toy"));
    // States the condition the test is about: the area takes no mouse events, so the drop that
    // follows has to be recognised by where it lands, not by the area being pressed.
    ASSERT_FALSE(run.clip("dropArea")->mouseEnabled);
    run.tapIn("dropArea");
    EXPECT_EQ(run.step->servedLog, std::vector<std::string>{"toy"});
    EXPECT_FALSE(run.step->carried());
    EXPECT_DOUBLE_EQ(proxy("Dtoy").x, -300) << "a used proxy is parked out of sight";
    EXPECT_EQ(run.clip("hand")->currentFrame(), 1);
    EXPECT_TRUE(run.step->cursorHandFollows());
    EXPECT_TRUE(run.clip("bigHand")->visible) << "the cursor hand comes back at once";
    // The pointer must let go of the proxy as well; a drag left running would pull the parked clip
    // back to the finger on the next move.
    EXPECT_EQ(run.rt.pointer().dragged(), nullptr);
}

TEST_F(Carrying, ADropAnywhereInTheAreasBoxCountsEvenOnItsRim) {
    ASSERT_TRUE(run.tap("toy"));
    platform::Rect box = run.find("dropArea")->stageBounds();
    // The far right and bottom corner is the strictest point, since a half-open box test would
    // leave both of these edges out.
    run.tapAt(box.right(), box.bottom());
    EXPECT_EQ(run.step->servedLog, std::vector<std::string>{"toy"});
}

TEST_F(Carrying, AnOverlapDropCountsWhenTheCarriedBoxTouchesTheAreaWhereverTheFinger) {
    const platform::Rect area = run.find("dropArea")->stageBounds();
    // The same press is tried in both modes. With the finger a quarter of the copy's width outside
    // the area, point mode serves nothing and overlap mode serves the toy once, so the mode alone
    // makes the difference.
    for (bool overlap : {false, true}) {
        SCOPED_TRACE(overlap ? "overlap" : "point");
        // A new run for each mode, because a served or flying toy from the first pass would spoil
        // the second. It replaces the fixture's run, so it has to be brought to the live state
        // here.
        EngineRun fresh;
        fresh.untilLive();
        fresh.step->drops()[0].overlap = overlap;
        ASSERT_TRUE(fresh.tap("toy"));
        // Just left of the area: the finger is outside, the carried copy's box reaches in.
        const platform::Rect copy = fresh.find("Dtoy")->stageBounds();
        fresh.tapAt(area.x - copy.width / 4, area.y + area.height / 2);
        EXPECT_EQ(fresh.step->servedLog.size(), overlap ? 1u : 0u);
    }
}

// A story may hand a proxy back to the finger after it closed the gate
// (the card the machine returns); the carry is the pick's, and a second
// carry while one runs changes nothing.
TEST_F(Carrying, ACarryTheStoryStartsIgnoresTheGateButNotACarryUnderWay) {
    // Closes the gate for picks first, so the carry that follows can only work by not asking the
    // gate.
    run.step->holdPicks();
    run.step->carry(proxy("Dtoy"));
    EXPECT_TRUE(run.step->carrying("Dtoy"));
    EXPECT_FALSE(proxy("Dtoy").mouseEnabled);
    EXPECT_EQ(run.rt.pointer().dragged(), &proxy("Dtoy"));
    EXPECT_EQ(run.step->childAt(run.step->numChildren() - 1), &proxy("Dtoy"));
    // This call must leave the toy in place: replacing it would strand a proxy that nothing puts
    // back.
    run.step->carry(proxy("Dball"));
    EXPECT_TRUE(run.step->carrying("Dtoy"));
}

TEST_F(Carrying, ASecondPickWhileCarryingIsRefused) {
    // The pet is made to want the ball so that the ball can be picked at this moment. Without that
    // the refusal would prove nothing, as the ball would be ignored anyway.
    run.step->askPet("wantBall");
    run.tick(6);
    ASSERT_TRUE(run.step->isLive(run.step->P));
    ASSERT_TRUE(run.tap("toy"));
    run.sounds();
    // The ball lies far from the drop area: the press is a wrong drop of
    // the toy, never a pick of the ball.
    ASSERT_TRUE(run.tap("ball"));
    EXPECT_NE(run.step->carried(), run.clip("Dball"));
    // A pick turns this label to lifted, so shown tells that the ball was never taken, not even
    // for a moment that left its mark.
    EXPECT_EQ(run.label("ball"), "shown");
}

TEST_F(Carrying, AWrongDropFliesThePropBackInPointFourSeconds) {
    ASSERT_TRUE(run.tap("toy"));
    run.sounds();
    run.tapAt(500, 100);
    EXPECT_TRUE(run.step->snappingBack());
    // The whole log is compared, so the order counts: the drop sounds before the heroine reacts.
    EXPECT_EQ(run.sounds(), (std::vector<std::string>{"play:DropSound", "play:TensedSound"}));
    platform::Clip& d = proxy("Dtoy");
    EXPECT_DOUBLE_EQ(d.x, 500) << "it leaves from the finger";

    // The flight lasts 12 ticks. After 11 the proxy is still carried and the toy still hidden; the
    // twelfth lands it, and the carry ends and the toy returns on that same tick.
    run.tick(kSnapBackTicks - 1);
    EXPECT_TRUE(run.step->carrying("Dtoy")) << "still carried while it flies";
    EXPECT_FALSE(run.find("toy")->visible);
    run.tick(1);
    EXPECT_FALSE(run.step->carried());
    EXPECT_DOUBLE_EQ(d.x, -300);
    platform::Node* toy = run.find("toy");
    EXPECT_TRUE(toy->visible);
    // The toy must take presses again or it would be lost to the player after one wrong drop.
    EXPECT_TRUE(toy->mouseEnabled);
    EXPECT_FALSE(toy->mouseChildren) << "back as one target";
    EXPECT_EQ(run.step->takenFrom(), nullptr);
    EXPECT_TRUE(run.tap("toy")) << "and it can be picked again";
    EXPECT_TRUE(run.step->carrying("Dtoy"));
}

TEST_F(Carrying, DuringTheSnapBackScenePressesAndHomeAreIgnored) {
    ASSERT_TRUE(run.tap("toy"));
    run.tapAt(500, 100);
    // Three of the 12 ticks have passed, so both presses below fall in the middle of the flight.
    run.tick(3);
    ASSERT_TRUE(run.step->snappingBack());
    run.tapIn("dropArea");
    EXPECT_TRUE(run.step->servedLog.empty()) << "no drop while it flies";
    ASSERT_TRUE(run.tap("BtnHome"));
    EXPECT_TRUE(run.level->left.empty());
    // Twelve more ticks cover the nine that remain, showing that the ignored presses did not hold
    // up the landing.
    run.tick(kSnapBackTicks);
    EXPECT_FALSE(run.step->carried());
}

TEST_F(Carrying, PressesWaitForEveryFlightNotOnlyTheLatest) {
    // A longer flight of a copy, then a fly-back that ends first.
    ASSERT_TRUE(run.tap("toy"));
    // At 30 frames per second this flight takes 30 ticks, while the toy's fly-back started on the
    // next line takes 12. At tick 12 the toy is home but 18 ticks of the copy's flight are left,
    // and presses must still wait.
    activities::flyTo(*run.step, proxy("Dball"), {0, 0}, {400, 300}, 1.0, {});
    run.step->setTweenValue();
    run.tick(kSnapBackTicks);
    ASSERT_FALSE(run.step->carried()) << "the fly-back has landed";
    EXPECT_TRUE(run.step->snappingBack()) << "the copy still flies";
    ASSERT_TRUE(run.tap("toy"));
    EXPECT_FALSE(run.step->carried()) << "no pick while it flies";
    // More than the 18 ticks left, so the last flight is over before the pick is tried again.
    run.tick(30);
    EXPECT_FALSE(run.step->snappingBack());
    ASSERT_TRUE(run.tap("toy"));
    EXPECT_TRUE(run.step->carrying("Dtoy"));
}

TEST_F(Carrying, TheSnapBackUndoesWhatThePickChanged) {
    run.step->askPet("wantBall");
    run.tick(6);
    ASSERT_TRUE(run.tap("ball"));
    // Checked before the drop, so that the final shown is a real return and not a label that never
    // changed.
    EXPECT_EQ(run.label("ball"), "lifted");
    run.tapAt(300, 100);
    run.tick(kSnapBackTicks);
    EXPECT_EQ(run.label("ball"), "shown");
}

TEST_F(Carrying, WrongDropsStepTheWaitingHeroineUpButNeverDown) {
    struct Case {
        std::string from;
        std::string to;
        std::string sound;
    };
    // Each case sets a pose, misses once and expects the next pose up. Normal and watch both go to
    // tense, tense goes to sobbing, and sobbing stays with no reaction sound. The poses with the
    // Exp prefix climb a ladder of their own and must not fall into the plain one.
    for (const Case& c : {Case{"normal", "tense", "play:TensedSound"}, Case{"watch", "tense", "play:TensedSound"},
                          Case{"tense", "sobbing", "play:sobbingSound"}, Case{"sobbing", "sobbing", ""},
                          Case{"ExpNormalSit", "ExpWatchSit", "play:TensedSound"},
                          Case{"ExpTenseSit", "ExpSobbingSit", "play:sobbingSound"}}) {
        SCOPED_TRACE(c.from);
        run.step->to("heroine", c.from);
        run.step->H.restartWait();
        // The count is run up to 30 first, so that the zero expected below can only come from the
        // wrong drop.
        run.step->H.countWait(30);
        ASSERT_TRUE(run.tap("toy"));
        run.sounds();
        run.tapAt(500, 100);
        EXPECT_EQ(run.label("heroine"), c.to);
        // The run is shared by all cases, so a one-shot may play again and log a stop before its
        // start; the filter keeps that out of the comparison.
        auto events = plays(run.sounds());
        EXPECT_EQ(events.front(), "play:DropSound");
        if (!c.sound.empty()) {
            EXPECT_TRUE(ActivityRun::has(events, c.sound));
        } else {
            EXPECT_EQ(events.size(), 1u);
        }
        EXPECT_EQ(run.step->H.waited(), 0) << "her count starts again";
        // Lets the toy land, or the next case could not pick it.
        run.tick(kSnapBackTicks);
    }
}

TEST_F(Carrying, WithOnlyThePetWaitingThePetReactsAndKeepsItsCount) {
    // With her waiting paused, the wrong drop has to pass over the heroine and reach the pet.
    run.step->H.pauseWaiting();
    run.step->askPet("wantBall");
    run.tick(6);
    // The rounds build on each other, as the pet's pose is not reset between them: watch, then
    // tense, then tense again. An empty sound means that the round makes no claim about sound.
    for (const auto& [to, sound] : std::vector<std::pair<std::string, std::string>>{
             {"watch", "play:CatWatch_Marshlet"}, {"tense", "play:CatGrrSound_Marshlet"}, {"tense", ""}}) {
        run.step->P.restartWait();
        run.step->P.countWait(20);
        ASSERT_TRUE(run.tap("ball"));
        run.sounds();
        run.tapAt(300, 100);
        EXPECT_EQ(run.label("pet"), to);
        auto events = run.sounds();
        if (!sound.empty()) {
            EXPECT_TRUE(ActivityRun::has(events, sound)) << to;
        }
        // Unlike the heroine's count, which a wrong drop sets back to zero, the pet's 20 must
        // survive its reaction.
        EXPECT_EQ(run.step->P.waited(), 20);
        run.tick(kSnapBackTicks);
    }
    EXPECT_EQ(run.label("heroine"), "normal") << "the heroine was not waiting";
}

TEST_F(Carrying, ACharacterDroppedBesideItsPlaceStaysOnTheFinger) {
    run.step->askHeroine("moveMe");
    run.tick(5);
    ASSERT_TRUE(run.step->isLive(run.step->H));
    ASSERT_TRUE(run.tap("heroine"));
    run.sounds();
    // A press far from the area, which would send a prop flying back. For a character it changes
    // nothing, so the same carry can be finished by the second press below.
    run.tapAt(700, 450);
    EXPECT_TRUE(run.step->carrying("Dheroine"));
    EXPECT_FALSE(run.step->snappingBack());
    EXPECT_TRUE(run.sounds().empty()) << "a character clicks neither when picked nor when missed";
    EXPECT_EQ(run.label("heroine"), "normal");
    run.tapIn("dropArea");
    EXPECT_EQ(run.step->servedLog, std::vector<std::string>{"heroine"});
}

// --- the top bar while carrying --------------------------------------------------------

TEST_F(Carrying, SettingsWhileCarryingAPropClicksStaysClosedAndSendsThePropBack) {
    ASSERT_TRUE(run.tap("toy"));
    run.sounds();
    // One press does two things: the button answers with its click but stays on frame 1, closed,
    // and the press also counts as a wrong drop of the toy.
    ASSERT_TRUE(run.tap("container/BtnSetting"));
    EXPECT_EQ(run.clip("container/BtnSetting")->currentFrame(), 1);
    EXPECT_EQ(run.sounds().front(), "play:SelectionSound");
    EXPECT_TRUE(run.step->snappingBack());
}

TEST_F(Carrying, SettingsWhileCarryingACharacterLeavesHimOnTheFinger) {
    run.step->askHeroine("moveMe");
    run.tick(5);
    ASSERT_TRUE(run.tap("heroine"));
    ASSERT_TRUE(run.tap("container/BtnSetting"));
    // The button stays closed here too. What differs from a prop is that no flight starts, because
    // a character missing its place is not sent back.
    EXPECT_EQ(run.clip("container/BtnSetting")->currentFrame(), 1);
    EXPECT_TRUE(run.step->carrying("Dheroine"));
}

TEST_F(Carrying, HomeWhileCarryingDoesNothingAtTheButton) {
    ASSERT_TRUE(run.tap("toy"));
    ASSERT_TRUE(run.tap("BtnHome"));
    // An empty list means the level was not left. The press is spent on the wrong drop, so the
    // flight home starts instead.
    EXPECT_TRUE(run.level->left.empty());
    EXPECT_TRUE(run.step->snappingBack());
}

TEST_F(Carrying, HomeLeavesForTheTitleMenuAndClicksAfterTheStepIsGone) {
    ASSERT_TRUE(run.tap("BtnHome"));
    EXPECT_EQ(run.level->left, std::vector<std::string>{"welcome"});
    // The step is already gone at this point, so the click cannot depend on it. It must come last
    // in the log: a stop of the step's sounds after it would cut it off.
    EXPECT_EQ(run.level->container(), nullptr);
    auto events = run.sounds();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "play:SelectionSound");
}

// --- the drop-down ---------------------------------------------------------------------

TEST_F(Carrying, TheOpenDropDownClosesOnAPressElsewhereWhichStillCounts) {
    ASSERT_TRUE(run.tap("container/BtnSetting"));
    ASSERT_EQ(run.clip("container/BtnSetting")->currentFrame(), 2);
    ASSERT_TRUE(run.tap("inbtns/musicBnEffects/s1"));
    // Frame 2 is open and frame 1 closed. A press inside the drop-down must not count as a press
    // elsewhere, or the player could change just one setting per opening.
    EXPECT_EQ(run.clip("container/BtnSetting")->currentFrame(), 2) << "a toggle keeps it open";
    ASSERT_TRUE(run.tap("toy"));
    EXPECT_EQ(run.clip("container/BtnSetting")->currentFrame(), 1);
    // Closing does not use up the press: the same tap also picks the toy.
    EXPECT_TRUE(run.step->carrying("Dtoy")) << "the press is handled as usual";
}

TEST_F(Carrying, TheInnerButtonClosesTheDropDown) {
    ASSERT_TRUE(run.tap("container/BtnSetting"));
    EXPECT_EQ(run.clip("inbtns")->currentFrame(), 2) << "the drop-down plays its opening";
    // This is the button inside the open drop-down, a different clip from container/BtnSetting,
    // whose frame shows the result.
    ASSERT_TRUE(run.tap("BtnSetting/BtnSetting"));
    EXPECT_EQ(run.clip("container/BtnSetting")->currentFrame(), 1);
}

TEST_F(Carrying, APressThatNoCaseTakesChangesNothing) {
    run.tapAt(780, 460);
    EXPECT_FALSE(run.step->carried());
    EXPECT_TRUE(run.sounds().empty());
    // Here the press does hit something, but without a want the tap must not be counted.
    ASSERT_TRUE(run.tap("pet"));
    EXPECT_EQ(run.step->petTaps, 0) << "the pet wants nothing yet";
}

}  // namespace
