/*
 * Writes each request to the stream given at construction, without an explicit flush; no request
 * is stored, so a cancel is logged whether or not its id was ever scheduled.
 */
#include "platform/sdl/logged_services.hpp"

namespace platform {

void LoggedNotifications::schedule(const NotificationRequest& r) {
    out_ << "notification: scheduled id=" << r.id << " first=" << r.firstSecondsFromNow << "s every=" << r.everySeconds
         << "s title=\"" << r.title << "\" text=\"" << r.text << "\"\n";
}

void LoggedNotifications::cancel(std::int32_t id) { out_ << "notification: cancelled id=" << id << '\n'; }

void LoggedAnalytics::createTracker(const std::string& trackingId) {
    out_ << "analytics: tracker " << trackingId << '\n';
}

void LoggedAnalytics::sendScreenView(const std::string& screenName) {
    out_ << "analytics: screen view " << screenName << '\n';
}

}  // namespace platform
