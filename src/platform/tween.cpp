/*
 * Moves node properties one tick at a time. to() records each property's current value and its
 * goal; advance() steps the tweens, writes the values through writeProp and collects the
 * completions that are due. These are called only after the finished tweens have left the list, so
 * a completion can start or cancel tweens without upsetting a loop over it.
 */
#include "platform/tween.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

double applyEase(Ease ease, double t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::QuadOut:
            return 1 - (1 - t) * (1 - t);
        case Ease::BackOut: {
            constexpr double s = 1.70158;
            double u = t - 1;
            // Overshoots before it settles: at t = 0.5, u is -0.5 and the result about 1.09, while
            // t = 0 still gives 0 and t = 1 gives 1.
            return u * u * ((s + 1) * u + s) + 1;
        }
    }
    return t;
}

double readProp(const Node& n, TweenProp p) {
    switch (p) {
        case TweenProp::X: return n.x;
        case TweenProp::Y: return n.y;
        case TweenProp::ScaleX: return n.scaleX;
        case TweenProp::ScaleY: return n.scaleY;
        case TweenProp::Alpha: return n.alpha;
        case TweenProp::Rotation: return n.rotation;
    }
    return 0;
}

void writeProp(Node& n, TweenProp p, double v) {
    switch (p) {
        case TweenProp::X: n.x = v; break;
        case TweenProp::Y: n.y = v; break;
        case TweenProp::ScaleX: n.scaleX = v; break;
        case TweenProp::ScaleY: n.scaleY = v; break;
        case TweenProp::Alpha: n.alpha = v; break;
        case TweenProp::Rotation: n.rotation = v; break;
    }
}

int Tweener::to(Node& node, std::initializer_list<TweenTarget> targets, double seconds, Ease ease,
                std::function<void()> onComplete) {
    return to(node, std::vector<TweenTarget>(targets), seconds, ease, std::move(onComplete));
}

int Tweener::to(Node& node, const std::vector<TweenTarget>& targets, double seconds, Ease ease,
                std::function<void()> onComplete) {
    // A node already removed (a screen its own tap has just left) moves no
    // more: code that goes on after the switch starts nothing.
    if (node.removed()) return 0;
    // Take over the properties from any tween already moving them.
    for (auto& t : tweens_) {
        if (!t.node.refersTo(&node)) continue;
        // Only shared properties are taken: a tween of X and Alpha that loses X goes on with Alpha
        // and still calls its completion.
        std::erase_if(t.tracks, [&](const Track& tr) {
            return std::any_of(targets.begin(), targets.end(),
                               [&](const TweenTarget& g) { return g.prop == tr.prop; });
        });
    }
    std::erase_if(tweens_, [](const Tween& t) { return t.tracks.empty(); });

    Tween t;
    t.id = nextId_++;
    t.node = node.ref();
    // Read after the takeover, so a property already in motion carries on from where the old tween
    // left it, without a jump.
    for (auto& g : targets) t.tracks.push_back({g.prop, readProp(node, g.prop), g.to});
    // Whole ticks; the epsilon keeps 0.2 * 30 at 6 and not 7.
    t.ticks = std::max(1, static_cast<int>(std::ceil(seconds * fps_ - 1e-9)));
    t.ease = ease;
    t.onComplete = std::move(onComplete);
    tweens_.push_back(std::move(t));
    return tweens_.back().id;
}

bool Tweener::isTweening(const Node& node) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.node.refersTo(&node); });
}

bool Tweener::isTweening(const Node& node, TweenProp prop) const {
    for (auto& t : tweens_)
        if (t.node.refersTo(&node))
            for (auto& tr : t.tracks)
                if (tr.prop == prop) return true;
    return false;
}

bool Tweener::isRunning(int id) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.id == id; });
}

// The properties stay where the last tick put them. A tween that finished in the current tick is
// already off the list, so cancelling it from another completion does not hold back its own.
void Tweener::cancel(int id) {
    std::erase_if(tweens_, [&](const Tween& t) { return t.id == id; });
}

void Tweener::advance() {
    std::vector<std::pair<int, std::function<void()>>> done;
    for (auto& t : tweens_) {
        Node* n = t.node.get();
        if (!n || n->removed()) continue;
        ++t.elapsed;
        double k = t.elapsed >= t.ticks ? 1.0 : applyEase(t.ease, static_cast<double>(t.elapsed) / t.ticks);
        // The last tick writes the goal itself, free of rounding. Before that, QuadOut from 0 to
        // 90 over 6 ticks stands at 27.5 after the first.
        for (auto& tr : t.tracks) writeProp(*n, tr.prop, t.elapsed >= t.ticks ? tr.to : tr.from + (tr.to - tr.from) * k);
        if (t.elapsed >= t.ticks) done.emplace_back(t.id, std::move(t.onComplete));
    }
    std::erase_if(tweens_, [](const Tween& t) {
        Node* n = t.node.get();
        return !n || n->removed() || t.elapsed >= t.ticks;
    });
    for (auto& [id, fn] : done) {
        if (!fn) continue;
        if (invoke) invoke(fn);
        else fn();
    }
}

}  // namespace platform
