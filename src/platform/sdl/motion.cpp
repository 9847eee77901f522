/*
 * Turns a clip's frame number into a pose by wrapping it into the span of the keys and blending
 * the two keys around it. The constructor sorts the keys, which the search in at() relies on.
 */
#include "platform/sdl/motion.hpp"

#include <algorithm>

namespace platform {

Motion::Motion(std::vector<MotionKey> keys) : keys_(std::move(keys)) {
    std::sort(keys_.begin(), keys_.end(), [](const MotionKey& a, const MotionKey& b) { return a.frame < b.frame; });
}

MotionPose Motion::at(int frame) const {
    if (keys_.empty()) return {};
    if (keys_.size() == 1) return keys_.front().pose;
    int first = keys_.front().frame, last = keys_.back().frame;
    int period = std::max(1, last - first);
    // Frame `last` is the same pose as `first`, so the loop has no seam.
    int f = frame < first ? first : first + (frame - first) % period;
    // Finds the first key after f, so a.frame <= f < b.frame and the division below is never by
    // zero, even when two keys share a frame. With keys at 1, 11 and 21, frame 26 wraps to 6,
    // halfway between the first two.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), f,
                                 [](int v, const MotionKey& k) { return v < k.frame; });
    if (next == keys_.begin()) return next->pose;
    if (next == keys_.end()) return keys_.back().pose;
    const MotionKey& a = *(next - 1);
    const MotionKey& b = *next;
    double t = static_cast<double>(f - a.frame) / (b.frame - a.frame);
    auto mix = [t](double x, double y) { return x + (y - x) * t; };
    return {mix(a.pose.dx, b.pose.dx), mix(a.pose.dy, b.pose.dy), mix(a.pose.sx, b.pose.sx),
            mix(a.pose.sy, b.pose.sy), mix(a.pose.turn, b.pose.turn)};
}

}  // namespace platform
