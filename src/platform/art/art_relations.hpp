#pragma once
// The checks that look across entries of an art file rather than at one
// value: sibling names shown at the same frame, and classes that contain
// themselves through their children.

#include <string>
#include <vector>

#include "platform/art/art_model.hpp"
#include "platform/art/art_problems.hpp"

namespace platform::art_detail {

// How a class and a child are named in messages.
std::string classWhere(const std::string& className);                            // "class X: "
std::string childWhere(const std::string& className, const ArtChild& c, std::size_t index);

// `spanKnown[i]` says whether child i's span was read without error.
void checkSiblingNames(const ArtClass& cls, const std::vector<bool>& spanKnown, Problems& problems);

// A class must not contain itself, directly or through other classes of the
// file: building it would never end.
void checkCycles(const std::vector<ArtClass>& classes, Problems& problems);

}  // namespace platform::art_detail
