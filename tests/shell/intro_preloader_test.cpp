// The intro and the preloader: fixed frame counts, whatever the files do,
// then the start button asks for the title menu.

#include <gtest/gtest.h>

#include "shell/build_settings.hpp"
#include "shell/support/shell_run.hpp"

using namespace shelltest;

// Counts every step of the start-up in ticks. The intro goes from frame 1 to 68 in 67 ticks, the
// preloader reaches frame 12 ten ticks later, and the bar display then needs 49 more to reach
// frame 50: 67 + 10 + 49 = 126.
TEST(IntroPreloader, IntroLeavesOnTick67AndTheStartButtonArmsOnTick126) {
    ShellRun run;
    run.start();
    platform::Clip* mc2 = run.host().mc2();
    ASSERT_NE(mc2, nullptr);

    run.ticks(66);
    EXPECT_NE(run.host().zandorIntro(), nullptr);
    // The preloader stands still on frame 1 for as long as the intro is there.
    EXPECT_EQ(mc2->currentFrame(), 1);
    run.ticks(1);
    EXPECT_EQ(run.host().zandorIntro(), nullptr);
    EXPECT_EQ(run.find("zandorIntro"), nullptr);
    // The tick that removes the intro also moves the preloader on, with no idle tick in between.
    EXPECT_EQ(mc2->currentFrame(), 2);
    EXPECT_EQ(run.host().bar()->currentFrame(), 2);

    run.ticks(10);  // tick 77: the animation's frame 12 starts the bars
    EXPECT_EQ(mc2->currentFrame(), 12);
    EXPECT_FALSE(mc2->isPlaying());
    auto* display = mc2->childAs<platform::Clip>("bar");
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->isPlaying());
    EXPECT_TRUE(mc2->clip("bar1").isPlaying());

    run.ticks(48);  // tick 125
    EXPECT_EQ(display->currentFrame(), 49);
    // The tap does hit the button on frame 49, but nothing answers it yet, so the state stays the
    // same.
    EXPECT_TRUE(run.tap("start2"));
    EXPECT_EQ(run.game->hostState(), "menu") << "the start button is not armed before frame 50";

    run.ticks(1);  // tick 126
    EXPECT_EQ(display->currentFrame(), 50);
    EXPECT_FALSE(display->isPlaying());
    EXPECT_TRUE(run.tap("start2"));
    EXPECT_EQ(run.game->hostState(), "loading");
    platform::Clip* loading = run.host().loader().loading();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->currentFrame(), 2);
    // The host's pointer to the preloader must be cleared together with the clip itself.
    EXPECT_EQ(run.host().mc2(), nullptr);
    EXPECT_EQ(run.find("mc2"), nullptr) << "the preloader is gone beneath the loading screen";
    EXPECT_EQ(run.reader->started, std::vector<std::string>{"Welcome"}) << "the title menu's file is read after the tap";
}

// Opens the exit dialog twice, once during the intro and once at the waiting start button,
// answering no and then yes.
TEST(IntroPreloader, BackDuringTheIntroAsksAndNoLeavesTheIntroRunning) {
    ShellRun run;
    run.start();
    run.ticks(20);
    run.back();
    ASSERT_TRUE(run.hs->dialog.isOpen());
    const auto& shown = run.hs->dialog.shown().back();
    EXPECT_EQ(shown.title, "Do you really want to exit?");
    EXPECT_EQ(shown.message, "");
    EXPECT_EQ(shown.yesLabel, "YES!");
    EXPECT_EQ(shown.noLabel, "NO!");
    EXPECT_FALSE(run.hs->lifecycle.exitRequested()) << "the key's own default (leaving) was cancelled";

    run.ticks(5);
    // The first 20 ticks and these 5 add up to frame 26, so the open dialog did not hold the intro
    // back.
    EXPECT_EQ(run.host().zandorIntro()->currentFrame(), 26) << "the intro runs on behind the dialog";
    EXPECT_TRUE(run.answerDialog(false));
    EXPECT_FALSE(run.game->exited());
    run.ticks(1);
    EXPECT_EQ(run.host().zandorIntro()->currentFrame(), 27);

    // 20 + 5 + 1 + 110 makes 136 ticks, ten past the one that arms the button.
    run.ticks(110);  // the start button waits
    run.back();
    EXPECT_TRUE(run.answerDialog(true));
    EXPECT_TRUE(run.game->exited());
    EXPECT_TRUE(run.hs->lifecycle.exitRequested());
    EXPECT_EQ(run.hs->notifications.pending().size(), 1u) << "the dialog's way out keeps the reminder";
}

TEST(IntroPreloader, LogoLinksOpenThePortalHomeAndTheHeadIsTappedWhole) {
    ShellRun run;
    run.start();
    // The intro lies over the preloader until tick 67, so the links are tapped after it has left.
    run.ticks(67);
    EXPECT_TRUE(run.find("logoLink")->buttonMode);
    ASSERT_TRUE(run.tap("logoLink"));
    ASSERT_TRUE(run.tap("title"));
    EXPECT_EQ(run.hs->links.opened(), (std::vector<std::string>{shell::settings::kFamilyPortalHomePage,
                                                                 shell::settings::kFamilyPortalHomePage}));
    EXPECT_EQ(run.game->hostState(), "menu");

    platform::Node* head = run.find("head");
    platform::Node* smile = run.find("smile");
    ASSERT_TRUE(head && smile);
    auto centre = smile->stageBounds().centre();
    // The point is the middle of the smile, yet the hit must answer the head: a tap on a part
    // belongs to the whole figure.
    EXPECT_EQ(run.rt->pointer().hitTest(centre), head);
    EXPECT_TRUE(run.find("buttonGfx")->buttonMode);
}
