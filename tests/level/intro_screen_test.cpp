// The intro screens of the nine levels: Start on the press in levels 1 to 5
// and on the click in 6 to 9, the coin counter, and presses that start
// nothing.

#include <gtest/gtest.h>

#include "activities/level1/level1_sounds.hpp"
#include "level/intro_screen.hpp"
#include "level/support/level_run.hpp"

using namespace leveltest;

// One row per level. The two flags are separate rules: levels 3 to 5 start on the press like 1 and
// 2, yet write their counter once like 6 to 9.
struct IntroCase {
    int level;
    bool startsOnPress;
    bool counterEveryFrame;
};

// GoogleTest finds this by argument type and uses it to print the parameter in a failure.
void PrintTo(const IntroCase& c, std::ostream* os) { *os << "level " << c.level; }

class EveryIntro : public ::testing::TestWithParam<IntroCase> {};

TEST_P(EveryIntro, StartActsOnItsOwnInputEvent) {
    const IntroCase& c = GetParam();
    LevelRun run;
    run.loadLevel(c.level);
    run.ticks(1);
    run.press("btnStart");
    EXPECT_EQ(run.activity() != nullptr, c.startsOnPress);
    // A click needs press and release on the same button. The press alone has started nothing so
    // far, the release away from the button must not either, and only the full tap does.
    if (!c.startsOnPress) {
        run.releaseAt(400, 100);  // slid off the button
        EXPECT_EQ(run.activity(), nullptr);
        run.tap("btnStart");
    }
    ASSERT_NE(run.activity(), nullptr);
    EXPECT_EQ(run.level()->tutorial(), nullptr);
    EXPECT_EQ(run.activityLog().made, 1) << "a second event on the gone screen starts nothing";
}

TEST_P(EveryIntro, TheCounterShowsTheTotalAndFollowsItOnlyWhereItIsRewrittenEveryFrame) {
    const IntroCase& c = GetParam();
    LevelRun run;
    // The total is set before the load because most of these intros read it only while they are
    // set up.
    run.record().TotalDiamonds = 42;
    run.loadLevel(c.level);
    platform::Clip* counter = run.clip("diamondMc");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->text("txtDiamonds").text, "42");
    EXPECT_EQ(counter->currentFrame(), 2);
    // Raised after init and followed by one frame: levels 1 and 2 then show 43, while levels 3 to
    // 9 still show 42.
    run.record().TotalDiamonds = 43;
    run.ticks(1);
    EXPECT_EQ(counter->text("txtDiamonds").text, c.counterEveryFrame ? "43" : "42");
}

// The last argument names the instances Level1 to Level9, so a failing level can be picked out or
// run alone by name.
INSTANTIATE_TEST_SUITE_P(Levels, EveryIntro,
                         ::testing::Values(IntroCase{1, true, true}, IntroCase{2, true, true},
                                           IntroCase{3, true, false}, IntroCase{4, true, false},
                                           IntroCase{5, true, false}, IntroCase{6, false, false},
                                           IntroCase{7, false, false}, IntroCase{8, false, false},
                                           IntroCase{9, false, false}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST(IntroScreen, PressesElsewhereAndOnTheLogoStartNothing) {
    LevelRun run;
    run.loadLevel(1);
    run.ticks(1);
    run.tap("btnLogo");
    EXPECT_EQ(run.hs->links.opened().size(), 1u) << "the logo opens the portal's home page by itself";
    run.tap("circleLogo");
    run.tap("diamondMc");
    // A press and release on a spot given by coordinates instead of by a clip's name.
    run.rt->pointer().press(400, 200);
    run.releaseAt(400, 200);
    EXPECT_EQ(run.activity(), nullptr);
    // The state is still the intro's, so none of the taps got as far as a start that was then
    // undone.
    EXPECT_EQ(run.board().GameState, "tutorial");
}

TEST(IntroScreen, TheStartSoundFollowsTheActivityAndIsSilentWhenEffectsAreMuted) {
    LevelRun run;
    // The switch is set before the load, so the level comes up already muted.
    run.host().SOUND_OFF = true;
    run.loadLevel(1);
    run.ticks(1);
    // Reading the events also empties the list, so what is read after the tap comes from the tap
    // alone.
    run.sounds();
    run.tap("btnStart");
    auto events = run.sounds();
    ASSERT_TRUE(has(events, "play:SelectionSound"));
    // Muting does not skip the sound: its play event is still expected, and silence is checked on
    // the channel it runs on, whose volume must be 0.
    const audio::CustomSound* click = run.level()->sounds()->effect(audio::SoundController_Level1::SOUND_SELECTION);
    ASSERT_TRUE(click && click->channel());
    auto channel = run.hs->sound.channel(*click->channel());
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel->volume, 0);
}
