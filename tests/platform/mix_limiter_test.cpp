// The window's mix, summed with headroom, comes back at the game's level and
// never past the ceiling, however many loud channels meet.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/sdl/mix_limiter.hpp"

namespace {

using platform::MixLimiter;

constexpr int kRate = 44100;

// A stereo tone as the mixer sums it: `level` of full scale (before the
// headroom), for `seconds`.
std::vector<std::int16_t> mixed(double level, double seconds) {
    std::vector<std::int16_t> out;
    for (int f = 0; f < static_cast<int>(seconds * kRate); ++f) {
        double v = level * MixLimiter::kHeadroom * 32767 * std::sin(f * 2 * M_PI * 440 / kRate);
        auto s = static_cast<std::int16_t>(std::lround(std::clamp(v, -32768.0, 32767.0)));
        out.push_back(s);
        out.push_back(s);
    }
    return out;
}

int loudest(const std::vector<std::int16_t>& s, std::size_t from = 0) {
    int most = 0;
    for (std::size_t i = from; i < s.size(); ++i) most = std::max(most, std::abs(int(s[i])));
    return most;
}

TEST(MixLimiter, AQuietMixComesBackAtItsOwnLevelUntouched) {
    MixLimiter limiter(kRate, 2);
    auto block = mixed(0.5, 0.1);
    auto before = block;
    limiter.run(block.data(), block.size());
    for (std::size_t i = 0; i < block.size(); i += 97) EXPECT_EQ(block[i], before[i] * 4) << i;
    EXPECT_DOUBLE_EQ(limiter.gain(), 1);
}

TEST(MixLimiter, LoudSumsStayUnderTheCeilingAndTheGainComesBackAfterThem) {
    const int ceiling = static_cast<int>(MixLimiter::kCeiling * 32767) + 1;
    for (double level : {1.2, 2.0, 4.0}) {
        SCOPED_TRACE(level);
        MixLimiter limiter(kRate, 2);
        auto loud = mixed(level, 0.3);
        limiter.run(loud.data(), loud.size());
        EXPECT_LE(loudest(loud), ceiling);
        EXPECT_GT(loudest(loud, loud.size() / 2), ceiling * 0.95) << "held at the ceiling, not far under it";
        // In blocks, as the audio thread hands them over.
        auto after = mixed(0.5, 0.5);
        for (std::size_t at = 0; at < after.size(); at += 2048)
            limiter.run(after.data() + at, std::min<std::size_t>(2048, after.size() - at));
        EXPECT_GT(limiter.gain(), 0.99) << "a fifth of a second later the mix is back at its level";
    }
}

}  // namespace
