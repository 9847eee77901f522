#pragma once
// Small clip classes of the title art: the more-games button, which opens
// the more-games page on every tap from its frame 1 on (also during the
// intro and before the screen is armed), and the maker's logo, which is
// tapped as one piece under its own instance name and does nothing itself.
// The button panel's frame-1 script is bound with the screen.

#include "platform/clip.hpp"

namespace menus {

class mc_moreGamesF_90 : public platform::Clip {
public:
    void listen();
    void onTap(platform::Event& e);
};

class ZandorEntertainment_8 : public platform::Clip {
public:
    void showAsButton();
};

}  // namespace menus
