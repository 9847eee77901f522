#pragma once
// The shop hub of level 5, the main room of the pet shop. One play of the
// level visits it five times; the visit's mode is read from the level's
// board when the hub is made: the entrance (Pomsy and her mother come in,
// the ducklings run off), the return from a rack, and the farewell at the
// cashier. Two characters ask: Pomsy (H) and her mother (M). What must
// outlive a visit lives on the board.

#include <string>

#include "activities/engine/activity_step.hpp"

namespace level {
struct Level5Board;
}

namespace activities::level5 {

enum class HubMode { Entrance, Return, Farewell };

class Step5_Marshlet : public ActivityStep {
public:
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

    // --- fields the clips count in ------------------------------------------------------
    int loopCntH = 0;
    int genCnt = 0, talkCnt = 0, sadCount = 0, happyCount = 0, laughCount = 0;
    int gameScore = 0;

    // --- the scene timer -----------------------------------------------------------------
    std::string currentDemand;
    bool nextAct = false;
    int loopCnt = 0;
    int waitCnt = 5;

    DemandChannel& H;  // Pomsy
    DemandChannel& M;  // her mother

protected:
    void setScreen() override;
    void setUpScene() override;
    void decideFirstAction() override;
    void storyTimers() override;

private:
    static StepParams stepParams();
    void blank(const std::string& instance);
    // Picks a figure straight from the chain: the proxy at its frame, at the pointer.
    void pickFigure(const std::string& proxy, int frame);
    void nextActivity();
    void buildEntranceCases();

    level::Level5Board& b5_;
    HubMode mode_ = HubMode::Entrance;
};

}  // namespace activities::level5
