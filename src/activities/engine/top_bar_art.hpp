#pragma once
// What the engine's top bar names in every activity's art: the settings
// drop-down with its two toggles, the coin counter and the logo button.
// Each level's own art list leaves them out; the module's art adds them to
// every activity it plays (activities::moduleArt).

#include <string>

#include "platform/art/art_check.hpp"

namespace activities {

platform::ClassExpectation topBarArt(const std::string& activityClass);

}  // namespace activities
