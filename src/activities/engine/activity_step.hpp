#pragma once
// The activity engine: every activity of the game is an ActivityStep, one
// full-screen scene clip that the level controller creates, attaches and
// starts with init(), and that then runs a chain of demands until the level
// is done.
//
// The child never drags: a tap picks an object up (a proxy copy follows the
// finger) and the next tap drops it. Characters ask through demand channels,
// whose bubbles show a few frames after the story asks; a demand is live
// while its bubble shows "canAct", and a character left waiting grows
// impatient in stages. Every step carries the same top bar (settings with the
// music and effects toggles, Home, the coin counter), plays its sounds by key
// and ends with the same happy pause and hand-off to the level-complete
// screen.
//
// A level's activity derives from this class and brings its data: the
// StepParams, its channels (addChannel), its tap and drop cases, its sound
// keys, and the story's callbacks (the virtual hooks below and the members
// its clips call). In short:
//
//   class Step2_Marshlet : public ActivityStep {
//       Step2_Marshlet() : ActivityStep(params()), H(addChannel({.id = "H", .bubble = "bubbleH",
//                                                        .impatience = &heroineImpatience(), ...})) {
//           setSoundCues({{"click", playCue(S::SOUND_CLICK)}, ...});
//           tapCases = {{.on = "sponge", .demand = {&H, {"sponge"}, true}, .proxy = "Dsponge",
//                        .then = [this] { pickedFrom(H); pointHand(3); }}};
//           dropCases = {{.proxies = {"Dsponge"}, .demand = {&H, {"sponge"}}, .area = "duckHit",
//                         .then = [this] { closeBubble(H, true); to("duck", "wash"); }}};
//       }
//       void decideFirstAction() override { ask(H, "sponge", {.at = {300, 100, false}}); }
//       void actHintH() { allowPicks(); pointHand(2); }  // its bubble's "canAct" frame calls it
//   };
//
// and its binder binds the class and its clips' frame-script tables (the
// actions of step_actions.hpp beside the platform's).
//
// The per-frame work (onEnter), in this order:
//   1. the loop-sound clean-up of every channel (also while paused; with
//      StepParams::loopSoundsAfterImpatience at 11 instead, after the
//      impatience);
//   2. paused: the drop-down closes, the cursor hand is parked, nothing else;
//   3. handed on, or an option panel open: nothing else;
//   4. the coin counter; 5. the cursor hand; 6. the story's own timers;
//   7. the start delay; 8. while carrying, the cursor hand hides;
//   9. the happy pause; 10. the bubble delay of every channel, in order;
//  11. the impatience of every channel, in order; 12. the story's timers
//      after the demands (and here the start delay, with
//      StepParams::startDelayAfterBubbles, rather than at 7).
//
// The press handler (onDown):
//   1. the pressed name is recorded (pressedName), whatever the gate;
//   2. a gate that holds every press, closed: the press stops here;
//   3. top bar (BtnSetting, BtnHome) and the level's panel buttons;
//   4. an open drop-down closes unless the press is on it;
//   5. a fly-back under way: stop here;
//   6. drop cases of the carried proxy;
//   7. still carrying a prop (with somewhere to return to): it flies back,
//      as its pick's case says (home, to a point, or not at all);
//   8. nothing carried and the gate open: the tap and pick cases.
// A gate that holds only the picks (GateHolds::Picks) lets steps 3 to 7 run
// while it is closed; with it a fly-back under way stops the press before
// the top bar.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/engine/demand_channel.hpp"
#include "activities/engine/sound_cues.hpp"
#include "activities/engine/step_cases.hpp"
#include "activities/engine/step_names.hpp"
#include "activities/engine/step_params.hpp"
#include "level/activity_row.hpp"
#include "level/level_activity.hpp"

namespace audio {
class SoundCatalogue;
}
namespace platform {
class RandomSource;
class Runtime;
}
namespace shell {
class SWCClass;
}

namespace activities {

// The system pointer is parked here while the level is paused.
inline constexpr double kPausedHandX = -500;

class ActivityStep : public level::LevelActivity {
public:
    ~ActivityStep() override;

