// The window build's sound: files where they exist, a distinct stand-in for
// every other name, the game's channel clock, the output limit on volume,
// and the channel limit. Runs on SDL's dummy audio device.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include <SDL.h>

#include "platform/sdl/placeholder_sound.hpp"
#include "platform/sdl/sdl_mixer.hpp"
#include "platform/sdl/sound_files.hpp"

using namespace platform;

namespace {

TEST(PlaceholderSound, MusicIsToldByItsName) {
    struct Case {
        const char* name;
        bool music;
    };
    // The lower-case "music" is expected to be false while "MusicLevel1" and "DiscoMusic" are
    // true, so the word counts at either end of a name but its case matters.
    const Case cases[] = {{"MusicLevel1", true}, {"DiscoMusic", true}, {"SoundBG", true},  {"Level2Bgm", true},
                          {"LaughSound", false}, {"music", false},     {"Bubble", false}, {"SOUND_ZANDOR_LOGO", false}};
    for (const auto& c : cases) EXPECT_EQ(isMusicAsset(c.name), c.music) << c.name;
}

TEST(PlaceholderSound, EachNameHasItsOwnSoftShortSound) {
    const char* names[] = {"LaughSound", "QuackSound", "SplashSound", "PopSound", "CoinSound", "ClickSound",
                           "DuckQuack1", "DuckQuack2"};
    // The set holds whole sample buffers, so two names that render alike collapse into one entry
    // and the final size falls below the eight names.
    std::set<std::vector<std::int16_t>> distinct;
    for (const char* n : names) {
        PlaceholderPlan plan = planPlaceholder(n);
        EXPECT_FALSE(plan.music);
        EXPECT_GT(plan.lengthMs(), 100) << n;
        EXPECT_LT(plan.lengthMs(), 1000) << n;
        auto samples = renderPlaceholder(plan, 22050);
        EXPECT_EQ(samples, renderPlaceholder(planPlaceholder(n), 22050)) << n << " is the same every time";
        int peak = 0;
        // The peak is taken on the magnitude as an int, because 16-bit -32768 has no positive
        // 16-bit counterpart.
        for (auto s : samples) peak = std::max(peak, std::abs(int(s)));
        EXPECT_GT(peak, 3000) << n << " is heard";
        EXPECT_LT(peak, 16000) << n << " is soft";
        distinct.insert(std::move(samples));
    }
    EXPECT_EQ(distinct.size(), std::size(names));
}

TEST(PlaceholderSound, AMelodyJoinsUpWhenLooped) {
    PlaceholderPlan plan = planPlaceholder("MusicLevel3");
    EXPECT_TRUE(plan.music);
    EXPECT_GE(plan.notes.size(), 12u);
    EXPECT_GT(plan.lengthMs(), 2000);
    auto s = renderPlaceholder(plan, 22050);
    // Both ends must lie near silence, under 200 of 32767, or the jump from the last sample back
    // to the first would click on each loop.
    EXPECT_LT(std::abs(int(s.front())), 200);
    EXPECT_LT(std::abs(int(s.back())), 200);
}

// Each test gets a fresh asset folder. The mixer is a local of the test body, so it is gone before
// the fixture's destructor deletes the files it plays from.
struct SdlMixerChannels : ::testing::Test {
    std::filesystem::path assets =
        std::filesystem::temp_directory_path() / ("featherly-mixer-" + std::to_string(::getpid()));

    SdlMixerChannels() {
        // This has to be set before a mixer opens SDL's audio; the final 1 overrides a driver
        // already named in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::filesystem::create_directories(assets / "sounds");
        // A half-second file for "Beep".
        auto wav = wavFile(std::vector<std::int16_t>(11025, 1000), 22050);
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // on disk before a mixer can look for it.
        std::ofstream(assets / "sounds" / "Beep.wav", std::ios::binary)
            .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
        // This lies exactly where "../x" would lead from the sounds folder, so that name cannot be
        // turned down merely because nothing is there.
        std::ofstream(assets / "x.wav") << "not a sound";
        for (const char* name : {"Quack", "Splash", "Pop"}) write(name, 0.2);
        write("Tune", 2.0);
        // The text begins with the mark of a real Ogg page, so neither the extension nor the first
        // four bytes give the damage away; only decoding does.
        std::ofstream(assets / "sounds" / "Broken.ogg") << "OggS but nothing that decodes";
    }
    // Writes a constant tone level as 16-bit mono: 0.2 s gives 4410 samples. Some tests call it
    // after the mixer is made, so files may appear during its life.
    void write(const std::string& name, double seconds) {
        auto wav = wavFile(std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 22050), 800), 22050);
        std::ofstream(assets / "sounds" / (name + ".wav"), std::ios::binary)
            .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    }
    ~SdlMixerChannels() override { std::filesystem::remove_all(assets); }
};

