// One sound asset on at most one channel of its own: restarts, running
// loops, volumes as master times factor, and channels lost to the platform.

#include <gtest/gtest.h>

#include "audio/custom_sound.hpp"
#include "platform/headless/recording_mixer.hpp"

using audio::CustomSound;
using audio::SoundTransform;
using Events = std::vector<std::string>;

namespace {

// Every test gets a fresh mixer, so channel ids, positions and logged events start anew each time.
struct OneSound : ::testing::Test {
    platform::RecordingMixer mixer;
    // Follows the sound's own channel to the mixer's record of it. Call it only while the sound
    // holds a channel: after a play that got one, and before stopSound, which clears it.
    double volumeOf(const CustomSound& s) { return mixer.channel(*s.channel())->volume; }
};

}  // namespace

TEST_F(OneSound, AOneShotPlayedAgainRestartsOnAFreshChannel) {
    CustomSound click("ClickSound", mixer);
    click.playSound({0.6});
    // A copy of the id, because click.channel() names the new channel once the sound has
    // restarted.
    auto first = *click.channel();
    mixer.advance(100);
    click.playSound({0.6});
    EXPECT_EQ(mixer.takeEvents(), (Events{"play:ClickSound", "stop:ClickSound", "play:ClickSound"}));
    EXPECT_NE(*click.channel(), first);
    EXPECT_EQ(mixer.playingCount(), 1);
}

TEST_F(OneSound, ARunningLoopIsLeftAloneButOneNotYetStartedIsReplaced) {
    CustomSound laugh("LaughSound", mixer);
    laugh.setLoop(true);
    laugh.playSound({0.6});
    laugh.playSound({0.6});  // still at position 0: the second call starts it
    EXPECT_EQ(mixer.takeEvents(), (Events{"play:LaughSound", "stop:LaughSound", "play:LaughSound"}));
    auto running = *laugh.channel();

    mixer.advance(250);
    // A running loop ignores the new transform as well as the restart, so its level stays 0.6;
    // changing it takes setVolume.
    laugh.playSound({1.0});
    EXPECT_TRUE(mixer.takeEvents().empty()) << "no restart and no change of level";
    EXPECT_EQ(*laugh.channel(), running);
    EXPECT_DOUBLE_EQ(volumeOf(laugh), 0.6);
    EXPECT_EQ(mixer.playingCount(), 1);
}

TEST_F(OneSound, AfterStopEitherKindPlaysFromItsBeginning) {
    for (bool loops : {false, true}) {
        SCOPED_TRACE(loops ? "loop" : "one-shot");
        CustomSound s("PomsyTalk", mixer);
        s.setLoop(loops);
        s.playSound({0.6});
        // Moves a loop off position 0. Without the stop below, the next playSound would leave it
        // running at 300.
        mixer.advance(300);
        s.stopSound();
        EXPECT_FALSE(s.channel().has_value());
        s.playSound({0.6});
        EXPECT_EQ(mixer.position(*s.channel()), 0);
        EXPECT_EQ(mixer.takeEvents(), (Events{"play:PomsyTalk", "stop:PomsyTalk", "play:PomsyTalk"}));
        // Both passes share one mixer, so the sound is stopped and the log emptied before the next
        // kind is tried.
        s.stopSound();
        mixer.takeEvents();
    }
}

TEST_F(OneSound, TheChannelGetsMasterTimesFactorWithoutAnUpperLimit) {
    CustomSound loud("SelectionSound", mixer);
    // 4 times the master's 0.6 gives 2.4, which must reach the channel without being cut to 1.
    loud.setCustomVolume(4);
    loud.playSound({0.6});
    EXPECT_DOUBLE_EQ(volumeOf(loud), 2.4);
    CustomSound soft("MobileGameBG_Marshlet", mixer);
    soft.setCustomVolume(0.1);
    soft.playSound({0.6});
    EXPECT_DOUBLE_EQ(volumeOf(soft), 0.06);
}

TEST_F(OneSound, SetVolumeMutesARunningLoopWithoutStoppingIt) {
    CustomSound track("IngameSound1", mixer);
    track.setLoop(true);
    track.setCustomVolume(0.5);
    track.playSound({0.6});
    auto channel = *track.channel();
    mixer.advance(400);
    track.setVolume(0);
    EXPECT_DOUBLE_EQ(volumeOf(track), 0);
    EXPECT_TRUE(mixer.isPlaying(channel));
    mixer.advance(100);
    // setVolume takes a percentage: 80 is a master of 0.8, and times the factor 0.5 that is 0.4.
    // The position below is 400 plus the 100 ms spent muted.
    track.setVolume(80);
    EXPECT_EQ(*track.channel(), channel);
    EXPECT_DOUBLE_EQ(volumeOf(track), 0.4);
    EXPECT_EQ(mixer.position(channel), 500) << "heard again where it has got to";
}

TEST_F(OneSound, ANeverPlayedSoundTakesNoVolumeAndPlaysAtTheMastersLevel) {
    CustomSound s("DropSound", mixer);
    // With no channel yet, the 100 is not kept for later: the first play uses its own 0.6.
    s.setVolume(100);
    s.stopSound();
    EXPECT_TRUE(mixer.takeEvents().empty());
    s.playSound({0.6});
    EXPECT_DOUBLE_EQ(volumeOf(s), 0.6);
}

TEST_F(OneSound, WithNoFreeChannelNothingPlaysAndTheSoundStaysIdle) {
    // A limit of 0 makes the mixer refuse every play. The sound still records the transform it was
    // asked for.
    mixer.setChannelLimit(0);
    CustomSound s("ClapSound", mixer);
    s.setLoop(true);
    s.playSound({0.6});
    EXPECT_FALSE(s.channel().has_value());
    ASSERT_TRUE(s.transform().has_value());
    EXPECT_DOUBLE_EQ(s.transform()->volume, 0.6);
    s.setVolume(50);
    s.stopSound();
    EXPECT_TRUE(mixer.takeEvents().empty());
    // The refused play must not count as a running loop, or this second call would do nothing.
    mixer.setChannelLimit(4);
    s.playSound({0.6});
    EXPECT_TRUE(s.isSounding());
}

TEST_F(OneSound, AfterThePlatformStopsEverythingASoundPlaysAgainWhenAsked) {
    CustomSound loop("SeaSaw_Marshlet", mixer);
    loop.setLoop(true);
    loop.playSound({0.6});
    mixer.advance(300);
    // Ends the channel without going through the sound, which therefore still holds the id.
    mixer.stopAll();
    mixer.takeEvents();
    ASSERT_TRUE(loop.channel().has_value()) << "it keeps its dead channel";
    EXPECT_FALSE(loop.isSounding());
    loop.setVolume(100);
    EXPECT_EQ(mixer.takeEvents(), Events{"volume:SeaSaw_Marshlet=1.00"});
    // The loop had passed position 0, so holding a channel is not enough to count as running. Only
    // a play is logged, as the old channel has already ended.
    loop.playSound({0.6});
    EXPECT_TRUE(loop.isSounding());
    EXPECT_EQ(mixer.takeEvents(), Events{"play:SeaSaw_Marshlet"});
}
