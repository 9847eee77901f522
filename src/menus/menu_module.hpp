#pragma once
// What the title menu and the map bring up alike: the link table rebuilt
// and the portal set as they are made, the stage's focus, the volumes they
// restore, the silence while the application is away, and (MenuOf) their
// class-wide fields with the catalogue of the visit. Each menu brings its
// own screens and the rest of its contract.

#include <memory>
#include <string>

#include "platform/class_space.hpp"
#include "shell/screen_module.hpp"

namespace audio {
class SoundCatalogue;
}

namespace platform {
class SoundMixer;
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
    platform::ClassSpace& classes() const;
    // The host's mixer, while attached to the host.
    platform::SoundMixer* hostMixer() const;
};

// The class-wide fields every menu keeps in the run's class space: they
// survive between visits in one run. A menu's own struct adds the rest.
template <class Sounds>
struct MenuShared {
    std::unique_ptr<Sounds> soundController;  // made anew by each Main
    bool musicOff = false;                    // muted in this menu (cleared on unload)
    bool soundOff = false;
};

// A menu whose class-wide fields are `Shared` (a MenuShared with a state
// word `GameState`) and whose music is `music` of its catalogue.
template <class Shared>
class MenuOf : public MenuModule {
public:
    using Sounds = typename decltype(Shared::soundController)::element_type;

    explicit MenuOf(int music) : music_(music) {}

    static Shared& statics(platform::ClassSpace& space) { return space.shared<Shared>(); }
    Shared& statics() const { return statics(classes()); }
    Sounds* soundController() const { return statics().soundController.get(); }
    std::string gameState() const override { return statics().GameState; }

    // The mute flags cleared, the music stopped, the lifecycle no longer heard.
    void resetAll() override {
        Shared& s = statics();
        s.musicOff = false;
        s.soundOff = false;
        if (Sounds* sc = soundController()) sc->stopMusic(music_);
        stopListeningLifecycle();
    }

protected:
    audio::SoundCatalogue* menuSounds() const override { return soundController(); }
    // This visit's catalogue; the previous visit's player is abandoned.
    void makeSounds() {
        if (platform::SoundMixer* mixer = hostMixer()) statics().soundController = std::make_unique<Sounds>(*mixer);
    }

private:
    int music_;
};

}  // namespace menus
