/*
 * Looks up the coin text and the controller, giving null when absent or of another type.
 */
#include "level/level_activity.hpp"

#include "level/level_controller.hpp"

namespace level {

platform::TextField* LevelActivity::coinText() const {
    return dynamic_cast<platform::TextField*>(findPath("diamondMc/txtDiamonds"));
}

LevelController* LevelActivity::controller() const { return dynamic_cast<LevelController*>(parent()); }

}  // namespace level
