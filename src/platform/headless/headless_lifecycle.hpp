#pragma once
// Lifecycle for tests and the script driver: notices are delivered when the
// script says so, and what the game asked for is kept to be read back.

#include "platform/services/notice_subscribers.hpp"

namespace platform {

class HeadlessLifecycle final : public Lifecycle {
public:
    HeadlessLifecycle();

    void subscribe(ListenerKey key, LifecycleHandler handler) override { subscribers_.subscribe(key, std::move(handler)); }
    void unsubscribe(ListenerKey key) override { subscribers_.unsubscribe(key); }
    void setKeepAwake(bool awake) override { keepAwake_ = awake; }
    bool keepAwake() const override { return keepAwake_; }
    void requestExit() override { exitRequested_ = true; }
    bool exitRequested() const override { return exitRequested_; }
    std::string processorArchitecture() const override { return architecture_; }
    std::string operatingSystem() const override { return operatingSystem_; }

    void deliver(LifecycleNotice notice) { subscribers_.deliver(notice); }
    void setProcessorArchitecture(std::string arch) { architecture_ = std::move(arch); }
    void setOperatingSystem(std::string os) { operatingSystem_ = std::move(os); }
    std::size_t subscriberCount() const { return subscribers_.size(); }

private:
    NoticeSubscribers subscribers_;
    bool keepAwake_ = false;
    bool exitRequested_ = false;
    std::string architecture_;
    std::string operatingSystem_;
};

}  // namespace platform
