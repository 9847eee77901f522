// The catalogue player: tracks and effects by id, the current track and
// effect, masters as whole percentages, and ids without a sound.

#include <gtest/gtest.h>

#include "audio/sound_catalogue.hpp"
#include "platform/headless/recording_mixer.hpp"

using audio::CatalogueTable;
using audio::SoundCatalogue;
using Events = std::vector<std::string>;

namespace {

constexpr int kTrackA = 0, kTrackB = 1;
// `kFar` lies beyond the table's initial length of 2 and leaves ids 3 and 4 undefined. `kSilent`
// is a listed id with no sound behind it.
constexpr int kClick = 0, kLoop = 1, kSilent = 2, kFar = 5;

// Effect and track ids both start at 0, so a lookup that mixed the two kinds would show up here.
const CatalogueTable kTable{
    .className = "SoundController_Test",
    .initialEffectsLength = 2,
    .hasTracks = true,
    .tracks = {{kTrackA, "TrackA", 0.4, true}, {kTrackB, "TrackB", 1, true}},
    .effects = {{kClick, "Click", 2, false}, {kLoop, "Loop", 2, true}, {kFar, "Far", 1, false}},
    .silentEffects = {kSilent},
    .silentTracks = {},
};

struct CataloguePlayer : ::testing::Test {
    platform::RecordingMixer mixer;
    // Built from `mixer`, so it has to stay declared after it: members are initialised in
    // declaration order.
    SoundCatalogue c{kTable, mixer};

    // The volume the mixer holds for a sound, that is master times factor. Call it only while the
    // sound has a channel, because both lookups are dereferenced unchecked.
    double level(const audio::CustomSound* s) { return mixer.channel(*s->channel())->volume; }
};

}  // namespace

TEST_F(CataloguePlayer, StartsWithBothMastersAt60AndNothingCurrent) {
    EXPECT_DOUBLE_EQ(c.soundMaster(), 0.6);
    EXPECT_DOUBLE_EQ(c.musicMaster(), 0.6);
    EXPECT_EQ(c.currentSoundIndex, -1);
    EXPECT_EQ(c.currentMusicIndex, -1);
    ASSERT_NE(c.effect(kFar), nullptr) << "the table grows past its first length";
    EXPECT_EQ(c.effect(kSilent), nullptr);
    EXPECT_TRUE(c.track(kTrackA)->isLooping);
    EXPECT_FALSE(c.effect(kClick)->isLooping);
    EXPECT_TRUE(mixer.takeEvents().empty()) << "making the catalogue plays nothing";
}

// Whether playMusic starts a track depends on the track still sounding, not just on its index
// being current.
TEST_F(CataloguePlayer, PlayMusicKeepsOneCurrentTrackAndRestartsOnlyWhatStopped) {
    c.playMusic(kTrackA);
    mixer.advance(200);
    c.playMusic(kTrackA);
    EXPECT_EQ(mixer.takeEvents(), Events{"play:TrackA"}) << "the running track is left alone";

    c.stopMusic(kTrackB);  // the argument is not consulted
    EXPECT_EQ(mixer.takeEvents(), Events{"stop:TrackA"});
    // Stopping keeps the index, so the next playMusic(kTrackA) asks for the track that is already
    // current and must still start it.
    EXPECT_EQ(c.currentMusicIndex, kTrackA);
    c.playMusic(kTrackA);
    EXPECT_EQ(mixer.takeEvents(), Events{"play:TrackA"}) << "the stopped current track starts again";

    c.stopAllMusics();
    c.playMusic(kTrackA);
    EXPECT_EQ(mixer.takeEvents(), (Events{"stop:TrackA", "play:TrackA"}));

    mixer.advance(200);
    c.playMusic(kTrackB);
    EXPECT_EQ(mixer.takeEvents(), (Events{"stop:TrackA", "play:TrackB"}));
    EXPECT_EQ(c.currentMusicIndex, kTrackB);

    mixer.advance(200);
    // This stops the channel behind the catalogue's back, with track B still current. The
    // following play must notice that, and it records no extra stop for B.
    mixer.stopAll();  // the platform's stop-all
    mixer.takeEvents();
    c.playMusic(kTrackB);
    EXPECT_EQ(mixer.takeEvents(), Events{"play:TrackB"});
}

TEST_F(CataloguePlayer, StopCurrentSoundStopsOnlyTheLastEffectPlayed) {
    c.playSound(kLoop);
    c.playSound(kClick);
    c.stopCurrentSound();
    EXPECT_EQ(mixer.takeEvents(), (Events{"play:Loop", "play:Click", "stop:Click"}));
    EXPECT_TRUE(c.effect(kLoop)->isSounding());
    // The loop is no longer the current effect, so stopCurrentSound could not reach it. Stopping
    // everything leaves the current index on the click.
    c.stopAllSoundEffects();
    EXPECT_FALSE(c.effect(kLoop)->isSounding());
    EXPECT_EQ(c.currentSoundIndex, kClick);
}

