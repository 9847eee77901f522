// The daily reminder's text: each of the six with the same share of the
// random draw, the last one included.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/headless/headless_notifications.hpp"
#include "platform/services/random_source.hpp"
#include "shell/daily_reminder.hpp"

namespace {

// Pins the random draw to a chosen value, so the tests can tell which text a start schedules and
// read it back from the pending notifications. The reminder reads the source at each start, so
// changing the value between two starts changes the next text.
struct FixedRandom final : platform::RandomSource {
    double value = 0;
    double uniform() override { return value; }
};

}  // namespace

TEST(DailyReminder, EachSixthOfTheDrawPicksItsText) {
    // The expected index is the draw times six, rounded down: 0.5 gives 3, and just under 1/6
    // still gives 0. The largest double below 1 must give 5, since 6 would lie past the last text.
    const std::vector<std::pair<double, int>> cases{
        {0.0, 0}, {1.0 / 6 - 1e-9, 0}, {1.0 / 6, 1}, {0.5, 3}, {5.0 / 6, 5}, {std::nextafter(1.0, 0.0), 5},
    };
    for (auto [draw, text] : cases) {
        SCOPED_TRACE(draw);
        platform::HeadlessNotifications notifications;
        FixedRandom random;
        random.value = draw;
        shell::DailyReminder reminder(notifications, random);
        reminder.initCoreMobileFeatures();
        auto pending = notifications.pending();
        ASSERT_EQ(pending.size(), 1u);
        EXPECT_EQ(pending[0].text, shell::DailyReminder::kTexts[static_cast<std::size_t>(text)]);
    }
}

TEST(DailyReminder, StartsTwiceKeepOneAndTheExitScreensCancelClearsIt) {
    platform::HeadlessNotifications notifications;
    FixedRandom random;
    shell::DailyReminder reminder(notifications, random);
    reminder.initCoreMobileFeatures();
    // 0.9 times six is 5.4, so text 5 can only come from this second start.
    random.value = 0.9;
    reminder.initCoreMobileFeatures();
    auto pending = notifications.pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].text, shell::DailyReminder::kTexts[5]) << "the text is drawn again at each start";
    reminder.cancelRepeatingNotification();
    EXPECT_TRUE(notifications.pending().empty());
}
