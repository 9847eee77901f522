#pragma once
// The window build has no notification service or analytics account of its
// own: both take every request and write it as one line on standard error,
// so a developer sees what the game asked for. Nothing goes over the network.

#include <iostream>

#include "platform/services/analytics.hpp"
#include "platform/services/notifications.hpp"

namespace platform {

class LoggedNotifications final : public Notifications {
public:
    explicit LoggedNotifications(std::ostream& out = std::cerr) : out_(out) {}
    bool available() const override { return true; }
    void schedule(const NotificationRequest& request) override;
    void cancel(std::int32_t id) override;

private:
    std::ostream& out_;
};

class LoggedAnalytics final : public Analytics {
public:
    explicit LoggedAnalytics(std::ostream& out = std::cerr) : out_(out) {}
    bool available() const override { return true; }
    void createTracker(const std::string& trackingId) override;
    void sendScreenView(const std::string& screenName) override;

private:
    std::ostream& out_;
};

}  // namespace platform
