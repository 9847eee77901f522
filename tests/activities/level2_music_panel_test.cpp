// The duck bath's music panel and disco with the level's controller: the
// level state "musicOpt" while the panel stands open, kept through a pause
// and answered by the back key; the panel's stacking; closing without a
// choice; a choice and the disco that plays it.

#include <gtest/gtest.h>

#include "activities/support/duck_bath_run.hpp"

using namespace duckbath;

namespace {

const char* const kPanel = "@Step2_Marshlet/MusicOptns";

// Gives the place among the step's direct children, higher meaning further in front, or -1 when
// the name finds nothing. The stacking checks start from the last child and go down one by one:
// with 40 children the logo is 39, the coins 38, the panel 37 and the hint 36.
int depthOf(DuckBath& d, const std::string& name) {
    platform::Node* n = d.find(name);
    return n ? d.step()->childIndex(n) : -1;
}

// The level state changes with the tap itself, while the panel needs a few more ticks to stand
// open at "opts". The two are therefore checked separately, the state before the wait and the
// label after it.
TEST(DuckBathMusicPanel, OpensUnderTheLogoAndTheCoinsWithTheHintStillLiveBeneath) {
    DuckBath d;
    toTheString(d);
    ASSERT_TRUE(d.tap("musicString"));
    EXPECT_EQ(d.board().GameState, "musicOpt");
    ASSERT_TRUE(d.untilLabel(kPanel, "opts", 5));

    Step2_Marshlet& s = *d.step();
    EXPECT_EQ(depthOf(d, "circleLogo"), static_cast<int>(s.numChildren()) - 1) << "the logo stays on top";
    EXPECT_EQ(depthOf(d, "diamondMc"), depthOf(d, "circleLogo") - 1);
    EXPECT_EQ(depthOf(d, kPanel), depthOf(d, "diamondMc") - 1);
    EXPECT_EQ(depthOf(d, "@Step2_Marshlet/hint"), depthOf(d, kPanel) - 1);
    EXPECT_TRUE(d.hintLive("hangingString"));

    // The loop streams the lock's name into the failure message, since all five checks share one
    // line.
    for (const char* lock : {"m2Lock", "m3Lock", "m4Lock", "m5Lock", "m6Lock"})
        EXPECT_EQ(d.label(std::string("MusicOptns/") + lock), "blank") << "every tune may be chosen: " << lock;
    EXPECT_EQ(d.frame("MusicOptns/m1"), 1);
    EXPECT_EQ(d.label("MusicOptns/m4"), "m4");
    EXPECT_EQ(d.frame("hand"), 1);
    EXPECT_EQ(d.label("pomsy1"), "Expnormalduck");

    // The step's frame work waits while the panel stands open.
    const int waited = s.H.waited();
    // 90 ticks are more than the 60 live frames between two of Pomsy's steps. If her count ran on
    // under the panel, she would have changed her face at least once by now.
    d.tick(90);
    EXPECT_EQ(s.H.waited(), waited);
    EXPECT_EQ(d.label("pomsy1"), "Expnormalduck");
}

// The pause overwrites "musicOpt" with "pause", so Play has to bring back the state of the open
// panel and not plain "game". The back key depends on that: with the panel open it closes the
// panel, and from "game" it leaves the level.
TEST(DuckBathMusicPanel, APauseKeepsItOpenAndTheBackKeyClosesItThenLeavesForTheMap) {
    DuckBath d;
    toTheString(d);
    openThePanel(d);
    d.background();
    EXPECT_EQ(d.board().GameState, "pause");
    d.foreground();
    ASSERT_TRUE(d.tap("btnPlay"));
    EXPECT_EQ(d.board().GameState, "musicOpt") << "the panel still stands open";
    EXPECT_EQ(d.label(kPanel), "opts");
    EXPECT_EQ(d.musicVolume(), 80);
    EXPECT_EQ(d.effectsVolume(), 80);

    // The state returns to "game" at once, while the panel still plays its closing frames from
    // "goBack" and reaches frame 1 some ticks later.
    d.back();
    EXPECT_EQ(d.board().GameState, "game");
    EXPECT_EQ(d.label(kPanel), "goBack");
    ASSERT_TRUE(d.until([&] { return d.frame(kPanel) == 1; }, 5)) << "closed without a choice it rests closed";
    EXPECT_TRUE(d.hintLive("hangingString"));
    EXPECT_EQ(d.step()->musicOpt, "");

    // The same key, pressed a second time with the panel closed, now goes to the map.
    d.back();
    EXPECT_TRUE(d.untilModule("Selection"));
}

// Between the tap and "opts" there is one tick with the panel at frame 2 and the state already
// "musicOpt". A back key in that gap must neither close the half-open panel nor leave the level,
// so both the state and the module are checked.
TEST(DuckBathMusicPanel, TheBackKeyWaitsUntilThePanelStandsOpen) {
    DuckBath d;
    toTheString(d);
    ASSERT_TRUE(d.tap("musicString"));
    ASSERT_EQ(d.frame(kPanel), 2);
    d.back();
    EXPECT_EQ(d.board().GameState, "musicOpt");
    EXPECT_EQ(d.moduleName(), "Level2");
    d.tick();
    ASSERT_EQ(d.label(kPanel), "opts");
    d.back();
    EXPECT_EQ(d.board().GameState, "game");
    EXPECT_EQ(d.label(kPanel), "goBack");
}

// The close button ends in the same rest as the back key: state "game", panel at frame 1 and the
// string's hint still live. That live hint is what lets the string open the panel a second time.
TEST(DuckBathMusicPanel, ClosedByItsButtonItOpensAgainWithEveryTuneOffered) {
    DuckBath d;
    toTheString(d);
    openThePanel(d);
    d.sounds();
    ASSERT_TRUE(d.tap("musicPopUpClose"));
    EXPECT_TRUE(has(d.sounds(), "play:SelectionSound"));
    EXPECT_EQ(d.board().GameState, "game");
    ASSERT_TRUE(d.until([&] { return d.frame(kPanel) == 1; }, 5));
    EXPECT_TRUE(d.hintLive("hangingString"));

    // Opened again, the panel's face is built anew with its tags showing;
    // its opening frame blanks them again.
    openThePanel(d);
    EXPECT_EQ(d.board().GameState, "musicOpt");
    for (const char* lock : {"m2Lock", "m3Lock", "m4Lock", "m5Lock", "m6Lock"})
        EXPECT_EQ(d.label(std::string("MusicOptns/") + lock), "blank") << lock;
    // Choosing after the second opening shows that the rebuilt buttons answer, not only that they
    // look right.
    ASSERT_TRUE(d.tap("MusicOptns/m2"));
    EXPECT_EQ(d.step()->musicOpt, "m2");
}

// A choice and a plain close leave the panel in different places: frame 5 after a choice, frame 1
// without one. Here the story has moved on to carrying the ducks, so the string no longer has a
// demand to answer.
TEST(DuckBathMusicPanel, AChosenTuneLeavesTheLevelInGameAndShowsOnTheString) {
    DuckBath d;
    toTheString(d);
    openThePanel(d);
    d.sounds();
    ASSERT_TRUE(d.tap("MusicOptns/m3"));
    EXPECT_EQ(d.board().GameState, "game");
    EXPECT_EQ(d.label("musicString/MusicIcon"), "m3");
    EXPECT_EQ(d.label("dustbin"), "dustbinLookAtShelf");
    // The list was emptied after the panel opened, so it holds just what the choice caused. The
    // close button, by contrast, plays a sound.
    EXPECT_TRUE(d.sounds().empty()) << "a choice plays no sound";

    ASSERT_TRUE(d.untilHint("h_ducks", 10));
    EXPECT_EQ(d.frame(kPanel), 5) << "after a choice the panel rests closed at its last frame";
    EXPECT_EQ(d.step()->P.demand(), "ducksDance");
    EXPECT_EQ(d.frame("hand"), 5);
    d.tick(30);
    EXPECT_EQ(d.frame(kPanel), 5);
    ASSERT_TRUE(d.tap("musicString"));
    EXPECT_EQ(d.frame(kPanel), 5) << "the string does not open the panel again";

    // With the choice made the state is "game" again, so a single back key leaves for the map and
    // has no panel to close first.
    d.back();
    EXPECT_TRUE(d.untilModule("Selection"));
}

TEST(DuckBathMusicPanel, TheDiscoPlaysTheChosenTuneAsAnEffectInsteadOfTheLevelMusic) {
    DuckBath d;
    toTheDisco(d, "m3");
    EXPECT_EQ(d.label("@Step2_Marshlet/hint/hint/musicHint/MusicIconHint"), "m3");
    // The long length keeps the tune from running out during the dance, so the pause has a
    // sounding tune to silence and the returning lights have one to stop.
    d.hs->sound.setAssetLength("Music_3_Level2", 60000);
    d.sounds();
    ASSERT_TRUE(d.tap("musicString"));
    // The sounds are kept in a variable because reading them empties the list; a second read would
    // find nothing for the second check.
    auto events = d.sounds();
    EXPECT_TRUE(has(events, "stop:IngameSound2"));
    EXPECT_TRUE(has(events, "play:Music_3_Level2"));
    EXPECT_EQ(d.label("pomsy1"), "dance");
    ASSERT_TRUE(d.untilLabel("MDuck1", "mummaDance", 5)) << "the lights dim and the ducks dance";
    EXPECT_EQ(d.label("duck1"), "babyDance");

    // A tune is an effect: silent while paused, back at the effects volume.
    d.background();
    // The tune follows the effects volume, which goes to 0 with the pause and comes back to 80
    // only through Play, not through the return to the foreground.
    EXPECT_EQ(d.effectsVolume(), 0);
    d.foreground();
    ASSERT_TRUE(d.tap("btnPlay"));
    EXPECT_EQ(d.effectsVolume(), 80);

    // When the lights come back the level music starts again and the tune stops.
    d.sounds();
    ASSERT_TRUE(d.until([&] { return d.label("pomsy1") == "Expnormalduck"; }, 200));
    events = d.sounds();
    EXPECT_TRUE(has(events, "play:IngameSound2"));
    EXPECT_TRUE(has(events, "stop:Music_3_Level2"));
    ASSERT_TRUE(d.untilLabel("pomsy1", "letsHaveBath", 10));
    EXPECT_EQ(d.frame("discoBG"), 1) << "the room light is back where it started";
    // The disco clip finishes a little after the story has gone on to the bath, so it gets a short
    // wait of its own.
    ASSERT_TRUE(d.until([&] { return d.frame("disco") == 6; }, 5));
}

}  // namespace
