#pragma once
// Which node a press at a stage point lands on (the rules are stated in
// pointer_input.hpp), written once over a view of the display tree so that
// the live tree and a snapshot of it (hit_snapshot.hpp) answer alike.
//
// A view offers, for its node handle H:
//   Node* node(H)                    the node itself
//   std::size_t childCount(H)        its children, in depth order
//   H child(H, std::size_t)
//   bool visible(H), shape(H), mouseEnabled(H), mouseChildren(H)
//                                    the node's switches (a shape is a text
//                                    field or a bitmap: part of its parent)
//   bool boxHit(H, Point)            its own box holds the stage point
//   bool mayHit(H, Point)            false only when nothing it or its
//                                    descendants draw can hold the point

#include <cstddef>

#include "platform/geometry.hpp"
#include "platform/node.hpp"

namespace platform::hit_rules {

inline bool isShape(const Node& n) { return n.kind() == NodeKind::Text || n.kind() == NodeKind::Bitmap; }

// The node's own drawing: its box and its text and bitmap children.
template <class View, class H>
bool ownAreaHit(const View& v, H h, Point p) {
    if (v.boxHit(h, p)) return true;
    for (std::size_t i = 0; i < v.childCount(h); ++i) {
        H c = v.child(h, i);
        if (v.visible(c) && v.shape(c) && v.boxHit(c, p)) return true;
    }
    return false;
}

// Anything visible drawn by the node or below it.
template <class View, class H>
bool subtreeHit(const View& v, H h, Point p) {
    if (!v.visible(h) || !v.mayHit(h, p)) return false;
    if (v.boxHit(h, p)) return true;
    for (std::size_t i = 0; i < v.childCount(h); ++i)
        if (subtreeHit(v, v.child(h, i), p)) return true;
    return false;
}

template <class View, class H>
Node* findTarget(const View& v, H h, Point p) {
    if (!v.visible(h) || v.shape(h) || !v.mayHit(h, p)) return nullptr;
    if (!v.mouseChildren(h)) return (v.mouseEnabled(h) && subtreeHit(v, h, p)) ? v.node(h) : nullptr;
    for (std::size_t i = v.childCount(h); i-- > 0;) {
        H c = v.child(h, i);
        if (v.shape(c)) continue;
        if (Node* t = findTarget(v, c, p)) return t;
    }
    return (v.mouseEnabled(h) && ownAreaHit(v, h, p)) ? v.node(h) : nullptr;
}

// The target below the stage `root`, or the stage itself when nothing is hit.
template <class View, class H>
Node* stageTarget(const View& v, H root, Point p) {
    for (std::size_t i = v.childCount(root); i-- > 0;) {
        H c = v.child(root, i);
        if (v.shape(c)) continue;
        if (Node* t = findTarget(v, c, p)) return t;
    }
    return v.node(root);
}

// A box holds a stage point; its edges count as inside.
inline bool boxHolds(const ArtBox& box, const Matrix& stageToLocal, Point p) {
    Point l = stageToLocal.apply(p);
    return l.x >= box.x && l.x <= box.x + box.width && l.y >= box.y && l.y <= box.y + box.height;
}

// The live tree, for a single test: transforms are worked out as needed.
struct LiveTree {
    Node* node(Node* n) const { return n; }
    std::size_t childCount(Node* n) const { return n->numChildren(); }
    Node* child(Node* n, std::size_t i) const { return n->childAt(i); }
    bool visible(Node* n) const { return n->visible; }
    bool shape(Node* n) const { return isShape(*n); }
    bool mouseEnabled(Node* n) const { return n->mouseEnabled; }
    bool mouseChildren(Node* n) const { return n->mouseChildren; }
    bool boxHit(Node* n, Point p) const {
        if (!n->box.hasArea()) return false;
        Matrix m = n->stageMatrix();
        return m.invertible() && boxHolds(n->box, m.inverted(), p);
    }
    bool mayHit(Node*, Point) const { return true; }
};

}  // namespace platform::hit_rules
