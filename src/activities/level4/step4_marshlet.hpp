#pragma once
// Level 4's only activity: Pomsy comes home with the wet ducks, dries them
// one by one on the pillow with the hair dryer, finds the injured duckling's
// old bandage, fetches the first-aid kit and treats the leg on a zoomed view
// (iodine, cotton, ointment, swabs, a bandage the child picks, scissors),
// pampers the duckling, fetches food from the kitchen, feeds the ducks with a
// food the child picks, and calls her mother in to plan a shopping trip.
//
// One demand channel, H (Pomsy, bubbleH). The step's own timeline has two
// frames: 1 the room, 2 the zoomed first-aid view. The story is told in
// step4_room.cpp (door, drying, the kit, the pampering), step4_zoom.cpp (the
// first aid, the rubs, the bandage panel and the glow) and step4_feeding.cpp
// (kitchen, food panel, feeding, the mother's visit); the taps and drops of
// every demand are in level4_cases.cpp, the sound keys in
// level4_cues.cpp and the clips' frame scripts in step4_clips*.cpp.

#include <string>

#include "activities/engine/activity_step.hpp"
#include "activities/level4/level4_names.hpp"

namespace activities::level4 {

class Step4_Marshlet : public ActivityStep {
public:
    // The activity's sound keys (its levelN_cues.cpp).
    static SoundCueTable soundCueTable();
    Step4_Marshlet();

    // --- the level controller --------------------------------------------------------
    // Back key (and the food panel's close button) while a panel is open.
    void removePopup() override;

    // --- the bubble at its live frame ---------------------------------------------------
    void actHintH();

    // --- room: door, drying, the injured duckling --------------------------------------
    void putDucksInBasketOne();
    void giveFirstAidHint();
    void callTaskUp();
    void putInjDuck();
    void putDucksOnPillowHint();
    void afterLookAtInHint();
    void afterLookAtInHint1();

    // --- the zoomed first aid ------------------------------------------------------------
    void glowOptions();
    void setScreenAfterIodine();
    void setScreenAfterShake();
    void setScreenAfterOintment();
    void cutBandage();
    void preZoomOut();
    void zoomOut();
    void afterZoomOut();

    // --- feeding and the mother's visit ---------------------------------------------------
    void afterFoodThink();
    void duckFood();
    void afterFoodActivity();
    void afterFillBowl();
    void clickDuck();
    void ducksEnjoyDone();
    void callMom();
    void momComeIn();
    void momPomsyTalk();
    void wantToGoShopping();
    void momGetBag();
    void momGoOut();
    void endlaughPomsy();

    // --- rubbing --------------------------------------------------------------------------
    void onMove(platform::Event& e) override;

    // One frame of the blink on the tool (nothing for null).
    void setGlowObj(platform::Clip* target);

    // --- the story's own fields ------------------------------------------------------------
    DemandChannel& H;  // Pomsy: nextActionH, currentPomsy
    platform::NodeRef glowObj;
    bool showGlowObj = false;
    int glowCnt = 0;
    int glowCntI = 0;
    int glowFreq = 2;
    int timeToBlink = 10;
    std::string bandageOpt;  // "b1" .. "b6"
    std::string fBox;        // "food1" .. "food6"
    bool isSelected = false;
    int clickCntr = 0;
    int moveCounter = 0;
    int animCnt = 0;
    int knockCount = 0;
    int runCount = 0;
    int jumpCount = 0;
    int pamperCount = 0;
    bool isBandage1Removed = false;

    const Step4Cues& C = namesOf<Step4Cues>();  // the sound keys the story and its clips play

protected:
    void setScreen() override;
    void setUpScene() override;
    void decideFirstAction() override;
    void storyTimers() override;
    bool panelButton(const std::string& name) override;
    void undoPick() override;

private:
    const Step4Names& N = namesOf<Step4Names>();  // the names the story compares with
    // The bubble hushed and the impatience ended.
    void hush();
    // Starts a tool blinking, or ends the blink.
    void blink(const std::string& toolPath);
    void glowOff();
    bool zoomAtTreatment() const;
    // The end of a rub, after wiping or swabbing.
    void rubDone(bool swabbing);

    void buildTapCases();
    void buildDropCases();
    static StepParams stepParams();
};

}  // namespace activities::level4
