/*
 * Keeps a tree of nodes in which a parent owns its children through unique_ptr and a child points
 * back with parent_; the structural methods change both sides together. Stage, runtime, removal
 * state and stage transforms are worked out by walking parent_, so they follow a node when it
 * moves. Dropped nodes go through retire, which puts off their destruction because a listener may
 * drop the very node it is running on. Event rounds work on snapshots and check the node again
 * before each handler.
 */
#include "platform/node.hpp"

#include <algorithm>
#include <unordered_map>

#include "platform/runtime.hpp"
#include "platform/stage.hpp"

namespace platform {

// Marks the node before handing it on, so removed() answers true while it waits. With no runtime
// from the caller or the node, it is parked in retired_ instead of being freed on the spot.
void Node::retire(std::unique_ptr<Node> node, Runtime* rt) {
    if (!node) return;
    node->awaitingDestroy_ = true;
    if (!rt) rt = node->runtime();
    if (rt)
        rt->deferDestroy(std::move(node));
    else
        retired_.push_back(std::move(node));
}

// Only the node handed to retire carries the flag. It has no parent by then, so it tops its
// detached subtree and the walk finds it from any descendant.
bool Node::removed() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return n->awaitingDestroy_;
}

Node::Node(NodeKind kind) : kind_(kind), token_(std::make_shared<Node*>(this)) {}

// token_ is shared, so whoever still holds a copy reads null from here on. The children are cut
// loose before children_ is destroyed, so none is left pointing at a dying parent.
Node::~Node() {
    *token_ = nullptr;
    for (auto& c : children_) c->parent_ = nullptr;
}

Stage* Node::stage() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return n->kind_ == NodeKind::Stage ? static_cast<Stage*>(const_cast<Node*>(n)) : nullptr;
}

Runtime* Node::runtime() const {
    for (const Node* n = this; n; n = n->parent_)
        if (n->runtime_) return n->runtime_;
    return nullptr;
}

Node* Node::addChild(std::unique_ptr<Node> child) {
    return addChildAt(std::move(child), children_.size());
}

Node* Node::addChildAt(std::unique_ptr<Node> child, std::size_t index) {
    if (!child) return nullptr;
    Node* raw = child.get();
    // A node cannot hold its own ancestor: that would make the tree a loop.
    if (raw->contains(this) || raw->kind_ == NodeKind::Stage) {
        if (raw->parent_) {  // still owned where it stands: leave it there
            // The real owner is the unique_ptr in the parent's children_; letting this second one
            // go out of scope full would delete the node under it.
            child.release();
            return nullptr;
        }
        retire(std::move(child), runtime());
        return nullptr;
    }
    if (raw->parent_) {
        // Re-parenting a node that is still attached elsewhere: move it.
        auto owned = raw->parent_->takeChild(raw);
        child.release();
        child = std::move(owned);
    }
    // Clamped after the take, since a move within the same parent has shortened the list: with A,
    // B, C, adding A at 3 leaves two children, so index becomes 2 and the order B, C, A.
    index = std::min(index, children_.size());
    raw->parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    if (onStage()) raw->notifyAddedToStage();
    return raw;
}

