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
// climb or test skips that action silently, as the game's clips expect.

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/clip.hpp"

namespace platform {

using ScriptAction = std::function<void(Clip&)>;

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
    return [depth, fn](Clip& c) {
        if (auto* o = c.ancestorAs<Owner>(depth)) (o->*fn)();
    };
}

template <class Owner, class Arg>
ScriptAction callOwnerWith(int depth, void (Owner::*fn)(Arg), std::decay_t<Arg> arg) {
    return [depth, fn, arg](Clip& c) {
        if (auto* o = c.ancestorAs<Owner>(depth)) (o->*fn)(arg);
    };
}

// Any typed callback of the clip itself (for clip classes with C++ behaviour).
template <class Self>
ScriptAction callSelf(void (Self::*fn)()) {
    return [fn](Clip& c) {
        if (auto* s = dynamic_cast<Self*>(&c)) (s->*fn)();
    };
}

// A counted loop: at this frame the owner's counter goes up by one; when it
// reaches `count` it is reset to 0 and `onDone` runs, otherwise the clip
// plays again from `fromFrame` (0: plays on).
template <class Owner>
ScriptAction countedLoop(int depth, int Owner::*counter, int count, int fromFrame,
                         std::vector<ScriptAction> onDone) {
    return [depth, counter, count, fromFrame, onDone = std::move(onDone)](Clip& c) {
        auto* o = c.ancestorAs<Owner>(depth);
        if (!o) return;
        o->*counter += 1;
        if (o->*counter >= count) {
            o->*counter = 0;
            for (auto& a : onDone) a(c);
        } else if (fromFrame > 0) {
            c.gotoAndPlay(fromFrame);
        }
    };
}

// Runs `then` while the holder shows `label`, else `otherwise`.
inline ScriptAction ifHolderLabel(std::string label, std::vector<ScriptAction> then,
                                  std::vector<ScriptAction> otherwise = {}) {
    return [label = std::move(label), then = std::move(then), otherwise = std::move(otherwise)](Clip& c) {
        auto* holder = c.ancestorAs<Clip>(1);
        const auto& branch = (holder && holder->currentLabel() == label) ? then : otherwise;
        for (auto& a : branch) a(c);
    };
}

// Escape hatch for a step that the vocabulary does not cover.
inline ScriptAction run(std::function<void(Clip&)> fn) { return fn; }

}  // namespace platform
