#pragma once
// Level 3's only activity: the bathroom. Pomsy brings the duck family in a
// basket; the child tips them into the tub and finds the duckling hurt, lays
// it in the basket, sends Pomsy out through the door for a cream, treats the
// duckling and puts it into the tub. Then the bath: a soap the child picks
// from the soap panel (the tub foam takes its tint), the mother's soap
// bubbles (a coin for each one the child bursts), the hand shower rinsing
// off the mud and a dunk, up to the care options panel opening for the
// sponge. Then four care turns, each chosen from the care options panel
// with a random suggestion: the sponge foam rubbed on and shaken off, a
// brush, duck food and a toy, each with its own little scene of the ducks.
// Last the elephant shower, the wet family on the shelf, the towel and the
// family back in the basket.
//
// One demand channel, H (Pomsy, bubbleH). The story is told in
// step3_story.cpp (basket, door, cream, tub, shower, dunk), step3_soap.cpp
// (soap panel, foam, bubbles, coins), step3_care.cpp (the care options
// panel, the suggestion, free play), step3_rubs.cpp (sponge, hand shower and
// towel rubs), step3_brushes.cpp, step3_food.cpp, step3_toys.cpp and
// step3_closing.cpp (elephant shower, shelf, towels, basket); the taps,
// picks and drops are gathered in level3_cases.cpp, the sound keys in
// level3_cues.cpp and the clips' frame scripts in step3_*_clips.cpp.

#include <string>
#include <vector>

#include "activities/engine/activity_step.hpp"
#include "activities/level3/level3_names.hpp"

namespace level {
struct Level3Board;
}

namespace activities::level3 {

class Step3_Marshlet : public ActivityStep {
public:
    // The activity's sound keys (its levelN_cues.cpp).
    static SoundCueTable soundCueTable();
    Step3_Marshlet();

    // --- the level controller ------------------------------------------------------
    // The back key while the soap panel is open: the panel goes back.
    void removePopup() override;

    // --- the bubble at its live frame ----------------------------------------------
    void actHintH();

    // --- the basket, the door, the cream, the tub (step3_story.cpp) -----------------
    void pickInjuredDuck();
    void fingerClaps();
    void openDoor();
    void closeDoor();
    // Pomsy's walk out has ended behind the closed door.
    void waitOutside();
    void pickPomsyDropAtTub();
    void askForDuck();
    void getFirstAid();
    void callTaskUp();
    void pickDucks();
    void pomsyAskDuck();
    void allCleanDucks();
    void cleanDucks();
    void stopTap() {}
    // The foam shake-off has ended (the sponge scene).
    void shakingColor();
    void afterDuckShake();
    // Pomsy's basket shock has run its passes: she asks for the empty basket.
    void askBasketAway();
    // The muddy duckling has quacked twice: Pomsy asks for the hand shower.
    void askHandShower();
    void onMove(platform::Event& e) override;

    // --- soap, foam and bubbles (step3_soap.cpp) -------------------------------------
    void showSoapFlavour();
    void soapBottleActivity();
    void pomsySoapBottleHint();
    void tubWaterGetsColored();
    void appearBubbles();
    void burstRedBubble();
    void ducksAfterBurst();
    void ducksQuacking();
    void getDiamondsonBurst();
    // The soap panel's last frame: ask again, or show the chosen soap.
    void soapPanelClosed();

    // --- the care options panel (step3_care.cpp) ---------------------------------------
    // The items page has settled (frame 10) / the kind page is up again (15) /
    // the panel has gone (19).
    void optionsItemsUp();
    void optionsKindsAgain();
    void optionsGone();
    void showRndmHint();
    int randomRange(int min, int max) const;
    // Free play: Pomsy's clapping while she watches the ducks has ended.
    void pomsyClapDone();

    // --- brushes (step3_brushes.cpp) ------------------------------------------------------
    void Brush_1_Activity_1();
    void Brush_1_Activity_2();
    void Brush_1_Activity_3();
    void Brush_2_Activity_1();
    void Brush_2_Activity_2();
    void Brush_2_Activity_3();
    void Brush_3_Activity_1();
    void Brush_3_Activity_2();
    void Brush_3_Activity_3();
    void Brush_3_Activity_4();
    void Brush_4_Activity_1();
    void Brush_4_Activity_2();
    void Brush_4_Activity_3();
    void Brush_4_Activity_4();
    void Brush_5_Activity_1();
    void Brush_5_Activity_2();
    void Brush_5_Activity_3();
    void Brush_5_Activity_4();
    void Brush_5_Activity_5();
    void Brush_6_Activity_1();
    void Brush_6_Activity_2();
    void Brush_6_Activity_3();
    void pomsyExpressions();

    // --- food (step3_food.cpp) ---------------------------------------------------------------
    void Food_1_Activity_1() { feedDuckling(); }
    void Food_1_Activity_2() { feedMother(); }
    void Food_1_Activity_3() { familyEats(); }
    void Food_2_Activity_1() { feedDuckling(); }
    void Food_2_Activity_2() { feedMother(); }
    void Food_2_Activity_3() { familyEats(); }
    void Food_3_Activity_1() { feedDuckling(); }
    void Food_3_Activity_2() { feedMother(); }
    void Food_3_Activity_3() { familyEats(); }
    void Food_4_Activity_1();
    void Food_4_Activity_2();
    void Food_5_Activity_1() { feedDuckling(); }
    void Food_5_Activity_2() { feedMother(); }
    void Food_5_Activity_3() { familyEats(); }
    void Food_6_Activity_1() { feedDuckling(); }
    void Food_6_Activity_2() { feedMother(); }
    void Food_6_Activity_3() { familyEats(); }
    void pomsyAskForFood();

