#pragma once
// Real play mixed into the monkey's random events. The activity on the stage
// says, through its demand channels and its tap and drop cases, what its live
// bubble asks for; the monkey finds the instance that answers it and taps
// there, as a child who understood the bubble would. It reads only what the
// shared activity engine keeps, so every level built on the engine is played
// alike, and long runs reach the level-complete screens; there the child
// takes Next, so that long runs mark every level played.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/monkey/monkey_mix.hpp"
#include "platform/geometry.hpp"

namespace platform {
class Runtime;
}

namespace app::monkey {

struct PlayMove {
    platform::Point at;  // where the tap goes, on the stage
    std::string what;    // for the event list: "play: pick sponge for H=sponge"
    // Non-empty: not a tap but a stroke, the finger down at `at`, moved
    // through these points and lifted at the last.
    std::vector<platform::Point> stroke{};
    // With a stroke: the finger stays up and the pointer only passes through
    // the points (a carried thing rubbed over the scene follows it so).
    bool hover = false;
    // Frames the finger then keeps still, at the least: a story that waits
    // for the carried thing to rest over a figure counts them.
    int hold = 0;
};

struct PlayAdvice {
    bool activityRunning = false;
    // A level's complete screen shows: the move, if any, is its Next.
    bool levelComplete = false;
    // The tap that answers a live demand of the topmost running activity:
    // the drop that the carried proxy is asked for, else a pick or tap that a
    // demand waits for, else (no demand waiting) one of the story's other
    // taps. None when its gate is closed or nothing on the stage answers
    // (the bubble has not come yet, the story is playing a scene).
    std::optional<PlayMove> move;
};
// What the child keeps in mind from one move to the next.
struct PlayMemory {
    // A play tap made long enough ago that the game should have answered
    // it: if the demand still waits for the same tap, something else first.
    std::string unanswered;
    // Where the figures of the activity stood at the last look, and the
    // last of them seen to move (a product sliding in): the eye follows it.
    const void* lookedAt = nullptr;
    std::map<std::string, platform::Point> stood;
    std::string lastMoved;
};
PlayAdvice findPlayMove(platform::Runtime& rt, Dice& dice, PlayMemory& memory);

}  // namespace app::monkey
