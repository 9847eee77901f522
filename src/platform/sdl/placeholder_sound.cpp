/*
 * Makes a sound from nothing but an asset's name, in three steps: planPlaceholder() picks the
 * notes, renderPlaceholder() mixes them into samples and wavFile() wraps those in a header. The
 * choices come from a number stream seeded with the name's hash, so adding, dropping or reordering
 * a draw changes the sounds of existing names.
 */
#include "platform/sdl/placeholder_sound.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A major pentatonic scale over two octaves: any two notes sound well
// together, which keeps random melodies friendly.
constexpr int kScale[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
constexpr int kScaleSize = static_cast<int>(std::size(kScale));

std::uint32_t fnv1a(std::string_view s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// Small deterministic stream of numbers from the name's hash.
struct Dice {
    // Must not be zero: shifts and xors of zero give zero, and the stream would never leave it.
    // The seeding in planPlaceholder() swaps a zero hash for 1.
    std::uint32_t state;
    std::uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
};

double noteHz(double rootHz, int step) { return rootHz * std::pow(2.0, kScale[step] / 12.0); }

bool contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

}  // namespace

bool isMusicAsset(std::string_view asset) {
    return asset.starts_with("Music") || contains(asset, "Music") || contains(asset, "BG") || contains(asset, "Bgm");
}

PlaceholderPlan planPlaceholder(std::string_view asset) {
    std::uint32_t h = fnv1a(asset);
    Dice dice{h ? h : 1};
    PlaceholderPlan plan;
    plan.music = isMusicAsset(asset);
    if (plan.music) {
        // Sixteen notes on a pentatonic walk over a soft bass, two bars.
        double root = 261.63 * std::pow(2.0, dice.below(5) / 12.0);
        double beat = 0.20 + 0.02 * dice.below(5);
        int step = dice.below(5);
        for (int i = 0; i < 16; ++i) {
            // Moves at most two scale steps up or down from the last note, and stays put at the
            // ends of the scale.
            step = std::clamp(step + dice.below(5) - 2, 0, kScaleSize - 1);
            // Only the last note of each bar (i = 7 and 15) can be a rest, at even odds. The
            // second draw is made for those two notes alone, so swapping the two conditions would
            // shift the later draws.
            bool rest = i % 8 == 7 && dice.below(2) == 0;
            if (!rest) plan.notes.push_back({i * beat, beat * 0.9, noteHz(root, step), 0.16});
            // A bass note every four beats: half the root at i = 0 and 8, a fifth above that at 4
            // and 12. The last one ends at beat 15.8, inside the 16 beats of the loop, so its fade
            // is not cut off.
            if (i % 4 == 0) plan.notes.push_back({i * beat, beat * 3.8, root / 2 * (i % 8 ? 1.5 : 1.0), 0.10});
        }
        plan.seconds = 16 * beat;
        return plan;
    }
    // Effects: a tone, a two-note chime or a three-note run, high and short.
    double root = 523.25 * std::pow(2.0, dice.below(7) / 12.0);
    int kind = dice.below(3);
    int notes = kind + 1;
    double each = (kind == 0 ? 0.22 : 0.12) + 0.02 * dice.below(5);
    int step = dice.below(kScaleSize - 4);
    bool down = dice.below(2) == 1;
    for (int i = 0; i < notes; ++i) {
        // From step 3 a run of three goes 3, 5, 7 upwards or 7, 5, 3 downwards. The start is at
        // most 5, so the highest step reached is 9, the last of the scale.
        int s = std::clamp(down ? step + 4 - 2 * i : step + 2 * i, 0, kScaleSize - 1);
        double len = i == notes - 1 ? each * 2 : each;  // the last note rings on
        plan.notes.push_back({i * each, len, noteHz(root, s), 0.22});
    }
    // The last note starts after the others and lasts twice as long: three notes of 0.12 s take
    // 0.24 + 0.24 = 0.48 s.
    plan.seconds = (notes - 1) * each + each * 2;
    return plan;
}

std::vector<std::int16_t> renderPlaceholder(const PlaceholderPlan& plan, int sampleRate) {
    auto total = static_cast<std::size_t>(std::lround(plan.seconds * sampleRate));
    std::vector<float> mix(total, 0.0f);
    const double attack = 0.006, release = 0.012;
    for (const auto& n : plan.notes) {
        auto first = static_cast<std::size_t>(std::lround(n.startSeconds * sampleRate));
        auto count = static_cast<std::size_t>(std::lround(n.seconds * sampleRate));
        for (std::size_t i = 0; i < count && first + i < total; ++i) {
            double t = static_cast<double>(i) / sampleRate;
            double env = std::exp(-3.0 * t / n.seconds);
            // The decay above still leaves about 5% at the note's end, which would click; the
            // ramps take both ends to zero, over 6 ms at the start and 12 ms at the end.
            env *= std::min(1.0, t / attack) * std::min(1.0, (n.seconds - t) / release);
            double w = 2 * M_PI * n.hz * t;
            // A sine with a little octave above it: round, like a glass chime.
            mix[first + i] += static_cast<float>(n.level * env * (std::sin(w) + 0.25 * std::sin(2 * w)));
        }
    }
    std::vector<std::int16_t> out(total);
    for (std::size_t i = 0; i < total; ++i)
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(mix[i], -1.0f, 1.0f) * 32767));
    return out;
}

std::vector<std::uint8_t> wavFile(const std::vector<std::int16_t>& samples, int sampleRate) {
    std::vector<std::uint8_t> out;
    // WAVE numbers are little-endian, so the bytes are put out lowest first whatever the machine's
    // own order.
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
    };
    auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.reserve(44 + dataBytes);
    tag("RIFF");
    // The size field counts what follows it: the rest of the 44-byte header, 36 bytes, and the
    // samples.
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(static_cast<std::uint32_t>(sampleRate));
    put32(static_cast<std::uint32_t>(sampleRate) * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(dataBytes);
    for (std::int16_t s : samples) put16(static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace platform
