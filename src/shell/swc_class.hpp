#pragma once
// The host: the clip the game starts with, alive for the whole run. It plays
// the maker's intro and the preloader, keeps the persisted record and the
// state the screen modules share, loads one screen module at a time by name,
// routes the back key, shows the exit screen and the exit dialog and
// schedules the daily reminder.
//
// Its timeline stays on frame 1, where the intro (zandorIntro), the preloader
// animation (mc2) and the preloader bar (bar) are placed; the loading screen,
// the exit screen and the module are added on top of them by code.

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "shell/host_sounds.hpp"
#include "platform/clip.hpp"
#include "platform/services/services.hpp"
#include "shell/build_platform.hpp"
#include "shell/daily_reminder.hpp"
#include "shell/game_data.hpp"

namespace platform {
class ClassSpace;
}

namespace shell {

class ModuleLoader;
class ModuleFileReader;
class ModuleRegistry;
class ScreenModule;

// What the host is made with; everything outlives the host.
struct HostSetup {
    platform::Services* services = nullptr;
    platform::SoundMixer* mixer = nullptr;
    BuildPlatform platform = BuildPlatform::Android;
    ModuleFileReader* reader = nullptr;
    const ModuleRegistry* modules = nullptr;
    std::ostream* errors = nullptr;
};

// The host's class-wide fields, kept in the run's class space.
struct HostShared {
    // The host's own sound catalogue, made first in its constructor and kept
    // for the run; its one sound is the maker's jingle.
    std::unique_ptr<audio::HostSoundController> soundController;
};

class SWCClass : public platform::Clip {
public:
    explicit SWCClass(HostSetup setup);
    ~SWCClass() override;

    // --- offered to the screen modules ------------------------------------------
    // Unloads the current module and loads the named one.
    void loadRequiredGame(const std::string& name);
    // Exits at once, or first asks with the native exit dialog.
    void closeGame(bool exitNow = false);
    // Saves the record.
    void updateSharedObject();
    // Hands the portal code to the attached module.
    void setPortal(const std::string& code = "GP");

    // --- shared fields (none persisted) ---------------------------------------------
    GameData_SWCClass gameData;
    bool MUSIC_OFF = false;     // the player muted the music
    bool SOUND_OFF = false;     // the player muted the effects
    bool gameIsActive = true;   // the application is in the foreground
    // Routes the back key: "menu" (intro, preloader), "loading", "play" (a
    // module handles the key), "menu1" (the title menu's main screen).
    std::string GameState = "menu";
    // Choices one level leaves for later ones, for the run.
    std::string currentWoodColor = "wood1";
    std::string currentHomeColor = "col1";
    std::string currentSliderColor = "col1";
    std::string currentPlateColor = "col1";
    std::string currentTableColor = "col1";
    std::string currentFoodColor = "food1";
    std::string currentFoodColor2 = "food1";
    // The title menu's own mute choices, left here as it hands over.
    bool musicOff_Featherly = false;
    bool soundOff_Featherly = false;

    // --- called by the host's clips ---------------------------------------------------
    void removeIntroZandor();
    void removePreloaderCompletly();

    // --- handlers ---------------------------------------------------------------------
    void handleActive();
    void handleDeactive();
    void onBackPressed(platform::Event& e);
    void onDown(platform::Event& e);
    void onOrientationChanging(platform::Event& e);

    // --- exit screen and dialog ---------------------------------------------------------
    void showModalExitQuestionDialog();
    void callExitScreen();
    void exitComplete();
    void removeExitScreen();
    bool canClick = false;  // the exit screen's buttons act

    // --- daily reminder ------------------------------------------------------------------
    void initCoreMobileFeatures() { reminder_.initCoreMobileFeatures(); }
    void scheduleRepeatingNotification() { reminder_.scheduleRepeatingNotification(); }
    void cancelRepeatingNotification() { reminder_.cancelRepeatingNotification(); }

    // --- reached by modules, tests and the driver ------------------------------------------
    audio::HostSoundController& soundController() const;
    platform::Services& services() const { return *setup_.services; }
    // What a module plays through: while it is attached, its own gate,
    // which closes when it is unloaded; the host's own sounds (and anything
    // between two modules) go to the mixer itself.
    platform::SoundMixer& mixer() const;
    platform::SoundMixer& hostMixer() const { return *setup_.mixer; }
    // Stops every sound of the application.
    void stopAllSounds() { setup_.mixer->stopAll(); }
    BuildPlatform buildPlatform() const { return setup_.platform; }
    std::string_view portalCode() const { return shell::portalCode(setup_.platform); }
    ModuleLoader& loader() const { return *loader_; }
    ScreenModule* loadedModule() const;
    platform::Clip* zandorIntro() const { return zandorIntro_.as<platform::Clip>(); }
    platform::Clip* mc2() const { return mc2_.as<platform::Clip>(); }
    platform::Clip* bar() const { return bar_.as<platform::Clip>(); }
    platform::Clip* exitScreen() const { return exitScreen_.as<platform::Clip>(); }
    // The game asked to end (the dialog's "YES!", the exit screen's Yes).
    bool exited() const { return exited_; }

protected:
    // The start-up steps, in their fixed order (the art's frame-1 clips exist).
    void constructed() override;

private:
    void checkOs();
    void initLoader();
    void installOrientationGuard();
    void exitApplication();
    bool onArm() const;

    HostSetup setup_;
    DailyReminder reminder_;
    std::unique_ptr<ModuleLoader> loader_;
    platform::NodeRef stage_;
    platform::NodeRef zandorIntro_;
    platform::NodeRef mc2_;
    platform::NodeRef bar_;
    platform::NodeRef exitScreen_;
    bool dialogOpen_ = false;
    bool exited_ = false;
};

// The host above a node of its tree, if any.
SWCClass* hostOf(const platform::Node& node);

}  // namespace shell