    // --- what the level controller calls -------------------------------------------
    void init() override;
    void removeListeners() override;
    // Shows every item of the step's option panels plainly (no lock tags).
    virtual void unlockThing() { callNoVideo(); }
    // The coin total into diamondMc.txtDiamonds.
    void updateScore();
    // The coin counter (and a shown task-up popup's) at its frame 2.
    void callNoVideo();

    // --- what the step's clips call ------------------------------------------------
    // A key without a row plays nothing and is reported.
    void playEffects(Cue key);
    void showMouse();

    // --- handlers ------------------------------------------------------------------
    void onDown(platform::Event& e);
    void onEnter();
    // Rubs and strokes are counted here by the steps that have them; the
    // release is listened for only where StepParams::tracesStrokes is set.
    virtual void onMove(platform::Event&) {}
    virtual void onOut(platform::Event&) {}
    virtual void onUp(platform::Event&) {}

    // --- carrying --------------------------------------------------------------------
    // Starts carrying the case's proxy; refused while carrying, after the end
    // or with the gate closed.
    void attachDragObject(const TapCase& pick);
    // Puts a proxy on the finger whatever the gate: the story hands it back
    // to the child (a card the machine returns). Nothing when already carrying.
    void carry(platform::Clip& proxy);
    void removeDragObject();
    // A missed drop: the carried prop flies back as its pick's case says,
    // with the missed-drop sound and the figures' reaction (missedDrop).
    void setTweenValue();
    void onMotionFinish();
    void attachHand();

    // Puts a proxy on the finger where the pointer is, leaving the cursor
    // hand as it is (the story lifts a figure that stood in the scene).
    void carryAtPointer(platform::Clip& proxy);

    platform::Clip* carried() const { return carried_.as<platform::Clip>(); }
    bool carrying(const std::string& proxy) const;
    bool isProp(const std::string& proxy) const;
    // Whether the carried proxy flies back at a press no drop case takes.
    bool fliesBack() const;
    // A fly-back (or a flight of flight.hpp) under way: presses wait.
    bool snappingBack() const;
    // Where the carried prop was taken from: what a fly-back returns to
    // (null: nowhere, it stays on the finger).
    platform::Node* takenFrom() const { return takenFrom_.get(); }
    void returnTo(platform::Node& home) { takenFrom_ = home.ref(); }
    void returnNowhere() { takenFrom_ = platform::NodeRef(); }
    // The area or slot (its path below the step) that took the last drop.
    const std::string& droppedOn() const { return droppedOn_; }
    // The carried prop flies back as after a missed drop, without its sound
    // or reaction (a pick the story refuses at once).
    void flyBackQuietly();
    // Flies `thing` from where it is to `to` (the step's coordinates) in
    // `seconds` on the x and y tweens; presses wait until both have ended.
    // `landed` runs when the x tween ends, unless the step has gone by then.
    void fly(platform::Clip& thing, platform::Point to, double seconds, std::function<void()> landed);

    // --- the input gate ------------------------------------------------------------
    // What the gate holds is the step's GateHolds; open, every press counts.
    void allowPicks() { picksAllowed_ = true; }
    void holdPicks() { picksAllowed_ = false; }
    bool picksAllowed() const { return picksAllowed_; }
    // The instance name of the last press, recorded before the gate is asked.
    const std::string& pressedName() const { return pressed_; }

    // --- the step's flow ----------------------------------------------------------------
    // The happy pause after a success: its endings are tried once it has
    // lasted happyWait frames. Begun while it runs, it goes on counting;
    // restarted, it counts from the start again.
    void beginHappyPause() { isHappy = true; }
    void restartHappyPause() {
        isHappy = true;
        happyCnt = 0;
    }
    bool inHappyPause() const { return isHappy; }
    int happyFrames() const { return happyCnt; }
    // The step hands the level on to another scene or screen: its per-frame
    // work stops at once.
    void handOn() { levelPop = true; }
    bool handedOn() const { return levelPop; }
    // The step hands the level over to its activity listed under `id`: its
    // per-frame work stops at once, and the level builds that activity when
    // the handler asking for it has returned.
    void handOverTo(level::ActivityId id);
    // The level is done (finish): no more picks.
    bool finished() const { return endGame; }
    // The first demand comes once the start delay is over; skipped, it never comes.
    bool firstDemandPending() const { return canShow; }
    void skipFirstDemand() { canShow = false; }
    // The cursor hand follows the pointer (it stops while something is carried).
    bool cursorHandFollows() const { return showHand; }
    void stopCursorHand() { showHand = false; }
    void letCursorHandFollow() { showHand = true; }

