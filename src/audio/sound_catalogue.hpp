#pragma once
// The sound catalogue player: one CustomSound per effect id and track id of a
// module's table, played, stopped and levelled by id. Every module's catalogue
// (SoundController_Level3 ...) is this player over its own table.

#include <memory>
#include <vector>

#include "audio/catalogue_table.hpp"
#include "audio/custom_sound.hpp"

namespace platform {
class SoundMixer;
}

namespace audio {

class SoundCatalogue {
public:
    SoundCatalogue(const CatalogueTable& table, platform::SoundMixer& mixer);
    virtual ~SoundCatalogue();

    void playSound(int id);
    void stopSound(int id);
    void playMusic(int id);
    void stopMusic(int id = -1);
    void stopCurrentSound();
    void stopCurrentMusic();
    void stopAllSoundEffects();
    void stopAllMusics();
    void setSoundVolume(int percent);
    void setMusicVolume(int percent);

    int currentSoundIndex = -1;
    int currentMusicIndex = -1;
    double soundMaster() const { return soundMaster_; }
    double musicMaster() const { return musicMaster_; }

    const CatalogueTable& table() const { return table_; }
    // The sound in a slot, or null for an empty slot (tests read these).
    const CustomSound* effect(int id) const;
    const CustomSound* track(int id) const;

private:
    void createSoundObject(const SoundEntry& entry);
    void createMusicObject(const SoundEntry& entry);

    const CatalogueTable& table_;
    platform::SoundMixer& mixer_;
    std::vector<std::unique_ptr<CustomSound>> sounds_;
    std::vector<std::unique_ptr<CustomSound>> musics_;
    double soundMaster_ = 0.6;
    double musicMaster_ = 0.6;
};

}  // namespace audio
