#pragma once
// A pet section of the shop, the dog, cat or bird rack that the child chose
// on the hub's section panel. Pomsy asks for three goods one at a time; a
// tap on the asked good sends a copy flying into the trolley (the cat's pink
// bow is carried there instead). One good hides the section's runaway
// duckling, whose scene plays before the other goods are asked. Then the
// rack hands back to the hub, which brings the duckling home.

#include <string>
#include <vector>

#include "activities/engine/activity_step.hpp"
#include "activities/level5/level5_names.hpp"

namespace level {
struct Level5Board;
}

namespace activities::level5 {

class Step11_Marshlet : public ActivityStep {
public:
    // The activity's sound keys (its levelN_cues.cpp).
    static SoundCueTable soundCueTable();
    explicit Step11_Marshlet(level::Level5Board& board);

    void actHintH();
    // The next good (or the end of the rack when none is left).
    void decideFirstAction() override;

    // --- what Pomsy's poses call at their end ----------------------------------------
    void rightObjectTalkngDone();
    void rightReactionDone();
    void orderCage();
    void giveMeBow() { orderBow(); }
    void orderBow();
    void dropBowInCart();
    void wrongReactionDone();
    void endOfWait();
    // --- the duckling scenes -----------------------------------------------------------
    void playComeAnim();
    void pamperDuckAnimFirstDone();
    void afterShocked();
    void afterDuckJump();
    void afterKissAnim();
    void afterDuckJumpOnFloor();
    void dntScareMeDone();
    void afterDance();

    // --- fields the clips count in -------------------------------------------------------
    int genCnt = 0;
    int loopCntH = 0;
    int expCnt = 0, expCnt2 = 0;

    // --- the rack's state ------------------------------------------------------------------
    std::string section;             // "dog", "cat", "bird" or "" (the rack shows nothing)
    std::vector<std::string> itemArray;
    int p = 0;                       // the next index into the cat's list
    int rightObjectCnt = 0;          // goods flown into the trolley
    bool canSelect = false;          // taps on the goods count
    bool flying = false;             // a copy is on its way to the trolley
    bool duckFound = false;          // the duckling's good is taken and it is not settled yet
    bool pinkBowInHand = false;
    int wrngTalkCnt = 0;
    bool isQuack = false;
    int quackCnt = 0;
    bool isWaitExp = false;
    int waitExpTime = 0;
    bool nextAct = false;
    int loopCnt = 0;
    std::string currentDemand;
    double gameScore = 0;
    bool moved = false;  // only the first move of a visit is looked at

    const Step11Names& N = namesOf<Step11Names>();  // the names the story compares with
    DemandChannel& H;

    void onMove(platform::Event& e) override;

    const Step11Cues& C = namesOf<Step11Cues>();  // the sound keys the story and its clips play

protected:
    void setScreen() override;
    void setUpScene() override;
    void timersAfterDemands() override;

private:
    static StepParams stepParams();
    void buildCases();
    void addDucklingCases();
    void setTrollyVisibility();
    void takeGood(const std::string& item);
    void wrongGood();
    void startFlight(const std::string& item);
    void landed();
    void revealDuck();
    void carryDuckling();
    // The carried copy at frame 1, on the finger.
    void pickCopy(const std::string& proxy);
    void waitingAnimations();
    void nextActivity();
    void later(const StepName& scene);
    bool isRandom(const std::string& d) const;

    level::Level5Board& b5_;
};

}  // namespace activities::level5
