/*
 * Files each address as either opened or refused, and returns true only when opened.
 */
#include "platform/headless/headless_links.hpp"

namespace platform {

bool HeadlessLinks::open(const std::string& url) {
    if (refuseAll_ || !isOpenableAddress(url)) {
        refused_.push_back(url);
        return false;
    }
    opened_.push_back(url);
    return true;
}

}  // namespace platform
