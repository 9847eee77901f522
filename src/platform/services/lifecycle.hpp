#pragma once
// The application's life on the device: foreground and background notices,
// keeping the screen awake, asking to exit, and what device it runs on.

#include <functional>
#include <string>

#include "platform/events.hpp"

namespace platform {

enum class LifecycleNotice { Foreground, Background };

using LifecycleHandler = std::function<void(LifecycleNotice)>;

class Lifecycle {
public:
    virtual ~Lifecycle() = default;

    // Handlers hear each notice in the order they subscribed. Subscribing a
    // key that is already subscribed has no effect (the first handler stays).
    virtual void subscribe(ListenerKey key, LifecycleHandler handler) = 0;
    virtual void unsubscribe(ListenerKey key) = 0;

    virtual void setKeepAwake(bool awake) = 0;
    virtual bool keepAwake() const = 0;

    // The game asks to end; the backend's loop ends after the current event.
    virtual void requestExit() = 0;
    virtual bool exitRequested() const = 0;

    // e.g. "x86_64", "arm64"; "Linux", "Android".
    virtual std::string processorArchitecture() const = 0;
    virtual std::string operatingSystem() const = 0;
};

}  // namespace platform
