// What the game looks like, kept as reference pictures in
// tests/reference_pictures/: the preloader, the title menu, the map with its
// starter bonus, and for each level with a play-through script its intro
// board, its start, its first bubble, a moment where the child carries
// something, a popup where it has one and its level-complete screen. Each is shot by playing
// the script headless and compared with its reference within a tolerance (a
// few pixels may differ by the font's smoothing; a changed drawing does not
// pass), so that every change to the art is seen in review. After a change
// meant to be seen, run the suite with FEATHERLY_UPDATE_REFERENCES=1 to
// write the new pictures, and look at them before committing.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/script_play.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kTests = FEATHERLY_TEST_DIR;
const fs::path kReferences = kTests / "reference_pictures";

// A pixel differs when one of its channels is off by more than this, and a
// picture when more than this share of its pixels differ.
constexpr int kChannelTolerance = 40;
constexpr double kPixelShareTolerance = 0.004;

struct Shots {
    std::string script;
    std::vector<std::string> pictures;
};

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The menus as a player first meets them.
Shots menuShots(const fs::path& out) {
    Shots s;
    s.pictures = {"preloader", "title", "map_bonus"};
    s.script = "until 300 show mc2/bar => frame=50\n"
               "screenshot " + (out / "preloader.png").string() + "\n"
               "tap start2\n"
               "until 5 state => host=menu1 module=Welcome game=menu\n"
               "tick 30\n"
               "screenshot " + (out / "title.png").string() + "\n"
               "tap btnPlay\n"
               "until 5 state => host=play module=Selection game=bonus\n"
               "until 10 show @StarterBonus => label=ani1\n"
               "tick 10\n"
               "screenshot " + (out / "map_bonus.png").string() + "\n";
    return s;
}

// A level's play-through with a shot of its intro board just before Start,
// just after Start, at its first bubble that takes a tap, while the child
// first carries something (just before it is dropped), in the middle of the
// play, where the scene is at its fullest (just before the middle drop of
// the play), over a popup that stops the play (a task done) where the
// script meets one, and on its level-complete screen, just before Next or
// Replay leaves it (or at the script's end when it presses neither).
Shots levelShots(int level, const fs::path& out) {
    std::string name = "level" + std::to_string(level);
    Shots s;
    s.pictures = {name + "_intro", name + "_start", name + "_bubble", name + "_carry", name + "_middle", name + "_complete"};
    const std::string text = readText(kTests / "scenarios" / (name + ".txt"));
    int drops = 0;
    {
        std::istringstream count(text);
        std::string l;
        for (bool on = false; std::getline(count, l);) {
            if (l.rfind("tap btnStart", 0) == 0) on = true;
            if (on && (l.rfind("tapin ", 0) == 0 || l.rfind("release ", 0) == 0)) ++drops;
        }
    }
    int drop = 0;
    std::istringstream in(text);
    std::string line;
    bool started = false, bubble = false, carried = false, popup = false, complete = false;
    auto shot = [&](const std::string& what) { return "screenshot " + (out / (name + "_" + what + ".png")).string() + "\n"; };
    auto starts = [&](const char* verb) { return line.rfind(verb, 0) == 0; };
    while (std::getline(in, line)) {
        // Next or Replay themselves, not a popup's own next button (btnNextTaskUp).
        const bool leaves = line == "tap btnNext" || starts("tap btnNext ") || line == "tap btnReplay" ||
                            starts("tap btnReplay ");
        if (started && !complete && leaves) {
            complete = true;
            s.script += shot("complete");
        }
        if (started && (starts("tapin ") || starts("release "))) {
            if (!carried) s.script += shot("carry");
            carried = true;
            if (++drop == (drops + 1) / 2) s.script += shot("middle");
        }
        if (started && !popup && starts("tap btnNextTaskUp")) {
            popup = true;
            s.pictures.push_back(name + "_popup");
            s.script += shot("popup");
        }
        if (!started && starts("tap btnStart")) s.script += shot("intro");
        s.script += line + "\n";
        if (!started && starts("tap btnStart")) {
            started = true;
            s.script += shot("start");
        } else if (started && !bubble && starts("until") && line.find("label=canAct") != std::string::npos) {
            bubble = true;
            s.script += shot("bubble");
        }
    }
    if (!complete) s.script += "tick 30\n" + shot("complete");
    return s;
}

SDL_Surface* loadArgb(const fs::path& p) {
    SDL_Surface* loaded = IMG_Load(p.string().c_str());
    if (!loaded) return nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return s;
}

// The share of pixels that differ, or 1 when the sizes differ.
double differingShare(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return 1;
    long differ = 0;
    for (int y = 0; y < a->h; ++y) {
        auto* ra = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) + y * a->pitch);
        auto* rb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < a->w; ++x) {
            int worst = 0;
            for (int shift : {16, 8, 0})
                worst = std::max(worst, std::abs(int((ra[x] >> shift) & 0xFF) - int((rb[x] >> shift) & 0xFF)));
            differ += worst > kChannelTolerance;
        }
    }
    return static_cast<double>(differ) / (static_cast<double>(a->w) * a->h);
}

class ReferencePictures : public ::testing::TestWithParam<int> {};  // 0: the menus, else a level

TEST_P(ReferencePictures, TheGameLooksAsItsReferencePictures) {
    int level = GetParam();
    if (level > 0 && !fs::exists(kTests / "scenarios" / ("level" + std::to_string(level) + ".txt")))
        GTEST_SKIP() << "no play-through script for level " << level;
    fs::path out = fs::path(::testing::TempDir()) /
                   ("featherly_pictures_" + std::to_string(::getpid()) + "_" + std::to_string(level));
    fs::create_directories(out);
    Shots shots = level == 0 ? menuShots(out) : levelShots(level, out);
    fs::path script = out / "shots.txt";
    std::ofstream(script) << shots.script;
    testplay::Played played = testplay::playScript(script, testplay::gameStarter());
    ASSERT_EQ(played.status, 0) << played.out << played.err;

    bool update = std::getenv("FEATHERLY_UPDATE_REFERENCES") != nullptr;
    for (const auto& name : shots.pictures) {
        fs::path shot = out / (name + ".png"), reference = kReferences / (name + ".png");
        ASSERT_TRUE(fs::exists(shot)) << "the script took no picture " << name;
        if (update) {
            fs::create_directories(kReferences);
            fs::copy_file(shot, reference, fs::copy_options::overwrite_existing);
            continue;
        }
        SDL_Surface* now = loadArgb(shot);
        SDL_Surface* then = loadArgb(reference);
        ASSERT_NE(now, nullptr) << IMG_GetError();
        if (!then) {
            SDL_FreeSurface(now);
            FAIL() << "no reference picture " << reference << "; the new one is " << shot
                   << " (FEATHERLY_UPDATE_REFERENCES=1 writes it)";
        }
        double share = differingShare(now, then);
        SDL_FreeSurface(now);
        SDL_FreeSurface(then);
        EXPECT_LE(share, kPixelShareTolerance)
            << name << " differs from its reference in " << share * 100 << "% of its pixels; the new picture is "
            << shot << " (FEATHERLY_UPDATE_REFERENCES=1 writes it over " << reference << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, ReferencePictures, ::testing::Values(0, 1, 2, 3, 4, 5, 6, 7, 8, 9),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return p.param == 0 ? std::string("Menus") : "Level" + std::to_string(p.param);
                         });

}  // namespace