    // --- toys (step3_toys.cpp) -----------------------------------------------------------------
    void allToysCommonActivity();
    void comeCloseMDuck3();
    void Toy_1_Activity_2();
    void Toy_2_Activity_2() { swimBack(); }
    void Toy_3_Activity_2() { pondLaugh("laughTwo", ""); }
    void Toy_3_Activity_3() { swimBack(); }
    void Toy_4_Activity_2() { pondLaugh("laughThree", "toy4"); }
    void Toy_4_Activity_3();
    void clickCrab();
    void Toy_5_Activity_2();
    void Toy_6_Activity_2() { pondLaugh("laughFour", "toy6"); }
    void Toy_6_Activity_3();
    // The crab has left the pond: the mother swims back from her fright.
    void crabGone();

    // --- the closing scenes (step3_closing.cpp) ---------------------------------------------
    void afterPlayTalk();
    void pomsyAskForToy();
    void tellAbtFirstAid();
    void askShower();
    void pomsyNormal();
    void pomsyAskShelfDuck();
    void wetDucksPomsy();
    void wetDucks();
    void afterWipe();
    void endLaughDucksPomsy();
    // The duckling has jumped onto the elephant: Pomsy laughs.
    void duckOnElephant();

    // --- fields of the story ---------------------------------------------------------
    DemandChannel& H;  // Pomsy: nextActionH, currentPomsy
    std::string soapLabel;  // "" until a soap is chosen, then its key
    bool burstFlag = false;  // the bubble timer runs
    int burstCnt = 0;
    bool takeClk = true;
    bool chooseOpt = false;
    int showerCount = 0;
    // Pass counters of the animations; each is reset by the clip that
    // reaches its count.
    int animCnt = 0;
    int flatterCount = 0;
    int shockCount = 0;
    int animCnt1 = 0;
    int animCnt2 = 0;
    int loopCntH = 0;
    int loopCntH1 = 0;
    int laughCount = 0;

    // The care options panel and its items.
    std::string currentItems;  // "sponge", "brush", "toy", "choco", "gFood"
    std::string dragOptName;   // the kind button last taken
    std::string dragLabel;     // the item last taken, "p1".."p6"
    std::string spongeLabel;   // the sponge in use
    bool startRndmHint = false;
    int rndmCntr = 0;
    bool brushOn = false;
    bool foodOn = false;
    bool toyOn = false;
    bool spongeOn = false;  // once taken, for the rest of the level
    bool pomsyFoodOn = false;
    bool skipOptions = false;
    bool skipAllOptions = false;
    bool canClickCrab = false;
    int brushGivenCnt = 0;
    // The towel has dried each duck on the shelf.
    bool ADuckClean = false;
    bool BDuckClean = false;
    bool MDuckClean = false;
    // The story's frame timers: the elephant shower's water, the whale's fountain.
    bool canShower = false;
    int showerCntr = 0;
    bool fountainOn = false;
    int fountainCnt = 0;

    static constexpr int kShowerRubs = 10;
    static constexpr int kShowerFrames = 30;
    static constexpr int kFountainFrames = 20;
    static constexpr int kSuggestionDelay = 5;

    const Step3Cues& C = namesOf<Step3Cues>();  // the sound keys the story and its clips play

protected:
    void setScreen() override;
    void decideFirstAction() override;
    void storyTimers() override;
    bool panelButton(const std::string& name) override;
    void beforeDropTests() override;

private:
    const Step3Names& N = namesOf<Step3Names>();  // the names the story compares with
    void burstTimer();
    void careTimers();
    // The happy pause after the sponge's foam: the mother rests foamed.
    void spongeRests();
    // The care panel's buttons that act before the carry tests; true: handled.
    bool careButton(const std::string& name);
    void buildCareCases();
    void chooseKind(const std::string& button);
    void takeItem(const std::string& item);
    // A brush, food or toy let go over the ducks.
    bool checkFreeActivity();
    void startBrush(const std::string& item);
    void startFood(const std::string& item);
    void startToy(const std::string& item);
    void brushDone();
    // The mother's own brushing, both ducklings beside her.
    void motherBrushed(const std::string& pose);
    void feedDuckling();
    void feedMother();
    void familyEats();
    void pondLaugh(const std::string& motherLabel, const std::string& toy);
    void swimBack();
    void rubSponge();
    void rubShower();
    void rubTowel(const std::string& over);
    void tintSponge(const std::string& motherPose, const std::vector<std::string>& motherLayers,
                    const std::vector<std::string>& ducklingLayers, double brightness);
    bool askingCare() const;
    platform::Point pointerAt() const;
    void buildHappyEndings();
    void burstByTimer(const std::string& bubble, const std::string& coinHolder);
    void burstByTap(const std::string& bubble, const std::string& coinHolder);
    void chooseSoap(const std::string& soap);
    void serve() { closeBubble(H, true); }
    level::Level3Board* level3() const;

    void buildTapCases();
    void buildDropCases();
    static StepParams stepParams();
};

}  // namespace activities::level3
