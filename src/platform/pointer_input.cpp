#include "platform/pointer_input.hpp"

#include <vector>

#include "platform/runtime.hpp"

namespace platform {

namespace {

bool isShape(const Node& n) { return n.kind() == NodeKind::Text || n.kind() == NodeKind::Bitmap; }

bool boxHit(const Node& n, Point p) {
    if (!n.box.hasArea()) return false;
    Matrix m = n.stageMatrix();
    if (!m.invertible()) return false;
    Point l = m.inverted().apply(p);
    return l.x >= n.box.x && l.x <= n.box.x + n.box.width && l.y >= n.box.y && l.y <= n.box.y + n.box.height;
}

// The node's own drawing: its box and its text and bitmap children.
bool ownAreaHit(const Node& n, Point p) {
    if (boxHit(n, p)) return true;
    for (std::size_t i = 0; i < n.numChildren(); ++i) {
        const Node* c = n.childAt(i);
        if (c->visible && isShape(*c) && boxHit(*c, p)) return true;
    }
    return false;
}

// Anything visible drawn by the node or below it.
bool subtreeHit(const Node& n, Point p) {
    if (!n.visible) return false;
    if (boxHit(n, p)) return true;
    for (std::size_t i = 0; i < n.numChildren(); ++i)
        if (subtreeHit(*n.childAt(i), p)) return true;
    return false;
}

Node* findTarget(Node& n, Point p) {
    if (!n.visible || isShape(n)) return nullptr;
    if (!n.mouseChildren) return (n.mouseEnabled && subtreeHit(n, p)) ? &n : nullptr;
    for (std::size_t i = n.numChildren(); i-- > 0;) {
        Node* c = n.childAt(i);
        if (isShape(*c)) continue;
        if (Node* t = findTarget(*c, p)) return t;
    }
    return (n.mouseEnabled && ownAreaHit(n, p)) ? &n : nullptr;
}

}  // namespace

Node* PointerInput::hitTest(Point p) const {
    Stage& s = rt_.stage();
    for (std::size_t i = s.numChildren(); i-- > 0;) {
        Node* c = s.childAt(i);
        if (isShape(*c)) continue;
        if (Node* t = findTarget(*c, p)) return t;
    }
    return &s;
}

std::optional<Point> PointerInput::reachablePoint(const Node& node) const {
    if (!node.onStage()) return std::nullopt;
    for (const Node* a = &node; a; a = a->parent())
        if (!a->visible) return std::nullopt;
    Rect b = node.stageBounds();
    Rect stageRect{0, 0, Stage::kWidth, Stage::kHeight};
    if (b.empty()) return std::nullopt;
    // The centre first, then a widening grid, so taps land where a child
    // would put a finger; a point on the node itself beats one on a child.
    std::optional<Point> onDescendant;
    auto consider = [&](Point p) -> bool {
        if (!stageRect.contains(p)) return false;
        Node* t = hitTest(p);
        if (t == &node) return true;
        if (!onDescendant && t && node.contains(t)) onDescendant = p;
        return false;
    };
    Point c = b.centre();
    if (consider(c)) return c;
    for (int n : {3, 7, 15, 31}) {
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                Point p{b.x + b.width * (i + 0.5) / n, b.y + b.height * (j + 0.5) / n};
                if (consider(p)) return p;
            }
    }
    return onDescendant;
}

void PointerInput::dispatch(EventType type, Node* target) {
    if (!target) return;
    std::vector<NodeRef> chain;
    for (Node* n = target; n; n = n->parent()) chain.push_back(n->ref());
    Event e;
    e.type = type;
    e.target = target;
    e.targetName = target->name;
    e.stageX = pos_.x;
    e.stageY = pos_.y;
    e.buttonDown = down_;
    NodeRef targetRef = target->ref();
    // A node that an earlier listener of this event took off the stage (it,
    // or the screen it stood on) hears no more of it; ancestors still on the
    // stage do.
    const bool startedOnStage = target->onStage();
    for (auto& r : chain) {
        Node* n = r.get();
        if (!n || n->removed()) continue;
        if (startedOnStage && !n->onStage()) continue;
        if (!targetRef.alive()) e.target = nullptr;
        n->deliver(e);
        if (e.propagationStopped) break;
    }
}

void PointerInput::followFinger() {
    Node* d = drag_.get();
    if (!d) return;
    Point local = pos_;
    if (Node* p = d->parent()) local = p->stageToLocal(pos_);
    d->x = local.x;
    d->y = local.y;
}

void PointerInput::updateOver() {
    Node* now = hitTest(pos_);
    Node* was = over_.get();
    if (now == was) return;
    over_ = now ? now->ref() : NodeRef();
    if (was) dispatch(EventType::MouseOut, was);
    if (now && over_.alive()) dispatch(EventType::MouseOver, now);
}

void PointerInput::move(double x, double y) {
    rt_.runHandler([&] {
        pos_ = {x, y};
        followFinger();
        updateOver();
        dispatch(EventType::MouseMove, hitTest(pos_));
    });
}

void PointerInput::press(double x, double y) {
    if (pos_.x != x || pos_.y != y) move(x, y);
    rt_.runHandler([&] {
        down_ = true;
        Node* t = hitTest(pos_);
        pressed_ = t ? t->ref() : NodeRef();
        dispatch(EventType::MouseDown, t);
    });
}

void PointerInput::release(double x, double y) {
    if (pos_.x != x || pos_.y != y) move(x, y);
    rt_.runHandler([&] {
        down_ = false;
        Node* t = hitTest(pos_);
        NodeRef pressedRef = pressed_;
        pressed_ = NodeRef();
        NodeRef targetRef = t ? t->ref() : NodeRef();
        dispatch(EventType::MouseUp, t);
        // A click needs the press and the release on the same node; a finger
        // that slid off before lifting clicks nothing.
        Node* p = pressedRef.get();
        if (p && targetRef.refersTo(p) && p->onStage()) dispatch(EventType::Click, p);
    });
}

void PointerInput::startDrag(Node& node) {
    drag_ = node.ref();
    followFinger();
}

void PointerInput::stopDrag() { drag_ = NodeRef(); }

}  // namespace platform
