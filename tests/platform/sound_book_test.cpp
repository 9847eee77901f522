// The sound book and the files made from it: every asset name that any
// catalogue plays has a row and a file; every file decodes and is the one
// made from its row as it stands (so a row changed without making its file
// again fails here); music is in phase and its loops join without a tick;
// effects start where their files do, and loops stay under the voices; the
// folder stays small.
// The files decode through SDL_mixer on SDL's dummy audio device.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/sound_catalogues.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kRoot = fs::path(FEATHERLY_SOURCE_ASSETS).parent_path();
const fs::path kSounds = fs::path(FEATHERLY_SOURCE_ASSETS) / "sounds";

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

json readJson(const fs::path& p) { return json::parse(readBytes(p)); }

// The same fingerprint the making script writes (scripts/sounds/book.py).
std::string fnv1a64(const std::string& data) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : data) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

std::string makersFingerprint() {
    const char* makers[] = {"make-sounds",           "sounds/audio_io.py", "sounds/book.py",   "sounds/effects.py",
                            "sounds/make_sounds.py", "sounds/music.py",    "sounds/speech.py", "sounds/vocal.py"};
    std::string all;
    for (const char* m : makers) all += readBytes(kRoot / "scripts" / m);
    return fnv1a64(all);
}

std::string madeFrom(const json& book, const json& row, const std::string& makers) {
    json voice = nullptr;
    if (row.contains("speaker") && book["voices"].contains(row["speaker"].get<std::string>()))
        voice = book["voices"][row["speaker"].get<std::string>()];
    return fnv1a64(makers + "\n" + row.dump() + "\n" + voice.dump() + "\n" + book["loudness"].dump());
}

// The largest factor of the effects' volume each asset that some catalogue
// repeats until stopped is played at.
std::map<std::string, double> loopingEffects() {
    std::map<std::string, double> out;
    for (const auto& m : app::soundCatalogues())
        for (const auto& e : m.table->effects)
            if (e.loops) out[std::string(e.asset)] = std::max(out[std::string(e.asset)], e.factor);
    return out;
}

std::set<std::string> catalogueAssets() {
    std::set<std::string> names;
    for (const auto& m : app::soundCatalogues()) {
        for (const auto& e : m.table->effects) names.emplace(e.asset);
        if (m.table->hasTracks)
            for (const auto& t : m.table->tracks) names.emplace(t.asset);
    }
    return names;
}

struct Book : ::testing::Test {
    static void SetUpTestSuite() {
        book = readJson(kSounds / "book.json");
        for (const auto& row : book["sounds"]) rows[row["name"].get<std::string>()] = row;
    }
    static inline json book;
    static inline std::map<std::string, json> rows;
};

TEST_F(Book, HasOneRowForEveryAssetNameOfEveryCatalogueAndNoOther) {
    std::set<std::string> assets = catalogueAssets();
    ASSERT_GT(assets.size(), 300u);
    for (const auto& name : assets) EXPECT_TRUE(rows.count(name)) << name << " has no row in the sound book";
    for (const auto& [name, row] : rows) EXPECT_TRUE(assets.count(name)) << name << " is played by no catalogue";
    EXPECT_EQ(rows.size(), book["sounds"].size()) << "a name has two rows";
}

TEST_F(Book, SpokenRowsCarryTheirWordsAndEveryVoiceIsDescribed) {
    std::set<std::string> speakers;
    for (const auto& [name, row] : rows) {
        const std::string kind = row.value("kind", "");
        EXPECT_TRUE(kind == "speech" || kind == "voice" || kind == "animal" || kind == "effect" || kind == "music" ||
                    kind == "jingle")
            << name << ": kind " << kind;
        if (kind == "speech") {
            EXPECT_FALSE(row.value("words", "").empty()) << name << " says nothing";
        }
        if (kind == "speech" || kind == "voice") {
            std::string who = row.value("speaker", "");
            EXPECT_TRUE(book["voices"].contains(who)) << name << ": no voice for " << who;
            speakers.insert(who);
        }
    }
    for (const char* who : {"pomsy", "mom", "dad", "brisa", "cashier"}) EXPECT_TRUE(speakers.count(who)) << who;
}

