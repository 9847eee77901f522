// The music and effects toggles of the settings drop-downs, inside stand-in
// modules on the real host: press or tap per module, the order of what a
// toggle changes, the host's switches carried to the next module, and
// toggles placed where their module or the host is not.

#include <gtest/gtest.h>

#include <stdexcept>

#include "menus/map/map_sounds.hpp"
#include "menus/title/title_sounds.hpp"
#include "shell/sound_toggle.hpp"
#include "shell/support/shell_run.hpp"

using namespace shelltest;
using testart::ClassBuilder;

namespace {

// One set of class-wide values per catalogue type, held in the runtime's class space. The module,
// the toggles (through reachStatics) and the fixture's map() and title() share the same object, so
// a test can read what a toggle wrote.
template <class Catalogue>
struct MenuStatics {
    std::unique_ptr<Catalogue> soundController;
    bool musicOff = false;
    bool soundOff = false;
};
using MapStatics = MenuStatics<audio::SoundController_Selection>;
using TitleStatics = MenuStatics<audio::SoundController_Welcome>;

// A menu that makes its catalogue and plays its track in Main, and sets its
// volumes from the host's switches.
template <class Catalogue, int Track>
class MenuModule : public TestModule {
public:
    MenuStatics<Catalogue>& statics() const { return runtime()->classes().shared<MenuStatics<Catalogue>>(); }
    void Main() override {
        TestModule::Main();
        // The new catalogue replaces the one from an earlier visit. It must exist before playMusic
        // and before checkMuteOrUnmute, which uses the pointer unchecked.
        statics().soundController = std::make_unique<Catalogue>(host()->mixer());
        statics().soundController->playMusic(Track);
    }
    // Copies the host's switches into this catalogue, so a choice made in one module mutes the
    // next. Effects come on at 100 here but at 80 from the effects toggle, so the master volume
    // tells which of the two ran last.
    void checkMuteOrUnmute() override {
        statics().soundController->setMusicVolume(host()->MUSIC_OFF ? 0 : 70);
        statics().soundController->setSoundVolume(host()->SOUND_OFF ? 0 : 100);
    }
    // Clears the module's own flags and leaves the catalogue and the host's switches as they are.
    void resetAll() override {
        statics().musicOff = false;
        statics().soundOff = false;
    }
};
using MapModule = MenuModule<audio::SoundController_Selection, audio::SoundController_Selection::MUSIC_SELECTION>;
using TitleModule = MenuModule<audio::SoundController_Welcome, audio::SoundController_Welcome::MUSIC_INGAME>;

// Both children stand on both frames, so a test can press either one whatever the frame shows.
// Each ToggleChild is 40 wide: `off` covers x 2 to 42 and `on` x 54 to 94 of the 100, so no point
// lies on both.
ClassBuilder toggle(const std::string& cls, const char* off, const char* on) {
    return ClassBuilder(cls, 2).drawn(100, 44).child(off, "ToggleChild", 1, 2, 2, 2).child(on, "ToggleChild", 1, 2, 54, 2);
}

// SettingButton is placed twice, once directly under the screen and once inside the panel, a level
// deeper. Adding up the offsets, the first music toggle lies at (650, 20 + 70) = (650, 90) and the
// other at (50 + 20, 200 + 20 + 70) = (70, 290), so neither covers the other.
platform::ArtFile mapArt() {
    return testart::file(
        "Selection",
        {ClassBuilder("Selection").drawn(800, 480).child("screen", "SelectionScreen", 1, 1),
         ClassBuilder("SelectionScreen")
             .child("BtnSetting", "SettingButton", 1, 1, 650, 20)
             .child("panel", "Panel", 1, 1, 50, 200),
         ClassBuilder("SettingButton").drawn(60, 60).child("inbtns", "DropDown", 1, 1, 0, 70),
         ClassBuilder("Panel").drawn(200, 200).child("BtnSetting", "SettingButton", 1, 1, 20, 20),
         ClassBuilder("DropDown")
             .drawn(110, 110)
             .child("musicBnEffects", "SoundSymbol_Selection", 1, 1, 0, 0)
             .child("soundBnEffects", "SoundSymbol1_Selection", 1, 1, 0, 56),
         toggle("SoundSymbol_Selection", "s1", "s2"), toggle("SoundSymbol1_Selection", "s3", "s4"),
         ClassBuilder("ToggleChild").drawn(40, 40)});
}

// WelcomeButtons adds a level above the settings button that the map lacks, yet the offsets, 600 +
// 50 and 20 + 70, put the music toggle at the same (650, 90).
platform::ArtFile titleArt() {
    return testart::file(
        "Welcome",
        {ClassBuilder("Welcome").drawn(800, 480).child("screen", "WelcomeScreen", 1, 1),
         ClassBuilder("WelcomeScreen").child("welBtns", "WelcomeButtons", 1, 1, 600, 20),
         ClassBuilder("WelcomeButtons").child("BtnSetting", "TitleSettingButton", 1, 1, 50, 0),
         ClassBuilder("TitleSettingButton").drawn(60, 60).child("inbtns", "TitleDropDown", 1, 1, 0, 70),
         ClassBuilder("TitleDropDown")
             .drawn(110, 110)
             .child("musicBnEffects", "SoundSymbol_Featherly", 1, 1, 0, 0)
             .child("soundBnEffects", "SoundSymbol1_Featherly", 1, 1, 0, 56),
         toggle("SoundSymbol_Featherly", "s1", "s2"), toggle("SoundSymbol1_Featherly", "s3", "s4"),
         ClassBuilder("ToggleChild").drawn(40, 40)});
}

struct Toggles : ::testing::Test {
    ShellRun run;

