#pragma once
// The stage held still for many hit tests: each node's switches and stage
// bounds (of all it and its visible descendants draw) are copied out once,
// so a test skips every branch whose bounds miss the point. It answers
// exactly as the live hit test (hit_rules.hpp) for as long as nothing on the
// stage changes (no child added or removed, no transform, box or switch
// set); after that, make a new one. A finger probing a node's area for a
// reachable point makes hundreds of tests on one unchanged stage.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/art/art_model.hpp"
#include "platform/geometry.hpp"

namespace platform {

class Node;
class Stage;

class HitSnapshot {
public:
    // The picture is taken at the second test: one alone is cheaper live.
    explicit HitSnapshot(Stage& stage) : stage_(stage) {}

    // The target a press at this stage point would have (the stage when
    // nothing else is hit).
    Node* hitTest(Point stagePoint) const;
    // A point inside `node`'s stage box where a press would land on the node
    // itself (or, failing that, on one of its descendants), if any.
    std::optional<Point> reachablePoint(const Node& node) const;

    // The view hit_rules walks: handles are indices into entries_.
    using Handle = std::uint32_t;
    Node* node(Handle h) const { return entries_[h].node; }
    std::size_t childCount(Handle h) const { return entries_[h].childCount; }
    Handle child(Handle h, std::size_t i) const { return entries_[h].firstChild + static_cast<Handle>(i); }
    bool visible(Handle h) const { return entries_[h].visible; }
    bool shape(Handle h) const { return entries_[h].shape; }
    bool mouseEnabled(Handle h) const { return entries_[h].mouseEnabled; }
    bool mouseChildren(Handle h) const { return entries_[h].mouseChildren; }
    bool boxHit(Handle h, Point p) const;
    bool mayHit(Handle h, Point p) const { return entries_[h].reach.contains(p); }

private:
    struct Entry {
        explicit Entry(Node& n);
        Node* node;
        Handle firstChild = 0;  // children of one node lie side by side
        Handle childCount = 0;
        bool visible, shape, mouseEnabled, mouseChildren;
        ArtBox box;
        Rect reach;  // where anything it or its visible descendants draw may lie, a little wide
        // Worked out on first use as the live test does, so answers match to the bit.
        mutable bool inverseKnown = false;
        mutable bool invertible = false;
        mutable Matrix stageToLocal;
    };

    std::optional<Point> searchReachablePoint(const Node& node) const;
    void take() const;
    void build(Handle h, const Matrix& parentToStage) const;
    // The node's place in the picture, if it is on this stage.
    std::optional<Handle> handleOf(const Node& node) const;
    // Whether a press at the point could land on the node or below it: it
    // only can where they draw.
    bool drawsAt(Handle h, Point p) const;
    // Whether the box of `over`, drawn above `h`, lies over all `h` draws.
    bool coversWhole(Handle over, Handle h) const;

    Stage& stage_;
    mutable bool tested_ = false;
    mutable std::vector<Entry> entries_;
    // The last node asked for a point, and its answer: a tap asks it twice
    // (to pick its target, then to aim), and the stage has not moved between.
    mutable const Node* reachedNode_ = nullptr;
    mutable std::optional<Point> reachedAt_;
};

}  // namespace platform
