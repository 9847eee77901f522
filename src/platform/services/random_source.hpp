#pragma once
// Random numbers for the game's chance choices.

#include <cstdint>
#include <random>

namespace platform {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform in [0, 1): never 1, so `floor(uniform() * n)` is always < n.
    virtual double uniform() = 0;
};

// 64 random bits to [0, 1), using the top 53 bits (a double's precision):
// 0 maps to 0 and all ones to the largest double below 1.
double unitFromBits(std::uint64_t bits);

// Deterministic for a given seed: the headless driver's --seed replays a run.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    double uniform() override { return unitFromBits(engine_()); }

private:
    std::mt19937_64 engine_;
};

}  // namespace platform
