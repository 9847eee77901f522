#pragma once
// Why a level's activity starts: what a start resets depends on it (an
// activity's row lists its resets by reason, activity_row.hpp).

#include <initializer_list>

namespace level {

enum class StartReason {
    FirstStart,   // the intro's Start, on the level's first visit in the run
    SecondVisit,  // the intro's Start, on a later visit
    Replay,       // Replay on the level-complete screen
    HandOver,     // the activity before handed the level on to this one
};

// A set of reasons.
class StartReasons {
public:
    constexpr StartReasons(std::initializer_list<StartReason> reasons) {
        for (StartReason r : reasons) bits_ |= bit(r);
    }
    constexpr bool has(StartReason r) const { return (bits_ & bit(r)) != 0; }

private:
    static constexpr unsigned bit(StartReason r) { return 1u << static_cast<unsigned>(r); }
    unsigned bits_ = 0;
};

inline constexpr StartReasons kEveryStart{StartReason::FirstStart, StartReason::SecondVisit, StartReason::Replay,
                                          StartReason::HandOver};

}  // namespace level