std::unique_ptr<Node> Node::takeChild(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const std::unique_ptr<Node>& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

// Puts all owners into a map by address, draws them out again in the given order, then retires the
// former children left over. With children A, B, C, arriving D and order C, D, A, C, the result is
// C, D, A and B is retired; the second C finds its entry already emptied.
void Node::setChildren(const std::vector<Node*>& order, std::vector<std::unique_ptr<Node>> arriving) {
    Runtime* rt = runtime();  // asked before anything leaves the tree
    std::unordered_map<const Node*, std::unique_ptr<Node>> owned;
    owned.reserve(children_.size() + arriving.size());
    std::vector<Node*> before;
    before.reserve(children_.size());
    for (auto& c : children_) {
        before.push_back(c.get());
        owned.emplace(c.get(), std::move(c));
    }
    std::vector<Node*> added;
    added.reserve(arriving.size());
    for (auto& a : arriving) {
        if (!a || a->parent_) continue;
        added.push_back(a.get());
        owned.emplace(a.get(), std::move(a));
    }
    children_.clear();
    children_.reserve(order.size());
    for (Node* n : order) {
        auto it = owned.find(n);
        if (it == owned.end() || !it->second) continue;  // not ours, or named twice
        it->second->parent_ = this;
        children_.push_back(std::move(it->second));
    }
    for (Node* n : before)
        if (auto& left = owned[n]) {
            left->parent_ = nullptr;
            retire(std::move(left), rt);
        }
    // Waits until the whole list is in place, so handlers see the finished order. An arriving node
    // that order did not name has a null parent_ and is passed over, as is one an earlier handler
    // moved away.
    if (onStage())
        for (Node* n : added)
            if (n->parent_ == this) n->notifyAddedToStage();
}

void Node::removeChild(Node* child) {
    Runtime* rt = runtime();  // asked before the child leaves the tree
    retire(takeChild(child), rt);
}

void Node::removeAllChildren() {
    while (!children_.empty()) removeChild(children_.back().get());
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

int Node::childIndex(const Node* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

// Only the owning pointer moves: parent_ stays, and nothing is retired or notified. index counts
// places after the child is lifted out, so bringToFront passing 3 for three children is clamped to
// 2, the last place.
void Node::setChildIndex(Node* child, std::size_t index) {
    int from = childIndex(child);
    if (from < 0) return;
    auto owned = std::move(children_[static_cast<std::size_t>(from)]);
    children_.erase(children_.begin() + from);
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

void Node::bringToFront(Node* child) { setChildIndex(child, children_.size()); }
void Node::sendToBack(Node* child) { setChildIndex(child, 0); }

void Node::swapChildren(Node* a, Node* b) {
    int ia = childIndex(a), ib = childIndex(b);
    if (ia < 0 || ib < 0) return;
    std::swap(children_[static_cast<std::size_t>(ia)], children_[static_cast<std::size_t>(ib)]);
}

Node* Node::childByName(std::string_view childName) const {
    for (auto& c : children_)
        if (c->name == childName) return c.get();
    return nullptr;
}

// Descends one name per part and gives null at the first one missing. A trailing slash does no
// harm: "a/" leaves an empty rest and returns a. An empty path never leaves this node, which
// counts as not found.
Node* Node::findPath(std::string_view p) const {
    const Node* n = this;
    while (!p.empty() && n) {
        auto slash = p.find('/');
        auto part = p.substr(0, slash);
        n = n->childByName(part);
        if (slash == std::string_view::npos) break;
        p.remove_prefix(slash + 1);
    }
    return const_cast<Node*>(n == this ? nullptr : n);
}

Node* Node::ancestor(int n) const {
    const Node* a = this;
    for (int i = 0; i < n && a; ++i) a = a->parent_;
    return const_cast<Node*>(a == this ? nullptr : a);
}

bool Node::contains(const Node* other) const {
    for (const Node* n = other; n; n = n->parent_)
        if (n == this) return true;
    return false;
}

std::string Node::path() const {
    std::vector<const Node*> chain;
    for (const Node* n = this; n && n->kind_ != NodeKind::Stage; n = n->parent_) chain.push_back(n);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += (*it)->name;
    }
    return out;
}

Matrix Node::stageMatrix() const {
    Matrix m = localMatrix();
    // Each parent goes on the left, so a point passes through the node's own transform first and
    // the root's last.
    for (const Node* n = parent_; n; n = n->parent_) m = n->localMatrix() * m;
    return m;
}

// self marks the node being measured, which counts even when invisible; an invisible descendant
// drops out with its whole subtree.
void Node::collectBounds(const Matrix& parentToStage, Rect& acc, bool self) const {
    if (!self && !visible) return;
    Matrix m = parentToStage * localMatrix();
    if (box.hasArea()) acc = acc.united(m.mapRect({box.x, box.y, box.width, box.height}));
    for (auto& c : children_) c->collectBounds(m, acc, false);
}

Rect Node::stageBounds() const {
    Matrix parentToStage;
    if (parent_) parentToStage = parent_->stageMatrix();
    Rect r;
    collectBounds(parentToStage, r, true);
    return r;
}

bool Node::hasListener(EventType type, const ListenerKey& key) const {
    for (auto& l : listeners_)
        if (l.type == type && l.key == key) return true;
    return false;
}

// A second add with the same type and key keeps the first handler. The shared_ptr lets a round in
// progress hold a handler alive after its listener is removed.
void Node::addEventListener(EventType type, ListenerKey key, EventHandler handler) {
    if (hasListener(type, key)) return;
    listeners_.push_back({type, key, {}, std::make_shared<EventHandler>(std::move(handler))});
}

void Node::removeEventListener(EventType type, ListenerKey key) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.type == type && l.key == key; });
}

