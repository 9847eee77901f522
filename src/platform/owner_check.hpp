#pragma once
// Proves that the frame scripts' owner guards can match in the loaded art.
// An action that looks for its owner a fixed number of parents up (a pose
// that calls its activity two parents up) skips silently when the chain is
// not there; that is behaviour, but a guard that no placement in the art can
// ever satisfy is a broken chain, and this check names it.
//
// A class's possible ancestors are read from the art: every class whose
// timeline places it. Where a chain reaches a class that no art places (a
// screen the code makes and puts somewhere), the code decides what lies
// above, and the guard is taken as possible.

#include <string>
#include <vector>

namespace platform {

class ClassSpace;

// One message per guard that can never match, e.g. `art: Level2.json: class
// Pose_12, frame 17: an action looks for Step2_Marshlet 2 parents up, but the
// art puts only Figure_3 there (...)`. Empty when every guard can match.
std::vector<std::string> checkOwnerGuards(const ClassSpace& space);

}  // namespace platform