    // Tests and levels without a host give the chance choices here.
    platform::RandomSource* randomSource = nullptr;

    const StepParams& params() const { return params_; }
    const std::vector<std::unique_ptr<DemandChannel>>& channels() const { return channels_; }

    // --- read only, for a player in code (the monkey's play) ----------------------------
    const std::vector<TapCase>& tapCaseList() const { return tapCases; }
    const std::vector<DropCase>& dropCaseList() const { return dropCases; }
    // Whether a case's demand test passes now, by the press handler's rule.
    bool demandMatches(const DemandTest& t) const { return matches(t); }
    platform::Clip* partBelow(const std::string& pathBelowStep) const { return clipAtIf(pathBelowStep); }

protected:
    explicit ActivityStep(StepParams params);

    void constructed() override;

    // --- the level's story -------------------------------------------------------------
    // Scene set-up before the step is attached.
    virtual void setScreen() {}
    // init's steps for the level's own scene (after the engine's lists).
    virtual void setUpScene() {}
    // The first demand, once the start delay is over.
    virtual void decideFirstAction() = 0;
    // Per-frame timers of the story (they stop with the rest of the frame),
    // before the bubbles and the impatience of the frame.
    virtual void storyTimers() {}
    // An option panel is open: the per-frame work freezes.
    virtual bool optionPanelOpen() const { return false; }
    // Home has been pressed and the level is about to be left.
    virtual void beforeHome() {}
    // Buttons of the level's panels, tested with the top bar; true: handled.
    virtual bool panelButton(const std::string& /*name*/) { return false; }
    // Runs before the drop cases of every press while carrying.
    virtual void beforeDropTests() {}
    // Undoes what a pick changed on the instance a prop returned to.
    virtual void undoPick() {}
    // The carry has ended after a snap-back: point the guiding hand again.
    virtual void afterSnapBack() {}
    // A missed drop as the figures take it; by default the first channel
    // that can react steps up its wrong-drop ladder.
    virtual void missedDrop() { wrongDropReaction(); }
    // A bubble has just come up showing its demand (its picture can be dressed).
    virtual void bubbleShown(DemandChannel& /*ch*/) {}
    // Story timers that run after the bubbles and the impatience of the
    // frame, so that a demand they ask counts its bubble delay from the next.
    virtual void timersAfterDemands() {}

    // --- data the level brings -----------------------------------------------------------
    DemandChannel& addChannel(ChannelSetup setup);
    std::vector<TapCase> tapCases;
    std::vector<DropCase> dropCases;
    // Endings of the happy pause tried in order once it has lasted happyWait
    // frames (StepParams::happyEndingsWait says what happens when none matches).
    std::vector<HappyEnding> happyEndings;
    void setSoundCues(SoundCueTable cues) { cues_ = std::move(cues); }
    // The names the story compares with (step_names.hpp), held against the
    // art when the step starts; the table outlives the step.
    void useNames(const StepNames& names) { names_ = &names; }
    // The sound keys the story plays, held against the cue table when the
    // step starts; the table outlives the step.
    void useCueKeys(const CueKeys& keys) { cueKeys_ = &keys; }

