#pragma once
// A wall clock that moves only when told, so runs repeat exactly.

#include "platform/services/wall_clock.hpp"

namespace platform {

class HeadlessClock final : public WallClock {
public:
    // 2024-01-01 00:00:00 UTC: a fixed, ordinary date.
    static constexpr double kDefaultStartSeconds = 1704067200;

    explicit HeadlessClock(double startSeconds = kDefaultStartSeconds) : now_(startSeconds) {}
    double nowSeconds() const override { return now_; }
    void set(double seconds) { now_ = seconds; }
    void advance(double seconds) { now_ += seconds; }

private:
    double now_;
};

}  // namespace platform
