#pragma once
// Frame scripts as tables. A clip class's behaviour on its timeline is a list
// of `frame: actions` rows, written next to the clip's story so a reviewer can
// hold one against the other:
//
//   FrameScripts{
//       {1, {stop()}},
//       {"canAct", {stop(), callOwner<Step1_Marshlet>(1, &Step1_Marshlet::actHintH)}},
//       {24, {countedLoop<Step1_Marshlet>(2, &Step1_Marshlet::loopCntH, 4, 10,
//                 {callOwner<Step1_Marshlet>(2, &Step1_Marshlet::hungryDone)})}},
//   }
//
// An action is a small function of the clip whose frame was entered. Owners
// are found by climbing the display parents and testing their class; a failed
// climb or test skips that action, as the game's clips expect (a pose that a
// screen shows outside its figure does nothing). The actions below also say
// which owner they look for and how far up, so that the art check can prove
// that some placement in the art gives them one: a guard that can never
// match is an art fault found by the tests, not a silent miss in the game.

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "platform/clip.hpp"

namespace platform {

// What an action expects above its clip: an ancestor `depth` parents up
// (0: the clip itself) of the C++ class that `matches` tests for.
struct OwnerGuard {
    int depth = 0;
    std::string owner;  // the class's name, for messages
    bool (*matches)(const Clip&) = nullptr;
};

std::string readableTypeName(const std::type_info& type);

template <class Owner>
OwnerGuard ownerGuard(int depth) {
    return {depth, readableTypeName(typeid(Owner)),
            [](const Clip& c) { return dynamic_cast<const Owner*>(&c) != nullptr; }};
}

class ScriptAction {
public:
    ScriptAction() = default;
    // Any function of the clip is an action (its guards, if any, unknown).
    template <class F>
        requires std::invocable<F&, Clip&> && (!std::same_as<std::decay_t<F>, ScriptAction>)
    ScriptAction(F fn) : fn_(std::move(fn)) {}
    ScriptAction(std::function<void(Clip&)> fn, std::vector<OwnerGuard> guards)
        : fn_(std::move(fn)), guards_(std::move(guards)) {}

    void operator()(Clip& c) const { fn_(c); }
    const std::vector<OwnerGuard>& guards() const { return guards_; }

private:
    std::function<void(Clip&)> fn_;
    std::vector<OwnerGuard> guards_;
};

// The guards of actions that run inside another one (a loop's onDone, the
// branches of a label test), added to that action's own.
inline std::vector<OwnerGuard> withNested(std::vector<OwnerGuard> own,
                                          std::initializer_list<const std::vector<ScriptAction>*> nested) {
    for (const auto* list : nested)
        for (const auto& a : *list) own.insert(own.end(), a.guards().begin(), a.guards().end());
    return own;
}

// An action on the owner `depth` parents up (0: the clip itself), when it is
// of class Owner.
template <class Owner, class Fn>
ScriptAction onOwner(int depth, Fn fn, std::vector<OwnerGuard> nested = {}) {
    nested.insert(nested.begin(), ownerGuard<Owner>(depth));
    return ScriptAction(
        [depth, fn = std::move(fn)](Clip& c) {
            auto* o = depth == 0 ? dynamic_cast<Owner*>(&c) : c.ancestorAs<Owner>(depth);
            if (o) fn(*o, c);
        },
        std::move(nested));
}

struct FrameScript {
    std::variant<int, std::string> at;  // frame number or frame label
    std::vector<ScriptAction> actions;

