#pragma once
// Level 7's tool mini-games, one per build: the drill (game 1), the glue,
// planks and nails with the hammer (game 2) and the pump with its swipes
// (game 3). Building one counts it on the level's board, and the new count
// chooses the game; the game hands back to the hub by asking the level for a
// new one. No characters ask here: a red glow pulses on what to take next,
// and the pointing hand or a faint ghost shows where it goes.

#include <string>
#include <vector>

#include "activities/engine/activity_step.hpp"
#include "activities/level7/level7_names.hpp"
#include "activities/engine/glow_pulse.hpp"

namespace level {
struct Level7Board;
}

namespace activities::level7 {

class Step9_Marshlet : public ActivityStep {
public:
    // The activity's sound keys (its levelN_cues.cpp).
    static SoundCueTable soundCueTable();
    explicit Step9_Marshlet(level::Level7Board& board);

    // --- the tool animations call these ------------------------------------------
    void drillMachineAnimDone();
    void gluGunMcAnimDone();
    void hammerAnimDone();
    void pumpAnimDone();

    void onMove(platform::Event& e) override;
    void onUp(platform::Event& e) override;

    // Which game this build plays: 1, 2 or 3.
    int game() const { return game_; }

    // --- the step's fields --------------------------------------------------------
    int loopCntH = 0;         // frames of the running wait (the waits never overlap)
    bool isCan = false;       // tool wait
    bool isNail = false;      // nail wait
    bool isCan1 = false;      // end wait
    bool isGlow = false;      // the pulse runs
    GlowPulse glow{{.color = 0xFF0000}, 20, 2, 8};  // red, a 20-frame cycle sounding at height 8
    bool isGlowMachine = false, isGlowWoods = false, isGlowNail = false, isGlowPump = false;
    std::vector<std::string> woodItemArray1;  // plank ghosts still free
    bool isLine = false;      // the swipe is armed
    bool checkArrHit = false; // the swipe reached its end, waiting for the release
    bool h1 = false, h2 = false, h3 = false;
    int pumpCnt = 0;
    int nailCnt = 0;
    std::string strCheck;     // "nailAct", then "hamerAct"

    static constexpr int kStartCount = 10;
    static constexpr int kWait = 20;

    const Step9Cues& C = namesOf<Step9Cues>();  // the sound keys the story and its clips play

protected:
    void setScreen() override;
    void setUpScene() override;
    void decideFirstAction() override;
    void storyTimers() override;

private:
    const Step9Names& N = namesOf<Step9Names>();  // the names the story compares with
    void toolWaitTick();
    void startToolWait();
    void startEndWait();
    void setGlow();
    void clearGlow(const std::string& instance);
    std::vector<std::string> glowTargets() const;
    void activatedWoodStuff();
    void activatedNailStuff();
    void checkGlow();
    void checkHits(platform::Point at);
    void checkHitArr1();
    bool handAt(const std::string& label) const;
    bool inside(const std::string& instance) const;
    bool ghostFree(const std::string& ghost) const;
    void placePlank(const std::string& ghost);
    void placeNail(const std::string& ghost);
    void buildCases();
    static StepParams stepParams();

    level::Level7Board& board7_;
    int game_ = 1;
};

}  // namespace activities::level7
