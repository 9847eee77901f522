#pragma once
// Level 2's only activity: the duck bath. Pomsy comes in with a basket of
// muddy ducks; they jump out and laugh, and she tells them it is bath time.
// The child opens the tap and the duckling flies into the filling tub; it
// eats the soap and spits it into the dustbin; the child works the hand
// shower, the duckling fills its beak and sprays its mother clean; the mother
// jumps to the mirror, is scared by her reflection and falls into the
// dustbin; the child taps the dustbin and she comes out wearing its lid,
// everybody laughs, the child taps the lid off. Pomsy has an idea: the child
// picks a tune from the music panel on the hanging string, carries both ducks
// to the dance floor and pulls the string; the lights dim, the tune plays and
// everybody dances; the lights come back, Pomsy pampers the ducks and laughs,
// and the level is done.
//
// The ducks ask through the demand channel P (bubbleP, only once, for the
// soap); Pomsy never asks through a demand bubble but through her own hint
// bubble `hint`, and grows impatient only while a hint is live. The story is
// told in step2_story.cpp, the hint in step2_hint.cpp, the music panel and
// the disco in step2_music.cpp, the taps and the drop in level2_cases.cpp,
// the sound keys in level2_cues.cpp and the clips' frame scripts in
// step2_*_clips.cpp.

#include <memory>
#include <string>

#include "activities/engine/activity_step.hpp"
#include "activities/level2/level2_names.hpp"

namespace level {
struct Level2Board;
}

namespace activities::level2 {

class Step2_Marshlet : public ActivityStep {
public:
    // The activity's sound keys (its levelN_cues.cpp).
    static SoundCueTable soundCueTable();
    Step2_Marshlet();

    // --- the level controller --------------------------------------------------------
    void init() override;
    void removeListeners() override;
    // The back key while the level is in "musicOpt" closes the music panel.
    void removePopup() override { removeMusicPopup(); }
    void removeMusicPopup();
    // Every tune of the panel can be chosen: no lock tag shows.
    void unlockThing() override;

    // --- the hint bubble (step2_hint.cpp) ----------------------------------------------
    // Asks for a hint; it shows three counted frames later.
    void showHint(const std::string& label);
    void setHintPos(double x, double y);
    void resetHint();
    // Called by the hint bubble at its frame "end", and by the ducks' bubble
    // at "canAct" (nothing to do in this level).
    void actHintH();
    void actHintP() {}
    void SetHand();
    void PomsyReaction();
    bool hintLive(const std::string& picture) const;

    // --- the music panel and the disco (step2_music.cpp) ----------------------------------
    void hintForMusicAfterPanel();
    void lightGetsDim();
    void lightsAction();
    void ducksOnFloor() {}
    void lightCome();

    // --- the story's callbacks, called by the scene's animations (step2_story.cpp) ---------
    void afterLaugh();
    void duckJump();
    void afterBathTalk();
    void afterTubFill();
    void waitingForSoapClick();
    void eatSoap();
    void afterEatingSoap();
    void dustbinOpen();
    void dustbinAfterSoapDrop();
    void AfterTurnForShower();
    void duckTakeTurn();
    void mirrorActivity();
    void reachedAtMirror();
    void duckScaresWithReflection();
    void duckFallDown();
    void duckFallInDustbin();
    void clickDustbin();
    void laughDuckDustbin();
    void clickDuckOnDustbin();
    void duckWithoutCap();
    void pomsyDialogue();
    void pomsyHappy();

    // --- the story's own fields ----------------------------------------------------------------
    DemandChannel& H;  // Pomsy: currentPomsy, waitingTimeH; she never asks through a bubble
    DemandChannel& P;  // the ducks: nextActionP, bubbleP, currentPet
    // Loop counters of the animations; each is reset by the clip that
    // reaches its count.
    int animCnt = 0;      // shared by the story's looping animations, one scene at a time
    int animCnt1 = 0;     // the mother's dance
    int laughCount = 0;   // Pomsy's first laugh
    int loopCntD1 = 0;    // the ducks' calls
    int duckWaitCnt = 0;  // the mother's look into the mirror
    // The short wait before the laugh at the mother in the dustbin.
    bool isLaughDuck = false;
    int isLaughDuckCnt = 0;
    // The hint: asked for, frames waited, live.
    bool hintBubble = false;
    int hintCount = 0;
    bool pomsyHintCalled = false;
    // The chosen tune: the name of its button, "m1" .. "m6"; "" before a choice.
    std::string musicOpt;

    static constexpr int kHintDelay = 3;
    static constexpr int kLaughDelay = 10;
    static constexpr double kHintX = 88;
    static constexpr double kHintY = 178;

    const Step2Cues& C = namesOf<Step2Cues>();  // the sound keys the story and its clips play

protected:
    void constructed() override;
    void setScreen() override;
    void decideFirstAction() override {}  // the story is already running
    void storyTimers() override;
    bool optionPanelOpen() const override;
    bool panelButton(const std::string& name) override;

private:
    const Step2Names& N = namesOf<Step2Names>();  // the names the story compares with
    level::Level2Board& statics() const;
    // Mood sounds that no longer match the figure stop, first thing every
    // frame, also while paused.
    void stopLoopSoundsFirst();
    void stopPomsyLoopSounds();
    void stopPetLoopSounds();
    void laughTimer();
    void hintDelay();
    platform::Clip* hintClip() const;

    // The music panel (step2_music.cpp).
    void openMusicPanel();
    void chooseMusic();
    void startDisco();

    // The cases of the story (level2_cases.cpp).
    void buildTapCases();
    void buildDropCases();
    static StepParams stepParams();

    // The hint while it is off the display, between two hints.
    std::unique_ptr<platform::Node> hintHeld_;
};

}  // namespace activities::level2
