// The title menu: its screen, sub-screens, state words, volumes and links.

#include <gtest/gtest.h>

#include "links/portal_pages.hpp"
#include "menus/support/menu_run.hpp"
#include "menus/title/welcome_screen.hpp"

namespace menutest {
namespace {

using Sounds = audio::SoundController_Welcome;

// Both helpers go through welcome(), which is null while another module is loaded, so they may be
// used only with the title up.
double music(MenuRun& r) { return r.welcome()->soundController()->musicMaster(); }
double effects(MenuRun& r) { return r.welcome()->soundController()->soundMaster(); }

TEST(TitleMenu, ThePreloadersStartButtonOpensTheTitleWithItsMusic) {
    MenuRun r;
    r.toTitle();
    // Two state words are kept: the host's own GameState ("menu1") and the one the loaded module
    // reports ("menu"). They change together but never read the same here.
    EXPECT_EQ(r.host().GameState, "menu1");
    EXPECT_EQ(r.state(), "menu");
    EXPECT_TRUE(MenuRun::has(r.sounds(), "play:BGWelcome"));
    // Full music is 0.7 and full effects 1.0; these are the values to expect wherever nothing is
    // muted.
    EXPECT_DOUBLE_EQ(music(r), 0.7);
    EXPECT_DOUBLE_EQ(effects(r), 1.0);
    // The first title screen of the run plays the intro.
    EXPECT_NE(r.clip("pomsy")->currentLabel(), "stop");
    EXPECT_TRUE(r.clip("pomsy")->isPlaying());
    // The flag is spent by the first title screen, so later ones in the same run start at rest.
    EXPECT_FALSE(menus::Welcome::statics(r.rt->classes()).oneTimeTrans);
}

TEST(TitleMenu, ASubScreenTakesTheBackKeyAndItsBackButtonReturns) {
    MenuRun r;
    r.toTitle();
    ASSERT_TRUE(r.tap("BtnSetting"));  // the drop-down opens ...
    ASSERT_TRUE(r.tap("BtnInstruction"));  // ... and the instructions close it
    EXPECT_EQ(r.state(), "instruction");
    // The host's word leaves "menu1" while a sub-screen is up and returns to it on closing. On the
    // bare title the back key asks to exit, as the test after this one shows.
    EXPECT_EQ(r.host().GameState, "play");
    EXPECT_EQ(r.welcome()->welcome()->clip("welBtns").clip("BtnSetting").currentFrame(), 1);
    r.sounds();

    ASSERT_TRUE(r.tap("BtnBack"));
    EXPECT_EQ(r.welcome()->instruction(), nullptr);
    EXPECT_EQ(r.state(), "menu");
    EXPECT_EQ(r.host().GameState, "menu1");
    // Back by the button re-initialises the title (at rest) with the sound.
    EXPECT_EQ(r.clip("pomsy")->currentLabel(), "stop");
    // The log is read once and kept, because a second call to sounds() would find it already
    // emptied.
    auto heard = r.sounds();
    EXPECT_TRUE(MenuRun::has(heard, "play:SelectionSound_Featherly"));
    EXPECT_FALSE(MenuRun::has(heard, "stop:BGWelcome"));
    EXPECT_FALSE(MenuRun::has(heard, "play:BGWelcome")) << "the title track keeps running";
}

TEST(TitleMenu, TheBackKeyClosesOnlyTheSubScreenAndThenTheHostAsksToExit) {
    MenuRun r;
    r.toTitle();
    platform::Clip* pomsy = r.clip("pomsy");
    ASSERT_TRUE(r.tap("BtnCredit"));
    r.ticks(3);
    // The frame is read with the credits up and compared straight after the key with no tick
    // between, so any difference would come from the key itself.
    const int pomsyFrame = pomsy->currentFrame();
    r.sounds();
    r.back();
    EXPECT_EQ(r.welcome()->credit(), nullptr);
    EXPECT_EQ(r.host().GameState, "menu1");
    EXPECT_EQ(r.state(), "menu");
    EXPECT_TRUE(r.sounds().empty()) << "no sound, and the title track is not restarted";
    EXPECT_EQ(pomsy->currentFrame(), pomsyFrame) << "the title is not re-initialised";
    EXPECT_EQ(r.host().exitScreen(), nullptr);
    // With no sub-screen left to close, the same key now reaches the host, which puts up its exit
    // screen.
    r.back();
    EXPECT_NE(r.host().exitScreen(), nullptr);
}

TEST(TitleMenu, TheRateScreenOpensTheGamesOwnPageAndStaysOpen) {
    MenuRun r;
    r.toTitle();
    ASSERT_TRUE(r.tap("BtnRate"));
    EXPECT_EQ(r.state(), "rateScreen");
    ASSERT_TRUE(r.tap("BtnYes1"));
    // Both yes buttons lead to the same page and neither closes the screen, so the second can be
    // tapped after the first and the list holds the page twice.
    ASSERT_TRUE(r.tap("BtnYes2"));
    const std::string own = "https://play.google.com/store/apps/details?id=com.zandorentertainment.pomsyduckfamilycare";
    EXPECT_EQ(r.links(), (std::vector<std::string>{own, own}));
    EXPECT_NE(r.welcome()->rateScreen(), nullptr);
    r.sounds();
    ASSERT_TRUE(r.tap("BtnNo"));
    EXPECT_EQ(r.welcome()->rateScreen(), nullptr);
    EXPECT_EQ(r.host().GameState, "menu1");
    EXPECT_TRUE(MenuRun::has(r.sounds(), "play:SelectionSound_Featherly"));
}

TEST(TitleMenu, TheCreditsLinksOpenTheirPagesSilently) {
    MenuRun r;
    r.toTitle();
    ASSERT_TRUE(r.tap("BtnCredit"));
    r.sounds();
    // Four buttons are tapped but the list below has three pages, so one tap adds no entry. The
    // pages stand in the order of the taps.
    for (const char* b : {"ourURL", "btnQVGUrl", "btnKMRUrl", "btnUrl"}) ASSERT_TRUE(r.tap(b)) << b;
    EXPECT_EQ(r.links(), (std::vector<std::string>{links::makerSite(), links::qvgLogo(), links::kmrLogo()}));
    EXPECT_TRUE(r.sounds().empty());
    EXPECT_NE(r.welcome()->credit(), nullptr);
}

TEST(TitleMenu, MoreGamesOpensItsPageEvenDuringTheIntro) {
    MenuRun r;
    r.toTitle();
    // This makes sure the intro is still running; at rest the tap would prove nothing about the
    // intro.
    ASSERT_TRUE(r.clip("pomsy")->isPlaying());
    ASSERT_TRUE(r.tap("BtnMoreGame"));
    EXPECT_EQ(r.links(), std::vector<std::string>{links::gpMore()});
}

TEST(TitleMenu, EachBuildPlatformOpensItsStoresPages) {
    struct Case {
        shell::BuildPlatform platform;
        std::string moreGames, rate;
    };
    const std::string ownGP = "https://play.google.com/store/apps/details?id=com.zandorentertainment.pomsyduckfamilycare";
    // Only Android has a rate page of its own. On the other two, rating leads to the same page as
    // more games, so their lists hold one page twice.
    for (const Case& c : {Case{shell::BuildPlatform::Android, links::gpMore(), ownGP},
                          Case{shell::BuildPlatform::Ios, links::appsMore(), links::appsMore()},
                          Case{shell::BuildPlatform::Amz, links::azsMore(), links::azsMore()}}) {
        // The platform is handed over at launch, so each case needs a run of its own.
        MenuRun r(c.platform);
        r.toTitle();
        ASSERT_TRUE(r.tap("BtnMoreGame"));
        ASSERT_TRUE(r.tap("BtnRate"));
        ASSERT_TRUE(r.tap("BtnYes1"));
        EXPECT_EQ(r.links(), (std::vector<std::string>{c.moreGames, c.rate})) << shell::platformName(c.platform);
    }
}

TEST(TitleMenu, TheDropDownShowsTheHostsSwitchesAndItsTogglesMute) {
    MenuRun r;
    r.toTitle();
    // The switch is set before the drop-down opens, because its buttons take their frames from the
    // host: frame 2 for off, frame 1 for on.
    r.host().MUSIC_OFF = true;
    ASSERT_TRUE(r.tap("BtnSetting"));
    EXPECT_EQ(r.clip("musicBnEffects")->currentFrame(), 2);
    EXPECT_EQ(r.clip("soundBnEffects")->currentFrame(), 1);
    // A toggle changes the host's switch and the running volume at once, so both are checked after
    // each tap.
    ASSERT_TRUE(r.tap("s3"));  // effects off
    EXPECT_TRUE(r.host().SOUND_OFF);
    EXPECT_DOUBLE_EQ(effects(r), 0);
    ASSERT_TRUE(r.tap("s2"));  // music on
    EXPECT_FALSE(r.host().MUSIC_OFF);
    EXPECT_DOUBLE_EQ(music(r), 0.7);
    // The toggles leave the drop-down open; hitAll closes it silently.
    platform::Clip& settings = r.welcome()->welcome()->clip("welBtns").clip("BtnSetting");
    EXPECT_EQ(settings.currentFrame(), 2);
    r.sounds();
    ASSERT_TRUE(r.tap("hitAll"));
    EXPECT_EQ(settings.currentFrame(), 1);
    EXPECT_TRUE(r.sounds().empty());
}

TEST(TitleMenu, PlayStopsTheTitleTrackAndOpensTheMapWithoutSaving) {
    MenuRun r;
    r.toTitle();
    // The whole record is kept as text, so a change to any entry would show in the comparison at
    // the end.
    const std::string stored = r.game->recordText();
    r.sounds();
    ASSERT_TRUE(r.tap("btnPlay"));
    auto heard = r.sounds();
    auto play = std::find(heard.begin(), heard.end(), "play:SelectionSound_Featherly");
    auto stop = std::find(heard.begin(), heard.end(), "stop:BGWelcome");
    // Both events must be found before their order is compared. A missing stop would give end(),
    // and play < end() would pass although the track never stopped.
    ASSERT_NE(play, heard.end());
    ASSERT_NE(stop, heard.end());
    EXPECT_LT(play, stop);
    ASSERT_GE(r.until(3, [&] { return r.module() == "Selection"; }), 0);
    // The map writes nothing until its bonus is granted.
    EXPECT_EQ(r.game->recordText(), stored);
}

TEST(TitleMenu, ComingBackShowsTheTitleAtRestAndTheHostsMuteHolds) {
    MenuRun r;
    r.toTitle();
    ASSERT_TRUE(r.tap("BtnSetting"));
    ASSERT_TRUE(r.tap("s1"));  // music off on the title
    EXPECT_TRUE(menus::Welcome::statics(r.rt->classes()).musicOff);
    ASSERT_TRUE(r.tap("btnPlay"));
    ASSERT_GE(r.until(3, [&] { return r.module() == "Selection"; }), 0);
    // While this word is "bonus" the back key belongs to the panel; with "selection" it leads to
    // the title.
    r.mapStatics().GameState = "selection";  // as if the bonus were done
    r.back();
    ASSERT_EQ(r.module(), "Welcome");
    EXPECT_EQ(r.host().GameState, "menu1");
    // The title's own flag is false again, yet the volume below is still 0, so the silence comes
    // from the host's switch and not from the module.
    EXPECT_FALSE(menus::Welcome::statics(r.rt->classes()).musicOff);
    EXPECT_DOUBLE_EQ(music(r), 0);
    EXPECT_EQ(r.clip("pomsy")->currentLabel(), "stop");
    EXPECT_EQ(r.clip("welBtns")->currentLabel(), "stop");
    EXPECT_TRUE(r.tap("BtnRate")) << "the panel at rest takes taps";
}

TEST(TitleMenu, BackgroundAndForegroundVolumes) {
    MenuRun r;
    r.toTitle();
    // Music is muted beforehand so that the return to the foreground has to tell the two apart:
    // effects go back to 1.0 while music stays at 0.
    r.host().MUSIC_OFF = true;
    r.background();
    EXPECT_DOUBLE_EQ(music(r), 0);
    EXPECT_DOUBLE_EQ(effects(r), 0);
    r.foreground();
    EXPECT_DOUBLE_EQ(music(r), 0) << "the host's mute holds";
    EXPECT_DOUBLE_EQ(effects(r), 1.0);
    EXPECT_TRUE(r.hs->lifecycle.keepAwake());
}

TEST(TitleMenu, LoadedWhileInTheBackgroundMusicIsSilentAndEffectsFull) {
    MenuRun r;
    r.toTitle();
    ASSERT_TRUE(r.tap("btnPlay"));
    ASSERT_GE(r.until(3, [&] { return r.module() == "Selection"; }), 0);
    // The order matters: the title is created while the game is already in the background. It
    // silences its music but starts with effects at 1.0, unlike a title that was already open,
    // where going to the background sets both to 0.
    r.background();
    r.game->load("welcome");
    ASSERT_EQ(r.module(), "Welcome");
    EXPECT_DOUBLE_EQ(music(r), 0);
    EXPECT_DOUBLE_EQ(effects(r), 1.0);
}

}  // namespace
}  // namespace menutest
