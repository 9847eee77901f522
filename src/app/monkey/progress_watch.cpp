/*
 * Compares each event's state text with the previous one: a change starts a new run, a repeat
 * lengthens it, and landed taps count only during repeats.
 */
#include "app/monkey/progress_watch.hpp"

#include <algorithm>

namespace app::monkey {

void ProgressWatch::observe(long event, const std::string& hostState, const std::string& module,
                            const std::string& gameWord, bool tapLanded) {
    if (module != lastModule_) {
        lastModule_ = module;
        if (module != "none") {
            auto it = std::find_if(modules_.begin(), modules_.end(),
                                   [&](const ModuleVisit& v) { return v.module == module; });
            if (it == modules_.end()) it = modules_.insert(modules_.end(), ModuleVisit{module, event, 0});
            ++it->visits;
        }
    }
    std::string now = "host=" + hostState + " module=" + module + " game=" + gameWord;
    if (now != last_) {
        last_ = std::move(now);
        since_ = event;
        tapsSince_ = 0;
        return;
    }
    if (tapLanded) ++tapsSince_;
    longest_ = std::max(longest_, event - since_);
    // Latches only the first stall: with a window of 100 and the last change at event 40, event
    // 140 trips it if a tap landed on a later event than 40.
    if (stuckSince_ < 0 && event - since_ >= window_ && tapsSince_ > 0) {
        stuckSince_ = since_;
        stuckOn_ = last_;
    }
}

void ProgressWatch::restarted() {
    // The built text is never empty, so the next observe starts a new run.
    last_.clear();
    lastModule_ = "none";
    tapsSince_ = 0;
}

}  // namespace app::monkey
