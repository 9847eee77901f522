#pragma once
// The main class of every level module. The host makes a new controller on
// each visit, attaches it and calls setPortal, Main and checkMuteOrUnmute;
// in between the controller owns everything the level shows, from the bottom
// up: the level snapshot (from the first completion on), the intro screen,
// the activity, the level-complete screen and, on top, the pause screen.
//
// The nine levels share this class; each brings its LevelProfile, its board
// and the rows of its activities (its module's list), which startActivity
// builds from. A level whose controller differs (its own states, resets)
// derives from it and overrides the operations that differ; the protected
// pieces below are what such a level builds from.
//
// Leaving takes two clearing passes: the level's own loadNextSWF clears the
// running activity and returns; the host's unloading clears again (pause
// screen, level-complete screen) and calls resetAll, all inside one call.

#include <functional>
#include <memory>
#include <string>

#include "level/activity_row.hpp"
#include "level/level_board.hpp"
#include "level/level_profile.hpp"
#include "level/start_reason.hpp"
#include "platform/bitmap.hpp"
#include "shell/screen_module.hpp"

namespace platform {
class Lifecycle;
}

namespace level {

class IntroScreen;
class LevelActivity;
class LevelUpScreen;
class PauseScreen;

// Volumes are whole percentages; "on" is what the controller restores.
inline constexpr int kMusicOn = 70;
inline constexpr int kEffectsOn = 100;

inline const ActivityRows kNoActivities;

class LevelController : public shell::ScreenModule {
public:
    LevelController(const LevelProfile& profile, LevelBoard& board, const ActivityRows& activities = kNoActivities);
    ~LevelController() override;

    const LevelProfile& profile() const { return profile_; }
    LevelBoard& board() const { return board_; }
    // The level's catalogue; null before the first Main.
    audio::SoundCatalogue* sounds() const { return board_.soundController.get(); }

    // --- the host's calls ---------------------------------------------------------
    void setPortal(const std::string& code) override;
    void Main() override;
    void checkMuteOrUnmute() override;
    void onBackPressed_Game() override;
    void clearGraphics() override;
    void resetAll() override;
    std::string gameState() const override;

    // --- the level's own objects call these ----------------------------------------
    // The switches, each made when the handler asking for it has returned
    // (then `afterwards` runs): the activity the level opens with (the
    // intro's Start; Replay), the activity listed under `id` (an activity
    // handing over), and leaving for the module `name` ("selection", the
    // map, or "welcome", the title menu).
    void requestStart(std::function<void()> afterwards = {});
    void requestReplay(std::function<void()> afterwards = {});
    void requestActivity(ActivityId id, std::function<void()> afterwards = {});
    void requestModule(const std::string& name, std::function<void()> afterwards = {});

    // --- the switches themselves ------------------------------------------------
    // Builds the activity the level opens with: by default for the intro's
    // Start (a first start on the level's first visit in the run).
    void startLevel();
    void startLevel(StartReason reason);
    // Clears what shows and builds the activity listed under `id` in its
    // place, as its row says for `reason`. An id the level does not list is
    // reported, naming it, and nothing changes.
    void startActivity(const std::string& id, StartReason reason = StartReason::HandOver);
    // Why the intro's Start starts the level.
    StartReason introStartReason() const;
    const ActivityRows& activities() const { return activities_; }
    // The activity is done: snapshot under, activity out, level-complete on top.
    virtual void createLevelUp();
    // Leaves for "selection" (the map) or "welcome" (the title menu): the
    // level is cleared and the host loads the module.
    virtual void loadNextSWF(const std::string& name);
    void updateSharedObject();
    // The coin total into the activity's and the intro's counters.
    virtual void updateScore();
    virtual void pauseGame();
    virtual void unpauseGame();
    void handleActive() override;
    void handleDeactive() override;

    // --- what shows (null when it does not) ----------------------------------------
    IntroScreen* tutorial() const;
    LevelActivity* container() const;
    PauseScreen* pauseScreen() const;  // also while made but not shown
    LevelUpScreen* levelUp() const;
    platform::Bitmap* levelBmp() const { return levelBmp_.as<platform::Bitmap>(); }
    platform::Bitmap* pausedBmp() const { return pausedBmp_.as<platform::Bitmap>(); }
    bool pauseShown() const;

protected:
    void constructed() override;
    virtual void initialise();
    // The intro screen (levels 6 to 9 call it createInstruction).
    virtual void createTutorial();
    // The level state after a pause, when no pause screen is left.
    virtual std::string stateAfterPause() const;

    // The activity Start and Replay build: the first row's.
    virtual std::string openingActivity() const;
    // Takes an activity apart: every clip stopped, its children removed,
    // every sound and track of the level stopped, its listeners dropped, and
    // it is detached (with the application's sounds stopped when asked).
    void tearDownActivity(LevelActivity& activity, bool stopEverySound);
    // The passes of clearGraphics after the activity: the intro, the pause
    // screen with its snapshot (then the volumes by the rule), the
    // level-complete screen with every sound.
    void removeIntro();
    void removePauseScreen();
    void removeLevelUp();
    void getLevelUpImage();
    void clearGraphicsLevelUp();
    // Stops `content` and every clip below it.
    static void stopAll(platform::Node& content);

    // The volume tests: the host's switch and the foreground only, or also
    // the level's own copy (the full rule).
    bool hostAllowsMusic() const;
    bool hostAllowsEffects() const;
    bool ruleAllowsMusic() const;
    bool ruleAllowsEffects() const;
    void setMusicVolume(int percent);
    void setSoundVolume(int percent);
    void playMusic(int id);

    platform::NodeRef container_;

private:
    void showPauseScreen();
    void hidePauseScreen();
    void dropPauseSnapshot();

    const ActivityRow* activityRow(const std::string& id) const;
    void runResets(const ActivityRow& row, StartReason reason, ResetAt at);
    void raiseVolumes(StartVolumes rule);

    const LevelProfile& profile_;
    LevelBoard& board_;
    const ActivityRows& activities_;
    platform::NodeRef tutorial_;
    platform::NodeRef levelUp_;
    platform::NodeRef levelBmp_;
    platform::NodeRef pausedBmp_;
    // The pause screen is made once per visit and kept while it is not shown.
    std::unique_ptr<PauseScreen> pauseHeld_;
    platform::NodeRef pauseScreen_;
};

// The level controller above a node, if any.
LevelController* levelAbove(const platform::Node& node);

// Plays the sound `id` of the level's catalogue (none: -1): a button's sound
// after the switch it asked for, since the catalogue outlives the level.
std::function<void()> soundOf(LevelBoard& board, int id);

}  // namespace level
