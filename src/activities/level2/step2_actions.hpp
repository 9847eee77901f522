#pragma once
// Frame-script actions the duck bath's clips need beside the engine's and
// the platform's: the mud skins' choice of look.

#include <string>
#include <utility>
#include <vector>

#include "activities/level2/level2_controller.hpp"
#include "platform/frame_script.hpp"

namespace activities::level2::actions {

using platform::Clip;
using platform::ScriptAction;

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
