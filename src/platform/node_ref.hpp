#pragma once
// A weak handle to a display node: whatever outlives a callback (tweens,
// delayed calls, listeners, pending scripts) holds one of these instead of a
// raw pointer, and finds out cheaply when the node is gone.

#include <memory>

namespace platform {

class Node;

class NodeRef {
public:
    NodeRef() = default;
    explicit NodeRef(const std::shared_ptr<Node*>& token) : token_(token) {}

    Node* get() const {
        auto t = token_.lock();
        return t ? *t : nullptr;
    }
    template <class T>
    T* as() const {
        return dynamic_cast<T*>(get());
    }
    bool alive() const { return get() != nullptr; }
    explicit operator bool() const { return alive(); }
    bool refersTo(const Node* n) const { return n && get() == n; }

private:
    std::weak_ptr<Node*> token_;
};

}  // namespace platform
