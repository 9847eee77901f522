#pragma once
// A stand-in for a level's activity, for the level frame's tests (no part of
// the game): it keeps a log of the controller's calls in the run's class
// space, has the coin counter, a level-1 style food panel and a playing clip,
// and hands over to the level-complete screen as a level's last activity does.

#include <string>
#include <vector>

#include "level/level_activity.hpp"
#include "level/level_controller.hpp"
#include "platform/runtime.hpp"
#include "support/art_builder.hpp"

namespace leveltest {

struct ActivityLog {
    int made = 0;
    int inits = 0;
    int initSound = -1;  // a sound of the level's catalogue that init plays
    int removeListeners = 0;
    int removePopups = 0;
};

class TestActivity : public level::LevelActivity {
public:
    ActivityLog& log() const { return runtime()->classes().shared<ActivityLog>(); }

    void init() override {
        ++log().inits;
        if (auto* level = controller(); level && level->sounds() && log().initSound >= 0)
            level->sounds()->playSound(log().initSound);
    }
    void removeListeners() override { ++log().removeListeners; }
    void removePopup() override {
        ++log().removePopups;
        clip("foodPanel").gotoAndStop("end");
        if (auto* level = controller()) level->board().GameState = "game";
    }

    // The child taps the food basket: the panel opens.
    void openPanel() {
        clip("foodPanel").gotoAndStop("showPanel");
        if (auto* level = controller()) level->board().GameState = "popup";
    }
    // The last success: effects stop, the record is saved, the level-complete
    // screen follows.
    void finish() {
        level::LevelController* level = controller();
        if (!level) return;
        if (auto* s = level->sounds()) s->stopAllSoundEffects();
        level->updateSharedObject();
        level->board().isLevelUp = true;
        level->createLevelUp();
    }

protected:
    void constructed() override { ++log().made; }
};

// The activity's art, under each class name a level's Start builds.
inline platform::ArtFile activityArt(const std::vector<std::string>& classNames) {
    using testart::ClassBuilder;
    std::vector<platform::ArtClass> classes;
    for (const auto& name : classNames)
        classes.push_back(ClassBuilder(name, 1)
                              .drawn(800, 480)
                              .child("diamondMc", "TestCounter", 1, 1, 15, 12)
                              .child("foodPanel", "TestFoodPanel", 1, 1, 400, 240)
                              .child("duck", "TestDuck", 1, 1, 200, 300));
    classes.push_back(ClassBuilder("TestCounter", 2).drawn(130, 40).text("txtDiamonds", "0", 80, 24));
    classes.push_back(ClassBuilder("TestFoodPanel", 3).label("closed", 1).label("showPanel", 2).label("end", 3));
    classes.push_back(ClassBuilder("TestDuck", 6).drawn(60, 60));
    return testart::file("TestActivities", classes);
}

inline void bindTestActivity(platform::ClassSpace& space, const std::string& className) {
    space.bindClass<TestActivity>(className);
    space.bindScripts("TestFoodPanel", {{1, {platform::stop()}}});
}

}  // namespace leveltest
