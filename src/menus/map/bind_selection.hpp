#pragma once
// Binds the level map's code to its art (Selection.json): the host's module
// registry calls bindSelection once, when the module's file is first read.

#include "platform/art/art_check.hpp"
#include "platform/class_space.hpp"

namespace menus {

void bindSelection(platform::ClassSpace& space);
// Every instance, label and frame the map's code names.
platform::ArtExpectation selectionArtExpectation();

}  // namespace menus
