/*
 * Drives the headless services directly, with no window or event loop: a test opens, schedules or
 * subscribes something, then plays the user or the system by calling answer, cancel or deliver
 * itself. What happened is read back from the records the services keep or from what the callbacks
 * stored. Services are built afresh inside each test, so no state passes between tests, but within
 * one the order of calls decides the outcome. The random source is checked here as well, for its
 * range and its repeatability.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/headless/headless_dialog.hpp"
#include "platform/headless/headless_lifecycle.hpp"
#include "platform/headless/headless_links.hpp"
#include "platform/headless/headless_notifications.hpp"
#include "platform/services/random_source.hpp"

using namespace platform;

TEST(RandomSource, NeverReachesOne) {
    EXPECT_EQ(unitFromBits(0), 0.0);
    // A plain conversion of 2^64 - 1 to double rounds up to 2^64, so dividing by 2^64 would give
    // exactly 1.0. This input catches such a mapping.
    EXPECT_LT(unitFromBits(std::numeric_limits<std::uint64_t>::max()), 1.0);
    // The largest value still scales below any whole count.
    EXPECT_LT(static_cast<int>(unitFromBits(~std::uint64_t{0}) * 9), 9);

    // a and b share a seed and must stay in step, so each pass of the loop draws exactly once from
    // all three.
    SeededRandom a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        double x = a.uniform();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        EXPECT_EQ(x, b.uniform()) << "same seed, same run";
        // Two seeds may agree on a single draw, so one difference in the whole run is enough. The
        // |= does not short-circuit, which keeps c drawing on every pass.
        differs |= x != c.uniform();
    }
    EXPECT_TRUE(differs);
}

TEST(HeadlessDialog, AnswerAndBackKeyCallBackWithTheChosenLabel) {
    HeadlessDialog dialog;
    std::vector<std::string> chosen;
    auto record = [&](const std::string& label) { chosen.push_back(label); };

    EXPECT_FALSE(dialog.answer(true)) << "nothing open";
    dialog.show("Exit", "Leave the ducks?", "YES!", "NO", record);
    EXPECT_TRUE(dialog.isOpen());
    EXPECT_TRUE(dialog.answer(true));
    EXPECT_FALSE(dialog.isOpen());

    dialog.show("Exit", "Leave the ducks?", "YES!", "NO", record);
    // The back key counts as the second label, so "NO" is recorded. The repeated cancel finds
    // nothing open, returns false and must not call back again.
    EXPECT_TRUE(dialog.cancel());
    EXPECT_FALSE(dialog.cancel());

    EXPECT_EQ(chosen, (std::vector<std::string>{"YES!", "NO"}));
    // Closed dialogs stay in shown(), in the order they were opened, with the label that ended
    // them.
    ASSERT_EQ(dialog.shown().size(), 2u);
    EXPECT_FALSE(dialog.shown()[0].open);
    EXPECT_EQ(dialog.shown()[1].chosenLabel, "NO");
}

TEST(HeadlessDialog, CallbackMayOpenTheNextDialog) {
    HeadlessDialog dialog;
    std::string second;
    // The first dialog has to count as closed before its callback runs. If it were closed
    // afterwards, that would shut the second one, which the callback has just opened.
    dialog.show("First", "m", "Y", "N", [&](const std::string&) {
        dialog.show("Second", "m", "Y2", "N2", [&](const std::string& l) { second = l; });
    });
    dialog.answer(false);
    EXPECT_TRUE(dialog.isOpen());
    dialog.answer(true);
    EXPECT_EQ(second, "Y2");
    EXPECT_FALSE(dialog.isOpen());
}

TEST(HeadlessNotifications, SchedulingAnIdAgainReplacesItAndCancelEndsIt) {
    HeadlessNotifications n;
    n.schedule({2, 86400, 86400, "Baby Pomsy Featherly", "The ducks miss you"});
    n.schedule({2, 86400, 86400, "Baby Pomsy Featherly", "Come and feed the ducks"});
    n.schedule({5, 60, 0, "Other", "x"});

    ASSERT_EQ(n.log().size(), 3u);
    // The log keeps all three requests, while pending() leaves out the replaced one and so holds
    // two.
    EXPECT_TRUE(n.log()[0].replaced);
    auto pending = n.pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].text, "Come and feed the ducks");

    n.cancel(2);
    n.cancel(99);  // unknown: nothing happens
    EXPECT_TRUE(n.log()[1].cancelled);
    EXPECT_FALSE(n.log()[0].cancelled) << "only the request that was still pending is cancelled";
    ASSERT_EQ(n.pending().size(), 1u);
    EXPECT_EQ(n.pending()[0].id, 5);
}

TEST(HeadlessLifecycle, NoticesFollowSubscriptionOrderAndKeysAreUnique) {
    HeadlessLifecycle life;
    std::vector<std::string> heard;
    int host = 0, module = 0, late = 0;
    // The key comes from a variable's address, so distinct locals give distinct keys and the
    // values they hold do not matter.
    auto keyOf = [](const int* who) { return ListenerKey::tagged(who, 0); };

    life.subscribe(keyOf(&host), [&](LifecycleNotice n) {
        heard.push_back(n == LifecycleNotice::Background ? "host:bg" : "host:fg");
        // Subscribing from inside a delivery waits for the next notice.
        life.subscribe(keyOf(&late), [&](LifecycleNotice) { heard.push_back("late"); });
    });
    life.subscribe(keyOf(&module), [&](LifecycleNotice) { heard.push_back("module"); });
    // The key of host is already taken, so this handler is ignored: "twice" turns up in neither
    // delivery.
    life.subscribe(keyOf(&host), [&](LifecycleNotice) { heard.push_back("twice"); });

    life.deliver(LifecycleNotice::Background);
    EXPECT_EQ(heard, (std::vector<std::string>{"host:bg", "module"}));

    heard.clear();
    life.unsubscribe(keyOf(&module));
    // The host handler subscribes late a second time here, yet "late" is heard once, because the
    // key is already known.
    life.deliver(LifecycleNotice::Foreground);
    EXPECT_EQ(heard, (std::vector<std::string>{"host:fg", "late"}));
}

TEST(HeadlessLifecycle, HandlerUnsubscribedMidDeliveryIsNotCalled) {
    HeadlessLifecycle life;
    int a = 0, b = 0;
    int calledB = 0;
    // The first handler removes the second while the notice is still going round, so delivery must
    // notice the removal before it reaches b.
    life.subscribe(ListenerKey::tagged(&a, 0), [&](LifecycleNotice) { life.unsubscribe(ListenerKey::tagged(&b, 0)); });
    life.subscribe(ListenerKey::tagged(&b, 0), [&](LifecycleNotice) { ++calledB; });
    life.deliver(LifecycleNotice::Background);
    EXPECT_EQ(calledB, 0);
    EXPECT_EQ(life.subscriberCount(), 1u);
}

TEST(HeadlessLinks, OnlyPlainAddressesAreOpened) {
    HeadlessLinks links;
    EXPECT_TRUE(links.open("https://example.org/ducks?id=1"));
    EXPECT_TRUE(links.open("market://details?id=com.example.ducks"));
    // After its first letter a scheme may hold digits, plus, minus and dot. The list below shows
    // that a leading digit or an underscore is refused.
    EXPECT_TRUE(links.open("a1+b-c.d:~x"));
    for (const char* bad : {"", "no-scheme", "https://a b", "https://x\";rm -rf /", "1http://x", "mailto:",
                            "https://caf\xc3\xa9", "https://x`id`", "https://x\\y", "https://x'y", "https://x\ty",
                            "https://x\x7f", "ht_tp://x", "h\xc3\xa9:x"})
        EXPECT_FALSE(links.open(bad)) << bad;
    links.setRefuseAll(true);
    EXPECT_FALSE(links.open("https://example.org"));
    // Refused addresses leave no entry: only the three accepted at the top are recorded.
    EXPECT_EQ(links.opened().size(), 3u);
}
