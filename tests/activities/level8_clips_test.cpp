// Level 8's hub on a bare runtime: the pictures of the chosen food in
// Brisa's hand and in the dish.

#include <gtest/gtest.h>

#include "activities/level_modules.hpp"
#include "activities/level8/step10_marshlet.hpp"
#include "activities/support/activity_run.hpp"
#include "activities/level8/level8_controller.hpp"

using namespace activitytest;
using activities::level8::Step10_Marshlet;

namespace {

// A fresh runtime with the level's art and activity classes in place, so a test can start the step
// directly instead of playing up to it.
struct HouseRun : ActivityRun {
    level::Level8Board& board8;

    // The runtime belongs to the base class, which is built first, so it is ready when the board
    // reference is bound here.
    HouseRun() : board8(rt.classes().shared<level::Level8Board>()) {
        loadArt(modulesFolder() / "Level8.json");
        loadArt(modulesFolder() / "Level8.activity.json");
        activities::level8Module().bind(rt.classes());
    }
    // The second visit, with the food the child chose.
    Step10_Marshlet* secondVisit(const std::string& food) {
        // The visit count and the food go onto the board before the step starts, so its opening
        // frames already meet them.
        board8.activityDoneCnt1 = 1;
        board8.duckFood = food;
        board8.currentFColor2 = food;
        return start<Step10_Marshlet>("Step10_Marshlet");
    }
    void send(const std::string& path, const std::string& label) {
        rt.runHandler([&] { clip(path)->gotoAndStop(label); });
        rt.safePoint();
    }
};

TEST(HouseFoodPictures, BrisasHandAndTheDishShowTheChosenFood) {
    struct Case {
        const char* figure;
        const char* label;
        const char* picture;
    };
    for (Case c : {Case{"brisa", "startFeedingFood", "brisa/anim/duckFoodBrisaHand"},
                   Case{"brisa", "feedingFood", "brisa/anim/duckFoodBrisaHand2"},
                   Case{"dish1", "foodAnim", "dish1/food2Anim/foodAnimBox"},
                   Case{"dish1", "feedNormal", "dish1/plate1/duckFoodPlate"}}) {
        // A new runtime per case keeps one figure's label jump from carrying over into the next
        // case.
        HouseRun run;
        run.secondVisit("food4");
        run.send(c.figure, c.label);
        // The nested picture is read after two frames have run, not straight after the jump.
        run.tick(2);
        EXPECT_EQ(run.label(c.picture), "food4") << c.figure << " at " << c.label;
    }
}

TEST(HouseFoodPictures, TheDishesAreOneClipWithTheFoodOnFramesSevenAndEight) {
    HouseRun run;
    run.secondVisit("food2");
    for (const char* dish : {"dish1", "dish2", "dish3"})
        EXPECT_EQ(run.clip(dish)->className(), "mc_shaolowdish_430") << dish;
    // No tick follows the jump, so the frame read is the one the label itself stands on: foodAnim
    // on 7, feedNormal on 8.
    run.send("dish1", "foodAnim");
    EXPECT_EQ(run.clip("dish1")->currentFrame(), 7);
    run.send("dish1", "feedNormal");
    EXPECT_EQ(run.clip("dish1")->currentFrame(), 8);
}

}  // namespace
