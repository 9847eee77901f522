#pragma once
// What the title menu and the map bring up alike: the link table rebuilt
// and the portal set as they are made, the stage's focus, the volumes they
// restore, and the silence while the application is away. Each menu brings
// its own catalogue (menuSounds) and the rest of its contract.

#include <string>

#include "shell/screen_module.hpp"

namespace audio {
class SoundCatalogue;
}

namespace menus {

class MenuModule : public shell::ScreenModule {
public:
    void setPortal(const std::string& pType = "GP") override;
    void handleDeactive() override { pauseGame(); }
    // Music and effects silent, until the menu comes to the foreground.
    void pauseGame();

protected:
    static constexpr int kMusicVolume = 70;
    static constexpr int kEffectsVolume = 100;

    void constructed() override;
    // The stage's keys go to the menu.
    void takeStageFocus();
    // The menu's catalogue of this visit; null before Main.
    virtual audio::SoundCatalogue* menuSounds() const = 0;
};

}  // namespace menus
