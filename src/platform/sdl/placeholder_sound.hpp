#pragma once
// Stand-in sounds for assets that have no file yet, so the game is never
// silent: each asset name gets its own short soft tone or chime, and music
// assets a little melody that loops without a click. The same name always
// gives the same sound.

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// Music by its name: "Music..." or "...Music...", "...BG...", "...Bgm...".
bool isMusicAsset(std::string_view asset);

struct PlaceholderNote {
    double startSeconds = 0;
    double seconds = 0;
    double hz = 0;
    double level = 0;  // peak, 0..1
};

struct PlaceholderPlan {
    bool music = false;
    double seconds = 0;  // the whole sound; one pass of a melody
    std::vector<PlaceholderNote> notes;
    double lengthMs() const { return seconds * 1000; }
};

// The notes of the sound for `asset`, chosen from a hash of the name.
PlaceholderPlan planPlaceholder(std::string_view asset);

// 16-bit mono samples of the plan. Every note fades in and out to silence,
// so a looped melody joins up cleanly.
std::vector<std::int16_t> renderPlaceholder(const PlaceholderPlan& plan, int sampleRate);

// A complete RIFF/WAVE file of 16-bit mono samples.
std::vector<std::uint8_t> wavFile(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace platform
