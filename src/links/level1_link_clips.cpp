/*
 * Turns four clips into link buttons. Each arm method, run by the clip's frame 2 script, adds a
 * click listener, and the handler opens a page through URLHandler, using the class space found
 * from the clip. Three go by openFixed with an address chosen here; the more-games button leaves
 * the choice to URLHandler.
 */
#include "links/level1_link_clips.hpp"

#include "links/link_settings.hpp"
#include "links/portal_pages.hpp"
#include "links/url_handler.hpp"

namespace links {

namespace {

// A clip with no class space opens nothing and reports nothing.
void openFixed(const platform::Node& from, const std::string& address) {
    if (platform::ClassSpace* space = classSpaceOf(from)) URLHandler::openAddress(*space, address);
}

}  // namespace

void Symbol2logo_165::arm() { addEventListener(platform::EventType::Click, this, &Symbol2logo_165::onClick); }

void Symbol2logo_165::onClick(platform::Event& e) {
    // A click elsewhere on the clip has another target name and is ignored.
    if (e.target && e.target->name == "btnLogo") openFixed(*this, kmrMore());
}

void FacebookButton::arm() {
    // With the children out of mouse handling, the clip itself is the target, so the whole button
    // acts as one.
    mouseChildren = false;
    addEventListener(platform::EventType::Click, this, &FacebookButton::onClick);
}

void FacebookButton::onClick(platform::Event&) { openFixed(*this, settings::kPomsyFacebookPage); }

void MoreGamesButton::arm() {
    mouseChildren = false;
    addEventListener(platform::EventType::Click, this, &MoreGamesButton::onClick);
}

void MoreGamesButton::onClick(platform::Event&) {
    if (platform::ClassSpace* space = classSpaceOf(*this)) URLHandler::openAPKMoreGames(*space);
}

void VideoButton::arm() { addEventListener(platform::EventType::Click, this, &VideoButton::onClick); }

void VideoButton::onClick(platform::Event&) { openFixed(*this, settings::kPomsyVideo); }

void bindLevel1LinkClips(platform::ClassSpace& space) {
    using namespace platform;
    // Frame 1 has no script here, so the clip takes clicks only after reaching frame 2; frame 3
    // just stops.
    space.bindClass<Symbol2logo_165>("Symbol2logo_165",
                                     FrameScripts{{2, {stop(), callSelf(&Symbol2logo_165::arm)}}, {3, {stop()}}});
    space.bindClass<FacebookButton>("facebookbutonF_598", FrameScripts{{2, {stop(), callSelf(&FacebookButton::arm)}}});
    space.bindClass<MoreGamesButton>("mc_moregameF_596", FrameScripts{{2, {stop(), callSelf(&MoreGamesButton::arm)}}});
    space.bindClass<VideoButton>("youtubebtn_178", FrameScripts{{2, {stop(), callSelf(&VideoButton::arm)}}});
}

// Class names and frames must agree with the bindings above, and btnLogo with the name tested in
// the logo's onClick.
std::vector<platform::ClassExpectation> level1LinkClipsExpectation() {
    return {
        {.className = "Symbol2logo_165", .usedBy = "the maker portal's logo link", .instances = {"btnLogo"},
         .frames = {2, 3}},
        {.className = "facebookbutonF_598", .usedBy = "the Facebook link", .frames = {2}},
        {.className = "mc_moregameF_596", .usedBy = "the more-games link", .frames = {2}},
        {.className = "youtubebtn_178", .usedBy = "the video link", .frames = {2}},
    };
}

}  // namespace links
