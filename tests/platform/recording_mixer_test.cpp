/*
 * Exercises a mixer whose clock moves only through advance(), so ends, loops and positions can be
 * checked to the millisecond without waiting. play() yields a handle, or nothing when no channel
 * is free, and the handle can still be asked about after its sound has ended. What happened is
 * read from takeEvents(), which returns the log since the last call and empties it.
 */
#include <gtest/gtest.h>

#include "platform/headless/recording_mixer.hpp"

using namespace platform;

using Events = std::vector<std::string>;

TEST(RecordingMixer, NoChannelWhenAllAreBusyAndOneFreesWhenASoundEnds) {
    // Two channels, both taken by the first two sounds, so the third is refused. A refused play
    // leaves no event, which is why ClickSound is logged once below.
    RecordingMixer mixer(2);
    mixer.setAssetLength("Short", 100);
    auto a = mixer.play("Short", 0, 1, 1, 0);
    auto b = mixer.play("IngameSound1", 0, kEndlessLoops, 1, 0);
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(mixer.play("ClickSound", 0, 1, 1, 0));

    mixer.advance(100);
    EXPECT_FALSE(mixer.isPlaying(*a));
    auto c = mixer.play("ClickSound", 0, 1, 1, 0);
    ASSERT_TRUE(c);
    EXPECT_NE(*c, *a) << "handles are never reused";
    EXPECT_EQ(mixer.takeEvents(), (Events{"play:Short", "play:IngameSound1", "play:ClickSound"}));
}

TEST(RecordingMixer, PositionIsZeroUntilTimePassesAndWrapsEachPass) {
    RecordingMixer mixer;
    mixer.setAssetLength("Loop", 1000);
    auto ch = *mixer.play("Loop", 0, 3, 1, 0);
    EXPECT_EQ(mixer.position(ch), 0);
    mixer.advance(0);
    EXPECT_EQ(mixer.position(ch), 0);
    mixer.advance(250);
    EXPECT_EQ(mixer.position(ch), 250);
    // Time adds up over the passes: 250 + 1000 = 1250 is 250 into the second, and 750 more makes
    // 2000, the start of the third. At 2999 it still plays and at 3000 it ends, its position
    // resting at the full length instead of wrapping to 0.
    mixer.advance(1000);
    EXPECT_EQ(mixer.position(ch), 250) << "second pass";
    mixer.advance(750);
    EXPECT_EQ(mixer.position(ch), 0) << "start of the third pass";
    EXPECT_TRUE(mixer.isPlaying(ch));
    mixer.advance(999);
    EXPECT_TRUE(mixer.isPlaying(ch));
    mixer.advance(1);
    EXPECT_FALSE(mixer.isPlaying(ch)) << "three passes used up";
    EXPECT_EQ(mixer.position(ch), 1000);
    // A handle that was never given out reads as position 0.
    EXPECT_EQ(mixer.position(ChannelId{12345}), 0);
}

TEST(RecordingMixer, LoopCountsZeroAndOneBothPlayOnceAndEndlessKeepsGoing) {
    RecordingMixer mixer;
    // No length is set for this sound, so the test counts on the mixer's default being at most
    // 1000.
    auto zero = *mixer.play("A", 0, 0, 1, 0);
    auto one = *mixer.play("A", 0, 1, 1, 0);
    auto endless = *mixer.play("A", 0, kEndlessLoops, 1, 0);
    mixer.advance(1000);
    EXPECT_FALSE(mixer.isPlaying(zero));
    EXPECT_FALSE(mixer.isPlaying(one));
    for (int i = 0; i < 3600; ++i) mixer.advance(1000);  // an hour
    EXPECT_TRUE(mixer.isPlaying(endless));
}

TEST(RecordingMixer, EveryVolumeSettingIsAnEventWithTwoDecimals) {
    RecordingMixer mixer;
    auto ch = *mixer.play("LaughSound", 0, 1, 0.6, 0);
    // Values above 1 are logged as given, and setting the same volume again is logged again. The
    // starting 0.6 brings no event of its own.
    mixer.setVolume(ch, 2.4, 0);
    mixer.setVolume(ch, 2.4, 0);
    mixer.setVolume(ch, 0.06, 0);
    mixer.setVolume(ch, 0, 0);
    EXPECT_EQ(mixer.takeEvents(), (Events{"play:LaughSound", "volume:LaughSound=2.40", "volume:LaughSound=2.40",
                                          "volume:LaughSound=0.06", "volume:LaughSound=0.00"}));
    EXPECT_TRUE(mixer.takeEvents().empty()) << "taking clears";
    EXPECT_EQ(mixer.channel(ch)->volume, 0);
}

TEST(RecordingMixer, EachHandleLogsItsFirstStopAlsoOnceItsSoundHasEnded) {
    RecordingMixer mixer;
    mixer.setAssetLength("Click", 100);
    auto click = *mixer.play("Click", 0, 1, 1, 0);
    auto music = *mixer.play("Music", 0, kEndlessLoops, 1, 0);
    auto laugh = *mixer.play("Laugh", 0, 1, 1, 0);
    // Past the end of Click at 100, but still within Laugh, which uses the default length.
    mixer.advance(150);
    mixer.stop(click);  // ended by itself
    mixer.stop(laugh);
    mixer.stop(laugh);  // stopped already
    EXPECT_EQ(mixer.position(laugh), 150) << "frozen where it stopped";
    EXPECT_EQ(mixer.takeEvents(),
              (Events{"play:Click", "play:Music", "play:Laugh", "stop:Click", "stop:Laugh"}));

    // A new handle for the same sound has its own first stop. stopAll() logs only the two still
    // playing, not the handles that ended or were stopped before.
    auto again = *mixer.play("Click", 0, 1, 1, 0);
    mixer.stopAll();
    EXPECT_EQ(mixer.takeEvents(), (Events{"play:Click", "stop:Music", "stop:Click"}));
    EXPECT_FALSE(mixer.isPlaying(music));
    EXPECT_FALSE(mixer.isPlaying(again));
    EXPECT_EQ(mixer.playingCount(), 0);
}
