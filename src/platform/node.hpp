#pragma once
// The display tree. A parent owns its children in depth order (last child
// drawn on top); the parent pointer is non-owning. Removing a child detaches
// it at once (no parent, no events, no scripts) and destroys it at the next
// safe point, so a node may remove itself from inside its own handler.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/art_model.hpp"
#include "platform/events.hpp"
#include "platform/filters.hpp"
#include "platform/geometry.hpp"
#include "platform/node_ref.hpp"

namespace platform {

class Runtime;
class Stage;

enum class NodeKind { Container, Clip, Text, Bitmap, Stage };

class Node {
public:
    explicit Node(NodeKind kind = NodeKind::Container);
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    NodeKind kind() const { return kind_; }
    NodeRef ref() const { return NodeRef(token_); }

    // Display properties, read and written directly like the game's own fields.
    std::string name;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  // degrees
    double alpha = 1;     // not clamped here; renderers clamp to 0..1
    bool visible = true;
    bool mouseEnabled = true;   // the node itself takes presses
    bool mouseChildren = true;  // its children take presses; off reports them as this node
    bool buttonMode = false;    // hand cursor over it
    ArtBox box;                 // placeholder drawing, local coordinates
    FilterList filters;
    std::optional<Rect> clipRect;  // drawing outside it (local coordinates) is cut off

    // --- tree ---------------------------------------------------------------
    Node* parent() const { return parent_; }
    Stage* stage() const;  // the stage this node is attached to, or null
    bool onStage() const { return stage() != nullptr; }
    // Removed with removeChild (itself or an ancestor) and waiting for its
    // destruction at the next safe point. A node taken out with takeChild to
    // be put elsewhere is not removed.
    bool removed() const;
    Runtime* runtime() const;
    void setRuntime(Runtime* rt) { runtime_ = rt; }

    Node* addChild(std::unique_ptr<Node> child);
    Node* addChildAt(std::unique_ptr<Node> child, std::size_t index);
    template <class T>
    T* add(std::unique_ptr<T> child) {
        return static_cast<T*>(addChild(std::unique_ptr<Node>(std::move(child))));
    }
    // Detach now, destroy at the next safe point. Unknown nodes are ignored.
    void removeChild(Node* child);
    // Detach and hand ownership back, to put the node elsewhere.
    std::unique_ptr<Node> takeChild(Node* child);
    void removeAllChildren();
    void removeFromParent();
    // Many children at once, in one pass (a timeline frame that changes
    // thousands): the children become `order`, each a present child or one
    // of `arriving`; present children left out are removed as by
    // removeChild, and the arriving are added to the stage in their order.
    void setChildren(const std::vector<Node*>& order, std::vector<std::unique_ptr<Node>> arriving);

    std::size_t numChildren() const { return children_.size(); }
    Node* childAt(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    int childIndex(const Node* child) const;  // -1 when not a child
    void setChildIndex(Node* child, std::size_t index);
    void bringToFront(Node* child);
    void sendToBack(Node* child);
    void swapChildren(Node* a, Node* b);

    // Lowest child in depth order with this instance name (names are unique
    // only among siblings, and the art keeps them unique per frame).
    Node* childByName(std::string_view childName) const;
    // A path of instance names joined by '/', below this node.
    Node* findPath(std::string_view path) const;
    template <class T>
    T* childAs(std::string_view childName) const {
        return dynamic_cast<T*>(childByName(childName));
    }
    // The n-th ancestor (1 = parent), or null when the chain is shorter.
    Node* ancestor(int n) const;
    template <class T>
    T* ancestorAs(int n) const {
        return dynamic_cast<T*>(ancestor(n));
    }
    // True when other is this node or lies anywhere below it.
    bool contains(const Node* other) const;
    // Instance names from the stage down to this node, joined by '/'.
    std::string path() const;

    // --- geometry -------------------------------------------------------------
    Matrix localMatrix() const { return Matrix::fromTransform(x, y, scaleX, scaleY, rotation); }
    Matrix stageMatrix() const;
    Point localToStage(Point p) const { return stageMatrix().apply(p); }
    Point stageToLocal(Point p) const { return stageMatrix().inverted().apply(p); }
    // Bounds on the stage of this node's drawing and its visible descendants'
    // (drop tests are point-in-box and box-overlap tests on these).
    Rect stageBounds() const;
    bool hitTestPoint(Point stagePoint) const { return stageBounds().contains(stagePoint); }
    bool hitTestObject(const Node& other) const { return stageBounds().intersects(other.stageBounds()); }

    // --- events ---------------------------------------------------------------
    void addEventListener(EventType type, ListenerKey key, EventHandler handler);
    template <class T>
    void addEventListener(EventType type, T* obj, void (T::*fn)(Event&)) {
        addEventListener(type, ListenerKey::of(obj, fn), [obj, fn](Event& e) { (obj->*fn)(e); });
    }
    void removeEventListener(EventType type, ListenerKey key);
    template <class T>
    void removeEventListener(EventType type, T* obj, void (T::*fn)(Event&)) {
        removeEventListener(type, ListenerKey::of(obj, fn));
    }
    bool hasEventListener(EventType type) const;
    // Delivers to this node's listeners only (listeners copied first).
    void deliver(Event& e);
    // Named notices: subscribers hear only the notice they subscribed to.
    void addNoticeListener(const std::string& notice, ListenerKey key, EventHandler handler);
    void sendNotice(const std::string& notice);

protected:
    // Called after this node and its subtree became attached to a stage.
    virtual void attachedToStage() {}

private:
    friend class Stage;
    friend class Runtime;
    struct Listener {
        EventType type;
        ListenerKey key;
        std::string notice;
        std::shared_ptr<EventHandler> handler;
    };
    void notifyAddedToStage();
    // Hands a detached node to the runtime that destroys it at its next safe
    // point; a tree that belongs to no runtime keeps it until it goes itself.
    void retire(std::unique_ptr<Node> node, Runtime* rt);
    bool hasListener(EventType type, const ListenerKey& key) const;
    void collectBounds(const Matrix& parentToStage, Rect& acc, bool self) const;

    NodeKind kind_;
    std::shared_ptr<Node*> token_;
    Node* parent_ = nullptr;
    Runtime* runtime_ = nullptr;
    bool awaitingDestroy_ = false;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<Listener> listeners_;
    std::vector<std::unique_ptr<Node>> retired_;  // only for trees outside every runtime
};

// A text field: its text is what the player reads (the coin counter ...).
class TextField : public Node {
public:
    TextField() : Node(NodeKind::Text) {
        mouseEnabled = false;
        mouseChildren = false;
    }
    std::string text;
};

}  // namespace platform
