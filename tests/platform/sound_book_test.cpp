// The sound book and the files made from it: every asset name that any
// catalogue plays has a row and a file; every file decodes and is the one
// made from its row as it stands (so a row changed without making its file
// again fails here); music loops meet at their seam; the folder stays small.
// The files decode through SDL_mixer on SDL's dummy audio device.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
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
    const char* makers[] = {"make-sounds",          "sounds/audio_io.py", "sounds/book.py", "sounds/effects.py",
                            "sounds/make_sounds.py", "sounds/music.py",    "sounds/speech.py"};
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
        if (row.value("loop", false)) {
            // The seam: the step from the last sample to the first is no
            // bigger than the steps the tune takes anywhere else.
            int largest = 0;
            for (std::size_t i = 2; i < n; ++i) largest = std::max(largest, std::abs(int(s[i]) - int(s[i - 2])));
            for (int ch = 0; ch < 2; ++ch)
                EXPECT_LE(std::abs(int(s[n - 2 + ch]) - int(s[ch])), largest) << name << " clicks at its loop";
        }
        Mix_FreeChunk(chunk);
    }
}

}  // namespace
