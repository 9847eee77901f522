#pragma once
// The bathroom on a bare runtime with its real art, for the level 3 story
// tests: the step under a stand-in level with the level's own board and
// catalogue, the taps and moves of a finger, and the road as a child plays it.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/level3/level3_binders.hpp"
#include "activities/level3/step3_marshlet.hpp"
#include "activities/support/activity_run.hpp"
#include "activities/level3/level3_sounds.hpp"
#include "activities/level3/level3_controller.hpp"

namespace activitytest {

using activities::level3::Step3_Marshlet;

// ActivityRun over the level's own board (the basket flag lives there) and
// its catalogue; the activity takes the runtime's chance, and names are
// looked up below the step.
struct BathroomRun : BasicActivityRun<level::Level3Board, audio::SoundController_Level3> {
    Step3_Marshlet* step = nullptr;

    BathroomRun() : BasicActivityRun(std::nullopt) {
        chance = nullptr;
        loadArt(modulesFolder() / "Level3.activity.json");
        activities::level3::bindStep3(rt.classes(), board);
        step = start<Step3_Marshlet>("Step3_Marshlet");
    }

    platform::Clip& clip(const std::string& path) const { return step->clip(path); }
    platform::Clip& part(const std::string& path) const {
        return *dynamic_cast<platform::Clip*>(step->findPath(path));
    }
    std::string label(const std::string& path) const { return part(path).currentLabel(); }
    int frame(const std::string& path) const { return part(path).currentFrame(); }
    bool live() const { return label("bubbleH") == "canAct"; }
    bool waitLive(int limit = 200) {
        return tickUntil([this] { return live(); }, limit);
    }
    bool waitLiveHint(int limit = 30) {
        return tickUntil([this] { return label("rndmHint") == "canAct"; }, limit);
    }

    // A press and release where a finger reaches the instance.
    bool tap(const std::string& path) { return tapNode(step->findPath(path)); }
    void tapIn(const std::string& path) { tapInNode(step->findPath(path), path); }
    // Story code run as the step's own handlers run it.
    void inStep(const std::function<void()>& fn) {
        rt.runHandler(fn);
        rt.safePoint();
    }
    void sendTo(const std::string& path, const std::string& label) {
        inStep([&] { part(path).gotoAndStop(label); });
    }
    // The first demand asked and gone again: a test may set its own.
    void pastTheStart() {
        ASSERT_TRUE(waitLive());
        inStep([&] { part("bubbleH").gotoAndStop(1); });
        step->H.cancelBubble();
        step->H.pauseWaiting();
        step->H.serve();
        step->holdPicks();
    }
    // A care item on the finger, as the panel's item tap leaves it.
    void carryItem(const std::string& proxy, const std::string& demand, const std::string& item, bool Step3_Marshlet::*flag) {
        step->H.wish(demand);
        step->dragLabel = item;
        step->*flag = true;
        step->allowPicks();
        inStep([&] {
            step->attachDragObject({.proxy = proxy});
            part(proxy).gotoAndStop(item);
        });
    }

    // --- the road, as a child plays it ----------------------------------------------------------
    void ducksIntoTheWater() {
        ASSERT_TRUE(waitLive());
        ASSERT_TRUE(tap("hitpickbasket"));
        tapIn("hitDropAllDucks");
    }
    void toTheTub() {
        ducksIntoTheWater();
        ASSERT_TRUE(waitLive());  // h_basket2
        ASSERT_TRUE(tap("hitpickbasket2"));
        tapIn("hitKeepBasket");
        ASSERT_TRUE(waitLive());  // h_injuredduck
        ASSERT_TRUE(tap("BDuck3"));
        tapIn("hitKeepBasket");
        ASSERT_TRUE(waitLive());  // askDoor
        ASSERT_TRUE(tap("pomsy1"));
        tapIn("hitDoor");
        ASSERT_TRUE(tickUntil([this] { return step->H.is("clickDoor"); }, 60));
        ASSERT_TRUE(tap("hitDoor"));
        ASSERT_TRUE(waitLive());  // pomsyWithCream
        ASSERT_TRUE(tap("hitDoor"));
        tapIn("hitPomsyTub");
        ASSERT_TRUE(waitLive());  // askInjuredDuck
        ASSERT_TRUE(tap("hitDuck"));
        tapIn("pomsy1");
        ASSERT_TRUE(waitLive());  // injuredDuckInTub
        ASSERT_TRUE(tap("pomsy1"));
        tapIn("hitBathTub");
        ASSERT_TRUE(waitLive());
        ASSERT_TRUE(step->H.is("soapBottle"));
    }
    void openSoapPanel() {
        toTheTub();
        ASSERT_TRUE(tap("soapBottleAnim/soapBottle"));
        ASSERT_EQ(label("soapOptions"), "stop");
    }
    void chooseMagentaAndWaitForTheBottle() {
        openSoapPanel();
        ASSERT_TRUE(tap("soapOptions/soapPanel/magenta"));
        ASSERT_TRUE(waitLive());
        ASSERT_TRUE(step->H.is("magenta"));
    }
    void soapIntoTheTub() {
        chooseMagentaAndWaitForTheBottle();
        ASSERT_TRUE(tap("soapBottle"));
        tapIn("hitSoap");
        ASSERT_TRUE(step->H.is("pomsySoabbubble"));
    }
    void waitForTheBubbles() {
        soapIntoTheTub();
        ASSERT_TRUE(tickUntil([this] { return step->burstFlag; }, 200));
    }
};

}  // namespace activitytest
