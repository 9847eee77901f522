#pragma once
// An activity's sound keys: each key plays or stops one id of the level's
// catalogue, or is listed silent and does nothing. A key without a row is a
// fault of the code: the clips' keys fail the module's load, the engine's
// and the figures' fail the activity's start, and any other is reported when
// it is played (the game goes on).

#include <map>
#include <string>
#include <string_view>
#include <vector>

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

// A sound key the story plays (ActivityStep::playEffects), declared once in
// its activity's keys table (levelN_names.hpp) and held against the
// activity's cue table when it starts, so a misspelt key does not compile
// and a declared key without a row stops the start, naming it.
class CueKey {
public:
    const std::string& str() const { return text_; }

private:
    friend class CueKeys;
    explicit CueKey(std::string text) : text_(std::move(text)) {}
    std::string text_;
};

// An activity's keys table: it derives from this and declares each key as
// a member (`const CueKey click = key("click");`).
class CueKeys {
public:
    const std::vector<std::string>& keys() const { return keys_; }

    CueKeys() = default;
    CueKeys(const CueKeys&) = delete;
    CueKeys& operator=(const CueKeys&) = delete;

protected:
    CueKey key(std::string text) {
        keys_.push_back(text);
        return CueKey(std::move(text));
    }

private:
    std::vector<std::string> keys_;
};

// What playEffects takes: a declared key, or a key the game's data holds (a
// mood ladder's step, a table row's), which the start checks where the
// data stands. A bare literal does not compile.
class Cue {
public:
    Cue(const CueKey& key) : text_(key.str()) {}       // NOLINT: a declared key passes as it is
    Cue(const std::string& key) : text_(key) {}        // NOLINT: a key from the game's data
    Cue(const char*) = delete;                          // a bare literal: declare it in the keys table
    const std::string& str() const { return text_; }

private:
    const std::string& text_;
};

// One message per key of `keys` without a row in `table`, and per key
// declared twice, e.g. `Step7_Marshlet: the sound key "clpa" of its keys
// table has no row in its cue table (mend the spelling, or list it, silent if
// it plays nothing)`.
std::vector<std::string> keysWithoutRows(const CueKeys& keys, const SoundCueTable& table,
                                         const std::string& activity);

// Whether the table has a row for the key (a silent row counts).
bool hasCueRow(const SoundCueTable& table, std::string_view key);
// Throws, naming the key, when the table has no row for it: a key that code
// names must be listed, silent if it plays nothing.
void requireCueRow(const SoundCueTable& table, std::string_view key);

// Carries out the key's row on the catalogue (null: nothing sounds).
void playCueKey(const SoundCueTable& table, const std::string& key, audio::SoundCatalogue* sounds);

}  // namespace activities
