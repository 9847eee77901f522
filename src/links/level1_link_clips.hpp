#pragma once
// Four link clips of level 1's art: the maker portal's logo
// (Symbol2logo_165), the Facebook button (facebookbutonF_598), the
// more-games button (mc_moregameF_596) and the video button
// (youtubebtn_178). Each plays from frame 1 and stops at frame 2, where it
// arms itself, so a click in its first frame opens nothing. Only the
// more-games button follows the portal code; the other three open fixed
// addresses. None plays a sound or changes anything in the level.

#include "platform/art/art_check.hpp"
#include "platform/class_space.hpp"
#include "platform/clip.hpp"

namespace links {

// Armed at frame 2; its frame 3 also stops but arms nothing. Opens the
// maker portal's page of Pomsy games on a click on its child `btnLogo`.
class Symbol2logo_165 : public platform::Clip {
public:
    void arm();
    void onClick(platform::Event& e);
};

// Armed at frame 2, where it takes presses as one piece.
class FacebookButton : public platform::Clip {
public:
    void arm();
    void onClick(platform::Event& e);
};

class MoreGamesButton : public platform::Clip {
public:
    void arm();
    void onClick(platform::Event& e);
};

// Armed at frame 2; a click anywhere on it opens the video.
class VideoButton : public platform::Clip {
public:
    void arm();
    void onClick(platform::Event& e);
};

void bindLevel1LinkClips(platform::ClassSpace& space);
// Frames and instances the four clips' code names.
std::vector<platform::ClassExpectation> level1LinkClipsExpectation();

}  // namespace links