TEST_F(SdlMixerChannels, FilesArePlayedWhereTheyExistAndEveryOtherNameGetsAStandIn) {
    SdlMixer mixer(assets);
    if (!mixer.audible()) GTEST_SKIP() << "SDL's dummy audio device did not open";
    EXPECT_EQ(mixer.fileOf("Beep"), assets / "sounds" / "Beep.wav");
    EXPECT_NEAR(mixer.lengthOf("Beep"), 500, 1);
    EXPECT_FALSE(mixer.fileOf("NoSuchSound"));
    EXPECT_DOUBLE_EQ(mixer.lengthOf("NoSuchSound"), planPlaceholder("NoSuchSound").lengthMs());
    // A name that would step out of the sounds folder never becomes a path.
    EXPECT_FALSE(mixer.fileOf("../x"));
    // The arguments after the name are the start in ms, the number of passes and the volume. A
    // name refused as a file still gets a handle and plays.
    auto odd = mixer.play("../x", 0, 1, 1, 0);
    ASSERT_TRUE(odd);
    EXPECT_TRUE(mixer.isPlaying(*odd));
    // A level of -1 means that no device channel is held, so zero or more shows that the sound has
    // one.
    EXPECT_GE(mixer.outputLevel(*odd), 0) << "the stand-in sounds on the device";
}

TEST_F(SdlMixerChannels, PositionRunsOnTheGamesTimeAndEndsAfterItsPasses) {
    SdlMixer mixer(assets);
    if (!mixer.audible()) GTEST_SKIP() << "SDL's dummy audio device did not open";
    auto id = mixer.play("Beep", 100, 2, 1, 0);  // two passes of 400 ms from 100 ms on
    ASSERT_TRUE(id);
    EXPECT_DOUBLE_EQ(mixer.position(*id), 100);
    // Only advance moves the position, so the test needs no real waiting: 100 + 150 = 250.
    mixer.advance(150);
    EXPECT_DOUBLE_EQ(mixer.position(*id), 250);
    // 250 + 300 = 550 is 50 past the 500 ms end. The second pass begins at the 100 ms start
    // offset, not at zero, which gives 150.
    mixer.advance(300);  // into the second pass
    EXPECT_DOUBLE_EQ(mixer.position(*id), 150);
    EXPECT_TRUE(mixer.isPlaying(*id));
    // 150 + 400 = 550 passes the end again with no pass left, so the sound stops and its position
    // rests at the full length of 500.
    mixer.advance(400);
    EXPECT_FALSE(mixer.isPlaying(*id));
    EXPECT_DOUBLE_EQ(mixer.position(*id), 500);
    EXPECT_EQ(mixer.outputLevel(*id), -1) << "its device channel is given back";

    // Starting past the end is no failure: a handle comes back, but it is already finished.
    auto late = mixer.play("Beep", 900, 1, 1, 0);  // past the end: over at once
    ASSERT_TRUE(late);
    EXPECT_FALSE(mixer.isPlaying(*late));
    // A handle that was never given out reads as position 0.
    EXPECT_DOUBLE_EQ(mixer.position(ChannelId{12345}), 0);
}

TEST_F(SdlMixerChannels, VolumesAboveOneAreLimitedOnlyAtTheOutputAndMixedWithHeadroom) {
    SdlMixer mixer(assets);
    if (!mixer.audible()) GTEST_SKIP() << "SDL's dummy audio device did not open";
    ASSERT_TRUE(mixer.limited()) << "the dummy device mixes 16-bit samples";
    // The loudest level a channel may have: SDL's maximum scaled down, so that several sounds
    // added together have room within 16 bits. The cast drops the fraction.
    const int full = static_cast<int>(MIX_MAX_VOLUME * MixLimiter::kHeadroom);
    auto id = mixer.play("MusicLevel1", 0, kEndlessLoops, 0.5, 0);
    ASSERT_TRUE(id);
    EXPECT_EQ(mixer.outputLevel(*id), full / 2);
    struct Case {
        double volume;
        int level;
    };
    // NaN compares false with everything, so a limit made of plain comparisons could let it
    // through to the integer level; it must come out silent. The last row follows three silent
    // ones and shows that the level rises again.
    const Case cases[] = {{2.5, full}, {1, full}, {0, 0}, {-1, 0}, {NAN, 0}, {0.25, full / 4}};
    for (const auto& c : cases) {
        mixer.setVolume(*id, c.volume, -0.5);
        EXPECT_EQ(mixer.outputLevel(*id), c.level) << c.volume;
    }
}

