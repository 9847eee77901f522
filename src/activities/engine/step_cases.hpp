#pragma once
// An activity's input as data: the tap cases (taps that act at once, and
// picks, which start carrying a proxy) and the drop cases (where a carried
// proxy may be put down). Each case names what the press must hit, which
// channel's demand it belongs to and whether the demand must be live (its
// bubble at "canAct"); the first case that matches wins, and a press that no
// case takes changes nothing.

#include <functional>
#include <string>
#include <vector>

#include "platform/geometry.hpp"

namespace platform {
class Clip;
}

namespace activities {

struct DemandChannel;

// A channel's demand as a case tests it.
struct DemandTest {
    DemandChannel* channel = nullptr;     // null: no demand test
    std::vector<std::string> demands{};   // the demand must be one of these
    bool live = false;                    // and its bubble must show "canAct"
};

// Where a picked proxy goes when a press while it is carried meets no drop
// case. It flies only when it has somewhere it was taken from.
enum class FlyBack {
    AsProxy,  // a prop flies home, a character (StepParams::characterProxies) stays
    Home,     // back to where it was taken, character or not
    ToPoint,  // to the case's flyBackTo, and then home as after any fly-back
    Stays,    // it stays on the finger until a drop case takes it
};

struct TapCase {
    std::string on{};                 // instance name of the press target
    DemandTest demand{};
    std::function<bool()> when{};     // any further test of the story
    // Non-empty: a pick of this proxy, and `then` holds the pick's side
    // effects; empty: a tap, and `then` is what it does.
    std::string proxy{};
    // A pick the story makes rather than the child's grab of a prop: no
    // pick key, whatever the proxy.
    bool silent = false;
    FlyBack flyBack = FlyBack::AsProxy;
    platform::Point flyBackTo{};      // the step's coordinates, for FlyBack::ToPoint
    std::function<void()> then{};
};

struct DropCase {
    std::vector<std::string> proxies;  // the carried proxy is one of these
    DemandTest demand{};
    std::function<bool()> when{};
    std::string pressedOn{};           // "": any press target
    // Path below the activity of the clip whose stage box must hold the
    // pointer (a hit area, or the figure itself).
    std::string area{};
    // The carried proxy's box overlapping the area's box is enough, wherever
    // the pointer lies (a big armful dropped at its edge).
    bool overlap = false;
    // Places tried in this order where `area` is empty (shelf slots): the
    // first that the test above finds and that `fits` accepts takes the
    // drop, and droppedOn() names it.
    std::vector<std::string> slots{};
    std::function<bool(platform::Clip& place)> fits{};
    // The places tried, in order: the area, else the slots.
    std::vector<std::string> places() const { return area.empty() ? slots : std::vector<std::string>{area}; }
    // The drop does not end the carry: the proxy stays on the finger (a
    // dropper filled at the bottle goes on to the leg).
    bool keepsCarrying = false;
    std::function<void()> then{};      // the reaction, after the carry has ended
};

// How a happy pause may end: at the pause's last frame the first ending
// whose figure shows its label acts (the last laugh's ending finishes the
// level).
struct HappyEnding {
    std::vector<std::string> figures;  // instance names; any of them may show the label
    std::string label{};
    std::function<void()> then{};
};

}  // namespace activities
