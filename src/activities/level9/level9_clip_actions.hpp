#pragma once
// Frame-script actions that the clips of level 9's scenes share.

#include "platform/frame_script.hpp"

namespace activities::level9 {

// Pomsy's look for the level: her dress and legs at their frame 2, only
// where the clip finds its scene `depth` parents up.
template <class Scene>
platform::ScriptAction dressFor(int depth) {
    return platform::onOwner<Scene>(depth, [](Scene&, platform::Clip& c) {
        for (const char* part : {"dress", "leg", "legs"})
            if (auto* k = c.childAs<platform::Clip>(part)) k->gotoAndStop(2);
    });
}

// A stop that only holds where the clip finds its scene.
template <class Scene>
platform::ScriptAction stopInScene(int depth) {
    return platform::inOwner<Scene>(depth, {platform::stop()});
}

}  // namespace activities::level9
