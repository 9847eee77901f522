#pragma once
// Level 1's only activity: the garden. The pets ask for the see-saw, Pomsy
// rides in on her bike and plays on the rocker and on the trampoline in a
// random order, gets hungry, is carried to the table, chooses a treat from
// the food panel and eats it, plays her hand-held game (with a zoomed view of
// its cannon game); the pets come to the table, the bunny snatches the game,
// the pets play ball and cannon, and the cannon's second shot brings in the
// muddy ducklings; Pomsy is carried to the pets, the muddy ducklings to
// their place and a duckling to Pomsy, who pampers and kisses it and laughs,
// and the level is done.
//
// Two demand channels: H (Pomsy, bubbleH) and P (the cat and the bunny,
// bubbleP). The story's steps are numbered in the files that tell them:
// step1_toys.cpp (1 to 4), step1_food.cpp (5 to 8), step1_pets.cpp (9 to
// 15), step1_ducks.cpp (16 to 19); the taps, picks and drops of every step
// are gathered in level1_cases.cpp, the sound keys in level1_cues.cpp and
// the clips' frame scripts in step1_clips*.cpp.

#include <string>
#include <vector>

#include "activities/engine/activity_step.hpp"
#include "activities/level1/level1_names.hpp"

namespace activities::level1 {

class Step1_Marshlet : public ActivityStep {
public:
    // The activity's sound keys (its levelN_cues.cpp).
    static SoundCueTable soundCueTable();
    Step1_Marshlet();

    // --- the level controller --------------------------------------------------------
    void removePopup() override;
    void unlockThing() override;

    // --- called by the bubble at its live frame (both channels) ------------------------
    void actHintH();

    // --- the story's callbacks, called by the scene's animations --------------------------
    void askRockerOrTrampo();
    void afterHungry();
    void afterFoodThink();
    void appearFoodOnTable();
    void giveVideoGameAfterFood();
    void afterWow();
    void zoomCanonGame();
    void gameZoomDone();
    void petsDropNearPomsy();
    void bunnySnatchGame();
    void bunnyGetsSad();
    void bunnyKiBatti();
    void bothPetsAskFloor();
    void afterRabbitJump();
    void afterCatLaugh();
    void jumpHappily();
    void katyAskBallTwo();
    void katySacred();
    void katyNearBike();
    void appearDucksInMud();
    void duckOnFloor();
    void pomsyAskPets();
    void petsGoAway();
    void pomsyHappy();

    // --- the story's own fields ------------------------------------------------------------
    DemandChannel& H;  // Pomsy: nextActionH, currentPomsy
    DemandChannel& P;  // the pets: nextActionP, currentPet, currentPetName
    std::vector<std::string> toyArr;  // the toys not yet played
    bool rockerDone = false;
    std::string foodItem;             // "food1" .. "food6"; the close mark while the panel closes unanswered
    bool showFoodPanel = false;       // the panel was opened from the basket and not answered
    bool gameZoom = false;            // the zoomed cannon game runs
    int gamePlyCnt = 0;
    // Pass counters of the animations; each is reset by the clip that
    // reaches its count.
    int playCnt = 0;
    int foodEatCnt = 0;
    int hungryCount = 0;
    int wowCount = 0;
    int laughCount = 0;
    int petPlayCnt = 0;
    int petPlayCnt1 = 0;
    int catlaughCount = 0;
    int catthinkCount = 0;

    // Marks the food panel's close button leaves in foodItem.
    static constexpr const char* kClosedUnanswered = "btnCloseFoodPanel";
    // Frames the zoomed cannon game shows.
    static constexpr int kZoomFrames = 60;

    const Step1Cues& C = namesOf<Step1Cues>();  // the sound keys the story and its clips play

protected:
    void setScreen() override;
    void setUpScene() override;
    void decideFirstAction() override;
    void storyTimers() override;
    bool optionPanelOpen() const override;
    bool panelButton(const std::string& name) override;
    void beforeDropTests() override;
    void undoPick() override;
    void afterSnapBack() override;

private:
    const Step1Names& N = namesOf<Step1Names>();  // the names the story compares with
    // Steps of the story that no animation calls.
    void petsAskSeasaw();
    void pomsyAskFood();
    void callTaskUp();
    void pomsyShockForDucks();
    // Where Pomsy waits, for the guiding hand at her toy demands.
    bool onTheRocker() const;
    bool onTheTrampoline() const;
    platform::Clip* trampolinePomsy() const;
    void askFromWhereSheIs(const std::string& demand);

    // The cases of the story (level1_cases.cpp).
    void buildTapCases();
    void buildDropCases();
    // The step's sound keys (level1_cues.cpp).
    static StepParams stepParams();
};

}  // namespace activities::level1
