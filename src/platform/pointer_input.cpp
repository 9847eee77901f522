#include "platform/pointer_input.hpp"

#include <vector>

#include "platform/hit_rules.hpp"
#include "platform/hit_snapshot.hpp"
#include "platform/runtime.hpp"

namespace platform {

Node* PointerInput::hitTest(Point p) const {
    Node* stage = &rt_.stage();
    return hit_rules::stageTarget(hit_rules::LiveTree{}, stage, p);
}

std::optional<Point> PointerInput::reachablePoint(const Node& node) const {
    // Up to a thousand tests on one unchanged stage: hold it still once.
    return HitSnapshot(rt_.stage()).reachablePoint(node);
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