    // start() calls serve and modules while it builds the Game's options, so both are replaced
    // before it runs.
    Toggles() {
        run.serve = [](ScriptedReader& r) {
            r.serve("Selection", mapArt());
            r.serve("Welcome", titleArt());
        };
        run.modules = [] {
            shell::ModuleRegistry m;
            m.add("Selection", [](platform::ClassSpace& s) {
                s.bindClass<MapModule>("Selection");
                // The statics type must be the one the module uses: with another type the toggle
                // would reach a different shared object from the one Main filled.
                shell::bindSoundToggles(s, "Selection", shell::reachStatics<MapStatics>());
            });
            m.add("Welcome", [](platform::ClassSpace& s) {
                s.bindClass<TitleModule>("Welcome");
                shell::bindSoundToggles(s, "Welcome", shell::reachStatics<TitleStatics>());
            });
            return m;
        };
        run.start();
    }

    // The art is served with the default of one poll, so the reader delivers it the first time it
    // is polled and a single tick is enough here. A file served with more polls would need more
    // ticks.
    void enter(const std::string& name) {
        run.game->load(name);
        run.ticks(1);
    }
    // Needs a loaded module. A path that leads nowhere, or to a node that is not a Clip, ends the
    // test with the path in the message.
    platform::Clip& at(const std::string& path) {
        auto* c = dynamic_cast<platform::Clip*>(run.host().loadedModule()->findPath(path));
        if (!c) throw std::runtime_error("no clip at " + path);
        return *c;
    }
    // The node must have a point a finger can reach, as the result is dereferenced unchecked.
    platform::Point pointOn(platform::Node& n) { return *run.rt->pointer().reachablePoint(n); }
    // Leaves the finger down and runs no safe point, so a test can check what the press alone does
    // before it calls release().
    void press(platform::Node& n) {
        auto p = pointOn(n);
        run.rt->pointer().press(p.x, p.y);
    }
    // Takes its own point, so a gesture can end away from where it began.
    void release(platform::Point p) {
        run.rt->pointer().release(p.x, p.y);
        run.rt->safePoint();
    }
    void tap(platform::Node& n) { run.tapAt(pointOn(n)); }

    MapStatics& map() { return run.rt->classes().shared<MapStatics>(); }
    TitleStatics& title() { return run.rt->classes().shared<TitleStatics>(); }
};

const char* kMapMusic = "screen/BtnSetting/inbtns/musicBnEffects";
const char* kMapEffects = "screen/BtnSetting/inbtns/soundBnEffects";
const char* kTitleMusic = "screen/welBtns/BtnSetting/inbtns/musicBnEffects";
// The same classes as on kMapMusic's path, but five names deep instead of four, which moves the
// toggle away from the depth at which it finds the host.
const char* kStrayMusic = "screen/panel/BtnSetting/inbtns/musicBnEffects";

}  // namespace

TEST_F(Toggles, OnTheMapMusicActsOnPressAndMutesWithoutStopping) {
    enter("selection");
    platform::Clip& music = at(kMapMusic);
    EXPECT_EQ(music.currentFrame(), 1);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(music.buttonMode);
    // Drops the events of loading the module, so the exact comparison after the press sees the
    // toggle's own event alone.
    run.hs->sound.takeEvents();

    press(music.need("s1"));
    EXPECT_EQ(music.currentFrame(), 2) << "the press alone mutes";
    EXPECT_DOUBLE_EQ(map().soundController->musicMaster(), 0);
    EXPECT_TRUE(map().musicOff);
    EXPECT_TRUE(run.host().MUSIC_OFF);
    EXPECT_TRUE(map().soundController->track(audio::SoundController_Selection::MUSIC_SELECTION)->isSounding());
    EXPECT_EQ(run.hs->sound.takeEvents(), std::vector<std::string>{"volume:Selection_Featherly=0.00"});
    release({0, 0});

    for (int i = 0; i < 2; ++i) {  // on, and on again: the child decides, not the frame
        press(music.need("s2"));
        release({0, 0});
        EXPECT_EQ(music.currentFrame(), 1);
        EXPECT_DOUBLE_EQ(map().soundController->musicMaster(), 0.7);
        EXPECT_FALSE(map().musicOff);
        EXPECT_FALSE(run.host().MUSIC_OFF);
        // Each pass must give exactly one event, even the second, which sets a volume already in
        // force. 0.28 is the master 0.7 times a further 0.4 for the track.
        EXPECT_EQ(run.hs->sound.takeEvents(), std::vector<std::string>{"volume:Selection_Featherly=0.28"});
    }
}

