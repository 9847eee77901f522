#pragma once
// The daily reminder: one repeating local notification, first due a day
// after the start and then every day, with one of six texts drawn at each
// start. Every start cancels the previous one before scheduling, so exactly
// one stays pending; leaving by the exit screen's Yes cancels it.

#include <array>
#include <cstdint>
#include <string_view>

namespace platform {
class Notifications;
class RandomSource;
}  // namespace platform

namespace shell {

class DailyReminder {
public:
    static constexpr std::int32_t REPEATING_NOTIFICATION_ID = 2;
    static constexpr double kFirstAfterSeconds = 86400;
    static constexpr double kEverySeconds = 86400;
    static constexpr std::string_view kTitle = "Baby Pomsy Featherly";
    static const std::array<std::string_view, 6> kTexts;

    DailyReminder(platform::Notifications& notifications, platform::RandomSource& random);

    // Start-up: where the device has notifications, cancel and schedule again.
    void initCoreMobileFeatures();
    void scheduleRepeatingNotification();
    void cancelRepeatingNotification();

private:
    platform::Notifications& notifications_;
    platform::RandomSource& random_;
};

}  // namespace shell
