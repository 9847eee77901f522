/*
 * Checks a running game after each event against three rules: a level's payout lands once, the
 * coin counters match the total, and a looping sound stops soon after its screen has gone.
 * afterEvent walks the stage once to gather what the first two checks need, then runs the checks
 * in turn and returns the first break. The payout and loop checks compare with what the previous
 * event left in levelUp_, loops_ and module_, so restarted must clear these when a new game
 * begins.
 */
#include "app/monkey/level_watch.hpp"

#include <algorithm>
#include <limits>
#include <vector>

#include "level/level_controller.hpp"
#include "level/level_up_screen.hpp"
#include "menus/map/map_clips.hpp"
#include "platform/runtime.hpp"

namespace app::monkey {

namespace {

// One hidden or fully transparent ancestor is enough to hide the node, so the whole parent chain
// is tested before asking whether it is on the stage.
bool shownOnStage(const platform::Node& n) {
    for (const platform::Node* a = &n; a; a = a->parent())
        if (!a->visible || a->alpha <= 0) return false;
    return n.onStage();
}

// The starter-bonus panel opens with the art's own number in its counter;
// the game writes the total there on the next frame, as the panel stops to
// wait for the child.
bool inOpeningBonusPanel(const platform::Node& n) {
    for (const platform::Node* a = n.parent(); a; a = a->parent())
        if (auto* panel = dynamic_cast<const menus::StarterBonus*>(a)) return panel->currentFrame() == panel->frameOfLabel("opening");
    return false;
}

// What a payout adds to a total: no more than the largest total there is.
std::int32_t payoutOnto(std::int32_t total) {
    // The room left is worked out in 64 bits and caps the pay: a total 3 below the largest
    // std::int32_t can gain at most 3.
    return static_cast<std::int32_t>(std::min<std::int64_t>(
        level::kLevelUpPay, static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) - total));
}

}  // namespace

// The counts in finished_ are kept across restarts; only what belongs to the old game is dropped.
void LevelWatch::restarted() {
    levelUp_.reset();
    loops_.clear();
    module_ = "none";
}

// A break found early returns at once, so the later checks do not run and the loop records are not
// brought up to date for that event.
std::optional<LevelWatch::Broken> LevelWatch::afterEvent(Session& s, const std::string& module, std::int32_t coins,
                                                        bool ticked, long ticks) {
    // One walk of the stage: the level on it and the coin counters on show.
    level::LevelController* levelOn = nullptr;
    std::vector<const platform::TextField*> counters;
    std::vector<const platform::Node*> stack{&s.runtime().stage()};
    while (!stack.empty()) {
        const platform::Node* n = stack.back();
        stack.pop_back();
        if (!n->visible) continue;
        if (!levelOn)
            if (auto* l = dynamic_cast<const level::LevelController*>(n)) levelOn = const_cast<level::LevelController*>(l);
        if (n->kind() == platform::NodeKind::Text && n->name == "txtDiamonds")
            counters.push_back(static_cast<const platform::TextField*>(n));
        for (std::size_t i = 0; i < n->numChildren(); ++i) stack.push_back(n->childAt(i));
    }

    level::LevelUpScreen* screen = levelOn ? levelOn->levelUp() : nullptr;
    // A level may still hold a screen that is off the stage; it is treated as no screen, which
    // makes watchLevelUp forget the one it followed.
    if (screen && !screen->onStage()) screen = nullptr;
    if (auto b = watchLevelUp(screen, levelOn ? levelOn->profile().number : 0, screen && screen->isPointAdded, coins))
        return b;

    // Counters are compared only after a tick, since their text may lag behind a total that
    // changed between frames.
    if (ticked) {
        const std::string total = std::to_string(coins);
        for (const auto* t : counters) {
            // A counter with no number (the task-up popup's, under the hub's
            // own) shows no coins.
            if (t->text == total || t->text.empty() || !shownOnStage(*t) || inOpeningBonusPanel(*t)) continue;
            return Broken{"the record's coins equal the coins shown",
                          "the counter " + t->path() + " shows " + t->text + " while the total is " + total};
        }
    }
    return watchLoops(s, module, ticks);
}

std::optional<LevelWatch::Broken> LevelWatch::watchLevelUp(platform::Node* screen, int level, bool paid,
                                                          std::int32_t coins) {
    if (!screen) {
        levelUp_.reset();
        return std::nullopt;
    }
    // The first sight of a screen counts one finished level and only sets the baseline. A payout
    // already made by then is part of that baseline and is not expected again.
    if (!levelUp_ || !levelUp_->screen.refersTo(screen)) {
        ++finished_[level];
        levelUp_ = Shown{screen->ref(), level, paid, coins};
        return std::nullopt;
    }
    Shown& was = *levelUp_;
    const std::string which = "level " + std::to_string(level) + "'s level-complete screen";
    if (was.paid && !paid) return Broken{"each level's payout lands once per level-complete screen", which + " took its payout back"};
    // Only the step from unpaid to paid allows a change, and then by exactly the payout; on every
    // other event with the same screen the total must stand still, so a second payout shows up as
    // a difference.
    const std::int32_t expected = (paid && !was.paid) ? payoutOnto(was.coins) : 0;
    if (coins - was.coins != expected)
        return Broken{"each level's payout lands once per level-complete screen",
                      which + ": the total went from " + std::to_string(was.coins) + " to " + std::to_string(coins) +
                          (expected ? " as the payout landed" : " with no payout landing")};
    // The baseline moves on with each event that passes, so the next one is measured against this
    // total and not against the one at the screen's opening.
    was.paid = paid;
    was.coins = coins;
    return std::nullopt;
}

std::optional<LevelWatch::Broken> LevelWatch::watchLoops(Session& s, const std::string& module, long ticks) {
    const auto playing = s.mixer().endlessChannels();
    std::map<platform::ChannelId, Loop> still;
    // Rebuilding the map drops the loops that have stopped. A known channel keeps the module it
    // was first seen under; a new one is put down to the current module, with -1 for no deadline.
    for (auto id : playing) {
        auto it = loops_.find(id);
        still[id] = it != loops_.end() ? it->second : Loop{module, -1};
    }
    loops_ = std::move(still);
    if (module != module_) {
        // The screen that has gone: its loops have a moment to stop.
        for (auto& [id, loop] : loops_)
            if (loop.module == module_ && loop.mustStopBy < 0) loop.mustStopBy = ticks + kLoopGraceTicks;
        module_ = module;
    }
    for (const auto& [id, loop] : loops_) {
        // Loops first seen with no module attached are exempt, even after a deadline has been set
        // for them.
        if (loop.mustStopBy < 0 || ticks < loop.mustStopBy || loop.module == "none") continue;
        auto state = s.mixer().channel(id);
        // Adding the grace back counts from the moment the screen left: gone at tick 500, the
        // deadline is 500 + kLoopGraceTicks, and a report at that tick says kLoopGraceTicks
        // frames.
        return Broken{"no looping sound plays on after its screen has gone",
                      (state ? state->asset : std::string("a sound")) + ", started while " + loop.module +
                          " was attached, still plays " + std::to_string(ticks - loop.mustStopBy + kLoopGraceTicks) +
                          " frames after it left"};
    }
    return std::nullopt;
}

}  // namespace app::monkey
