#pragma once
// The music and effects toggles of each screen module's settings drop-down
// (`inbtns/musicBnEffects` and `inbtns/soundBnEffects`): their class names,
// whether each acts on the press of its child or on a tap (press and release
// on the same child), and how many parents up the module and the host are.

#include <string_view>
#include <vector>

namespace audio {

enum class ToggleKind { Music, Effects };

// A toggle shows frame 1 while its sound is on, frame 2 while it is muted.
inline constexpr int kToggleOnFrame = 1;
inline constexpr int kToggleOffFrame = 2;

enum class ToggleTrigger {
    Press,  // the moment the finger touches the child
    Tap,    // press and release on the same child
    Plain,  // no handler: the holding screen handles its children itself
};

struct ToggleRow {
    std::string_view module;        // main class: "Level3", "Selection", "Welcome"
    std::string_view musicClass;    // "SoundSymbol_Level3"
    std::string_view effectsClass;  // "SoundSymbol1_Level3"
    int moduleDepth;                // parents up from the toggle (0 for plain clips)
    int hostDepth;
    ToggleTrigger music;
    ToggleTrigger effects;
};

const std::vector<ToggleRow>& toggleTable();
const ToggleRow* toggleRowFor(std::string_view module);

}  // namespace audio
