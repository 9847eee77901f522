#pragma once
// Row builders for the level catalogues, so every row of a table says at a
// glance whether its sound repeats until stopped or plays once.

#include <string_view>
#include <vector>

#include "audio/catalogue_table.hpp"

namespace audio::rows {

constexpr SoundEntry oneShot(int id, std::string_view asset, double factor) {
    return SoundEntry{id, asset, factor, false};
}

constexpr SoundEntry looping(int id, std::string_view asset, double factor) {
    return SoundEntry{id, asset, factor, true};
}

// The assets of the heroine's mood sounds in one level's catalogue.
struct MoodAssets {
    std::string_view watch, tensed, sob, clap, laugh;
};
// As levels 1 to 5 name them.
inline constexpr MoodAssets kPlainMoods{"WatchSound", "TensedSound", "sobbingSound", "ClapSound", "LaughSound"};

// The heroine's moods, alike in every level whose catalogue `S` names them:
// watching, tense, sobbing, clapping and laughing, and the well-done laugh
// (the laugh's asset played once).
template <class S>
std::vector<SoundEntry> moodRows(const MoodAssets& a) {
    return {
        oneShot(S::SOUND_WATCH, a.watch, 2),       oneShot(S::SOUND_TENSED, a.tensed, 2),
        looping(S::SOUND_SOB, a.sob, 2),           looping(S::SOUND_CLAP, a.clap, 1),
        looping(S::SOUND_LAUGH, a.laugh, 1),       oneShot(S::SOUND_WELLAUGH, a.laugh, 1),
    };
}

// The rows levels 1 to 5 share: their plain moods, the selection sound and
// the heroine's talk.
template <class S>
std::vector<SoundEntry> heroineRows() {
    std::vector<SoundEntry> rows = moodRows<S>(kPlainMoods);
    rows.push_back(oneShot(S::SOUND_SELECTION, "SelectionSound", 4));
    rows.push_back(looping(S::SOUND_POMSYTALK, "PomsyTalk", 1));
    return rows;
}

// The shared rows followed by the level's own (an id is in one of them only;
// the order of the rows plays no part).
inline std::vector<SoundEntry> withRows(std::vector<SoundEntry> shared, const std::vector<SoundEntry>& own) {
    shared.insert(shared.end(), own.begin(), own.end());
    return shared;
}

}  // namespace audio::rows
