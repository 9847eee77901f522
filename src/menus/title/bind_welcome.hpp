#pragma once
// Binds the title menu's code to its art (Welcome.json): the host's module
// registry calls bindWelcome once, when the module's file is first read.

#include "platform/art/art_check.hpp"
#include "platform/class_space.hpp"

namespace menus {

void bindWelcome(platform::ClassSpace& space);
// Every instance, label and frame the title menu's code names.
platform::ArtExpectation welcomeArtExpectation();

}  // namespace menus
