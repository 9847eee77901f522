#pragma once
// The application's life in the window build. The window loop turns SDL's
// focus, minimise and mobile background events into the notices; keeping
// awake is SDL's screen-saver switch.

#include "platform/services/notice_subscribers.hpp"

namespace platform {

class SdlLifecycle final : public Lifecycle {
public:
    void subscribe(ListenerKey key, LifecycleHandler handler) override {
        subscribers_.subscribe(key, std::move(handler));
    }
    void unsubscribe(ListenerKey key) override { subscribers_.unsubscribe(key); }
    void setKeepAwake(bool awake) override;
    bool keepAwake() const override { return keepAwake_; }
    void requestExit() override { exitRequested_ = true; }
    bool exitRequested() const override { return exitRequested_; }
    // "ARM" on ARM processors, the name the game's device checks expect.
    std::string processorArchitecture() const override;
    // SDL's name for the system: "Linux", "Android", "iOS", "Windows" ...
    std::string operatingSystem() const override;

    void deliver(LifecycleNotice notice) { subscribers_.deliver(notice); }

private:
    NoticeSubscribers subscribers_;
    bool keepAwake_ = false;
    bool exitRequested_ = false;
};

}  // namespace platform
