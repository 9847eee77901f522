#pragma once
// Level 3's only activity: the bathroom. Pomsy brings the duck family in a
// basket; the child tips them into the tub and finds the duckling hurt, lays
// it in the basket, sends Pomsy out through the door for a cream, treats the
// duckling and puts it into the tub. Then the bath: a soap the child picks
// from the soap panel (the tub foam takes its tint), the mother's soap
// bubbles (a coin for each one the child bursts), the hand shower rinsing
// off the mud and a dunk, up to the care options panel opening for the
// sponge.
//
// One demand channel, H (Pomsy, bubbleH). The story is told in
// step3_story.cpp (basket, door, cream, tub, shower, dunk) and step3_soap.cpp
// (soap panel, foam, bubbles, coins); the taps, picks and drops are gathered
// in step3_cases.cpp, the sound keys in step3_sound_cues.cpp and the clips'
// frame scripts in step3_*_clips.cpp.

#include <string>

#include "activities/engine/activity_step.hpp"

namespace level {
struct Level3Board;
}

namespace activities::level3 {

class Step3_Marshlet : public ActivityStep {
public:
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
    // The step's own happy pause (its dispatch differs from the engine's).
    bool happy = false;
    int happyCount = 0;

    static constexpr int kHappyWait = 40;
    static constexpr int kShowerRubs = 10;

protected:
    void setScreen() override;
    void decideFirstAction() override;
    void storyTimers() override;
    bool panelButton(const std::string& name) override;
    void beforeDropTests() override;
    // The bathroom's hand-off saves nothing (the level-complete screen does)
    // and its fanfare follows the new screen.
    void showLevelUp() override;

private:
    void burstTimer();
    void happyDispatch();
    void burstByTimer(const std::string& bubble, const std::string& coinHolder);
    void burstByTap(const std::string& bubble, const std::string& coinHolder);
    void chooseSoap(const std::string& soap);
    // The drops whose test is the overlap of the proxy's box with the area's.
    bool boundsDrop(const std::string& proxy, const std::string& demand, const std::string& area);
    void serve() { closeBubble(H, true); }
    void askH(const std::string& demand) { ask(H, demand); }
    level::Level3Board* level3() const;

    void buildTapCases();
    void buildDropCases();
    static SoundCueTable soundCueTable();
    static StepParams stepParams();
};

}  // namespace activities::level3
