#pragma once
// What the host asks of every screen module's main class (the title menu,
// the map and the nine levels). The host creates the main class by name on
// every visit, attaches it as its top child and then calls, in this order:
// setPortal, Main, checkMuteOrUnmute. When the module is unloaded it calls
// clearGraphics, then resetAll, and only then detaches it. The back key
// reaches onBackPressed_Game while the host state is "play".
//
// A module's class-wide ("static") fields live in the run's class space
// (ClassSpace::shared<T>()), so they survive between visits within a run
// and each module resets them itself.

#include <functional>
#include <string>

#include "platform/clip.hpp"
#include "platform/services/lifecycle.hpp"

namespace shell {

class SWCClass;

class ScreenModule : public platform::Clip {
public:
    // The build's portal code ("GP", "APPS" or "AZS") for the module's links.
    virtual void setPortal(const std::string& code) = 0;
    // Starts the module: its sound catalogue, its lifecycle listeners, its
    // first screen. It may set the host's GameState (the title menu does).
    virtual void Main() = 0;
    // Music and effects volumes from the host's MUSIC_OFF, SOUND_OFF and
    // gameIsActive.
    virtual void checkMuteOrUnmute() = 0;
    virtual void onBackPressed_Game() = 0;
    // Stops the module's clips, sounds and music and removes its screens.
    virtual void clearGraphics() = 0;
    // Resets the module's class-wide state and stops its lifecycle listening.
    virtual void resetAll() = 0;

    // The module's own state word (its GameState) for the headless driver;
    // "-" for a module that has none.
    virtual std::string gameState() const { return "-"; }

    // The same in every module: while attached to the host, set the host's
    // MUSIC_OFF (SOUND_OFF) to the flag; nothing else.
    void setMusicF(bool flag);
    void setSoundF(bool flag);

    // The host, while this module is attached to it.
    SWCClass* host() const;

    // Foreground and background notices, heard after the host's own
    // handler, so gameIsActive already holds the new state.
    virtual void handleActive() {}
    virtual void handleDeactive() {}

    ~ScreenModule() override { stopListeningLifecycle(); }

protected:
    // Makes a switch away from this screen (`change`, a module loaded, an
    // activity replaced) when the handler asking for it has returned, at
    // once outside any handler; then runs `afterwards` (a button's sound,
    // heard at the volume the switch left). A module taken apart by then
    // makes no switch; `afterwards` still runs.
    void requestSwitch(std::function<void()> change, std::function<void()> afterwards = {});

    // Subscribes handleActive/handleDeactive to the host's lifecycle notices
    // (Main does it) and drops the subscription again (resetAll does it).
    void listenLifecycle();
    void stopListeningLifecycle();
    platform::Lifecycle* lifecycle() const { return lifecycle_; }

private:
    platform::Lifecycle* lifecycle_ = nullptr;
};

}  // namespace shell
