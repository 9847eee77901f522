#pragma once
// Level 6's only activity: the shelves and the tools. Pomsy comes home, the
// trolley rolls in with the thirteen things bought in the pet shop and the
// child puts each on its shelf (the duck-home items in the colours chosen in
// level 5); the trolley leaves, Pomsy reads her tool list, the trolley comes
// back empty and the child collects seven tools into it, choosing the colour
// of the wooden board on the way; three wrong objects are refused and an
// idle spell rocks one of the remaining tools. Last, Pomsy is carried to her
// place beside the trolley, laughs, and the level is done.
//
// One demand channel, H (Pomsy, bubbleH). The shelving is told in
// step7_shelving.cpp, the tools, the wood panel and the ending in
// step7_tools.cpp, the shake hint in step7_shake.cpp, the taps in
// level6_cases.cpp and the clips' frame scripts in step7_*_clips.cpp. Carrying is the engine's pick with this
// level's own drops and fly-backs: a missed shopping item flies to the
// trolley's front, a wrong object flies home at once.

#include <string>
#include <vector>

#include "activities/engine/activity_step.hpp"
#include "activities/level6/level6_names.hpp"

namespace level {
struct Level6Board;
}

namespace activities::level6 {

class Step7_Marshlet : public ActivityStep {
public:
    // The activity's sound keys (its levelN_cues.cpp).
    static SoundCueTable soundCueTable();
    Step7_Marshlet();

    // --- the level controller --------------------------------------------------------
    void removePopup() override;
    void removeListeners() override;

    // --- the bubble's live frame ---------------------------------------------------------
    void actHintH();

    // --- the story's callbacks, called by the scene's animations --------------------------
    void putItemsOnShelf();
    void trollyEnter();
    void setShoppingTrolly();
    void afterExpression();
    void finished1Part();
    void letsCollectDone();
    void productListAnimDone();
    void productListZoomDone();
    void trollyComeInAnim();
    void afterHurray();
    void iconZoomDone();
    void wrongReactionDone();
    void updateData();
    void goWithTrollyDone();

    // --- the shake hint's per-frame handler, attached to the shaking tool --------------------
    void giveShakeEffects();

    // --- the story's fields --------------------------------------------------------------------
    DemandChannel& H;  // Pomsy: nextActionH, currentPomsy
    std::vector<std::string> positiveExpArr;   // praise labels not yet used in this run of three
    std::vector<std::string> sparklesAnimArr;  // sparkle clips not yet used in this run of three
    bool shelf1Activity = true;
    bool shelf2Activity = false;
    int shopCnt = 0;
    bool taskUpOn = false;
    std::string obj1Label;
    int productCount = 0;
    bool taskUpOn1 = false;
    bool isFirst = false;
    bool isSelected = false;  // a wood was chosen this visit
    bool startS2Anim = false;
    int startS2Cnt = 0;
    int wrngTalkCnt = 0;
    // The shake hint: a 30-frame clock (iconFlag), a 10-frame restart
    // (isRepeat), the tools still outside the trolley and the draw pool.
    bool iconFlag = false;
    int iconCnt = 0;
    bool isRepeat = false;
    int shakeCnt2 = 0;
    std::vector<std::string> tiltArr11;
    std::vector<std::string> tiltArr1;
    platform::NodeRef tiltHintObj;
    int tiltHintObjCnt = 0;  // swing position, in steps of 5 degrees
    int tiltCnt = 0;         // right-hand peaks reached
    bool rytDir = true;
    int tiltRotation = 0;    // the shaking tool's rotation before the shake
    // Pass counters that the praise and cheer animations bump.
    int expCnt = 0;
    int genCnt = 0;
    // Seven tools, in the order the shake pool lists them.
    static const std::vector<std::string>& tools();
    static bool isTool(const std::string& name);
    // The shelf slots, in the order they are offered a dropped item.
    static const std::vector<std::string>& shelfSlots();
    // Where a missed shopping item flies to.
    static constexpr double kShopBackX = 444;
    static constexpr double kShopBackY = 364;
    static constexpr BubblePlace kBubbleAt{290, 155, false};

    const Step7Cues& C = namesOf<Step7Cues>();  // the sound keys the story and its clips play

protected:
    void setScreen() override;
    void setUpScene() override;
    void decideFirstAction() override;
    void storyTimers() override;
    bool panelButton(const std::string& name) override;
    void undoPick() override;
    void missedDrop() override;
    // Left by Home, the level is marked so that the map shows where it was left.
    void beforeHome() override;

private:
    const Step7Names& N = namesOf<Step7Names>();  // the names the story compares with
    level::Level6Board* level6() const;
    // Busy with the shopping or the tools Pomsy goes straight to tense.
    static const MoodLadder& impatienceFor(const std::string& demand);

    // Shelving (step7_shelving.cpp).
    void pickShopping();
    bool slotFits(const platform::Clip& slot) const;
    void shelve(platform::Clip& slot);
    void lightGhosts();
    void clearGhosts();
    void showSparkles(platform::Node& at);
    void giveExpressions();
    void endOfShelving();

    // Tools and ending (step7_tools.cpp).
    void pickLoose();
    void tapBoard();
    void chooseWood(const std::string& key);
    void dropTool();
    void wrongObjectTalkngDone();
    void carryPomsy();
    void readList();
    void checkAct();
    void afterTaskUp2();
    void looseObjectsTakeTaps(bool take, bool boardToo);
    void restartShakeClock();
    bool panelClosed() const;

    // Shake hint (step7_shake.cpp).
    void shakeTimers();
    void shakeMc(platform::Clip& tool);
    void stopShake();

    void buildTapCases();
    void buildDropCases();
    static StepParams stepParams();
};

}  // namespace activities::level6
