#pragma once
// Pointer events and named notices as they travel the display tree.

#include <array>
#include <cstring>
#include <functional>
#include <string>

#include "platform/node_ref.hpp"

namespace platform {

class Node;

enum class EventType {
    MouseDown,
    MouseUp,
    Click,
    MouseMove,
    MouseOver,
    MouseOut,
    AddedToStage,
    KeyBack,             // the device back key, dispatched on the stage
    OrientationChanging, // cancellable
    Named,               // a named notice an object sends to its subscribers
};

struct Event {
    EventType type = EventType::Named;
    std::string name;           // the notice's name for EventType::Named
    Node* target = nullptr;     // innermost node the event is about
    std::string targetName;     // the target's instance name
    Node* currentTarget = nullptr;
    double stageX = 0;
    double stageY = 0;
    bool buttonDown = false;
    std::string afterOrientation;

    void stopPropagation() { propagationStopped = true; }
    void preventDefault() { defaultPrevented = true; }
    bool propagationStopped = false;
    bool defaultPrevented = false;
};

using EventHandler = std::function<void(Event&)>;

// Identifies a listener so that adding it twice has no effect and it can be
// removed again: the owning object and which of its handlers.
struct ListenerKey {
    const void* owner = nullptr;
    std::array<unsigned char, 16> handler{};

    bool operator==(const ListenerKey&) const = default;

    template <class T, class Fn>
    static ListenerKey of(const T* obj, Fn fn) {
        static_assert(sizeof(Fn) <= 16, "handler too large for a listener key");
        ListenerKey k;
        k.owner = obj;
        std::memcpy(k.handler.data(), &fn, sizeof(Fn));
        return k;
    }
    static ListenerKey tagged(const void* obj, int tag) {
        ListenerKey k;
        k.owner = obj;
        std::memcpy(k.handler.data(), &tag, sizeof(tag));
        return k;
    }
};

}  // namespace platform