    FrameScript(int frame, std::vector<ScriptAction> a) : at(frame), actions(std::move(a)) {}
    FrameScript(const char* label, std::vector<ScriptAction> a) : at(std::string(label)), actions(std::move(a)) {}
    FrameScript(std::string label, std::vector<ScriptAction> a) : at(std::move(label)), actions(std::move(a)) {}
};

using FrameScripts = std::vector<FrameScript>;

// --- the action vocabulary ---------------------------------------------------

inline ScriptAction stop() {
    return [](Clip& c) { c.stop(); };
}
inline ScriptAction play() {
    return [](Clip& c) { c.play(); };
}
inline ScriptAction gotoAndPlay(int frame) {
    return [frame](Clip& c) { c.gotoAndPlay(frame); };
}
inline ScriptAction gotoAndStop(std::string label) {
    return [label = std::move(label)](Clip& c) { c.gotoAndStop(label); };
}

// Sends the clip's holder (its parent clip) to a label and stops it there.
inline ScriptAction holderTo(std::string label) {
    return [label = std::move(label)](Clip& c) {
        if (auto* holder = c.ancestorAs<Clip>(1)) holder->gotoAndStop(label);
    };
}

// Sends a named child of this clip to a label.
inline ScriptAction childTo(std::string child, std::string label, bool andPlay = false) {
    return [child = std::move(child), label = std::move(label), andPlay](Clip& c) {
        if (auto* k = c.childAs<Clip>(child)) andPlay ? k->gotoAndPlay(label) : k->gotoAndStop(label);
    };
}

// Calls a member of the owner `depth` parents up, when it is of class Owner.
template <class Owner>
ScriptAction callOwner(int depth, void (Owner::*fn)()) {
    return onOwner<Owner>(depth, [fn](Owner& o, Clip&) { (o.*fn)(); });
}

template <class Owner, class Arg>
ScriptAction callOwnerWith(int depth, void (Owner::*fn)(Arg), std::decay_t<Arg> arg) {
    return onOwner<Owner>(depth, [fn, arg](Owner& o, Clip&) { (o.*fn)(arg); });
}

// Any typed callback of the clip itself (for clip classes with C++ behaviour).
template <class Self>
ScriptAction callSelf(void (Self::*fn)()) {
    return onOwner<Self>(0, [fn](Self& s, Clip&) { (s.*fn)(); });
}

// A counted loop: at this frame the owner's counter goes up by one; when it
// reaches `count` it is reset to 0 and `onDone` runs, otherwise the clip
// plays again from `fromFrame` (0: plays on).
template <class Owner>
ScriptAction countedLoop(int depth, int Owner::*counter, int count, int fromFrame,
                         std::vector<ScriptAction> onDone) {
    auto nested = withNested({}, {&onDone});
    return onOwner<Owner>(
        depth,
        [counter, count, fromFrame, onDone = std::move(onDone)](Owner& o, Clip& c) {
            o.*counter += 1;
            if (o.*counter >= count) {
                o.*counter = 0;
                for (auto& a : onDone) a(c);
            } else if (fromFrame > 0) {
                c.gotoAndPlay(fromFrame);
            }
        },
        std::move(nested));
}

// One pass more on the owner's counter; when it equals `count` exactly it
// goes back to 0 and `onDone` runs, otherwise `otherwise` runs. For counters
// that several clips share: one already past the count never matches again.
template <class Owner>
ScriptAction countTo(int depth, int Owner::*counter, int count, std::vector<ScriptAction> onDone,
                     std::vector<ScriptAction> otherwise = {}) {
    auto nested = withNested({}, {&onDone, &otherwise});
    return onOwner<Owner>(
        depth,
        [counter, count, onDone = std::move(onDone), otherwise = std::move(otherwise)](Owner& o, Clip& c) {
            o.*counter += 1;
            const bool done = o.*counter == count;
            if (done) o.*counter = 0;
            for (auto& a : done ? onDone : otherwise) a(c);
        },
        std::move(nested));
}

// The actions run only where the clip finds its owner of class Owner
// `depth` parents up (a pose shown outside its figure does nothing there).
template <class Owner>
ScriptAction inOwner(int depth, std::vector<ScriptAction> actions) {
    auto nested = withNested({}, {&actions});
    return onOwner<Owner>(
        depth,
        [actions = std::move(actions)](Owner&, Clip& c) {
            for (auto& a : actions) a(c);
        },
        std::move(nested));
}

// An action whose own code looks for its owner of class Owner `depth`
// parents up (a member of a clip class, or a listener it leaves behind to
// look when it fires): the guard is named here so that the art check sees it.
template <class Owner>
ScriptAction looksFor(int depth, ScriptAction action) {
    std::vector<OwnerGuard> guards = action.guards();
    guards.push_back(ownerGuard<Owner>(depth));
    return ScriptAction([action = std::move(action)](Clip& c) { action(c); }, std::move(guards));
}

// Runs `then` while the holder shows `label`, else `otherwise`.
inline ScriptAction ifHolderLabel(std::string label, std::vector<ScriptAction> then,
                                  std::vector<ScriptAction> otherwise = {}) {
    auto nested = withNested({}, {&then, &otherwise});
    return ScriptAction(
        [label = std::move(label), then = std::move(then), otherwise = std::move(otherwise)](Clip& c) {
            auto* holder = c.ancestorAs<Clip>(1);
            const auto& branch = (holder && holder->currentLabel() == label) ? then : otherwise;
            for (auto& a : branch) a(c);
        },
        std::move(nested));
}

// Escape hatch for a step that the vocabulary does not cover (the art check
// cannot see which owner it looks for).
inline ScriptAction run(std::function<void(Clip&)> fn) { return fn; }

}  // namespace platform
