#pragma once
// Frame-script actions the duck bath's clips need beside the engine's and
// the platform's: counts that move on at one exact number, scripts that act
// only where the activity is at their depth (the mirror's reflection shows
// the same poses as the mother and must not move the story), and the mud
// skins' choice of look.

#include <string>
#include <utility>
#include <vector>

#include "level/levels/level2.hpp"
#include "platform/frame_script.hpp"

namespace activities::level2::actions {

using platform::Clip;
using platform::ScriptAction;

inline void runAll(const std::vector<ScriptAction>& actions, Clip& c) {
    for (const auto& a : actions) a(c);
}

// The whole script, only when the activity is `depth` parents up.
template <class Step>
ScriptAction inStep(int depth, std::vector<ScriptAction> actions) {
    return [depth, actions = std::move(actions)](Clip& c) {
        if (c.ancestorAs<Step>(depth)) runAll(actions, c);
    };
}

// The activity's counter goes up by one; when it equals `count` it is reset
// to 0 and `onDone` runs, otherwise `otherwise` runs. The story's counters
// are shared between clips, so the test is for that one number only.
template <class Step>
ScriptAction countTo(int depth, int Step::*counter, int count, std::vector<ScriptAction> onDone,
                     std::vector<ScriptAction> otherwise = {}) {
    return [depth, counter, count, onDone = std::move(onDone), otherwise = std::move(otherwise)](Clip& c) {
        auto* s = c.ancestorAs<Step>(depth);
        if (!s) return;
        s->*counter += 1;
        if (s->*counter == count) {
            s->*counter = 0;
            runAll(onDone, c);
        } else {
            runAll(otherwise, c);
        }
    };
}

inline ScriptAction playFromLabel(std::string label) {
    return [label = std::move(label)](Clip& c) { c.gotoAndPlay(label); };
}
inline ScriptAction stopAtFrame(int frame) {
    return [frame](Clip& c) { c.gotoAndStop(frame); };
}
// A named child of this clip plays on from one of its frames.
inline ScriptAction childPlaysFrom(std::string child, int frame) {
    return [child = std::move(child), frame](Clip& c) {
        if (auto* k = c.childAs<Clip>(child)) k->gotoAndPlay(frame);
    };
}

inline ScriptAction setShowMud(level::Level2Board& board, bool on) {
    return [&board, on](Clip&) { board.showMud = on; };
}

// A mud skin picks its look once, when its pose is shown: under a figure
// whose instance name holds one of `threeUp` three parents up, or "MDuck"
// two parents up, it shows mud (frame 1) while the level's flag is set and
// clean (frame 2) otherwise; anywhere else (the ducklings) it stays muddy.
inline ScriptAction mudRule(level::Level2Board& board, std::vector<std::string> threeUp) {
    return [&board, threeUp = std::move(threeUp)](Clip& c) {
        auto named = [](const platform::Node* n, const std::string& part) {
            return n && n->name.find(part) != std::string::npos;
        };
        bool follows = false;
        if (const auto* far = c.ancestorAs<Clip>(3))
            for (const auto& part : threeUp) follows = follows || named(far, part);
        if (!follows) follows = named(c.ancestor(2), "MDuck");
        if (follows) c.gotoAndStop(board.showMud ? 1 : 2);
    };
}

}  // namespace activities::level2::actions
