#include "platform/headless/headless_dialog.hpp"

namespace platform {

void HeadlessDialog::show(const std::string& title, const std::string& message, const std::string& yesLabel,
                          const std::string& noLabel, DialogDismissed onDismiss) {
    openStack_.push_back(shown_.size());
    shown_.push_back({title, message, yesLabel, noLabel, true, std::nullopt});
    callbacks_.push_back(std::move(onDismiss));
}

bool HeadlessDialog::answer(bool yes) {
    if (openStack_.empty()) return false;
    std::size_t index = openStack_.back();
    openStack_.pop_back();
    Shown& d = shown_[index];
    d.open = false;
    d.chosenLabel = yes ? d.yesLabel : d.noLabel;
    // Closed before the callback runs, which may show the next dialog; the
    // label is copied because that may grow shown_.
    std::string label = *d.chosenLabel;
    DialogDismissed callback = std::move(callbacks_[index]);
    callbacks_[index] = nullptr;
    if (callback) callback(label);
    return true;
}

}  // namespace platform
