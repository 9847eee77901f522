/*
 * Queues yes/no questions and later shows them one at a time, turning each result into the label
 * text that the asker's callback receives. The constructor installs the real SDL box as the
 * shower, which setBoxShower can replace. Requests are answered in the order they were asked.
 */
#include "platform/sdl/sdl_dialog.hpp"

#include <cstdio>

namespace platform {

SdlDialog::SdlDialog(SDL_Window* parent)
    : parent_(parent), shower_([](const SDL_MessageBoxData& data, int* buttonId) {
          return SDL_ShowMessageBox(&data, buttonId);
      }) {}

void SdlDialog::show(const std::string& title, const std::string& message, const std::string& yesLabel,
                     const std::string& noLabel, DialogDismissed onDismiss) {
    pending_.push_back({title, message, yesLabel, noLabel, std::move(onDismiss)});
}

void SdlDialog::showPending(const std::function<void(const std::function<void()>&)>& deliver) {
    // Only what is waiting now: a box asked for by an answer waits for the
    // next turn of the loop.
    std::size_t count = pending_.size();
    // An answer that calls showPending again can use up boxes counted here, hence the emptiness
    // test beside the count.
    for (std::size_t i = 0; i < count && !pending_.empty(); ++i) {
        // The request leaves the queue before its box opens, and this local copy keeps the text
        // behind the c_str() pointers alive.
        Request r = std::move(pending_.front());
        pending_.pop_front();
        // Return takes the yes button, Escape (and the back key) the no.
        SDL_MessageBoxButtonData buttons[2] = {
            {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYesButton, r.yesLabel.c_str()},
            {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNoButton, r.noLabel.c_str()},
        };
        SDL_MessageBoxData data{};
        data.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
        data.window = parent_;
        data.title = r.title.c_str();
        data.message = r.message.c_str();
        data.numbuttons = 2;
        data.buttons = buttons;
        int chosen = -1;
        if (shower_(data, &chosen) != 0) {
            std::fprintf(stderr, "featherly: cannot show the question \"%s\" (%s); taking it as \"%s\"\n",
                         r.title.c_str(), SDL_GetError(), r.noLabel.c_str());
            chosen = -1;
        }
        std::string label = chosen == kYesButton ? r.yesLabel : r.noLabel;
        // The closure owns the callback and the label, so it does not depend on r.
        if (r.onDismiss) deliver([cb = std::move(r.onDismiss), label] { cb(label); });
    }
}

}  // namespace platform
