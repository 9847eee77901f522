#pragma once
// Tweens of display properties over seconds. Time is counted in whole frame
// ticks (a 0.2 s tween at 30 fps ends on tick 6), so results never depend on
// rounding. A new tween of the same property of the same node replaces the
// running one, whose completion then never runs. A dead node ends its tweens
// silently, and so does a removed one, even before it is destroyed; a tween
// asked of a removed node never starts (its id is 0). Tweens are not
// stopped by a level's pause.

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/node.hpp"

namespace platform {

enum class TweenProp { X, Y, ScaleX, ScaleY, Alpha, Rotation };
enum class Ease { QuadOut, BackOut, Linear };

double applyEase(Ease ease, double t);

struct TweenTarget {
    TweenProp prop;
    double to;
};

class Tweener {
public:
    // Starts from the node's current values. Returns the tween's id.
    int to(Node& node, std::initializer_list<TweenTarget> targets, double seconds, Ease ease = Ease::QuadOut,
           std::function<void()> onComplete = {});
    int to(Node& node, const std::vector<TweenTarget>& targets, double seconds, Ease ease,
           std::function<void()> onComplete);
    bool isTweening(const Node& node) const;
    bool isTweening(const Node& node, TweenProp prop) const;
    bool isRunning(int id) const;
    void cancel(int id);
    void clear() { tweens_.clear(); }
    std::size_t count() const { return tweens_.size(); }

    void setFrameRate(double fps) { fps_ = fps > 0 ? fps : 30; }
    // How completions are called (the runtime wraps each one as a handler).
    std::function<void(const std::function<void()>&)> invoke;
    // One frame tick; completions fire in start order after all values moved.
    void advance();

private:
    struct Track {
        TweenProp prop;
        double from;
        double to;
    };
    struct Tween {
        int id;
        NodeRef node;
        std::vector<Track> tracks;
        int ticks;
        int elapsed = 0;
        Ease ease;
        std::function<void()> onComplete;
    };
    std::vector<Tween> tweens_;
    int nextId_ = 1;
    double fps_ = 30;
};

double readProp(const Node& n, TweenProp p);
void writeProp(Node& n, TweenProp p, double v);

}  // namespace platform