TEST_F(Book, EveryLoopingEffectIsMadeForTheLoudestFactorItLoopsAt) {
    for (const auto& [name, factor] : loopingEffects()) {
        ASSERT_TRUE(rows.count(name)) << name;
        if (rows[name]["kind"] == "music") continue;
        EXPECT_GE(rows[name].value("loops_at", 0.0), factor)
            << name << " loops at " << factor << " times the effects' volume; its row must say so (loops_at), so "
            << "it is made soft enough to stay under the voices";
    }
}

TEST_F(Book, EveryFileIsTheOneMadeFromItsRowAsItStands) {
    const json made = readJson(kSounds / "made.json");
    const std::string makers = makersFingerprint();
    for (const auto& [name, row] : rows) {
        fs::path file = kSounds / (name + ".ogg");
        ASSERT_TRUE(fs::is_regular_file(file)) << file << " is missing: run scripts/make-sounds";
        ASSERT_TRUE(made.contains(name)) << name << " has no record of what it was made from";
        EXPECT_EQ(made[name]["from"], madeFrom(book, row, makers))
            << name << ": its row, its voice, the loudness or the making scripts changed since the file was "
            << "made; run scripts/make-sounds";
        EXPECT_EQ(made[name]["file"], fnv1a64(readBytes(file))) << name << ": the file is not the one made";
    }
}

TEST_F(Book, TheSoundsFolderStaysUnderFifteenMegabytes) {
    std::uintmax_t bytes = 0;
    for (const auto& e : fs::directory_iterator(kSounds))
        if (e.is_regular_file()) bytes += e.file_size();
    EXPECT_LE(bytes, 15u * 1000 * 1000);
}

constexpr double kRate = 44100;

// Of interleaved 16-bit stereo: the first sample within 40 dB of the peak,
// in ms.
double onsetMs(const std::int16_t* s, std::size_t n) {
    int peak = 1;
    for (std::size_t i = 0; i < n; ++i) peak = std::max(peak, std::abs(int(s[i])));
    for (std::size_t i = 0; i < n; ++i)
        if (std::abs(int(s[i])) * 100 >= peak) return double(i / 2) * 1000 / kRate;
    return 0;
}

// RMS of the 20 ms stretches within 20 dB of the loudest, louder side, dBFS
// (as the making script levels a file).
double activeRmsDb(const std::int16_t* s, std::size_t n) {
    const std::size_t win = std::size_t(kRate) / 50;
    double best = 0;
    for (int ch = 0; ch < 2; ++ch) {
        std::vector<double> power;
        for (std::size_t i = 0; (i + win) * 2 <= n; i += win) {
            double sum = 0;
            for (std::size_t k = i; k < i + win; ++k) sum += std::pow(s[2 * k + ch] / 32768.0, 2);
            power.push_back(sum / double(win));
        }
        if (power.empty()) continue;
        const double most = *std::max_element(power.begin(), power.end());
        double sum = 0;
        int count = 0;
        for (double p : power)
            if (p >= most * 0.01) sum += p, ++count;
        best = std::max(best, std::sqrt(sum / count));
    }
    return 20 * std::log10(std::max(best, 1e-9));
}