TEST_F(Toggles, TheEffectsToggleActsOnATapAndTurnsEffectsOnAt80) {
    enter("selection");
    platform::Clip& effects = at(kMapEffects);
    platform::Node& off = effects.need("s3");
    press(off);
    EXPECT_EQ(effects.currentFrame(), 1) << "a press alone does nothing";
    release(pointOn(off));
    EXPECT_EQ(effects.currentFrame(), 2);
    EXPECT_DOUBLE_EQ(map().soundController->soundMaster(), 0);
    EXPECT_TRUE(map().soundOff);
    EXPECT_TRUE(run.host().SOUND_OFF);

    tap(effects.need("s4"));
    EXPECT_EQ(effects.currentFrame(), 1);
    EXPECT_DOUBLE_EQ(map().soundController->soundMaster(), 0.8);
    EXPECT_FALSE(map().soundOff);
    EXPECT_FALSE(run.host().SOUND_OFF);
    map().soundController->playSound(audio::SoundController_Selection::SOUND_CLICK);
    auto* click = map().soundController->effect(audio::SoundController_Selection::SOUND_CLICK);
    // The effect is played first because its channel is dereferenced here. 1.6 is the master 0.8
    // times a further 2 for the effect, so a channel's volume may go above 1.
    EXPECT_DOUBLE_EQ(run.hs->sound.channel(*click->channel())->volume, 1.6);
}

TEST_F(Toggles, TheHostsSwitchCarriesTheChoiceToTheNextModule) {
    enter("selection");
    press(at(kMapMusic).need("s1"));
    release({0, 0});
    enter("welcome");
    platform::Clip& music = at(kTitleMusic);
    EXPECT_EQ(music.currentFrame(), 2) << "a new drop-down shows the host's switch";
    EXPECT_EQ(at("screen/welBtns/BtnSetting/inbtns/soundBnEffects").currentFrame(), 1);
    EXPECT_FALSE(title().musicOff) << "the module's own flag starts each visit clear";
    EXPECT_DOUBLE_EQ(title().soundController->musicMaster(), 0);

    // The title menu acts on taps: a press that slides off changes nothing.
    press(music.need("s2"));
    // The bottom left of the screen, far from the toggles, which start at x 650, so the press does
    // not become a tap.
    release({5, 470});
    EXPECT_EQ(music.currentFrame(), 2);
    EXPECT_TRUE(run.host().MUSIC_OFF);
    tap(music.need("s2"));
    EXPECT_EQ(music.currentFrame(), 1);
    EXPECT_DOUBLE_EQ(title().soundController->musicMaster(), 0.7);
    EXPECT_FALSE(run.host().MUSIC_OFF);
}

TEST_F(Toggles, AToggleAwayFromItsModuleLeavesTheHostsSwitchAlone) {
    // Set before loading, so that the toggles made with the module meet a switch that is already
    // off.
    run.host().MUSIC_OFF = true;
    enter("selection");
    EXPECT_EQ(at(kMapMusic).currentFrame(), 2);
    platform::Clip& stray = at(kStrayMusic);
    EXPECT_EQ(stray.currentFrame(), 1) << "with no host at its host depth it shows on";

    // Cleared before the press so that the last check can tell: had the stray toggle written the
    // host's switch, it would be true again. The module's flag still changes, because the statics
    // are reached through the class space and not through the toggle's parents.
    run.host().MUSIC_OFF = false;
    press(stray.need("s1"));
    release({0, 0});
    EXPECT_EQ(stray.currentFrame(), 2);
    EXPECT_DOUBLE_EQ(map().soundController->musicMaster(), 0);
    EXPECT_TRUE(map().musicOff);
    EXPECT_FALSE(run.host().MUSIC_OFF);
}

TEST(PlainToggles, RestOnTheirFrameAndHandleNothing) {
    platform::Runtime rt;
    rt.classes().define(testart::file("Level6", {toggle("SoundSymbol_Level6", "s1", "s2"), ClassBuilder("ToggleChild").drawn(40, 40)}));
    // The empty last argument gives these toggles no statics to reach, which is enough for toggles
    // that mute nothing.
    shell::bindSoundToggles(rt.classes(), "Level6", {});
    platform::Clip* plain = nullptr;
    rt.runHandler([&] { plain = rt.stage().add(rt.create("SoundSymbol_Level6")); });
    rt.safePoint();
    EXPECT_FALSE(plain->isPlaying());
    EXPECT_TRUE(plain->buttonMode);
    auto p = *rt.pointer().reachablePoint(plain->need("s1"));
    rt.pointer().press(p.x, p.y);
    rt.pointer().release(p.x, p.y);
    // A two-frame clip left playing could move on in this tick, so frame 1 afterwards shows both
    // that the tap was ignored and that the clip is stopped.
    rt.tick();
    EXPECT_EQ(plain->currentFrame(), 1);
    EXPECT_THROW(shell::bindSoundToggles(rt.classes(), "Level10", {}), std::invalid_argument);
}
