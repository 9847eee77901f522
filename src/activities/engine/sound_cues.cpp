#include "activities/engine/sound_cues.hpp"

#include "audio/sound_catalogue.hpp"

namespace activities {

void playCueKey(const SoundCueTable& table, const std::string& key, audio::SoundCatalogue* sounds) {
    auto it = table.find(key);
    if (it == table.end() || !sounds) return;
    switch (it->second.action) {
        case SoundCue::Action::Play: sounds->playSound(it->second.id); break;
        case SoundCue::Action::Stop: sounds->stopSound(it->second.id); break;
        case SoundCue::Action::Nothing: break;
    }
}

}  // namespace activities