// One side of a track through a fourth-order Butterworth high-pass at
// 16 kHz (two cookbook biquads), as the bench measures it too.
class HighPass {
public:
    HighPass() {
        constexpr double kPi = 3.14159265358979323846;
        const double w = 2 * kPi * 16000 / kRate;
        for (int i = 0; i < 2; ++i) {
            const double q = i == 0 ? 0.54119610 : 1.30656296;
            const double alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
            stage_[i] = {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
        }
    }
    double operator()(double x) {
        for (auto& s : stage_) {
            const double y = s.b0 * x + s.z1;
            s.z1 = s.b1 * x - s.a1 * y + s.z2;
            s.z2 = s.b2 * x - s.a2 * y;
            x = y;
        }
        return x;
    }

private:
    struct Biquad {
        double b0, b1, b2, a1, a2, z1 = 0, z2 = 0;
    };
    Biquad stage_[2];
};

struct Stereo {
    double correlation = 1;
    double jointExcessDb = -99;  // above 16 kHz across the loop joint, over the most anywhere
};

Stereo stereoOf(const std::int16_t* s, std::size_t n) {
    const std::size_t frames = n / 2;
    double lr = 0, ll = 0, rr = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double l = s[2 * i], r = s[2 * i + 1];
        lr += l * r, ll += l * l, rr += r * r;
    }
    Stereo out;
    out.correlation = ll > 0 && rr > 0 ? lr / std::sqrt(ll * rr) : 1;
    const std::size_t w = std::size_t(0.006 * kRate), h = w / 2, settle = 2048;
    if (frames < 2 * settle) return out;
    for (int ch = 0; ch < 2; ++ch) {
        // The most in any 6 ms of the track as it plays on from a pass before.
        HighPass f;
        std::vector<double> energy;  // every half window's
        double sum = 0;
        for (std::size_t i = 0; i < frames + frames; ++i) {
            const double y = f(s[2 * (i % frames) + ch]);
            if (i < frames) continue;
            sum += y * y;
            if ((i - frames + 1) % h == 0) energy.push_back(std::exchange(sum, 0));
        }
        double most = 1e-9;
        for (std::size_t i = 1; i < energy.size(); ++i) most = std::max(most, energy[i - 1] + energy[i]);
        // The 6 ms across the joint: the end of a pass running into the start.
        HighPass g;
        double joint = 0;
        for (std::size_t i = frames - settle; i < frames + h; ++i) {
            const double y = g(s[2 * (i % frames) + ch]);
            if (i >= frames - h) joint += y * y;
        }
        out.jointExcessDb = std::max(out.jointExcessDb, 10 * std::log10(std::max(joint, 1e-9) / most));
    }
    return out;
}

// Decoded samples of a file, 16-bit stereo at the device's rate.
struct Decoded : Book {
    static void SetUpTestSuite() {
        Book::SetUpTestSuite();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    }
    static void TearDownTestSuite() {
        if (open) Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    static inline bool open = false;
};

TEST_F(Decoded, EveryFileDecodesToASoundThatIsHeardAndNeverClips) {
    if (!open) GTEST_SKIP() << "SDL's dummy audio device did not open";
    const std::map<std::string, double> loops = loopingEffects();
    for (const auto& [name, row] : rows) {
        Mix_Chunk* chunk = Mix_LoadWAV((kSounds / (name + ".ogg")).string().c_str());
        ASSERT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
        const auto* s = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        const std::size_t n = chunk->alen / 2;
        int peak = 0;
        for (std::size_t i = 0; i < n; ++i) peak = std::max(peak, std::abs(int(s[i])));
        const double seconds = double(n) / 2 / 44100;
        EXPECT_GT(seconds, 0.02) << name;
        EXPECT_LT(seconds, row["kind"] == "music" ? 90 : 8) << name;
        EXPECT_GT(peak, 1000) << name << " is silent";
        EXPECT_LT(peak, 32000) << name << " clips";
        if (row["kind"] == "music") {
            const Stereo m = stereoOf(s, n);
            EXPECT_GE(m.correlation, 0.3) << name << ": its left and right are out of phase (a mono speaker "
                                          << "cancels them)";
            if (row.value("loop", false)) {
                EXPECT_LE(m.jointExcessDb, 6.0) << name << " ticks at its loop joint: " << m.jointExcessDb
                                                << " dB more energy above 16 kHz there than anywhere in the track";
            }
        }
        if (row["kind"] == "effect" || row["kind"] == "animal" || row["kind"] == "voice") {
            EXPECT_LE(onsetMs(s, n), 30.0) << name << "'s sound starts late in its file";
        }
        if (loops.count(name) && row["kind"] != "music") {
            // Heard over the story as it loops, never louder than a voice.
            const double speech = book["loudness"]["speech_rms_dbfs"].get<double>();
            EXPECT_LE(activeRmsDb(s, n) + 20 * std::log10(loops.at(name)), speech + 0.5)
                << name << " loops louder than the voices";
        }
        Mix_FreeChunk(chunk);
    }
}

}  // namespace
