#pragma once
// An activity's sound keys: each key plays or stops one id of the level's
// catalogue, or is listed silent and does nothing. A key without a row is a
// fault of the code: the clips' keys fail the module's load, the engine's
// and the figures' fail the activity's start, and any other is reported when
// it is played (the game goes on).

#include <map>
#include <string>
#include <string_view>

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

// The level's own rows with the shared ones added; a key in both keeps the
// level's own row.
inline SoundCueTable withCues(const SoundCueTable& shared, SoundCueTable own) {
    own.insert(shared.begin(), shared.end());
    return own;
}

// The heroine's keys, alike in every level whose catalogue `S` names her
// talk SOUND_POMSYTALK: the click, her moods and her talk.
template <class S>
SoundCueTable heroineCues() {
    return {
        {"click", playCue(S::SOUND_CLICK)},        {"sob", playCue(S::SOUND_SOB)},
        {"stopSob", stopCue(S::SOUND_SOB)},        {"watch", playCue(S::SOUND_WATCH)},
        {"laugh", playCue(S::SOUND_LAUGH)},        {"stopLaugh", stopCue(S::SOUND_LAUGH)},
        {"tense", playCue(S::SOUND_TENSED)},       {"pomsyTalk", playCue(S::SOUND_POMSYTALK)},
        {"pomsyTalkStop", stopCue(S::SOUND_POMSYTALK)},
    };
}

// Whether the table has a row for the key (a silent row counts).
bool hasCueRow(const SoundCueTable& table, std::string_view key);
// Throws, naming the key, when the table has no row for it: a key that code
// names must be listed, silent if it plays nothing.
void requireCueRow(const SoundCueTable& table, std::string_view key);

// Carries out the key's row on the catalogue (null: nothing sounds).
void playCueKey(const SoundCueTable& table, const std::string& key, audio::SoundCatalogue* sounds);

}  // namespace activities
