/*
 * Gives the level's sounds the numbers by which the cue table, the profile and the clips' frame
 * scripts ask for them. The class adds only these constants and its table to the shared catalogue,
 * which does the playing.
 */
#pragma once
// The shelves-and-tools level's sounds. Its clips name some ids by number,
// so those numbers are fixed; 21 is no id, and no id has slot 19 or 29.

#include "audio/catalogue_table.hpp"
#include "audio/sound_catalogue.hpp"

namespace audio {

// Tracks and effects are numbered separately: MUSIC_INGAME6 and SOUND_WATCH are both 0, so an id
// has meaning only together with its kind.
class SoundController_Level6 : public SoundCatalogue {
public:
    // Tracks.
    static constexpr int MUSIC_INGAME6 = 0;

    // Effects.
    static constexpr int SOUND_WATCH = 0;
    static constexpr int SOUND_TENSED = 1;
    static constexpr int SOUND_SOB = 2;
    static constexpr int SOUND_CLAP = 3;
    static constexpr int SOUND_LAUGH = 4;
    static constexpr int SOUND_SHAKE = 5;
    static constexpr int SOUND_TROLLY_APPEAR = 6;
    static constexpr int SOUND_TROLLY_SETTLED = 7;
    static constexpr int SOUND_CLICK = 8;
    static constexpr int SOUND_SWIRL = 9;
    static constexpr int SOUND_POPUP_CLOSE = 10;
    static constexpr int SOUND_POMSY_APPEAR = 11;
    static constexpr int SOUND_POMSY_HURRAY = 12;
    static constexpr int SOUND_POMSY_TALK = 13;
    static constexpr int SOUND_POMSY_THANKU = 14;
    static constexpr int SOUND_LEVEL_UP = 15;
    static constexpr int SOUND_SPARKLES = 16;
    // Reached through the cue key "tween", which the step also names as its wrong-drop key.
    static constexpr int SOUND_TWEEN_BACK = 17;
    static constexpr int SOUND_POMSY_NO = 18;
    static constexpr int SOUND_SELECTION = 20;
    static constexpr int SOUND_TASKUP = 22;
    static constexpr int SOUND_OPT_PANEL_OBJ_APPEAR = 23;
    static constexpr int SOUND_DIAMONDS_ADDED = 24;
    static constexpr int SOUND_DUCK_LEVEL_UP = 25;
    // Its row is a looping one, unlike the other effects listed by id.
    static constexpr int SOUND_ENDLAUGH = 26;
    static constexpr int SOUND_GOTDIAMONDS = 27;
    static constexpr int SOUND_WELLAUGH = 28;

    explicit SoundController_Level6(platform::SoundMixer& mixer);

    static const CatalogueTable& table();
};

}  // namespace audio
