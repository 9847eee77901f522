#pragma once
// The grass-bag and sewing mini-game of level 8, between the hub's two
// visits. Its timeline has two scenes: frame 2, where two bunches of grass
// are carried into the bag one at a time, and frame 1, where one swipe along
// the arrow starts the sewing machine that sews the bag shut. No one asks
// through bubbles here: a yellow glow pulses on what to tap next and the
// arrow shows the swipe. At its end it asks the level for the hub again.

#include "activities/engine/activity_step.hpp"
#include "activities/level8/level8_names.hpp"
#include "activities/engine/glow_pulse.hpp"

namespace level {
struct Level8Board;
}

namespace activities::level8 {

class Step12_Marshlet : public ActivityStep {
public:
    // The activity's sound keys (its levelN_cues.cpp).
    static SoundCueTable soundCueTable();
    explicit Step12_Marshlet(level::Level8Board& board);

    // --- what the clips call ------------------------------------------------------
    void leafGoesInDone();
    void screenChangeDone();
    void silaiAnimDone();
    void keepTalkDone();

    void onMove(platform::Event& e) override;
    void onUp(platform::Event& e) override;

    int grassCnt = 0;  // bunches in the bag
    bool isCan = false, isCan1 = false, isCan2 = false;  // the three 20-frame waits
    int loopCntH = 0;
    bool isGlow = false, isGlowGrass = false, isGlowPacket = false;
    GlowPulse glow{{}, 20, 2, 8};  // a 20-frame cycle that sounds at height 8
    bool isLine = false;  // the swipe is live
    bool h1 = false, h2 = false, h3 = false;
    bool checkArrHit = false;

    const Step12Cues& C = namesOf<Step12Cues>();  // the sound keys the story and its clips play

protected:
    void setUpScene() override;
    void decideFirstAction() override;
    void storyTimers() override;

private:
    const Step12Names& N = namesOf<Step12Names>();  // the names the story compares with
    void buildCases();
    static StepParams stepParams();
    void setGlow();
    void waits();
    void handBack();
    bool inside(const std::string& area, double x, double y) const;

    level::Level8Board& b8_;
};

}  // namespace activities::level8
