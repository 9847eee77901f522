/*
 * Opens and closes the settings button by moving it between two frames; the current frame is the
 * only record of its state. On any other frame toggleSettings does nothing.
 */
#include "shell/settings_drop_down.hpp"

#include "audio/toggle_table.hpp"
#include "shell/swc_class.hpp"

namespace shell {

namespace {

constexpr int kClosed = 1;
constexpr int kOpen = 2;

bool onTheDropDown(const std::string& name) {
    for (const char* n : {"BtnSetting", "s1", "s2", "s3", "s4", "BtnHome"})
        if (name == n) return true;
    return false;
}

}  // namespace

void toggleSettings(platform::Clip& button, const SWCClass* host) {
    if (button.currentFrame() == kClosed) {
        button.gotoAndStop(kOpen);
        platform::Clip& dropDown = button.clip("inbtns");
        // The toggles are set before the drop-down starts playing; with no host they keep the
        // frames they have. MUSIC_OFF true, for example, shows the off frame.
        if (host) {
            dropDown.clip("musicBnEffects").gotoAndStop(host->MUSIC_OFF ? audio::kToggleOffFrame : audio::kToggleOnFrame);
            dropDown.clip("soundBnEffects").gotoAndStop(host->SOUND_OFF ? audio::kToggleOffFrame : audio::kToggleOnFrame);
        }
        dropDown.gotoAndPlay(2);
    } else if (button.currentFrame() == kOpen) {
        button.gotoAndStop(kClosed);
    }
}

void closeSettings(platform::Clip& button) { button.gotoAndStop(kClosed); }

bool settingsOpen(const platform::Clip& button) { return button.currentFrame() == kOpen; }

void closeSettingsUnlessOn(platform::Clip* button, const std::string& tapped) {
    // A tap on BtnSetting must not close it here: toggleSettings would then find frame 1 and open
    // it again.
    if (button && settingsOpen(*button) && !onTheDropDown(tapped)) closeSettings(*button);
}

}  // namespace shell
