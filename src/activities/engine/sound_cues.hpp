#pragma once
// An activity's sound keys: each key plays or stops one id of the level's
// catalogue, or is listed and does nothing. A key without a row does nothing
// either; the caller always goes on.

#include <map>
#include <string>

namespace audio {
class SoundCatalogue;
}

namespace activities {

struct SoundCue {
    enum class Action { Play, Stop, Nothing };
    Action action = Action::Nothing;
    int id = -1;
};

inline SoundCue playCue(int id) { return {SoundCue::Action::Play, id}; }
inline SoundCue stopCue(int id) { return {SoundCue::Action::Stop, id}; }
inline SoundCue silentCue() { return {SoundCue::Action::Nothing, -1}; }

using SoundCueTable = std::map<std::string, SoundCue, std::less<>>;

// Carries out the key's row on the catalogue (null: nothing sounds).
void playCueKey(const SoundCueTable& table, const std::string& key, audio::SoundCatalogue* sounds);

}  // namespace activities
