#pragma once
// Calendar time, in seconds since 1970-01-01 UTC.

namespace platform {

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual double nowSeconds() const = 0;
};

// The machine's clock.
class SystemClock final : public WallClock {
public:
    double nowSeconds() const override;
};

}  // namespace platform
