/*
 * Both calls append to one shared list, so trackers and screen views keep their order relative to
 * each other.
 */
#pragma once
// Analytics that only remember: `tracker:<id>` and `screen:<name>` events,
// oldest first.

#include <string>
#include <vector>

#include "platform/services/analytics.hpp"

namespace platform {

class HeadlessAnalytics final : public Analytics {
public:
    bool available() const override { return available_; }
    void createTracker(const std::string& trackingId) override { events_.push_back("tracker:" + trackingId); }
    void sendScreenView(const std::string& screenName) override { events_.push_back("screen:" + screenName); }

    // Changes only what available() reports; events are still recorded while it is false.
    void setAvailable(bool available) { available_ = available; }
    const std::vector<std::string>& events() const { return events_; }

private:
    bool available_ = true;
    std::vector<std::string> events_;
};

}  // namespace platform
