#pragma once
// Repeating local notifications, scheduled by id.

#include <cstdint>
#include <string>

namespace platform {

struct NotificationRequest {
    std::int32_t id = 0;
    double firstSecondsFromNow = 0;
    double everySeconds = 0;  // 0: once
    std::string title;
    std::string text;
};

class Notifications {
public:
    virtual ~Notifications() = default;

    virtual bool available() const = 0;
    // Scheduling an id that is already scheduled replaces it.
    virtual void schedule(const NotificationRequest& request) = 0;
    // Cancelling an id that is not scheduled does nothing.
    virtual void cancel(std::int32_t id) = 0;
};

}  // namespace platform
