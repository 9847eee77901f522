#pragma once
// What the monkey does: a fixed mix of input events, after the mobile
// platform's own UI exerciser (touches, motions, system keys, app switches,
// with the frames passing between them). Its touch events become taps on
// instances and on raw points; its motion events the parts of a drag (press,
// moves, release); its system keys the back key; its app switch the trip to
// the background and back. Trackball, navigation keys, pinch and keyboard
// flips have no counterpart on this game's device and are left out.

#include <array>
#include <cstdint>
#include <string_view>

namespace app::monkey {

enum class EventKind {
    TapInstance,  // press and release on a random visible instance a tap reaches
    TapPoint,     // press and release at a random stage point
    Press,        // the finger goes down (on an instance or a point) and stays
    Move,         // the finger moves to a random point (a drag while it is down)
    Release,      // the finger lifts at a random point or instance
    Back,         // the device's back key
    Background,   // the app is sent away (a finger that is down is lost)
    Foreground,   // the app comes back
    AnswerDialog, // the child presses yes or no on an open native dialog
    Ticks,        // frames pass
};

inline constexpr std::size_t kEventKinds = 10;

struct MixEntry {
    EventKind kind;
    std::string_view name;
    int weight;  // out of the table's total (100)
};

// The mix. A kind that cannot happen at the moment (a release with no finger
// down, a tap while the app is away) is drawn again, so the weights are the
// shares among the events that can happen.
inline constexpr std::array<MixEntry, kEventKinds> kMix{{
    {EventKind::TapInstance, "tap", 24},
    {EventKind::TapPoint, "tapat", 8},
    {EventKind::Press, "press", 6},
    {EventKind::Move, "move", 8},
    {EventKind::Release, "release", 6},
    {EventKind::Back, "back", 3},
    {EventKind::Background, "background", 2},
    {EventKind::Foreground, "foreground", 4},
    {EventKind::AnswerDialog, "answer", 4},
    {EventKind::Ticks, "tick", 35},
}};

constexpr int mixTotal() {
    int t = 0;
    for (const auto& e : kMix) t += e.weight;
    return t;
}
static_assert(mixTotal() == 100, "the mix is given in percent");

// How many frames one Ticks event lets pass: mostly a few, sometimes long
// enough for an animation to finish while nobody touches the screen.
struct TickSpan {
    int weight;
    int least;
    int most;
};
inline constexpr std::array<TickSpan, 3> kTickSpans{{
    {55, 1, 3},
    {35, 4, 20},
    {10, 21, 90},
}};

// The monkey's own dice: splitmix64, so a seed gives the same run on every
// compiler and library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // Uniform in [0, n); n > 0.
    std::uint64_t below(std::uint64_t n);
    // Uniform in [least, most].
    int between(int least, int most);
    bool coin() { return (next() >> 63) != 0; }

private:
    std::uint64_t state_;
};

// What can happen right now.
struct Situation {
    bool fingerDown = false;
    bool inBackground = false;
    bool dialogOpen = false;
};

bool canHappen(EventKind kind, const Situation& now);

// Draws a kind from the mix among those that can happen now.
EventKind drawKind(Dice& dice, const Situation& now);

// Frames for one Ticks event.
int drawTicks(Dice& dice);

}  // namespace app::monkey
