#pragma once
// Usage analytics: one tracker, screen views sent through it.

#include <string>

namespace platform {

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual bool available() const = 0;
    virtual void createTracker(const std::string& trackingId) = 0;
    virtual void sendScreenView(const std::string& screenName) = 0;
};

}  // namespace platform
