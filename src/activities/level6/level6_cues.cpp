// The sound keys of level 6's activities (the shelves and tools): each key plays or
// stops one sound of the level's catalogue, or is listed silent.

#include "activities/level6/step7_marshlet.hpp"
#include "activities/level6/level6_sounds.hpp"

namespace activities::level6 {

using S = audio::SoundController_Level6;

SoundCueTable Step7_Marshlet::soundCueTable() {
    return {
        // A tool put in the trolley right has no sound here.
        {"rightClick", silentCue()},
        {"watch", playCue(S::SOUND_WATCH)},
        {"tense", playCue(S::SOUND_TENSED)},
        {"sob", playCue(S::SOUND_SOB)},
        {"laugh", playCue(S::SOUND_LAUGH)},
        {"endlaugh", playCue(S::SOUND_ENDLAUGH)},
        {"clap", playCue(S::SOUND_CLAP)},
        {"hurray", playCue(S::SOUND_POMSY_HURRAY)},
        {"talk", playCue(S::SOUND_POMSY_TALK)},
        {"trollyappear", playCue(S::SOUND_TROLLY_APPEAR)},
        {"trollySettle", playCue(S::SOUND_TROLLY_SETTLED)},
        {"pomsyAppear", playCue(S::SOUND_POMSY_APPEAR)},
        {"click", playCue(S::SOUND_CLICK)},
        {"shake", playCue(S::SOUND_SHAKE)},
        {"popupClose", playCue(S::SOUND_POPUP_CLOSE)},
        {"swirl", playCue(S::SOUND_SWIRL)},
        {"sparkle", playCue(S::SOUND_SPARKLES)},
        {"tween", playCue(S::SOUND_TWEEN_BACK)},
        {"pomsyNo", playCue(S::SOUND_POMSY_NO)},
        {"wellDone", silentCue()},
        {"starSparkle", playCue(S::SOUND_OPT_PANEL_OBJ_APPEAR)},
    };
}

}  // namespace activities::level6
