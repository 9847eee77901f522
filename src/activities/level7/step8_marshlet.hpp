#pragma once
// Level 7's story hub: Pomsy, her friend Brisa and Dad build a duck pond in
// the back yard. A new hub is built for every visit; the level's count of
// mini-games played chooses the visit. Visit 0: Dad digs, Pomsy brings the
// trolley, the blank tub goes into the hole, and the drill opens the drill
// game. Visit 1: Dad's phone call, Brisa at the gate, the pipe, the
// nut-bolt and the wooden stick, which open the plank-and-nail game.
// Visit 2: the slide onto the tub and the pump, which opens the pump game.
// Visit 3: the hose fills the pond, the ducks swim, an eagle comes and is
// chased off with a stick, and the level is done.
//
// The visits' scenes are told in step8_marshlet.cpp (frame, waits, visits 0
// and 1), step8_later.cpp (visits 2 and 3) and level7_cases.cpp (the picks
// and drops of visits 0 and 1).
//
// Three demand channels: H (Pomsy, bubbleH), K (Brisa, bubbleK) and D (Dad,
// bubbleD). Besides the engine's bubble delay and impatience the hub runs a
// cheer wait (a table of rows tested 20 frames after a cheer starts) and a
// timed wait that starts the next scene when it runs out.

#include <string>

#include "activities/engine/activity_step.hpp"
#include "activities/level7/level7_names.hpp"

namespace level {
struct Level7Board;
}

namespace activities::level7 {

class Step8_Marshlet : public ActivityStep {
public:
    // The activity's sound keys (its levelN_cues.cpp).
    static SoundCueTable soundCueTable();
    explicit Step8_Marshlet(level::Level7Board& board);

    int visit() const { return visit_; }

    // --- bubbles at their live frame -----------------------------------------------------
    void actHintH();
    void actHintK();
    void actHintD();

    // --- the story's callbacks, called by the scene's animations -----------------------------
    void dadSoilRemovedDone();
    void pomsyEntry();
    void comeWithTrollyDone();
    void pomsySayYes();
    void dadSayMakeMarshlet();
    void dadSayMakeMarshletDone();
    void dadDropBehind();
    void dadRakeInTrolly();
    void soilDiggAnimDone();
    void dadGoesInside();
    void dadGoInHomePomsyOk();
    void dadGoInHomeHint();
    void hintForWaterPipe();
    void someOneAtDoorDone();
    void brisaComeInDone();
    void watuDngDone();
    void makingPondDone();
    void nicePondDone();
    void flipBrisaDone();
    void capApplyAnimDone();
    // Visits 2 and 3.
    void yesSayDone();
    void yesSayHDone();
    void hintForWater();
    void tubWaterFillDone();
    void funnyLookDone();
    void waterSplashDone();
    void startBothLaugh();
    void duckCallingDone();
    void soCuteDuckDone();
    void comeInDuck3Done();
    void jumpInWaterDone();
    void gComeDone();
    void lookUpDone();
    void getHideDone();
    void outsideAnimDone();
    void outJumAnimDone();
    void goNearPomsy2();
    void goNearPomsy1();
    void goNearPomsy3();
    void pomsyThink();
    void thinkingAnimDone();
    void chutkiAnimDone();
    void stickBackDone();
    void stickAnimDone();
    void gOutDone();
    void brisaComeOutDone();
    void pomsyLaugh();
    void thinkingAnimDone1();
    void makeHouseTalkDone();

    DemandChannel& H;
    DemandChannel& K;
    DemandChannel& D;

    // --- the hub's own fields ------------------------------------------------------------------
    std::string currentDemand;  // what the timed wait starts
    bool isCan = false;         // the timed wait runs
    int genWaitingTime = 25;
    int loopCntH = 0;           // the timed wait's count; heroine clips count passes here too
    bool cheering = false;      // the cheer wait (isHappy of the story)
    int cheerCnt = 0;
    int genCnt = 0, genCnt1 = 0, genCnt2 = 0;  // passes of the roaming ducklings
    bool isQuack = false;       // a small-duck squeak every 25 frames
    int quackCnt = 0;
    bool isQuackBig = false;    // a big-duck squeak every 90 frames
    int quackCnt2 = 0;
    bool isEagleSnd = false;    // the eagle cries every 30 frames
    int eagleSnd = 0;
    bool brisaThanks = false;   // 15 frames before Brisa thanks Pomsy
    int brisaThanksCnt = 0;
    bool isPermission = false;  // the swimming duckling may climb out

    static constexpr int kCheerWait = 20;

    const Step8Cues& C = namesOf<Step8Cues>();  // the sound keys the story and its clips play

protected:
    void setScreen() override;
    void setUpScene() override;
    void decideFirstAction() override;
    void storyTimers() override;

private:
    const Step8Names& N = namesOf<Step8Names>();  // the names the story compares with
    void cheerTable();
    void nextActivity();
    void startWait(const std::string& demand, int ticks = -1);
    void serve(DemandChannel& ch) { closeBubble(ch, true); }
    void blank(const std::string& instance);
    // Where the hub takes no taps, neither the instance nor anything inside it does.
    void noTaps(const std::string& instance);
    bool handAt(const std::string& label) const;
    bool isFigure(const DemandChannel& ch, const std::string& instance) const;
    void handOver();
    void buildCases();
    void buildLaterCases();
    void ambientSounds();
    void stopCheerSounds();
    void endCheer();
    static StepParams stepParams();

    level::Level7Board& board7_;
    int visit_ = 0;
};

}  // namespace activities::level7
