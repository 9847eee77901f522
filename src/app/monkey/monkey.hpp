#pragma once
// The monkey: a seeded run of random input through every screen the game
// reaches, from a fresh install, checking after every event that nothing a
// child can do crashes the game, stalls it for good or damages the saved
// progress.
//
// After every event:
//   - the host state is one of its words ("menu", "loading", "play", "menu1");
//   - at most one screen module is on the stage;
//   - the coin total never decreases (across a restart: never below what
//     the record held when the game ended);
//   - the record file on disk parses, holds all nineteen keys of their kinds,
//     and its coins and completed levels never go back;
//   - no frame script ran on a removed clip (Runtime::scriptsOnRemovedClips);
//   - the game reported no error (art and code that disagree, an exception
//     escaping a handler), except that an activity class of a level still
//     being written is noted in the report instead;
//   - the game is not stuck: with the back key in the mix, the same state for
//     a long run of events while taps land is a failure;
//   - each level-complete screen pays its landing once, every coin counter
//     on show shows the total, and no sound looping until stopped outlives
//     the screen it started on (level_watch.hpp).
//
// A share of the events plays for real (play_move.hpp): the monkey does what
// the live bubble asks for, so long runs finish levels and reach their
// level-complete screens and payouts.
// Crashes and sanitizer reports end the process by themselves.
//
// When the game exits (the exit dialog's "YES!", the exit screen's Yes), a
// fresh game starts in the same data folder and the run goes on. The same
// seed and number of events give the same run, so a failure is replayed by
// running up to its event number.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/driver/headless_run.hpp"
#include "app/monkey/monkey_mix.hpp"
#include "app/monkey/progress_watch.hpp"

namespace app::monkey {

struct MonkeyOptions {
    long events = 1000;
    std::uint64_t seed = 1;
    std::filesystem::path dataDir;  // must exist; records live (and stay) there
    std::string platform = FEATHERLY_DEFAULT_PLATFORM;
    long stuckWindow = 4000;        // events without progress while taps land
    // Percent of the events, while an activity runs and a child could act,
    // that play for real (play_move.hpp) instead of a random event: the tap
    // that the live bubble asks for, or waiting for it. High enough that a
    // level is mostly played to its end before a random tap leaves it.
    // 0: random events only.
    int playShare = 95;
    std::size_t historyLength = 30;  // events kept for the failure report
    bool diskFlushes = true;         // false: saves skip the disk flushes (--no-flush)
};

struct MonkeyFailure {
    long event = 0;      // 1 for the first event; 0: the game's start
    std::string check;   // which rule broke
    std::string detail;  // what was seen
    std::vector<std::string> lastEvents;  // "#<n> <event>", oldest first
};

struct MonkeyReport {
    std::uint64_t seed = 0;
    long eventsRun = 0;
    long restarts = 0;
    long ticks = 0;
    long tapsLanded = 0;
    long playMoves = 0;
    std::array<long, kEventKinds> byKind{};
    std::map<int, long> levelsFinished;  // level number -> level-complete screens seen
    std::vector<ModuleVisit> modules;
    std::vector<std::string> hostStates;  // host states seen, in order of first sight
    long longestStill = 0;
    std::optional<MonkeyFailure> failure;
    bool ok() const { return !failure; }
};

MonkeyReport runMonkey(const MonkeyOptions& options, const GameStarter& startGame);

// The report as lines for people: the run's size, the modules entered, and
// on failure the seed, the event, the rule and the last events.
std::string describeReport(const MonkeyReport& report);

}  // namespace app::monkey
