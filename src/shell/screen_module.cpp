/*
 * Links a module to its host through the parent pointer, so the mute setters do nothing while it
 * is detached and listenLifecycle must be called after attaching. Callbacks that can run later
 * hold a node reference and check it before touching the module.
 */
#include "shell/screen_module.hpp"

#include "platform/runtime.hpp"
#include "shell/swc_class.hpp"

namespace shell {

SWCClass* ScreenModule::host() const { return dynamic_cast<SWCClass*>(parent()); }

void ScreenModule::setMusicF(bool flag) {
    if (SWCClass* h = host()) h->MUSIC_OFF = flag;
}

void ScreenModule::setSoundF(bool flag) {
    if (SWCClass* h = host()) h->SOUND_OFF = flag;
}

void ScreenModule::requestSwitch(std::function<void()> change, std::function<void()> afterwards) {
    auto run = [self = ref(), change = std::move(change), afterwards = std::move(afterwards)] {
        if (self.alive()) change();
        if (afterwards) afterwards();
    };
    if (platform::Runtime* rt = runtime())
        rt->requestSwitch(std::move(run));
    else
        run();
}

void ScreenModule::listenLifecycle() {
    SWCClass* h = host();
    if (!h) return;
    // Kept because host() is null once the module is detached, and the destructor must still be
    // able to unsubscribe.
    lifecycle_ = &h->services().lifecycle;
    lifecycle_->subscribe(platform::ListenerKey::tagged(this, 1), [self = ref()](platform::LifecycleNotice n) {
        auto* module = self.as<ScreenModule>();
        if (!module || module->removed()) return;  // an unloaded module hears nothing
        module->runtime()->runHandler([&] {
            if (n == platform::LifecycleNotice::Foreground)
                module->handleActive();
            else
                module->handleDeactive();
        });
    });
}

void ScreenModule::stopListeningLifecycle() {
    if (!lifecycle_) return;
    lifecycle_->unsubscribe(platform::ListenerKey::tagged(this, 1));
    // Makes a second call, such as the destructor's after resetAll, return early.
    lifecycle_ = nullptr;
}

}  // namespace shell
