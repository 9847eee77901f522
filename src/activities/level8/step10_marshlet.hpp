#pragma once
// The house hub of level 8. One play of the level visits it twice: in visit
// 0 Pomsy sits down, lays the wooden sheet and the paper, pampers a duckling
// and hands it to Brisa on the sofa, and her wish for the bag pack hands over
// to the grass-bag mini-game; in visit 1 (after the mini-game) the brooder
// table comes, Brisa chooses the ducks' food and feeds them, the three
// dishes are filled, the duck house is set up and the ducks go to bed. The
// visit is read from the level's board when the hub is made; what must
// outlive the hub (the visit count, the food) lives on the board.

#include <string>

#include "activities/engine/activity_step.hpp"
#include "activities/level8/level8_names.hpp"

namespace level {
struct Level8Board;
}

namespace activities::level8 {

class Step10_Marshlet : public ActivityStep {
public:
    // The activity's sound keys (its levelN_cues.cpp).
    static SoundCueTable soundCueTable();
    explicit Step10_Marshlet(level::Level8Board& board);

    // 0 or 1, fixed when the hub was made.
    int visit() const { return visit_; }

    // --- what the bubbles call ----------------------------------------------------
    void actHintH();
    void actHintK();

    // --- what the clips of visit 0 call -----------------------------------------------
    void comeInHallFirstDone();
    void startDialDone();
    void lookAtWoodenSheetDone();
    void droppaperAnimDone();
    void duckComeAtSheet();
    void brisaComeDone();
    void canTakeSayDone();
    void okSayDone();

    // --- what the clips of visit 1 call -----------------------------------------------
    void inDwnTblDone();
    void ntStartedDone();
    void comeOutBackDone();
    void dropDuckOnFloorDone();
    void afterFoodActivity();
    void showFoodBox();
    void getFoodFromBoxDone();
    void startFeedDone();
    void feedingFoodDone();
    void ringingPhoneDone();
    void lookingAtPhoneDone();
    void okByeSayDone();
    void itsTooLateDone();
    void duckDropAnimDone();
    void goOutAnimDone();
    void dropWaterDone();
    void swapIndex();
    void comeInDuck11Done();
    void dropBrewAnimDone();
    void foodAnimDone();
    void makeItDone();
    void lookAtHouseDone();
    void kissAnimDone();
    void gdNightSayDone();
    void drinkLaugh();

    // The back key while the food panel is open: it closes without a choice.
    void removePopup() override;
    // Hover tips over the mug and the two boxes while their wish is open.
    void onMove(platform::Event& e) override;

    // --- fields the clips write ---------------------------------------------------------
    int loopCntH = 0;  // the timed waits and the heroine clips' loop counts
    int loopCntD = 0;  // the drinking duckling's passes
    int genCnt = 0;    // Brisa's looks at her phone
    int animCnt = 0;   // the heroine's cheers
    bool isSelected = false;  // a food was chosen in the open panel

    // --- the story's timers ---------------------------------------------------------------
    bool isCan = false;   // 15 frames: the look at the lit house, then the kiss
    bool isCan1 = false;  // 25 frames of bedtime quacking
    bool isCan2 = false;  // 50 frames with the duckling, then Brisa comes
    bool nextAct1 = false;
    int waitTime = 0;
    std::string currentDemand;  // the delayed action: "brisaDropDuck" or "callLevelup"
    bool isQuack = false;
    int quackCnt = 0;

    DemandChannel& H;  // Pomsy
    DemandChannel& K;  // Brisa

    const Step10Cues& C = namesOf<Step10Cues>();  // the sound keys the story and its clips play

protected:
    void setScreen() override;
    void setUpScene() override;
    void decideFirstAction() override;
    void storyTimers() override;
    bool panelButton(const std::string& name) override;
    void undoPick() override;

private:
    const Step10Names& N = namesOf<Step10Names>();  // the names the story compares with
    static StepParams stepParams();
    // Demands are asked calm until live: the impatience starts only when the
    // bubble goes live. A demand served: bubble at rest, the channel waiting.
    void served(DemandChannel& ch);
    void pickProp(const std::string& label);
    void actProp();
    // Picks a figure or a duckling straight from the chain (no sound, no return).
    void pickDirect(const std::string& proxy, int frame, const std::string& label = "");
    void nextActivity();
    void buildHappyEndings();
    void buildVisit0Cases();
    void buildVisit1Cases();
    void openFoodPanel();
    void chooseFood(const std::string& item);

    level::Level8Board& b8_;
    int visit_ = 0;
};

}  // namespace activities::level8
