/*
 * Tap behaviour for two title clips: one opens a page, the other only presents itself as a button.
 */
#include "menus/title/title_clips.hpp"

#include "links/url_handler.hpp"

namespace menus {

void mc_moreGamesF_90::listen() { addEventListener(platform::EventType::Click, this, &mc_moreGamesF_90::onTap); }

void mc_moreGamesF_90::onTap(platform::Event&) {
    if (platform::ClassSpace* space = links::classSpaceOf(*this)) links::URLHandler::openAPKMoreGames(*space);
}

void ZandorEntertainment_8::showAsButton() {
    buttonMode = true;
    // Taps on the artwork inside now name this clip as their target.
    mouseChildren = false;
}

}  // namespace menus
