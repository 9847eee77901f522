#pragma once
// What the monkey checks of finished levels and of what outlives a screen:
//   - each level-complete screen pays its landing's coins once: while one
//     screen stays up, the total rises by the payout when the landing is
//     paid (less at the largest total there is) and by nothing else;
//   - every coin counter on show, once frames have passed, shows the
//     record's total (the starter-bonus panel's from its second frame);
//   - a sound looping until stopped does not play on once the screen module
//     that was attached when it started has gone.
// It also counts the level-complete screens of each level.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "app/driver/session.hpp"
#include "platform/node_ref.hpp"
#include "platform/sound/sound_mixer.hpp"

namespace app::monkey {

class LevelWatch {
public:
    // Frames a screen's looping sounds have to stop once it has gone.
    static constexpr long kLoopGraceTicks = 30;

    // After each event: the attached module, the total in memory, whether
    // frames passed and how many have passed in the run. Returns the rule
    // broken and what was seen, if any.
    struct Broken {
        std::string check;
        std::string detail;
    };
    std::optional<Broken> afterEvent(Session& s, const std::string& module, std::int32_t coins, bool ticked,
                                     long ticks);
    // A fresh game: nothing of the old one is watched.
    void restarted();

    // Level number -> level-complete screens seen.
    const std::map<int, long>& finished() const { return finished_; }

private:
    std::optional<Broken> watchLevelUp(platform::Node* screen, int level, bool paid, std::int32_t coins);
    std::optional<Broken> watchLoops(Session& s, const std::string& module, long ticks);

    struct Shown {
        platform::NodeRef screen;
        int level = 0;
        bool paid = false;
        std::int32_t coins = 0;
    };
    std::optional<Shown> levelUp_;
    std::map<int, long> finished_;

    struct Loop {
        std::string module;       // attached when it was first seen playing
        long mustStopBy = -1;     // ticks; -1 while its module is attached
    };
    std::map<platform::ChannelId, Loop> loops_;
    std::string module_ = "none";
};

}  // namespace app::monkey
