/*
 * Turns a level's module table into bindings in a class space, and joins its parts' art
 * expectations into one.
 */
#include "level/level_module.hpp"

#include "level/level_frame.hpp"

namespace level {

void LevelModule::bindFrame(platform::ClassSpace& space) const {
    LevelBoard& b = board(space);
    // The factory keeps this module and the board by address, so both must outlive it.
    bindLevelFrame(space, profile, b, [this, &b] { return controller(*this, b); });
}

void LevelModule::bind(platform::ClassSpace& space) const {
    bindFrame(space);
    LevelBoard& b = board(space);
    for (const auto& binder : clipBinders) binder(space, b);
}

platform::ArtExpectation LevelModule::artExpectation() const {
    platform::ArtExpectation all;
    for (auto* part : art) {
        platform::ArtExpectation e = part();
        all.classes.insert(all.classes.end(), e.classes.begin(), e.classes.end());
    }
    return all;
}

}  // namespace level
