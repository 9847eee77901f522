/*
 * Makes a logo clip a link: its frame 1 starts the listening, and a click on its button opens the
 * main site.
 */
#include "links/circle_logo.hpp"

#include "links/url_handler.hpp"

namespace links {

void QVLogo_Minnowet::listen() { addEventListener(platform::EventType::Click, this, &QVLogo_Minnowet::onLogoClick); }

void QVLogo_Minnowet::onLogoClick(platform::Event& e) {
    // The parent test is needed because the name alone could match a btnLogo inside a nested clip.
    if (!e.target || e.target->name != "btnLogo" || e.target->parent() != this) return;
    if (platform::ClassSpace* space = classSpaceOf(*this)) URLHandler::openMainSiteURL(*space);
}

void bindCircleLogo(platform::ClassSpace& space) {
    using namespace platform;
    space.bindClass<QVLogo_Minnowet>(kCircleLogoClass,
                                     FrameScripts{{1, {stop(), callSelf(&QVLogo_Minnowet::listen)}}});
}

// Must name the same button and frame as the code above.
platform::ClassExpectation circleLogoExpectation() {
    return {.className = kCircleLogoClass, .usedBy = "the circular logo's link", .instances = {"btnLogo"}, .frames = {1}};
}

}  // namespace links