    // --- the story's vocabulary ------------------------------------------------------------
    // The level is done: the per-frame work stops, the cursor hand goes and
    // the level-complete screen follows, as StepParams' hand-off settings say.
    void finish();
    // Asks a demand: the bubble shows it after the bubble delay and the
    // impatience is armed; the options place the bubble, hold the impatience
    // back until the bubble is live or give the demand its own ladder.
    void ask(DemandChannel& ch, const std::string& demand, const AskOptions& options = {});
    // A pick made by the story: the proxy at the pointer at once, and
    // nowhere for it to fly back to.
    void pickAtPointer(Named proxy);
    void placeBubble(DemandChannel& ch, BubblePlace at);
    // The bubble back at rest and no request; `calm` also ends the waiting.
    void closeBubble(DemandChannel& ch, bool calm = false);
    // A pick's usual clearing of its channel: bubble at rest, no request,
    // the wait (not the impatience flag) cleared.
    void pickedFrom(DemandChannel& ch);
    void setFigure(DemandChannel& ch, Named instance, const std::string& name = "");
    void setFigure(DemandChannel& ch, platform::Clip* figure, const std::string& name = "");
    bool live(const DemandChannel& ch) const;
    void pointHand(int frame);
    // The guiding hand whose frames are labelled by place (hand1).
    void hand1Position(Named place);
    // The instances and labels below are the table's names (useNames) or
    // names the story holds at run time; a bare literal does not compile.
    // Pointer on ("as one target": its children closed) or off.
    void on(Named instance);
    void off(Named instance);
    void show(Named instance);
    void hide(Named instance);
    // Sends an instance (or a path) to a label and stops it there.
    void to(Named instance, Named label);
    void to(Named instance, int frame);
    void playFrom(Named instance, Named label);
    void playFrom(Named instance, int frame);
    std::string labelOf(Named instance) const;
    platform::Clip& part(Named pathBelowStep) const { return clipAt(pathBelowStep); }
    platform::Clip* partIf(Named pathBelowStep) const { return clipAtIf(pathBelowStep); }
    // The level's catalogue, for the sounds the story plays by id.
    audio::SoundCatalogue* sounds() const;
    void playSound(int id);
    void stopSound(int id);
    // The level's board, also while the step is being made.
    level::LevelBoard* board() const;
    shell::SWCClass* host() const;
    // A uniform number in [0, 1) from the device's chance source.
    double chance() const;

private:
    // The engine's own instances (the top bar, the hands, the bubbles), by
    // the names its parameters and the common art give.
    platform::Clip& clipAt(const std::string& pathBelowStep) const;
    platform::Clip* clipAtIf(const std::string& pathBelowStep) const;
    // What both ways of carrying share: the proxy on the finger, closed to
    // the pointer, in front of the scene.
    void holdOnFinger(platform::Clip& proxy);
    // The thing where the pointer is, in the step's coordinates.
    void placeAtPointer(platform::Clip& thing);
    void addListeners();
    void prepareTweens();
    void settingsPressed();
    void homePressed();
    void closeDropDownUnlessOn(const std::string& name);
    bool runDropCases();
    bool runTapCases();
    bool matches(const DemandTest& t) const;
    void wrongDropReaction();
    void happyPause();
    // The first demand once the start delay is over.
    void startDelay();
    // The hand-off to the level-complete screen.
    void showLevelUp();
    const HappyEnding* matchingEnding();
    void bubbleDelay(DemandChannel& ch);
    void impatience(DemandChannel& ch);
    void stopLoopSounds(DemandChannel& ch);
    void pausedFrame();
    platform::Point pointer() const;

    StepParams params_;
    std::string pressed_;                 // name of the last press target
    bool picksAllowed_ = false;           // the input gate
    platform::NodeRef carried_;           // the proxy on the finger
    platform::NodeRef takenFrom_;         // where a carried prop flies back to
    std::string droppedOn_;               // the place that took the last drop
    std::vector<int> flights_;            // the tweens of the fly-backs under way
    FlyBack flyBack_ = FlyBack::AsProxy;     // where the carried prop goes at a missed drop
    platform::Point flyBackTo_{};
    std::vector<std::unique_ptr<DemandChannel>> channels_;
    SoundCueTable cues_;
    void reportMissingCue(const std::string& key) const;
    // The keys the engine plays itself and the channels' ladders name.
    void checkEngineCues() const;
    // Throws, naming them, when the art lacks names of the step's table or
    // the cue table keys of its keys table.
    void checkNames() const;
    const StepNames* names_ = nullptr;
    const CueKeys* cueKeys_ = nullptr;
    platform::Runtime* listening_ = nullptr;  // where the frame listener was added
    bool showHand = true;  // the cursor hand follows the pointer
    bool endGame = false;  // finished: no more picks
    bool levelPop = false; // handed on: the per-frame work stops
    bool canShow = false;  // the start delay runs
    int orderWait = 0;
    bool isHappy = false;  // the happy pause runs
    int happyCnt = 0;
};

}  // namespace activities
