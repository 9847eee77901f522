#include "app/driver/session.hpp"

namespace app {

Session::Session(SessionSetup setup)
    : setup_(std::move(setup)),
      services_(platform::makeHeadlessServices(setup_.dataDir, setup_.seed)),
      runtime_(std::make_unique<platform::Runtime>()) {
    services_->storage.writeInBackground(setup_.diskFlushes);
    if (!setup_.operatingSystem.empty()) services_->lifecycle.setOperatingSystem(setup_.operatingSystem);
    if (!setup_.architecture.empty()) services_->lifecycle.setProcessorArchitecture(setup_.architecture);
    // Time passes for sound and the wall clock only as frames tick, so a run
    // repeats exactly.
    runtime_->onTimePassed = [this](double ms) {
        services_->sound.advance(ms);
        services_->clock.advance(ms / 1000.0);
    };
    // A back key nobody takes leaves the application, as on the device.
    runtime_->onBackDefault = [this] { services_->lifecycle.requestExit(); };
}

Session::~Session() {
    hooks = {};
    game_.reset();
    runtime_.reset();
    services_.reset();
}

void Session::input(const std::function<void()>& fn) {
    runtime_->runHandler(fn);
    runtime_->safePoint();
}

void Session::notify(platform::LifecycleNotice notice) {
    input([&] {
        if (hooks.lifecycle)
            hooks.lifecycle(notice);
        else
            services_->lifecycle.deliver(notice);
    });
    if (notice == platform::LifecycleNotice::Background) services_->storage.waitForWrites();
}

bool Session::gameExited() const {
    if (services_->lifecycle.exitRequested()) return true;
    return hooks.exited && hooks.exited();
}

}  // namespace app
