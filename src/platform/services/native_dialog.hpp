#pragma once
// The device's own modal Yes/No dialog.

#include <functional>
#include <string>

namespace platform {

// Called once when the dialog goes away, with the label of the button that
// closed it. The back key closes it as the "no" button.
using DialogDismissed = std::function<void(const std::string& chosenLabel)>;

class NativeDialog {
public:
    virtual ~NativeDialog() = default;

    virtual bool available() const = 0;
    virtual void show(const std::string& title, const std::string& message, const std::string& yesLabel,
                      const std::string& noLabel, DialogDismissed onDismiss) = 0;
};

}  // namespace platform
