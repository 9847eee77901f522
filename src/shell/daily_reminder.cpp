#include "shell/daily_reminder.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/services/notifications.hpp"
#include "platform/services/random_source.hpp"

namespace shell {

const std::array<std::string_view, 6> DailyReminder::kTexts{
    "Let's give a birdie bath to cute ducks",
    "Please help me to treat my injured duckling",
    "Hi, let's enjoy a day out shopping",
    "Enjoy building a duck pond with me",
    "Help me to build a beautiful home for my ducks",
    "Let's go swimming with my naughty ducks",
};

DailyReminder::DailyReminder(platform::Notifications& notifications, platform::RandomSource& random)
    : notifications_(notifications), random_(random) {}

void DailyReminder::initCoreMobileFeatures() {
    if (!notifications_.available()) return;
    cancelRepeatingNotification();
    scheduleRepeatingNotification();
    // Arrival notices and resumes from a notification change nothing in the
    // game, so nothing listens for them.
}

void DailyReminder::scheduleRepeatingNotification() {
    // Each of the six texts with the same chance; the clamp only guards
    // against a source that breaks its promise never to give 1.
    int k = static_cast<int>(std::floor(6 * random_.uniform()));
    k = std::clamp(k, 0, 5);
    platform::NotificationRequest request;
    request.id = REPEATING_NOTIFICATION_ID;
    request.firstSecondsFromNow = kFirstAfterSeconds;
    request.everySeconds = kEverySeconds;
    request.title = std::string(kTitle);
    request.text = std::string(kTexts[static_cast<std::size_t>(k)]);
    notifications_.schedule(request);
}

void DailyReminder::cancelRepeatingNotification() { notifications_.cancel(REPEATING_NOTIFICATION_ID); }

}  // namespace shell