// There is no skip here, because the limit counts the game's channels and holds even when no audio
// device opened.
TEST_F(SdlMixerChannels, NoChannelIsGivenWhenAllAreBusyUntilOneStops) {
    SdlMixer mixer(assets);
    std::vector<ChannelId> ids;
    for (int i = 0; i < SdlMixer::kChannelLimit; ++i) {
        auto id = mixer.play("Beep", 0, kEndlessLoops, 1, 0);
        ASSERT_TRUE(id) << i;
        ids.push_back(*id);
    }
    EXPECT_FALSE(mixer.play("Beep", 0, 1, 1, 0));
    // Stopping one channel in the middle frees exactly one place, which the next play takes.
    mixer.stop(ids[5]);
    mixer.stop(ids[5]);  // twice changes nothing
    auto again = mixer.play("PopSound", 0, 1, 1, 0);
    ASSERT_TRUE(again);
    // The new handle exceeds the last one given although an earlier channel was freed, so a stale
    // handle cannot reach the new sound.
    EXPECT_GT(again->value, ids.back().value) << "handles are never reused";
    if (mixer.audible()) {
        EXPECT_GE(mixer.outputLevel(*again), 0);
    }
    mixer.stopAll();
    EXPECT_EQ(mixer.playingCount(), 0);
}

