#pragma once
// One activity on a bare runtime for the activity tests: its art files read
// into a fresh class space, its code bound, and the activity attached under a
// stand-in level controller (no host, no screens) that records the hand-off
// and the leaving. Sounds go to a recording mixer through the level's board,
// as in the game.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/level1/level1_sounds.hpp"
#include "level/level_activity.hpp"
#include "level/level_board.hpp"
#include "level/level_controller.hpp"
#include "platform/art/art_loader.hpp"
#include "platform/headless/recording_mixer.hpp"
#include "platform/runtime.hpp"
#include "platform/services/random_source.hpp"
#include "support/run_helpers.hpp"

namespace activitytest {

inline std::filesystem::path modulesFolder() { return std::filesystem::path(FEATHERLY_SOURCE_ASSETS) / "modules"; }
inline std::filesystem::path fixturesFolder() { return std::filesystem::path(FEATHERLY_TEST_DIR) / "fixtures"; }

// The level's side of the activity: it takes the activity down as the game's
// controller does, and only notes the screens it would show.
class StandInLevel : public level::LevelController {
public:
    StandInLevel(const level::LevelProfile& profile, level::LevelBoard& board,
                 const level::ActivityRows& activities = level::kNoActivities)
        : LevelController(profile, board, activities) {}

    void createLevelUp() override {
        ++levelUps;
        levelUpSawIsLevelUp = board().isLevelUp;
        if (atLevelUp) atLevelUp();
        clearGraphicsLevelUp();
    }
    void updateScore() override {
        ++scoreRefreshes;
        LevelController::updateScore();
    }
    void loadNextSWF(const std::string& name) override {
        left.push_back(name);
        clearGraphics();
    }

    // Takes the activity into the level's slot, as startActivity does.
    void hold(level::LevelActivity& activity) { container_ = activity.ref(); }

    int levelUps = 0;
    bool levelUpSawIsLevelUp = false;
    int scoreRefreshes = 0;
    // Runs as the level-complete screen is asked for, before the step goes.
    std::function<void()> atLevelUp;
    std::vector<std::string> left;
};

// Always the same chance.
class FixedRandom final : public platform::RandomSource {
public:
    explicit FixedRandom(double v) : value(v) {}
    double uniform() override { return value; }
    double value;
};

// The run over a level's own board and sound catalogue; the music keeps
// the catalogue's volume unless one is given.
template <class Board, class Catalogue>
struct BasicActivityRun {
    platform::Runtime rt;
    platform::RecordingMixer mixer;
    Board board;
    level::LevelProfile profile;
    // What the stand-in builds when an activity hands over (none: it only
    // reports the id it was asked for).
    level::ActivityRows levelActivities;
    StandInLevel* level = nullptr;
    FixedRandom random{0.0};
    // The activity's chance source (none: the runtime's own).
    platform::RandomSource* chance = &random;

    explicit BasicActivityRun(std::optional<int> musicVolume) {
        rt.quietErrors = true;
        board.soundController = std::make_unique<Catalogue>(mixer);
        board.soundController->setSoundVolume(100);
        if (musicVolume) board.soundController->setMusicVolume(*musicVolume);
        auto made = std::make_unique<StandInLevel>(profile, board, levelActivities);
        made->name = "level";
        level = rt.stage().add(std::move(made));
    }

    // Reads an art file into the class space; fails the test on any problem.
    void loadArt(const std::filesystem::path& path) {
        platform::ArtLoadResult r =
            platform::loadArtFile(path, [this](const std::string& c) { return rt.classes().isKnown(c); });
        ASSERT_TRUE(r.ok()) << (r.errors.empty() ? std::string("unreadable") : r.errors.front());
        rt.classes().define(*r.file);
    }

    // Makes the activity of that class, attaches it and starts it, as the
    // level's Start does, inside one handler.
    template <class Step>
    Step* start(const std::string& className) {
        Step* step = nullptr;
        rt.runHandler([&] {
            auto made = rt.create<Step>(className);
            made->name = "container";
            made->randomSource = chance;
            board.isLevelUp = false;
            step = level->add(std::move(made));
            level->hold(*step);
            board.GameState = "game";
            step->init();
        });
        rt.safePoint();
        mixer.takeEvents();
        return step;
    }

    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) rt.tick();
    }

    // Every input is followed by the runtime's safe point.
    testplay::Inputs inputs() { return {rt, [this] { rt.safePoint(); }}; }
    // The topmost node at the end of that path (names joined by '/') whose
    // own flag shows it, or the only one there is.
    platform::Node* find(const std::string& path) const {
        auto& stage = const_cast<platform::Stage&>(const_cast<platform::Runtime&>(rt).stage());
        return testplay::findOn(stage, path, testplay::Pick::TopmostOwnFlag, testplay::Match::PathEnd);
    }
    platform::Clip* clip(const std::string& path) const { return dynamic_cast<platform::Clip*>(find(path)); }
    std::string label(const std::string& path) const {
        platform::Clip* c = clip(path);
        return c ? c->currentLabel() : "(missing " + path + ")";
    }

    // Press and release where a finger reaches the node; false when nothing
    // of it can be reached.
    bool tap(const std::string& path) { return tapNode(find(path)); }
    bool tapNode(platform::Node* n) { return inputs().tap(n); }
    // Press and release at the centre of the node's box, whatever lies there.
    void tapIn(const std::string& path) { tapInNode(find(path), path); }
    void tapInNode(platform::Node* n, const std::string& path) {
        ASSERT_NE(n, nullptr) << path;
        platform::Point c = n->stageBounds().centre();
        tapAt(c.x, c.y);
    }
    void tapAt(double x, double y) { inputs().tapAt({x, y}); }
    void press(double x, double y) { inputs().pressAt({x, y}); }
    void moveTo(double x, double y) { inputs().moveTo({x, y}); }

    // Ticks until the condition holds; false after `limit` ticks.
    bool tickUntil(const std::function<bool()>& done, int limit) {
        return testplay::stepsUntil(limit, [this] { tick(); }, done) >= 0;
    }

    std::vector<std::string> sounds() { return mixer.takeEvents(); }
    static bool has(const std::vector<std::string>& events, const std::string& e) { return testplay::has(events, e); }
};

// Level 1's board and catalogue, the music at 70.
struct ActivityRun : BasicActivityRun<level::LevelBoard, audio::SoundController_Level1> {
    ActivityRun() : BasicActivityRun(70) {}
};

}  // namespace activitytest
