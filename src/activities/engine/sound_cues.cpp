#include "activities/engine/sound_cues.hpp"

#include <stdexcept>

#include "audio/sound_catalogue.hpp"

namespace activities {

bool hasCueRow(const SoundCueTable& table, std::string_view key) { return table.find(key) != table.end(); }

void requireCueRow(const SoundCueTable& table, std::string_view key) {
    if (!hasCueRow(table, key))
        throw std::logic_error("the sound key \"" + std::string(key) +
                               "\" has no row in its activity's table (list it, silent if it plays nothing)");
}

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
