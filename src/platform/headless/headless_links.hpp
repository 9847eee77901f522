#pragma once
// Links are not opened, only written down.

#include <string>
#include <vector>

#include "platform/services/link_opener.hpp"

namespace platform {

class HeadlessLinks final : public LinkOpener {
public:
    bool open(const std::string& url) override;

    // Makes every later open fail, as on a device with no browser.
    void setRefuseAll(bool refuse) { refuseAll_ = refuse; }
    // Addresses accepted, oldest first.
    const std::vector<std::string>& opened() const { return opened_; }
    // Addresses refused, oldest first.
    const std::vector<std::string>& refused() const { return refused_; }

private:
    bool refuseAll_ = false;
    std::vector<std::string> opened_;
    std::vector<std::string> refused_;
};

}  // namespace platform
