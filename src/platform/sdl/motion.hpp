#pragma once
// A short key-framed motion that the renderer lays over a clip's drawing as
// the clip plays: an offset, a squash or stretch about the drawing's feet and
// a turn about its middle. Keys sit on the clip's frames; between keys the
// values run straight, and past the last key the motion starts again, so a
// long clip repeats a short hop. The clip itself never moves: the game and
// its scripts see the positions they set.

#include <vector>

namespace platform {

struct MotionPose {
    double dx = 0, dy = 0;  // stage points, in the clip's own axes
    double sx = 1, sy = 1;  // about the bottom middle of the box
    double turn = 0;        // degrees, about the middle of the box
};

struct MotionKey {
    int frame = 1;
    MotionPose pose;
};

class Motion {
public:
    Motion() = default;
    // Keys in rising frame order, the first at frame 1.
    explicit Motion(std::vector<MotionKey> keys);

    MotionPose at(int frame) const;
    bool empty() const { return keys_.empty(); }

private:
    std::vector<MotionKey> keys_;
};

}  // namespace platform
