#pragma once
// Notifications without a device: every request is kept in a log, oldest
// first, and marked when it is replaced or cancelled.

#include <vector>

#include "platform/services/notifications.hpp"

namespace platform {

class HeadlessNotifications final : public Notifications {
public:
    struct Entry {
        NotificationRequest request;
        bool cancelled = false;
        bool replaced = false;  // by a later request with the same id
        bool pending() const { return !cancelled && !replaced; }
    };

    bool available() const override { return available_; }
    void schedule(const NotificationRequest& request) override;
    void cancel(std::int32_t id) override;

    void setAvailable(bool available) { available_ = available; }
    const std::vector<Entry>& log() const { return log_; }
    // What the device would still deliver: one request per id, oldest first.
    std::vector<NotificationRequest> pending() const;

private:
    Entry* pendingEntry(std::int32_t id);

    bool available_ = true;
    std::vector<Entry> log_;
};

}  // namespace platform
