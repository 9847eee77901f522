#pragma once
// The Yes/No question as the system's own message box. The box is modal and
// holds the loop while it is up, so it is never opened from inside a game
// handler: `show` only queues it, the window loop opens it between events,
// and the answer reaches the game afterwards as a handler of its own.

#include <SDL.h>

#include <deque>
#include <functional>

#include "platform/services/native_dialog.hpp"

namespace platform {

class SdlDialog final : public NativeDialog {
public:
    // Shows the box and gives the chosen button's id (-1 when it was closed
    // some other way); SDL_ShowMessageBox by default, a stand-in in tests.
    using BoxShower = std::function<int(const SDL_MessageBoxData&, int* buttonId)>;
    static constexpr int kYesButton = 1;
    static constexpr int kNoButton = 0;

    explicit SdlDialog(SDL_Window* parent = nullptr);

    void setParent(SDL_Window* parent) { parent_ = parent; }
    void setBoxShower(BoxShower shower) { shower_ = std::move(shower); }

    bool available() const override { return true; }
    void show(const std::string& title, const std::string& message, const std::string& yesLabel,
              const std::string& noLabel, DialogDismissed onDismiss) override;

    bool hasPending() const { return !pending_.empty(); }
    // Opens the waiting boxes in turn and hands each answer to `deliver`, which
    // runs it as a game handler. Anything but the yes button counts as no.
    void showPending(const std::function<void(const std::function<void()>&)>& deliver);

private:
    struct Request {
        std::string title;
        std::string message;
        std::string yesLabel;
        std::string noLabel;
        DialogDismissed onDismiss;
    };

    SDL_Window* parent_;
    BoxShower shower_;
    std::deque<Request> pending_;
};

}  // namespace platform
