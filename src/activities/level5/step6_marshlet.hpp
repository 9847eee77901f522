#pragma once
// The billing counter of the pet shop. The child picks up the hand scanner
// and holds it over each of the fifteen products as they slide in, in a new
// random order every visit; the counter screen zooms in on each scanned
// product while it is packed. Then Pomsy takes her card from her bag, the
// child carries it to the card machine and back to her, and the counter
// hands back to the hub, which says goodbye at the cashier. Only guiding
// hands show the way: no bubbles, no impatience.
//
// The hub asks the level for it by setting Level5Board::currentLevel to the
// counter and levelChanged; when the card is back with Pomsy it sets
// currentLevel to the hub, returnFronStep2 and levelChanged and asks for the
// hub again.

#include <string>
#include <vector>

#include "activities/engine/activity_step.hpp"
#include "activities/level5/level5_names.hpp"
#include "platform/art/art_check.hpp"

namespace platform {
class ClassSpace;
}
namespace level {
struct Level5Board;
}

namespace activities::level5 {

class Step6_Marshlet : public ActivityStep {
public:
    // The activity's sound keys (its levelN_cues.cpp).
    static SoundCueTable soundCueTable();
    explicit Step6_Marshlet(level::Level5Board& board);

    void decideFirstAction() override;
    void removeListeners() override;

    // --- the scanning ----------------------------------------------------------------
    void randomOrderProduct();
    void callObject();
    void callNextItem();  // a product's packing animation has ended
    void showHandPointer();
    void tvObjectMcDone();  // the counter screen's zoom has ended

    // --- the card ----------------------------------------------------------------------
    void cardRemoveAnimDone();
    void cardSwapAnimDone();
    void comeToScr1();

    void onOver(platform::Event& e);
    void onOut(platform::Event& e) override;

    const Step6Names& N = namesOf<Step6Names>();  // the names the story compares with
    // --- the counter's state -----------------------------------------------------------
    std::string nextActionH;
    std::vector<std::string> itemArray1;  // the products not scanned yet
    std::string moveItem;                 // the product sliding in
    std::string currentCommingObject;     // the product served, from its draw to its scan
    bool isMove = false;
    int xInt = 0;
    bool isScan = false;
    bool isScanning = false;
    int scannerCnt = 0;
    bool isScanComplete = false;
    int loopCnt = 0;
    bool firstTime = true;
    bool canShow2 = false;  // the card is back: the hand-back counts down
    int returnWait = 0;

    const Step6Cues& C = namesOf<Step6Cues>();  // the sound keys the story and its clips play

protected:
    void setScreen() override;
    void setUpScene() override;
    void storyTimers() override;
    bool panelButton(const std::string& name) override;

private:
    static StepParams stepParams();
    void buildCases();
    void pickScanner();
    void slide();
    void hoverCount();
    void completeScan();
    void scannerReset();
    void returnDelay();
    void cardIntoMachine();
    void cardBackToPomsy();
    void pausePressed();

    level::Level5Board& b5_;
};

// The counter and its clips; the level's module binds it with the hub.
void bindStep6(platform::ClassSpace& space, level::Level5Board& board);

// Every instance, label and frame the counter's code names in its art.
platform::ArtExpectation step6ArtExpectation();

}  // namespace activities::level5
