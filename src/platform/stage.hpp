#pragma once
// The stage: the root of the display tree, a fixed 800 by 480 logical area
// stretched to fill the screen, with its frame rate and orientation.

#include <string>

#include "platform/node.hpp"

namespace platform {

class Runtime;

class Stage : public Node {
public:
    static constexpr double kWidth = 800;
    static constexpr double kHeight = 480;

    explicit Stage(Runtime& rt) : Node(NodeKind::Stage), runtime_(rt) { setRuntime(&rt); }

    Runtime& owner() const { return runtime_; }

    double frameRate = 30;
    double frameMs() const { return 1000.0 / (frameRate > 0 ? frameRate : 30); }

    // Orientation: an orientation-changing notice goes to the stage's
    // listeners first; a listener may cancel it.
    std::string orientation = "landscape";
    bool requestOrientation(const std::string& after);

    // Keyboard focus; kept only as state, the game never types.
    NodeRef focus;
    bool focusRect = true;

    // The root's 3D projection, kept as readable state.
    double fieldOfView = 55;
    Point projectionCentre{400, 240};

    // The system pointer, shown or hidden as the game asks.
    bool pointerShown = true;

private:
    Runtime& runtime_;
};

}  // namespace platform
