#pragma once
// One activity of a level, as its controller starts it: the id the level's
// code asks for it by, the class it is made of, and what its start does
// differently from the others (the start itself is
// LevelController::startActivity). A level's module lists its rows, the
// activity that Start and Replay open first.

#include <string>
#include <string_view>
#include <vector>

#include "level/start_reason.hpp"

namespace shell {
class SWCClass;
}

namespace level {

struct LevelBoard;

// When the start plays its track: when the profile's restart rule says so
// (the intro's music plays on through the first Start), or on every start.
enum class StartMusic { WhenRestartTaken, Always };

// How the start brings the volumes back after clearing took them to 0:
// raising each that the host allows and leaving the other where it is, or
// setting each to on or 0 by the host (which turns sounds already started).
enum class StartVolumes { RaiseAllowed, FollowHost };

// An activity's id: each level declares its ids once (levelN_names.hpp),
// and its rows and the code that asks for an activity name them there, so a
// misspelt id does not compile; no bare string passes for one.
class ActivityId {
public:
    explicit constexpr ActivityId(const char* text) : text_(text) {}
    std::string str() const { return text_; }
    // A board that keeps the id its next start builds keeps it as text.
    operator std::string() const { return text_; }  // NOLINT
    friend bool operator==(ActivityId a, std::string_view b) { return std::string_view(a.text_) == b; }
    friend bool operator==(ActivityId a, ActivityId b) { return std::string_view(a.text_) == b.text_; }

private:
    const char* text_;
};

// Where a reset runs in the start: once the old activity is cleared away and
// before the new one is made (what its clips read as they are made), or once
// it is made, right before it is attached (what it reads when first shown).
enum class ResetAt { BeforeMade, BeforeAttach };

// One reset of a start: the reasons it runs for, where, and what it does
// (host may be null).
struct StartReset {
    StartReasons on = kEveryStart;
    ResetAt at = ResetAt::BeforeMade;
    void (*run)(LevelBoard& board, shell::SWCClass* host) = nullptr;
};

struct ActivityRow {
    ActivityId id;          // kShopHub ("hub")
    std::string className;  // "Step5_Marshlet"
    int track = -1;         // the track the start plays; -1: the level music
    StartMusic music = StartMusic::WhenRestartTaken;
    StartVolumes volumes = StartVolumes::RaiseAllowed;
    // A background notice during the intro may have paused the level with no
    // pause screen to press Play on: the start clears Paused.
    bool clearsPaused = true;
    bool setsGameState = true;  // GameState becomes "game"
    // init runs after the volumes and the music instead of before them.
    bool initAfterMusic = false;
    // What the start resets, by reason, in this order at each place.
    std::vector<StartReset> resets = {};
};

using ActivityRows = std::vector<ActivityRow>;

}  // namespace level
