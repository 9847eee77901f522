// The back key by host state, and the title menu's exit screen: it slides in,
// ignores taps until the slide ends, and Yes leaves cancelling the reminder.

#include <gtest/gtest.h>

#include "shell/support/shell_run.hpp"

using namespace shelltest;

namespace {

// Plays the shell through its start and title menu, presses back, and checks what the key does in
// each host state. Time moves only by ticks, 30 to the second, so a test picks the moment within
// the slide at which it taps. Both helpers look inside the current exit screen and may be called
// only while one is open.
platform::Node& popup(ShellRun& run) { return run.host().exitScreen()->need("exitpopup"); }
platform::Node& patch(ShellRun& run) { return run.host().exitScreen()->need("blackPatch"); }

}  // namespace

TEST(ExitScreen, SlidesInIgnoresEarlyTapsAndYesCancelsTheReminderAndExits) {
    ShellRun run;
    run.start();
    run.toTitleMenu();
    ASSERT_EQ(run.game->hostState(), "menu1");

    run.back();
    ASSERT_NE(run.host().exitScreen(), nullptr);
    EXPECT_EQ(run.host().childAt(run.host().numChildren() - 1), run.host().exitScreen()) << "above the title menu";
    EXPECT_EQ(patch(run).alpha, 0);
    EXPECT_EQ(popup(run).x, 400);
    EXPECT_EQ(popup(run).y, -240);
    EXPECT_TRUE(run.hs->dialog.shown().empty());

    run.ticks(6);  // 0.2 s
    EXPECT_DOUBLE_EQ(patch(run).alpha, 0.9);
    EXPECT_DOUBLE_EQ(patch(run).x, 400);
    EXPECT_DOUBLE_EQ(patch(run).y, 240);
    EXPECT_NE(popup(run).y, 265) << "the panel is still moving";

    run.ticks(3);  // 0.3 s
    // The tap reports true although nothing comes of it, so its result shows only that the button
    // was found; whether it acted has to be read from the game's state.
    ASSERT_TRUE(run.tap("btnYes"));
    EXPECT_FALSE(run.game->exited()) << "taps wait for the end of the slide";
    run.back();
    // Comparing addresses shows it is the same panel, not a new one of the same name.
    EXPECT_EQ(run.find("exitpopup"), &popup(run)) << "a second back key neither closes it nor opens another";
    EXPECT_EQ(run.game->hostState(), "menu1");

    // 6 + 3 + 9 = 18 ticks make the 0.6 s after which the screen takes taps.
    run.ticks(9);  // 0.6 s
    EXPECT_DOUBLE_EQ(popup(run).x, 400);
    EXPECT_DOUBLE_EQ(popup(run).y, 265);
    EXPECT_TRUE(run.host().canClick);
    ASSERT_TRUE(run.tap("btnYes"));
    EXPECT_TRUE(run.game->exited());
    EXPECT_TRUE(run.hs->notifications.pending().empty()) << "leaving by the exit screen cancels the reminder";
}

TEST(ExitScreen, NoClosesItAndALaterBackKeyBringsAFreshOne) {
    ShellRun run;
    run.start();
    run.toTitleMenu();
    run.back();
    run.ticks(18);
    ASSERT_TRUE(run.tap("btnNo"));
    EXPECT_EQ(run.host().exitScreen(), nullptr);
    // The host drops its pointer at once; the lookup by name is checked only after a safe point.
    run.rt->safePoint();
    EXPECT_EQ(run.find("exitpopup"), nullptr);
    EXPECT_EQ(run.game->hostState(), "menu1");
    EXPECT_FALSE(run.host().canClick);
    EXPECT_FALSE(run.game->exited());

    run.back();
    ASSERT_NE(run.host().exitScreen(), nullptr);
    // Half of the 18 ticks, so the first No must do nothing. A wait flag left over from the closed
    // screen would let it through.
    run.ticks(9);
    ASSERT_TRUE(run.tap("btnNo"));
    EXPECT_NE(run.host().exitScreen(), nullptr) << "the fresh screen also waits for its slide";
    run.ticks(9);
    ASSERT_TRUE(run.tap("btnNo"));
    EXPECT_EQ(run.host().exitScreen(), nullptr);
    // Closing with No keeps the reminder scheduled at the start, where Yes clears it.
    EXPECT_EQ(run.hs->notifications.pending().size(), 1u);
}

TEST(ExitScreen, NothingUnderItCanBeTapped) {
    ShellRun run;
    run.start();
    run.toTitleMenu();
    run.back();
    // Even while the dim layer is still transparent.
    platform::Node* hit = run.rt->pointer().hitTest({30, 30});
    EXPECT_EQ(hit, &patch(run));
    ASSERT_FALSE(run.rt->pointer().reachable(*run.module()));
}

TEST(BackKey, InPlayTheModuleHandlesItAndNothingElseHappens) {
    ShellRun run;
    run.start();
    run.toTitleMenu();
    // Set by hand, this state alone turns the back key from opening the exit screen to calling the
    // module.
    run.host().GameState = "play";  // a sub-screen of the title menu is open
    run.back();
    EXPECT_EQ(run.count("Welcome.onBackPressed_Game"), 1);
    EXPECT_EQ(run.host().exitScreen(), nullptr);
    EXPECT_TRUE(run.hs->dialog.shown().empty());
    EXPECT_FALSE(run.hs->lifecycle.exitRequested());
}

TEST(BackKey, WhileTheFirstModuleLoadsNothingHappens) {
    ShellRun run;
    // The reader's script must be in place before the start, which begins the loading.
    run.serve = [](ScriptedReader& r) { r.serve("Welcome", moduleArt("Welcome"), 5); };
    run.start();
    run.ticks(126);
    ASSERT_TRUE(run.tap("start2"));
    bool leftByDefault = false;
    // The flag catches a back key that falls through to the default; it must stay false, so the
    // key is swallowed while loading.
    run.rt->onBackDefault = [&] { leftByDefault = true; };
    run.back();
    EXPECT_FALSE(leftByDefault);
    EXPECT_TRUE(run.hs->dialog.shown().empty());
    EXPECT_EQ(run.game->hostState(), "loading");
}
