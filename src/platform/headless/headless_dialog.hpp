#pragma once
// The Yes/No dialog without a screen: each dialog is recorded and stays open
// until the script answers it. Dialogs opened on top of each other are
// answered newest first, as modal dialogs stack.

#include <optional>
#include <vector>

#include "platform/services/native_dialog.hpp"

namespace platform {

class HeadlessDialog final : public NativeDialog {
public:
    struct Shown {
        std::string title;
        std::string message;
        std::string yesLabel;
        std::string noLabel;
        bool open = true;
        std::optional<std::string> chosenLabel;  // once answered
    };

    bool available() const override { return available_; }
    void show(const std::string& title, const std::string& message, const std::string& yesLabel,
              const std::string& noLabel, DialogDismissed onDismiss) override;

    void setAvailable(bool available) { available_ = available; }
    bool isOpen() const { return !openStack_.empty(); }
    // Presses a button of the newest open dialog. False when none is open.
    bool answer(bool yes);
    // The back key while a dialog is open: the same as its "no" button.
    bool cancel() { return answer(false); }
    // Every dialog shown since the start, oldest first.
    const std::vector<Shown>& shown() const { return shown_; }

private:
    bool available_ = true;
    std::vector<Shown> shown_;
    std::vector<std::size_t> openStack_;  // indexes into shown_
    std::vector<DialogDismissed> callbacks_;  // parallel to shown_
};

}  // namespace platform
