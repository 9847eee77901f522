// A screen module's sounds reach the window's mixer through the module
// loader, as on a player's visit: entering a module tells the mixer every
// effect and track its catalogue names, the effects are decoded beside the
// frames, the music streams and is never decoded whole, and the last
// module's effects are let go while the host's stay.

#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "app/driver/session.hpp"
#include "app/sound_catalogues.hpp"
#include "app/sound_tee.hpp"
#include "app/start_game.hpp"
#include "platform/sdl/sdl_mixer.hpp"

namespace {

namespace fs = std::filesystem;

const audio::CatalogueTable& catalogueOf(const std::string& module) {
    for (const auto& m : app::soundCatalogues())
        if (m.module == module) return *m.table;
    throw std::runtime_error("no catalogue for " + module);
}

std::set<std::string> effectsOf(const audio::CatalogueTable& t) {
    std::set<std::string> names;
    for (const auto& e : t.effects) names.emplace(e.asset);
    return names;
}

struct WindowSounds : ::testing::Test {
    fs::path data = fs::temp_directory_path() / ("featherly-window-sounds-" + std::to_string(::getpid()));
    WindowSounds() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        fs::create_directories(data);
    }
    ~WindowSounds() override { fs::remove_all(data); }
};

TEST_F(WindowSounds, EachModuleEnteredTellsTheWindowsMixerItsSoundsAndStreamsItsMusic) {
    platform::SdlMixer mixer;
    if (!mixer.audible()) GTEST_SKIP() << "SDL's dummy audio device did not open";
    app::SessionSetup setup;
    setup.dataDir = data;
    setup.diskFlushes = false;
    app::Session session(std::move(setup));
    // As the window monkey plays: the session's recording mixer answers, the
    // window's plays, and time passes for both.
    app::SoundTee sounds(mixer);
    sounds.answerFrom(&session.mixer());
    app::startHeadlessGameWithMixer(session, sounds);
    platform::Runtime& rt = session.runtime();
    auto passed = rt.onTimePassed;
    rt.onTimePassed = [passed, &mixer](double ms) {
        passed(ms);
        mixer.advance(ms);
    };
    const platform::SoundBank& bank = mixer.bank();
    const std::set<std::string> host = effectsOf(catalogueOf("host"));

    struct Visit {
        const char* request;
        const char* module;
    };
    const Visit visits[] = {{"welcome", "Welcome"}, {"Level2", "Level2"}, {"selection", "Selection"},
                            {"Level6", "Level6"}};
    std::set<std::string> lastEffects;
    int tracksStreamed = 0;
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.module);
        session.hooks.load(v.request);
        const std::string arrived = std::string("module=") + v.module + " ";
        for (int t = 0; t < 300 && session.hooks.state().find(arrived) == std::string::npos; ++t) rt.tick();
        ASSERT_NE(session.hooks.state().find(arrived), std::string::npos) << session.hooks.state();
        // The decoding thread's turn, however busy the machine.
        for (Uint32 waited = 0; waited < 120'000 && bank.pending() > 0; waited += 10) {
            SDL_Delay(10);
            rt.tick();
        }
        const audio::CatalogueTable& table = catalogueOf(v.module);
        const std::set<std::string> effects = effectsOf(table);
        for (const std::string& e : effects) {
            EXPECT_TRUE(bank.wanted(e)) << e << " was not announced";
            EXPECT_TRUE(bank.isLoaded(e)) << e << " is not ready after its module's entry";
        }
        if (table.hasTracks)
            for (const auto& track : table.tracks) {
                const std::string name(track.asset);
                EXPECT_TRUE(bank.wanted(name)) << name << " was not announced";
                const platform::LoadedSound* s = bank.find(name);
                if (!s) continue;
                EXPECT_EQ(s->chunk, nullptr) << name << " was decoded whole";
                EXPECT_NE(s->stream, nullptr) << name;
                tracksStreamed += s->stream != nullptr;
            }
        for (const std::string& e : lastEffects)
            if (!effects.count(e) && !host.count(e)) {
                EXPECT_FALSE(bank.isLoaded(e)) << e << " of the last module";
            }
        for (const std::string& e : host) EXPECT_TRUE(bank.isLoaded(e)) << e << " of the host";
        lastEffects = effects;
    }
    EXPECT_GT(tracksStreamed, 0) << "no module's music was heard";
}

}  // namespace
