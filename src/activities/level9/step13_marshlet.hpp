#pragma once
// The morning at home, level 9's first activity. One fixed chain: Pomsy
// walks into the dark hall and wants the light, wants to be set down by the
// duck house, knocks and wakes the ducklings, the three ducklings go to the
// back place, Dad comes in and talks, he wants the duck house, and Pomsy
// calls everyone outside. Two channels ask: H for Pomsy, D for Dad. At its
// end it asks the level for the backyard.

#include "activities/engine/activity_step.hpp"
#include "activities/level9/level9_names.hpp"

namespace level {
struct Level9Board;
}

namespace activities::level9 {

// Each bubble stands over its wisher's head: Pomsy's by the switch, then
// by the duck house, Dad's at the door he comes in by.
inline constexpr BubblePlace kHallBubble{235, 190, false};
inline constexpr BubblePlace kHouseBubble{355, 190, false};
inline constexpr BubblePlace kDadBubble{735, 135, false};

class Step13_Marshlet : public ActivityStep {
public:
    // The activity's sound keys (its levelN_cues.cpp).
    static SoundCueTable soundCueTable();
    explicit Step13_Marshlet(level::Level9Board& board);

    // --- what the bubbles call ----------------------------------------------------
    void actHintH();
    void actHintD();

    // --- what the figures' clips call ---------------------------------------------
    void comeInHallDone();
    void knockAnimDone();
    void cmOutsideTalkDone();
    void comesInDone();
    void gudMrngsayDone();
    void wishGdMrngDone();
    void okSayDone();
    void goOutTalkDone();

    // The frames of the ducklings' two shouts.
    int loopCntH = 0;
    bool isCan = false;   // the first shout, at the duck house
    bool isCan1 = false;  // the second, at the back place

    static constexpr int kShoutFrames = 50;

    DemandChannel& H;  // Pomsy
    DemandChannel& D;  // Dad

    const Step13Cues& C = namesOf<Step13Cues>();  // the sound keys the story and its clips play

protected:
    void setScreen() override;
    void setUpScene() override;
    void decideFirstAction() override;
    void storyTimers() override;

private:
    const Step13Names& N = namesOf<Step13Names>();  // the names the story compares with
    static StepParams stepParams();
    void buildCases();
    void dadCallingDone();
    void shoutDone();
    void goOutsideDone();

    level::Level9Board& b9_;
};

}  // namespace activities::level9
