#pragma once
// The settings button every screen shows: `BtnSetting` rests closed on frame
// 1; on frame 2 it is open, and its drop-down `inbtns` slides out with the
// music and effects toggles (see sound_toggle.hpp).

#include <string>

#include "platform/clip.hpp"

namespace shell {

class SWCClass;

// Opens a closed button, its toggles showing the host's switches as they
// stand now (whoever changed them last), and closes an open one.
void toggleSettings(platform::Clip& button, const SWCClass* host);
void closeSettings(platform::Clip& button);
bool settingsOpen(const platform::Clip& button);
// A tap elsewhere than on the button, its toggles or Home closes an open
// drop-down, silently.
void closeSettingsUnlessOn(platform::Clip* button, const std::string& tapped);

}  // namespace shell