TEST_F(CataloguePlayer, IdsWithoutASoundPlayNothingAndTheCallerGoesOn) {
    // Nothing has been played yet, so both current indexes are -1 when these stops run.
    c.stopCurrentSound();
    c.stopMusic();
    c.stopCurrentMusic();
    c.playSound(kSilent);
    // A silent id still becomes the current one, so the next stopCurrentSound has to cope with an
    // index that has no sound.
    EXPECT_EQ(c.currentSoundIndex, kSilent);
    c.stopCurrentSound();
    c.playSound(99);
    c.playSound(-3);
    c.stopSound(99);
    c.playMusic(7);
    EXPECT_TRUE(mixer.takeEvents().empty());
}

// Effects are held only from below, so 250 gives 2.5, while music is held at both ends: 150 gives
// 1 and -1 gives 0.
TEST_F(CataloguePlayer, MastersAreHeldToTheirRanges) {
    c.setSoundVolume(-5);
    EXPECT_DOUBLE_EQ(c.soundMaster(), 0);
    c.setSoundVolume(250);
    EXPECT_DOUBLE_EQ(c.soundMaster(), 2.5) << "only negative effect volumes are corrected";
    c.setMusicVolume(150);
    EXPECT_DOUBLE_EQ(c.musicMaster(), 1);
    c.setMusicVolume(-1);
    EXPECT_DOUBLE_EQ(c.musicMaster(), 0);
}

TEST_F(CataloguePlayer, WorkedLevelsOfAFactor2EffectAndAFactor04Track) {
    c.playSound(kLoop);
    c.playMusic(kTrackA);
    // Both masters start at 0.6: 0.6 * 2 = 1.2 for the effect and 0.6 * 0.4 = 0.24 for the track.
    EXPECT_DOUBLE_EQ(level(c.effect(kLoop)), 1.2);
    EXPECT_DOUBLE_EQ(level(c.track(kTrackA)), 0.24);

    // Stopping first means the next levels are worked out by a fresh play, not by a master change
    // on a running channel: 1.0 * 2 = 2.0 and 0.7 * 0.4 = 0.28.
    c.stopAllSoundEffects();
    c.stopAllMusics();
    c.setSoundVolume(100);
    c.setMusicVolume(70);
    c.playSound(kLoop);
    c.playMusic(kTrackA);
    EXPECT_DOUBLE_EQ(level(c.effect(kLoop)), 2.0);
    EXPECT_DOUBLE_EQ(level(c.track(kTrackA)), 0.28);

    mixer.advance(100);
    c.setSoundVolume(80);
    EXPECT_DOUBLE_EQ(level(c.effect(kLoop)), 1.6) << "a master change reaches a sounding effect at once";
    c.setMusicVolume(0);
    EXPECT_TRUE(c.track(kTrackA)->isSounding()) << "muting stops nothing";
    EXPECT_DOUBLE_EQ(level(c.track(kTrackA)), 0);
    mixer.advance(100);
    c.setMusicVolume(70);
    EXPECT_DOUBLE_EQ(level(c.track(kTrackA)), 0.28);
    // 100 before the mute plus 100 during it: the track kept running silently and was not
    // restarted.
    EXPECT_EQ(mixer.position(*c.track(kTrackA)->channel()), 200);
}

// At master 0 the effect still counts as sounding; only stopSound ends it, and raising the master
// afterwards starts nothing.
TEST_F(CataloguePlayer, AStoppedEffectIsNotBroughtBackByTheMaster) {
    c.playSound(kLoop);
    c.setSoundVolume(0);
    EXPECT_TRUE(c.effect(kLoop)->isSounding());
    c.stopSound(kLoop);
    mixer.takeEvents();
    c.setSoundVolume(100);
    EXPECT_TRUE(mixer.takeEvents().empty());
    EXPECT_FALSE(c.effect(kLoop)->isSounding());
}

TEST_F(CataloguePlayer, ATrackStartedWhileMutedIsHeardWhenTheMasterRises) {
    c.setMusicVolume(0);
    // A muted track still gets a channel, at level 0, which gives the later master change
    // something to raise: 0.7 * 1 = 0.7.
    c.playMusic(kTrackB);
    EXPECT_DOUBLE_EQ(level(c.track(kTrackB)), 0);
    c.setMusicVolume(70);
    EXPECT_DOUBLE_EQ(level(c.track(kTrackB)), 0.7);
}
