#pragma once
// The shop hub of level 5, the main room of the pet shop. One play of the
// level visits it five times; the visit's mode is read from the level's
// board when the hub is made: the entrance (Pomsy and her mother come in,
// the ducklings run off), the return from a rack, and the farewell at the
// cashier. Two characters ask: Pomsy (H) and her mother (M). What must
// outlive a visit lives on the board.

#include <string>
#include <vector>

#include "activities/engine/activity_step.hpp"
#include "activities/level5/level5_names.hpp"
#include "activities/engine/glow_pulse.hpp"
#include "level/coin_collector.hpp"

namespace level {
struct Level5Board;
}

namespace activities::level5 {

enum class HubMode { Entrance, Return, Farewell };

class Step5_Marshlet : public ActivityStep, public level::CoinCollector {
public:
    // The activity's sound keys (its levelN_cues.cpp).
    static SoundCueTable soundCueTable();
    explicit Step5_Marshlet(level::Level5Board& board);

    HubMode mode() const { return mode_; }

    // --- what the bubbles call --------------------------------------------------------
    void actHintH();
    void actHintM();

    // --- what the clips of the entrance call ------------------------------------------
    void glassDoorOpenDone();
    void nowPhoneRing();
    void pomsySayOK();
    void okSayDoneNew();
    void afterPomsyReact();
    void againClickMom();
    void walkingAnimDone();
    void appearTrolly();
    void roamAround();
    void ducksGoesOut();

    // --- the section choice -------------------------------------------------------------
    void panelAppear();
    void setPanelVisibility();
    void selectCounterDone();
    void goOutFromScr();
    // The rack goods of the sections visited so far in the current trolley.
    void setTrollyVisibility();

    // --- the return with a duckling -----------------------------------------------------
    void afterEnterInRoom();
    void afterQuack();
    void whileRoaming();
    void afterRoaming();
    // The third duckling is in the basket: the task-complete popup follows.
    void callTaskUp();

    // --- the task-complete popup and its coins --------------------------------------
    void onTaskUpComplete();
    void clickLevelupDiamonds(const std::string& coinName) override;
    void removeSingleDiamond();
    void setLevelDiamondTween();
    void removeLevelDiamond();
    void playDiamondAnim();
    void afterDiamondsAddedTaskUp();

    // --- the duck-home shopping -------------------------------------------------------
    void randomAsk();
    void removePopup() override;
    // What one colour button of the panel does.
    void chooseColour(const std::string& key);

    // --- what the mother's bag clips call ----------------------------------------------
    void comeInDone() {}
    void permissionTalkDone();
    void watUWantDone();

    // --- the farewell at the cashier ---------------------------------------------------
    void welcomeDone();
    void afterByebye();

    void onUp(platform::Event& e) override;
    void onMove(platform::Event& e) override;
    void onOut(platform::Event& e) override;

    // --- fields the clips count in ------------------------------------------------------
    int loopCntH = 0;
    int genCnt = 0, talkCnt = 0, sadCount = 0, happyCount = 0, laughCount = 0;
    int gameScore = 0;
    int taskUpCount = 0;

    // --- the task-complete popup -----------------------------------------------------
    platform::NodeRef taskUp;
    bool isLevelDiamond = false;  // the coins are out; idle frames are counted
    int levelCounter = 0;
    int diamondCount = 0;         // coins tapped
    std::string clickedDiamond;
    bool isNextClickedTaskup = false;
    bool isTPointAdded = false;   // this hub has paid its 10 coins
    // The popup arrived while the level was paused: Pomsy laughs on the
    // first frame the level runs again.
    bool laughPending = false;

    // --- the shopping ------------------------------------------------------------------
    std::vector<std::string> itemArray1;
    bool isSelected = false;  // a colour was chosen since the panel opened

    // --- the hub's own timers ----------------------------------------------------------
    bool isCan = false;   // the section panel arms itself 10 frames on
    bool isGlow = false;  // the icons of the sections still to visit glow
    bool isGlowDogSec = false, isGlowCatSec = false, isGlowBirdSec = false, isGlowDuckSec = false;
    // Renewed every 2 frames over a 20-frame cycle, sounding once a cycle.
    GlowPulse glow{{.blurPerStep = 0.5, .strengthPerStep = 0.5}, 20, 2, 8};
    bool isGone = false;  // the walk-out to a rack: 10 frames on
    int goneCntr = 0;
    bool isOnBtn = false;  // the finger has moved since it last left something
    bool isQuack = false;  // the found duckling's squeak every 5 frames
    int quackCnt = 0;
    platform::NodeRef currentTrolly;
    platform::NodeRef currentDuck;

    // --- the scene timer -----------------------------------------------------------------
    std::string currentDemand;
    bool nextAct = false;
    int loopCnt = 0;
    int waitCnt = 5;

    const Step5Names& N = namesOf<Step5Names>();  // the names the story compares with
    DemandChannel& H;  // Pomsy
    DemandChannel& M;  // her mother

    const Step5Cues& C = namesOf<Step5Cues>();  // the sound keys the story and its clips play

protected:
    void setScreen() override;
    void setUpScene() override;
    void decideFirstAction() override;
    void timersAfterDemands() override;

private:
    static StepParams stepParams();
    void blank(const std::string& instance);
    // Picks a figure straight from the chain: the proxy at its frame, at the pointer.
    void pickFigure(const std::string& proxy, int frame);
    void nextActivity();
    void buildEntranceCases();
    void buildChoiceCases();
    void buildReturnCases();
    void buildShoppingCases();
    void buildFarewellCases();
    void farewellScene(const std::string& scene);
    // The end of one of Pomsy's poses while she shops; false: not one of them.
    bool afterShoppingPose(const std::string& label);
    void taskUpFrame();
    void flyCoin(platform::Node& coin, bool landsAll);
    platform::Clip* coinTray() const;
    platform::Clip* popupPart(const std::string& path) const;
    void takeThing(const std::string& thing);
    // The colour the board keeps for a colourable thing; null for the food.
    std::string* colourOf(const std::string& thing) const;
    void setGlow();
    void clickOnBtn();
    void setDuckVisibility();
    void returnScene(const std::string& scene);
    // The end of one of Pomsy's poses on a return; false: not a return pose.
    bool afterReturnPose(const std::string& label);
    void pickDuckling(const std::string& duck, const std::string& proxy);
    // The trolley clip whose goods are shown next, refreshed at once.
    void useTrolly(const std::string& path);
    void later(const StepName& scene);

    level::Level5Board& b5_;
    HubMode mode_ = HubMode::Entrance;
};

}  // namespace activities::level5
