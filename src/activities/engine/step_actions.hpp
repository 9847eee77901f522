#pragma once
// Frame-script actions for the clips of an activity, beside the platform's
// own (stop, holderTo, callOwner, countedLoop, ifHolderLabel ...). A clip
// finds its activity a fixed number of parents up (`depth`, one of the names
// in owner_depth.hpp) and tests its class; when the activity is not where the
// clip expects it the action does nothing, as the clips of the game expect,
// and the art check proves that the art can put it there. Sounds a clip plays by id go to
// the level's class-wide catalogue, so they work wherever the clip stands.

#include <string>
#include <utility>
#include <vector>

#include "activities/engine/activity_step.hpp"
#include "activities/engine/owner_depth.hpp"
#include "audio/sound_catalogue.hpp"
#include "level/level_board.hpp"
#include "platform/frame_script.hpp"

namespace activities::actions {

using platform::Clip;
using platform::ScriptAction;

// Sound key on the activity (its playEffects). An activity with its own
// table has the key checked as the clip is bound: a key without a row fails
// the module's load, naming the activity and the key.
template <class Step>
ScriptAction cue(int depth, std::string key) {
    if constexpr (requires { Step::soundCueTable(); }) {
        static const SoundCueTable table = Step::soundCueTable();
        requireCueRow(table, key);
    }
    return platform::onOwner<Step>(depth, [key = std::move(key)](Step& s, Clip&) { s.playEffects(key); });
}

// The activity's own child to a label.
template <class Step>
ScriptAction stepChildTo(int depth, std::string child, std::string label) {
    return platform::onOwner<Step>(depth, [child = std::move(child), label = std::move(label)](Step& s, Clip&) {
        if (auto* k = s.template childAs<Clip>(child)) k->gotoAndStop(label);
    });
}

// The activity's own child shown.
template <class Step>
ScriptAction stepChildShown(int depth, std::string child) {
    return platform::onOwner<Step>(depth, [child = std::move(child)](Step& s, Clip&) {
        if (auto* k = s.childByName(child)) k->visible = true;
    });
}

// A field of the activity set to a value (a flag of the story ...).
template <class Step, class T>
ScriptAction setStepField(int depth, T Step::*field, T value) {
    return platform::onOwner<Step>(depth, [field, value](Step& s, Clip&) { s.*field = value; });
}

// A counted loop that plays again from a label of the clip's own.
template <class Owner>
ScriptAction countedLoopFrom(int depth, int Owner::*counter, int count, std::string fromLabel,
                             std::vector<ScriptAction> onDone) {
    auto nested = platform::withNested({}, {&onDone});
    return platform::onOwner<Owner>(
        depth,
        [counter, count, fromLabel = std::move(fromLabel), onDone = std::move(onDone)](Owner& o, Clip& c) {
            o.*counter += 1;
            if (o.*counter >= count) {
                o.*counter = 0;
                for (auto& a : onDone) a(c);
            } else {
                c.gotoAndPlay(fromLabel);
            }
        },
        std::move(nested));
}

// --- sounds by id, through the level's catalogue ----------------------------------

inline ScriptAction playSoundId(level::LevelBoard& board, int id) {
    return [&board, id](Clip&) {
        if (board.soundController) board.soundController->playSound(id);
    };
}
inline ScriptAction stopSoundId(level::LevelBoard& board, int id) {
    return [&board, id](Clip&) {
        if (board.soundController) board.soundController->stopSound(id);
    };
}
inline ScriptAction playMusicId(level::LevelBoard& board, int id) {
    return [&board, id](Clip&) {
        if (board.soundController) board.soundController->playMusic(id);
    };
}
// Stops the current track, whichever it is.
inline ScriptAction stopMusicNow(level::LevelBoard& board) {
    return [&board](Clip&) {
        if (board.soundController) board.soundController->stopMusic();
    };
}
inline ScriptAction setGameState(level::LevelBoard& board, std::string state) {
    return [&board, state = std::move(state)](Clip&) { board.GameState = state; };
}

// --- how a clip takes presses ----------------------------------------------------

// A press anywhere on the clip reports the clip itself.
inline ScriptAction childrenTakeNoPresses() {
    return [](Clip& c) { c.mouseChildren = false; };
}
inline ScriptAction childrenTakePresses() {
    return [](Clip& c) { c.mouseChildren = true; };
}
// Neither the clip nor its children can be a press target.
inline ScriptAction takesNoPresses() {
    return [](Clip& c) {
        c.mouseEnabled = false;
        c.mouseChildren = false;
    };
}
inline ScriptAction showsAsButton() {
    return [](Clip& c) { c.buttonMode = true; };
}
inline ScriptAction childShown(std::string child, bool shown) {
    return [child = std::move(child), shown](Clip& c) {
        if (auto* k = c.childByName(child)) k->visible = shown;
    };
}

}  // namespace activities::actions
