// The catalogues of the host, the title menu and the map: every id has its
// asset, factor and looping, no two ids share a slot, and the jingle and the
// clicks behave as one-shots.

#include <gtest/gtest.h>

#include <set>

#include "shell/host_sounds.hpp"
#include "menus/map/map_sounds.hpp"
#include "menus/title/title_sounds.hpp"
#include "platform/headless/recording_mixer.hpp"

using namespace audio;
using Events = std::vector<std::string>;

namespace {

// One expected row of a catalogue. For a track row `loops` is not read, since checkSlots requires
// every track to loop.
struct Expect {
    int id;
    const char* asset;
    double factor;
    bool loops;
};

// Looks each id up in the catalogue and compares what it finds with the row. Only effect ids go
// into `used`: effects and tracks are looked up separately, so an effect and a track may carry the
// same number.
void checkSlots(const SoundCatalogue& c, const std::vector<Expect>& effects, const std::vector<Expect>& tracks) {
    std::set<int> used;
    for (const auto& e : effects) {
        SCOPED_TRACE(e.asset);
        EXPECT_TRUE(used.insert(e.id).second) << "two ids share slot " << e.id;
        const CustomSound* s = c.effect(e.id);
        // A fatal check leaves this helper at once, which keeps the lines below from reading
        // through null. The rows after it then go unchecked, but the calling test carries on with
        // its next catalogue.
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->asset(), e.asset);
        EXPECT_DOUBLE_EQ(s->customVolumeMax, e.factor);
        EXPECT_EQ(s->isLooping, e.loops);
    }
    for (const auto& t : tracks) {
        SCOPED_TRACE(t.asset);
        const CustomSound* s = c.track(t.id);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->asset(), t.asset);
        EXPECT_DOUBLE_EQ(s->customVolumeMax, t.factor);
        EXPECT_TRUE(s->isLooping);
    }
}

}  // namespace

TEST(MenuCatalogues, EveryIdHasItsSound) {
    platform::RecordingMixer mixer;
    using H = HostSoundController;
    using W = SoundController_Welcome;
    using S = SoundController_Selection;
    {
        SCOPED_TRACE("host");
        H host(mixer);
        // The host has one effect and no music, so the track list is empty and `hasTracks` must be
        // false.
        checkSlots(host, {{H::SOUND_ZANDOR_LOGO, "ZandorLogoSound", 1, false}}, {});
        EXPECT_FALSE(host.table().hasTracks);
    }
    {
        SCOPED_TRACE("title menu");
        W welcome(mixer);
        checkSlots(welcome, {{W::SOUND_SELECTION, "SelectionSound_Featherly", 2, false}},
                   {{W::MUSIC_INGAME, "BGWelcome", 0.6, true}});
    }
    {
        SCOPED_TRACE("map");
        S map(mixer);
        checkSlots(map,
                   {{S::SOUND_CLICK, "ClickSound_Selection", 2, false},
                    {S::SOUND_COINS_ADDED, "DiamondsAdded_Selection", 2, false},
                    {S::SOUND_SPARKLES, "Sparkles_Selection", 2, false},
                    {S::SOUND_HI, "Hifriends_Letsplaywithmyducks", 2, false},
                    {S::SOUND_COMEALONG, "Comealongtomeetmyducks", 2, false},
                    {S::SOUND_L2D, "Level2Diag_Selection", 2, false},
                    {S::SOUND_L3D, "Level3Diag_Selection", 2, false},
                    {S::SOUND_L4D, "Level4Diag_Selection", 2, false},
                    {S::SOUND_L5D, "Level5Diag_Selection", 2, false},
                    {S::SOUND_L6D, "Level6Diag_Selection", 2, false},
                    {S::SOUND_L7D, "Level7Diag_Selection", 2, false},
                    {S::SOUND_L8D, "Level8Diag_Selection", 2, false},
                    {S::SOUND_L9D, "Level9Diag_Selection", 2, false}},
                   {{S::MUSIC_SELECTION, "Selection_Featherly", 0.4, true}});
    }
}

// A sound that runs out by itself records no event, so the only stop in the list comes from the
// explicit stopSound call.
TEST(MenuCatalogues, TheJingleEndsOnItsOwnAndStoppingItLaterIsStillAStop) {
    platform::RecordingMixer mixer;
    mixer.setAssetLength("ZandorLogoSound", 500);
    HostSoundController host(mixer);
    host.playSound(HostSoundController::SOUND_ZANDOR_LOGO);
    // 600 is past the length of 500 set above, so the jingle is over before anything stops it.
    mixer.advance(600);
    EXPECT_FALSE(host.effect(HostSoundController::SOUND_ZANDOR_LOGO)->isSounding());
    host.stopSound(HostSoundController::SOUND_ZANDOR_LOGO);
    // The finished channel was still held: its stop is an event all the same.
    EXPECT_EQ(mixer.takeEvents(), (Events{"play:ZandorLogoSound", "stop:ZandorLogoSound"}));
    // takeEvents has already emptied the list, so an event found after this call could only come
    // from the second stop.
    host.stopSound(HostSoundController::SOUND_ZANDOR_LOGO);
    EXPECT_TRUE(mixer.takeEvents().empty()) << "the stop dropped the channel";
}

// Replaying an effect stops its own earlier channel first, while different effects leave each
// other alone.
TEST(MenuCatalogues, ClicksRestartAndTheHintVoicesSoundSideBySide) {
    platform::RecordingMixer mixer;
    using S = SoundController_Selection;
    S map(mixer);
    map.playSound(S::SOUND_CLICK);
    mixer.advance(100);
    map.playSound(S::SOUND_CLICK);
    EXPECT_EQ(mixer.takeEvents(), (Events{"play:ClickSound_Selection", "stop:ClickSound_Selection",
                                          "play:ClickSound_Selection"}));
    // Three different voices start with no time between them. The first two must still sound after
    // the third has begun.
    map.playSound(S::SOUND_HI);
    map.playSound(S::SOUND_L2D);
    map.playSound(S::SOUND_L9D);
    EXPECT_TRUE(map.effect(S::SOUND_HI)->isSounding());
    EXPECT_TRUE(map.effect(S::SOUND_L2D)->isSounding());

    SoundController_Welcome welcome(mixer);
    // Both catalogues write to the same mixer, so the voices' play events are cleared before the
    // title menu's are compared.
    mixer.takeEvents();
    welcome.playSound(SoundController_Welcome::SOUND_SELECTION);
    // No time passes between these two plays, and the second still restarts the sound: play, stop,
    // play.
    welcome.playSound(SoundController_Welcome::SOUND_SELECTION);
    EXPECT_EQ(mixer.takeEvents(), (Events{"play:SelectionSound_Featherly", "stop:SelectionSound_Featherly",
                                          "play:SelectionSound_Featherly"}));
}
