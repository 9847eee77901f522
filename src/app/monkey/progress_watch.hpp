#pragma once
// How far the monkey got and whether it is stuck. Progress is any change of
// the host's state, the attached module or the module's own state word; a
// screen that shows the same state for a long run of events while taps land
// on it is stuck. A child can always leave a screen by the back key, so with
// the back key in the mix being stuck is a failure.

#include <string>
#include <vector>

namespace app::monkey {

struct ModuleVisit {
    std::string module;
    long firstEvent = 0;  // the event after which it was first seen attached
    long visits = 0;      // how often it was attached afresh
};

class ProgressWatch {
public:
    // `window`: events without progress, with taps landing, that count as stuck.
    explicit ProgressWatch(long window) : window_(window) {}

    // After each event: where the game stands (host, module, state word)
    // and whether the event put a finger on the game.
    void observe(long event, const std::string& hostState, const std::string& module, const std::string& gameWord,
                 bool tapLanded);
    // A new game run: the old screen is gone, whatever comes next is progress.
    void restarted();

    bool stuck() const { return stuckSince_ >= 0; }
    // The event from which nothing changed, once stuck.
    long stuckSince() const { return stuckSince_; }
    const std::string& stuckOn() const { return stuckOn_; }
    // Modules in the order they were first entered.
    const std::vector<ModuleVisit>& modules() const { return modules_; }
    // The longest run of events without progress seen so far.
    long longestStill() const { return longest_; }

private:
    long window_;
    std::string last_;
    std::string lastModule_ = "none";
    long since_ = 0;
    long tapsSince_ = 0;
    long longest_ = 0;
    long stuckSince_ = -1;
    std::string stuckOn_;
    std::vector<ModuleVisit> modules_;
};

}  // namespace app::monkey
