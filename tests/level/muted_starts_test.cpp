// The host's music and effects switches hold at every way a level's activity
// starts: the first Start, Replay from the level-complete screen, Start on a
// second visit, and each hand-over to another activity of the level. Every
// level, with the music off, the effects off and both; the masters the level
// sets and every volume a track or an effect starts at or is turned to.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/game_modules.hpp"
#include "level/support/level_run.hpp"

using namespace leveltest;

namespace {

struct Switches {
    bool musicOff;
    bool effectsOff;
};

struct MutedCase {
    int level;
    Switches off;
};

std::ostream& operator<<(std::ostream& os, const MutedCase& c) {
    return os << "level " << c.level << (c.off.musicOff ? " music off" : "") << (c.off.effectsOff ? " effects off" : "");
}

// "play:<asset>=<v>" or "volume:<asset>=<v>": the asset and the volume; empty
// for a stop.
struct Heard {
    std::string asset;
    double volume = 0;
};

std::optional<Heard> heard(const std::string& event) {
    const auto colon = event.find(':');
    const auto equals = event.rfind('=');
    if (colon == std::string::npos || equals == std::string::npos || event.starts_with("stop:")) return std::nullopt;
    return Heard{event.substr(colon + 1, equals - colon - 1), std::atof(event.c_str() + equals + 1)};
}

class MutedStart : public ::testing::TestWithParam<MutedCase> {
protected:
    LevelRun run;

    void SetUp() override {
        run.host().MUSIC_OFF = GetParam().off.musicOff;
        run.host().SOUND_OFF = GetParam().off.effectsOff;
    }

    // The masters after a start, and nothing heard that a switch forbids
    // since the last look.
    void holdsTheSwitches(const std::string& start) {
        SCOPED_TRACE(start);
        const Switches off = GetParam().off;
        EXPECT_EQ(run.musicVolume(), off.musicOff ? 0 : 70);
        EXPECT_EQ(run.effectsVolume(), off.effectsOff ? 0 : 100);
        const audio::CatalogueTable& table = run.level()->sounds()->table();
        std::set<std::string> tracks, effects;
        for (const auto& e : table.tracks) tracks.insert(std::string(e.asset));
        for (const auto& e : table.effects) effects.insert(std::string(e.asset));
        for (const std::string& event : run.hs->sound.takeEventsWithVolumes()) {
            auto h = heard(event);
            if (!h || h->volume == 0) continue;
            EXPECT_FALSE(off.musicOff && tracks.count(h->asset)) << "the muted music is heard: " << event;
            EXPECT_FALSE(off.effectsOff && effects.count(h->asset)) << "a muted effect is heard: " << event;
        }
    }

    void start() {
        run.ticks(1);
        run.tap("btnStart");
    }

    const level::ActivityRows& rows() {
        return app::levelModules()[static_cast<std::size_t>(GetParam().level - 1)]->activities;
    }
};

TEST_P(MutedStart, EveryStartKeepsTheHostsSwitches) {
    const int n = GetParam().level;
    run.hs->sound.takeEvents();
    run.loadLevel(n);
    start();
    holdsTheSwitches("the first start");

    // Each hand-over the level has, from the activity that runs.
    for (std::size_t i = 1; i < rows().size(); ++i) {
        const level::ActivityId id = rows()[i].id;
        run.act([&] { run.level()->requestActivity(id); });
        holdsTheSwitches("the hand-over to " + id.str());
    }

    run.completeLevel();
    run.ticks(120);  // the coins land, the buttons come out
    run.tap("btnReplay");
    ASSERT_NE(run.activity(), nullptr);
    holdsTheSwitches("Replay");

    run.load("selection");
    run.loadLevel(n);
    start();
    ASSERT_NE(run.activity(), nullptr);
    holdsTheSwitches("the second visit");
}

std::vector<MutedCase> cases() {
    std::vector<MutedCase> out;
    for (int n = 1; n <= 9; ++n)
        for (Switches off : {Switches{true, false}, Switches{false, true}, Switches{true, true}, Switches{false, false}})
            out.push_back({n, off});
    return out;
}

std::string caseName(const ::testing::TestParamInfo<MutedCase>& i) {
    const Switches off = i.param.off;
    return "Level" + std::to_string(i.param.level) +
           (off.musicOff && off.effectsOff ? "_BothOff" : off.musicOff ? "_MusicOff" : off.effectsOff ? "_EffectsOff" : "_BothOn");
}

INSTANTIATE_TEST_SUITE_P(Levels, MutedStart, ::testing::ValuesIn(cases()), caseName);

}  // namespace