TEST_F(SdlMixerChannels, AModuleDecodesOnlyItsOwnEffectsBesideTheFramesAndLetsGoOfTheLastModules) {
    SdlMixer mixer(assets);
    if (!mixer.audible()) GTEST_SKIP() << "SDL's dummy audio device did not open";
    // The first list names effects, which are decoded whole; the second names tracks, which are
    // streamed.
    mixer.expect({"Pop"}, {});  // the host's, for the whole run
    mixer.expectForVisit({"Beep", "Quack"}, {});
    EXPECT_EQ(mixer.bank().pending(), 3u) << "nothing is taken in while the catalogues are made";
    // At most 300 turns of 5 ms, about 1.5 s of delay, so a stuck decoder fails the checks below
    // instead of hanging the test.
    for (int frame = 0; frame < 300 && mixer.bank().pending(); ++frame) {
        SDL_Delay(5);  // the decoding thread's turn
        mixer.advance(33);
    }
    for (const char* name : {"Pop", "Beep", "Quack"}) EXPECT_TRUE(mixer.bank().isLoaded(name)) << name;
    // Endless passes keep Quack sounding when the next module's list arrives.
    auto quack = mixer.play("Quack", 0, kEndlessLoops, 1, 0);
    ASSERT_TRUE(quack);

    // The next module: Beep goes, Quack stays while it sounds, and a sound
    // played before its turn to decode comes at once.
    mixer.expectForVisit({"Splash"}, {});
    EXPECT_FALSE(mixer.bank().isLoaded("Beep"));
    EXPECT_TRUE(mixer.bank().isLoaded("Quack"));
    auto splash = mixer.play("Splash", 0, 1, 1, 0);
    ASSERT_TRUE(splash);
    EXPECT_GE(mixer.outputLevel(*splash), 0);
    EXPECT_NEAR(mixer.lengthOf("Splash"), 200, 1);
    // Quack is kept only while it sounds, so it must be stopped before the empty list can let it
    // go.
    mixer.stopAll();
    mixer.expectForVisit({}, {});
    EXPECT_FALSE(mixer.bank().isLoaded("Quack"));
    EXPECT_TRUE(mixer.bank().isLoaded("Pop")) << "the host's sounds stay for the run";
    // At 48 kHz in 16-bit stereo, 0.2 s takes 38,400 bytes and fits; a second sound of that length
    // would not.
    EXPECT_LT(mixer.bank().decodedBytes(), 48'000u) << "Pop's 0.2 s alone";
}

TEST_F(SdlMixerChannels, TracksStreamAndTheLatestStartedTakesTheMusicChannel) {
    SdlMixer mixer(assets);
    if (!mixer.audible()) GTEST_SKIP() << "SDL's dummy audio device did not open";
    mixer.expectForVisit({"Beep"}, {"Tune", "Beep2"});
    EXPECT_NEAR(mixer.lengthOf("Tune"), 2000, 5);
    auto tune = mixer.play("Tune", 0, kEndlessLoops, 0.5, 0);
    ASSERT_TRUE(tune);
    EXPECT_TRUE(mixer.isStreaming(*tune));
    // No advance has run yet, so Beep has not been taken in either and the total is exactly zero.
    EXPECT_EQ(mixer.bank().decodedBytes(), 0u) << "a track is never decoded whole";
    const int full = static_cast<int>(MIX_MAX_VOLUME * MixLimiter::kHeadroom);
    EXPECT_EQ(mixer.outputLevel(*tune), full / 2);
    mixer.setVolume(*tune, 3, 0);
    EXPECT_EQ(mixer.outputLevel(*tune), full);

    write("Tune2", 1.0);
    // Tune is missing from the new list but still playing, so its handle must outlive the change
    // of module.
    mixer.expectForVisit({}, {"Tune2"});
    auto second = mixer.play("Tune2", 0, kEndlessLoops, 1, 0);
    ASSERT_TRUE(second);
    EXPECT_TRUE(mixer.isStreaming(*second));
    EXPECT_FALSE(mixer.isStreaming(*tune));
    EXPECT_TRUE(mixer.isPlaying(*tune)) << "the game's view of the first track goes on";
    mixer.stop(*second);
    EXPECT_FALSE(mixer.isStreaming(*second));
    // 5000 ms is more than two rounds of the 2 s track; its endless passes go on by the game's
    // time although it no longer streams.
    mixer.advance(5000);
    EXPECT_TRUE(mixer.isPlaying(*tune));
}

TEST_F(SdlMixerChannels, AMissingOrDamagedFilePlaysTheStandInWithOneMessageNamingTheFile) {
    SdlMixer mixer(assets);
    if (!mixer.audible()) GTEST_SKIP() << "SDL's dummy audio device did not open";
    // Sounds that would decode, but past the cap a sound file may hold: as an
    // effect (decoded beside the frames) and as a track (streamed).
    write("Huge", static_cast<double>(kMaxSoundFileBytes) / 2 / 22050 + 1);
    // Two bytes a sample at 22050 a second fill 16 MiB in about 380 s. The added second goes just
    // past it, and the message rounds the size up to 17.
    write("HugeTune", static_cast<double>(kMaxSoundFileBytes) / 2 / 22050 + 1);
    struct Case {
        std::string asset;
        std::string named;  // in the message
        bool track = false;
    };
    const Case cases[] = {{"Broken", "Broken.ogg"},
                          {"NotMadeYet", "NotMadeYet.ogg"},
                          {"Huge", "Huge.wav holds 17 MiB, more than the 16 MiB a sound file may"},
                          {"HugeTune", "HugeTune.wav holds 17 MiB", true}};
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        // Played before it is expected, so this call has to load the file itself and may already
        // print the message; the capture therefore starts first.
        auto first = mixer.play(c.asset, 0, 1, 1, 0);
        // Let go and load again, in its turn: still one message.
        if (c.track)
            mixer.expect({}, {c.asset});
        else
            mixer.expect({c.asset}, {});
        for (int frame = 0; frame < 300 && mixer.bank().pending(); ++frame) {
            SDL_Delay(5);
            mixer.advance(33);
        }
        auto second = mixer.play(c.asset, 0, 1, 1, 0);
        // The capture must end before the ASSERT below, which can leave the test early and would
        // keep stderr captured.
        std::string said = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(first && second) << c.asset;
        EXPECT_FALSE(mixer.fileOf(c.asset)) << c.asset;
        EXPECT_DOUBLE_EQ(mixer.lengthOf(c.asset), planPlaceholder(c.asset).lengthMs()) << c.asset;
        EXPECT_NE(said.find(c.named), std::string::npos) << said;
        // Equal first and last positions mean a single occurrence. They would also be equal if the
        // text were absent, which the check above rules out.
        EXPECT_EQ(said.find(c.named), said.rfind(c.named)) << "one message: " << said;
    }
}

}  // namespace
