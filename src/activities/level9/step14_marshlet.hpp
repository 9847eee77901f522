#pragma once
// The backyard, level 9's second activity, made twice in one play of the
// level: before the swimming lesson (the first pass) and after it. The first
// pass is one chain of chores that Dad (channel D) and Pomsy (channel H) ask
// for in turn: the duck house set down, Dad into the house, two ducks down
// the slide, the mother duck out of the pond, the muddy ducks moved, Dad out
// with the shower and back, a duck washed, Dad off to the office, the
// shower off, the washed ducks into the pond, Pomsy carried to the pond and
// the duckling that cannot swim handed to her; then the flag chosen and
// planted, the duckling's leg rubbed better and the float chosen and put
// on, and the duckling handed over to its swimming lesson. The second pass
// closes the level: Pomsy claps for the duckling that learnt to swim, its
// float comes off onto the pond, it goes back to its mother, the three
// ducks go into Pomsy's arms, and after her last laugh the level is done.
//
// What the passes share with later activities lives on the level's board:
// the pass to play, the chosen flag and float, the colours of earlier levels.

#include <memory>
#include <string>

#include "activities/engine/activity_step.hpp"
#include "activities/level9/level9_names.hpp"

namespace level {
struct Level9Board;
}

namespace activities::level9 {

class Step14_Marshlet : public ActivityStep {
public:
    // The activity's sound keys (its levelN_cues.cpp).
    static SoundCueTable soundCueTable();
    explicit Step14_Marshlet(level::Level9Board& board);
    ~Step14_Marshlet() override;

    // --- what the bubbles call ------------------------------------------------------
    void actHintH();
    void actHintD();

    // --- what Dad's clips call ------------------------------------------------------------
    void giftFrUDone();
    void uPlaySayDone();
    void goInsideAnimDone();
    void comeWithShowerDone();
    void pomsySayThankU();

    // --- what Pomsy's clips call ------------------------------------------------------------
    void okGiftSayDone();
    void shwrLockAnimDone();
    void byeSayAnimDone();
    void splashLaugh();
    void noSayAnimDone() {}
    void afterBabyReact();
    // The shower has been turned on: Pomsy claps at once.
    void sayWowDone();
    void talkWithDuckDone();
    void duckNoSayDone();
    void thinkDuckDone();
    void checkWoundDone();
    void afterCureDialog();
    void pamLaughDone();
    void lastDialogue();
    void endActivity();

    // --- what the ducks' clips call ------------------------------------------------------------
    void swapDuckIndex();
    void finalAct();
    void afterGoDown();
    void afterDuckBodyShake();
    void swapPipeIndex();
    void swapChild();
    void jumpInMudDone();
    // The duckling without its float, ready to go to its mother.
    void finalSwimDone();

    // --- the leg close-up and the choice panels ------------------------------------------------
    void zoomOut();
    void afterZoomOut();
    void afterFlagPanel();
    void flagF();
    void afterFloatPanel();
    void floatF();
    // The back key while a panel is open, and the panels' close button.
    void removePopup() override;
    // Rubbing the duckling's leg.
    void onMove(platform::Event& e) override;

    // --- fields the clips read and write ------------------------------------------------------
    // Loop counters of the clips; loopCntH also times the two waits by the pond.
    int loopCntH = 0;
    int laughCnt = 0;
    int animCnt = 0;
    int moveCnt = 0;         // pointer moves over the leg
    bool isSelected = false; // an item of the open panel was tapped

    // --- the story's timers ------------------------------------------------------------------
    bool isCan1 = false;  // 30 frames after Pomsy is set down by the pond
    bool isCan2 = false;  // 30 frames after the flag is planted
    bool nextAct = false; // the next-scene wait of 10 frames
    int waitTime = 0;
    std::string currentDemand;  // what the next-scene wait runs
    bool isQuack = false;       // the small duckling squeaks every 30 frames
    int quackCnt = 0;

    static constexpr int kNextSceneFrames = 10;
    static constexpr int kPondWaitFrames = 30;
    static constexpr int kQuackEvery = 30;
    static constexpr int kRubsToHeal = 5;

    DemandChannel& H;  // Pomsy
    DemandChannel& D;  // Dad

    const Step14Cues& C = namesOf<Step14Cues>();  // the sound keys the story and its clips play

protected:
    void setScreen() override;
    void setUpScene() override;
    void decideFirstAction() override;
    void storyTimers() override;
    void timersAfterDemands() override;
    void bubbleShown(DemandChannel& ch) override;
    bool panelButton(const std::string& name) override;
    void undoPick() override;

private:
    const Step14Names& N = namesOf<Step14Names>();  // the names the story compares with
    static StepParams stepParams();
    void buildChoreCases();
    void buildPondCases();
    void buildChoiceCases();
    void buildClosingCases();
    void setClosingScreen();
    void startClosing();
    void afterHurray();
    void endLevel();
    void buildChoice(const std::string& item, const std::string& panel, const std::string& openLabel,
                     const std::string& wish);

    // The demand served: no impatience, the bubble at rest, the hand away.
    void served(DemandChannel& ch);
    bool pomsyIs(const StepName& holder) const;
    bool dadIs(const StepName& holder) const;
    // A figure or a duck picked straight from the chain, at that frame.
    void pickAt(const std::string& proxy, int frame);
    void nextScene(const std::string& what);
    void runNextScene();
    void endHappyPause();
    void openPanel(const std::string& panel, const std::string& item, const std::string& picture);
    void choose(const std::string& item, const std::string& panel, const std::string& picture);
    void panelClosedEmpty(const std::string& panel, const std::string& picture, const std::string& wish);
    void showChoiceSparkle(double x, double y);
    void waveFlag();
    void callSwimmingScreen();

    level::Level9Board& b9_;
    bool firstPass_ = true;
    std::unique_ptr<platform::Clip> sparkleHeld_;  // choiceSparkle until it is first shown
    platform::NodeRef choiceSparkle_;
};

}  // namespace activities::level9