bool Node::hasEventListener(EventType type) const {
    for (auto& l : listeners_)
        if (l.type == type) return true;
    return false;
}

void Node::deliver(Event& e) {
    // Copy first: a handler may add or remove listeners, or remove this node.
    std::vector<std::pair<ListenerKey, std::shared_ptr<EventHandler>>> snapshot;
    for (auto& l : listeners_)
        if (l.type == e.type) snapshot.emplace_back(l.key, l.handler);
    NodeRef self = ref();
    // A node that starts off the stage still hears the event; only leaving the stage midway ends
    // the round.
    const bool wasOnStage = onStage();
    Runtime* rt = snapshot.empty() ? nullptr : runtime();
    for (auto& [key, handler] : snapshot) {
        Node* me = self.get();
        if (!me || me->removed()) return;
        // Taken off the stage by an earlier listener: it hears no more of this event.
        if (wasOnStage && !me->onStage()) return;
        // A listener removed by an earlier one in this round is skipped.
        if (!me->hasListener(e.type, key)) continue;
        e.currentTarget = me;
        {
            // A switch the listener asks for is made as it returns.
            Runtime::SwitchScope scope(rt);
            (*handler)(e);
        }
        if (e.propagationStopped) break;
    }
}

// The notice is part of the identity here, so one key may listen to several notices, but only once
// to each.
void Node::addNoticeListener(const std::string& notice, ListenerKey key, EventHandler handler) {
    for (auto& l : listeners_)
        if (l.type == EventType::Named && l.notice == notice && l.key == key) return;
    listeners_.push_back({EventType::Named, key, notice, std::make_shared<EventHandler>(std::move(handler))});
}

void Node::sendNotice(const std::string& notice) {
    Event e;
    e.type = EventType::Named;
    e.name = notice;
    e.target = this;
    e.targetName = name;
    std::vector<std::shared_ptr<EventHandler>> snapshot;
    for (auto& l : listeners_)
        if (l.type == EventType::Named && l.notice == notice) snapshot.push_back(l.handler);
    NodeRef self = ref();
    Runtime* rt = snapshot.empty() ? nullptr : runtime();
    for (auto& handler : snapshot) {
        // alive() must come first: removed() reads members, which are gone if a handler led to the
        // node's destruction.
        if (!self.alive() || removed()) return;
        e.currentTarget = this;
        Runtime::SwitchScope scope(rt);
        (*handler)(e);
    }
}

void Node::notifyAddedToStage() {
    // Snapshot the subtree: handlers may reshape it.
    std::vector<NodeRef> nodes;
    std::vector<Node*> stack{this};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        nodes.push_back(n->ref());
        // Pushed in reverse so that the first child is popped first: A with children B and C, and
        // D under B, is told in the order A, B, D, C.
        for (auto it = n->children_.rbegin(); it != n->children_.rend(); ++it) stack.push_back(it->get());
    }
    for (auto& r : nodes) {
        Node* n = r.get();
        if (!n || !n->onStage()) continue;
        n->attachedToStage();
        if (!r.alive() || !n->hasEventListener(EventType::AddedToStage)) continue;
        Event e;
        e.type = EventType::AddedToStage;
        e.target = n;
        e.targetName = n->name;
        n->deliver(e);
    }
}

}  // namespace platform
