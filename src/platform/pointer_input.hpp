#pragma once
// The finger (or mouse) on the stage: hit tests, press/release/click, moves
// with over and out, and the node carried under the finger.
//
// The target of a press is the innermost visible node under the point that
// takes presses. A node that does not take presses itself lets the press
// through to what lies below it; a node whose children are closed is hit as
// a whole and reported under its own name. Alpha 0 still hits; hidden nodes
// and nodes that draw nothing at the point do not. Text fields and bitmaps
// are part of their parent's area. With nothing hit the stage is the target.
// Events go from the target up its ancestors, nearest first, on a path fixed
// before the first listener runs.

#include <functional>
#include <optional>
#include <string>

#include "platform/events.hpp"
#include "platform/geometry.hpp"
#include "platform/node_ref.hpp"

namespace platform {

class Node;
class Runtime;

class PointerInput {
public:
    explicit PointerInput(Runtime& rt) : rt_(rt) {}

    void move(double x, double y);
    void press(double x, double y);
    void release(double x, double y);

    Point position() const { return pos_; }
    bool isDown() const { return down_; }

    // The target a press at this stage point would have (the stage when
    // nothing else is hit).
    Node* hitTest(Point stagePoint) const;
    // A point inside `node`'s stage box where a press would land on the node
    // itself (or, failing that, on one of its descendants), if any.
    std::optional<Point> reachablePoint(const Node& node) const;
    bool reachable(const Node& node) const { return reachablePoint(node).has_value(); }

    // Carrying: the node follows the finger with its registration point on it.
    void startDrag(Node& node);
    void stopDrag();
    Node* dragged() const { return drag_.get(); }

    // The node currently under the finger (for over/out).
    Node* over() const { return over_.get(); }

private:
    void dispatch(EventType type, Node* target);
    void updateOver();
    void followFinger();

    Runtime& rt_;
    Point pos_{-1, -1};
    bool down_ = false;
    NodeRef pressed_;
    NodeRef over_;
    NodeRef drag_;
};

}  // namespace platform
