#pragma once
// The run helpers every test harness shares: finding an instance on the
// stage, a finger's tap on it, the device's keys and notices, waiting for a
// condition, reading the sound log. A harness differs from another only in
// the rules it passes: which of several instances of one name it takes, and
// what follows an input (the runtime's safe point, or the game's wait
// between two frames, which also lets an asked-for module file arrive).

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_services.hpp"
#include "platform/node.hpp"
#include "platform/runtime.hpp"

namespace testplay {

// Which instance of a name a harness means where several stand on the stage.
enum class Pick {
    Topmost,         // the topmost, shown or not
    TopmostVisible,  // the topmost that shows (it and every ancestor visible)
    // The topmost whose own flag is visible; the bottom one when none is
    // (a hidden copy is found only when it is the only one).
    TopmostOwnFlag,
};

// How a name is matched: the instance name, or the end of the path from the
// stage (names joined by '/').
enum class Match { Name, PathEnd };

inline bool showsOnStage(const platform::Node& n) {
    for (const platform::Node* p = &n; p; p = p->parent())
        if (!p->visible) return false;
    return true;
}

inline bool matches(const platform::Node& n, const std::string& name, Match match) {
    if (match == Match::Name) return n.name == name;
    std::string p = n.path();
    return p == name || (p.size() > name.size() && p.ends_with("/" + name));
}

// The instance of that name below `root` (the stage), by the harness's rule.
inline platform::Node* findOn(platform::Node& root, const std::string& name, Pick pick, Match match = Match::Name) {
    platform::Node* found = nullptr;
    std::vector<platform::Node*> stack{&root};
    while (!stack.empty()) {
        platform::Node* n = stack.back();
        stack.pop_back();
        if (matches(*n, name, match)) {
            switch (pick) {
                case Pick::Topmost: found = n; break;
                case Pick::TopmostVisible:
                    if (showsOnStage(*n)) found = n;
                    break;
                case Pick::TopmostOwnFlag:
                    if (!found || n->visible) found = n;
                    break;
            }
        }
        for (std::size_t i = n->numChildren(); i-- > 0;) stack.push_back(n->childAt(i));
    }
    return found;
}

// Where a finger reaches the node; with `mustHit`, only where the hit test
// there lands on it or inside it.
inline std::optional<platform::Point> fingerPoint(platform::Runtime& rt, const platform::Node& node,
                                                  bool mustHit = false) {
    auto at = rt.pointer().reachablePoint(node);
    if (at && mustHit && !node.contains(rt.pointer().hitTest(*at))) return std::nullopt;
    return at;
}

// The inputs of one run; `after` follows every input (a safe point, or the
// game's wait between frames).
struct Inputs {
    platform::Runtime& rt;
    std::function<void()> after;

    void tapAt(platform::Point p) const {
        rt.pointer().press(p.x, p.y);
        rt.pointer().release(p.x, p.y);
        after();
    }
    void pressAt(platform::Point p) const {
        rt.pointer().press(p.x, p.y);
        after();
    }
    void releaseAt(platform::Point p) const {
        rt.pointer().release(p.x, p.y);
        after();
    }
    void moveTo(platform::Point p) const {
        rt.pointer().move(p.x, p.y);
        after();
    }
    // A tap where a finger reaches the node; false when nothing does.
    bool tap(const platform::Node* node, bool mustHit = false) const {
        if (!node) return false;
        auto at = fingerPoint(rt, *node, mustHit);
        if (!at) return false;
        tapAt(*at);
        return true;
    }
    void notice(platform::HeadlessServices& hs, platform::LifecycleNotice n) const {
        hs.lifecycle.deliver(n);
        after();
    }
};

// Steps until the condition holds, at most `limit` steps; the steps taken, or -1.
template <class Step, class Cond>
int stepsUntil(int limit, Step step, Cond cond) {
    for (int i = 0; i <= limit; ++i) {
        if (cond()) return i;
        if (i < limit) step();
    }
    return -1;
}

inline bool has(const std::vector<std::string>& events, const std::string& e) {
    return std::find(events.begin(), events.end(), e) != events.end();
}
inline int count(const std::vector<std::string>& events, const std::string& e) {
    return static_cast<int>(std::count(events.begin(), events.end(), e));
}

}  // namespace testplay
