#pragma once
// Finds the instance a driver command means by NAME (see name_path.hpp).
// Candidates are taken in drawing order (depth first, a parent before its
// children, later siblings on top), so "topmost" is the last match.
//
// Where several instances match:
//   - a tap or a press takes the topmost one a tap can reach (none: an error);
//   - everything else takes the topmost visible one, or, when none is
//     visible, the topmost one.

#include <string>
#include <string_view>
#include <vector>

#include "app/driver/name_path.hpp"

namespace platform {
class HitSnapshot;
class Node;
class PointerInput;
}

namespace app {

enum class Pick { ForTap, ForLook };

// Every node below `root` whose path ends with `path`, in drawing order.
std::vector<platform::Node*> matchingNodes(const platform::Node& root, const NamePath& path);

// The node and all its ancestors are visible.
bool shownOnScreen(const platform::Node& node);

struct Resolution {
    platform::Node* node = nullptr;
    std::string error;  // why nothing was picked
};

// `hits` is the stage `stage` held still (see reach_probe.hpp).
Resolution resolveName(platform::Node& stage, const platform::HitSnapshot& hits, std::string_view name, Pick pick);
// The same for a single look, on the stage as it is now.
Resolution resolveName(platform::Node& stage, const platform::PointerInput& pointer, std::string_view name,
                       Pick pick);

}  // namespace app
