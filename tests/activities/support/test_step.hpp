/*
 * Gives the engine's tests a step small enough to steer by hand. TestStep fills the engine's
 * tables of sounds, taps, drops and happy endings in its constructor, and bindTestStep ties it and
 * its clips to the fixture's classes. Once started, the engine calls decideFirstAction, which asks
 * the first demand; when a bubble reaches "canAct" its script calls goneLive, which allows picks.
 * A tap then lifts a proxy, and a matching drop ends in served, which logs it and closes the
 * bubble. EngineRun puts these together in the order they need: art, bindings, start.
 */
#pragma once
// A small activity on the engine for the engine's own tests: a heroine (H)
// who wants a toy carried to the drop area or herself moved there, and a pet
// (P) who wants the ball. Its art is tests/fixtures/activity_engine.json.

#include <string>

#include "activities/engine/activity_step.hpp"
#include "activities/engine/step_actions.hpp"
#include "activities/support/activity_run.hpp"
#include "activities/level1/level1_sounds.hpp"
#include "platform/class_space.hpp"

namespace activitytest {

using S = audio::SoundController_Level1;

class TestStep : public activities::ActivityStep {
public:
    // H and P are references to the channels addChannel returns, made in the order the members are
    // declared, so H is added first. The cases below store their addresses and capture `this`, so
    // they belong to this one object.
    explicit TestStep(activities::StepParams p = params())
        : ActivityStep(std::move(p)), H(addChannel(heroine())), P(addChannel(pet())) {
        setSoundCues({{"watch", activities::playCue(S::SOUND_WATCH)},
                      {"tense", activities::playCue(S::SOUND_TENSED)},
                      {"sob", activities::playCue(S::SOUND_SOB)},
                      {"click", activities::playCue(S::SOUND_CLICK)},
                      {"drop", activities::playCue(S::SOUND_DROP)},
                      {"laugh", activities::playCue(S::SOUND_LAUGH)},
                      {"watchcat", activities::playCue(S::SOUND_CAT_WATCH)},
                      {"tensecat", activities::playCue(S::SOUND_CAT_TENSE)}});
        happyEndings = {{{"heroine"}, "happy", [this] { finish(); }}};
        // Each story item shows a different pick: the toy is hidden, the ball changes its label,
        // and the heroine is herself carried off. The pet's case has no proxy, so a tap on it
        // lifts nothing and is only counted.
        tapCases = {
            {.on = "toy", .demand = {&H, {"wantToy"}, true}, .proxy = "Dtoy", .then = [this] {
                 hide("toy");
                 pointHand(3);
             }},
            {.on = "ball", .demand = {&P, {"wantBall"}, true}, .proxy = "Dball", .then = [this] { to("ball", "lifted"); }},
            {.on = "heroine", .demand = {&H, {"moveMe"}, true}, .proxy = "Dheroine", .then = [this] {
                 pickedFrom(H);
                 pointHand(4);
             }},
            {.on = "pet", .demand = {&P, {"wantBall"}}, .then = [this] { ++petTaps; }},
        };
        // All three share one drop area; the proxy carried and the demand together decide which
        // case applies. A toy dropped there while the heroine asks "moveMe" matches none of them.
        dropCases = {
            {.proxies = {"Dtoy"}, .demand = {&H, {"wantToy"}}, .area = "dropArea", .then = [this] { served("toy"); }},
            {.proxies = {"Dball"}, .demand = {&P, {"wantBall"}}, .area = "dropArea", .then = [this] { served("ball"); }},
            {.proxies = {"Dheroine"}, .demand = {&H, {"moveMe"}}, .area = "dropArea", .then = [this] { served("heroine"); }},
        };
    }

    // The tap and drop cases and the happy endings, for tests that vary them.
    std::vector<activities::TapCase>& taps() { return tapCases; }
    std::vector<activities::DropCase>& drops() { return dropCases; }
    std::vector<activities::HappyEnding>& endings() { return happyEndings; }

    // Static, so a test can take these defaults, change a field and pass the result to EngineRun.
    static activities::StepParams params() {
        activities::StepParams p;
        p.selectionSound = S::SOUND_SELECTION;
        p.characterProxies = {"Dheroine"};
        p.offAtStart = {"dropArea"};
        return p;
    }
    static activities::ChannelSetup heroine() {
        return {.id = "H",
                .bubble = "bubbleH",
                .impatience = &activities::heroineImpatience(),
                .wrongDrop = &activities::heroineWrongDrop(),
                .wrongDropResetsWait = true,
                .loopSounds = {{"", S::SOUND_SOB, {"sobbing", "ExpSobbing"}},
                               {"", S::SOUND_WATCH, {"watch", "ExpWatch"}},
                               {"", S::SOUND_TENSED, {"tense", "ExpTense"}}}};
    }
    // Unlike the heroine, the pet leaves wrongDropResetsWait at its default, so the tests have a
    // channel of each kind.
    static activities::ChannelSetup pet() {
        return {.id = "P",
                .bubble = "bubbleP",
                .impatience = &activities::petImpatience(),
                .wrongDrop = &activities::petWrongDrop(),
                .loopSounds = {{"pet", S::SOUND_CAT_WATCH, {"watch", "ExpWatch"}},
                               {"pet", S::SOUND_CAT_TENSE, {"tense", "ExpTense"}}}};
    }

    // The bubble's live frame calls this, for both channels.
    void goneLive() {
        // One counter serves both bubbles: if the heroine's and the pet's each go live once, it
        // reads 2.
        ++liveCalls;
        allowPicks();
        pointHand(2);
    }

    // What the tests ask of the story.
    void askHeroine(const std::string& demand, const std::string& label = "normal") {
        // The figure is posed and made the channel's own before the demand is asked, so the
        // channel has its figure when the bubble is set up.
        to("heroine", label);
        setFigure(H, "heroine");
        ask(H, demand, {.at = {200, 150, false}});
    }
    void askPet(const std::string& demand, const std::string& label = "normal") {
        to("pet", label);
        setFigure(P, "pet", "cat");
        ask(P, demand, {.at = {600, 150, true}});
    }
    void beHappy() { beginHappyPause(); }
    bool isLive(const activities::DemandChannel& ch) const { return live(ch); }
    using ActivityStep::ask;
    // The tests pose their fixture scene by plain names; a level's story
    // names its table's members instead.
    void to(const std::string& instance, const std::string& label) { ActivityStep::to(instance, label); }
    // Declaring one `to` here hides every `to` of the base, so both forms are written out. The
    // qualified call is needed as well: without it the wrapper would call itself.
    void to(const std::string& instance, int frame) { ActivityStep::to(instance, frame); }
    void hide(const std::string& instance) { ActivityStep::hide(instance); }
    void pickAtPointer(const std::string& proxy) { ActivityStep::pickAtPointer(proxy); }
    void setFigure(activities::DemandChannel& ch, const std::string& instance, const std::string& name = "") {
        ActivityStep::setFigure(ch, instance, name);
    }
    void setFigure(activities::DemandChannel& ch, platform::Clip* figure, const std::string& name = "") {
        ActivityStep::setFigure(ch, figure, name);
    }
    void playEffects(const std::string& key) { ActivityStep::playEffects(key); }

    activities::DemandChannel& H;
    activities::DemandChannel& P;
    // Read only when the engine asks for the first action, after the start delay, so a test can
    // still change it once EngineRun is built. Left empty, nothing is asked and untilLive would
    // fail.
    std::string firstDemand = "wantToy";
    int liveCalls = 0;
    int firstActions = 0;
    int petTaps = 0;
    std::vector<std::string> servedLog;

protected:
    void decideFirstAction() override {
        ++firstActions;
        if (!firstDemand.empty()) askHeroine(firstDemand);
    }
    // A pick taken from the ball had set it to "lifted"; this puts it back to "shown". For a pick
    // from any other instance the override does nothing.
    void undoPick() override {
        if (takenFrom() == childByName("ball")) to("ball", "shown");
    }

private:
    void served(const std::string& what) {
        servedLog.push_back(what);
        // Only "ball" belongs to the pet; "toy" and "heroine" both close the heroine's bubble.
        closeBubble(what == "ball" ? P : H, true);
    }
};

inline void bindTestStep(platform::ClassSpace& space, activities::StepParams p = TestStep::params()) {
    using namespace platform;
    using namespace activities::actions;
    // The maker keeps its own copy of the parameters and passes a copy on, so each step created
    // from the class starts with the same ones.
    space.bind("TestStep", {[p] { return std::unique_ptr<Clip>(new TestStep(p)); }, {}});
    // The bubble's script looks for a TestStep one level up, so the bubble has to be placed
    // directly in the step.
    space.bindScripts("TestBubble",
                      {{1, {stop()}}, {"canAct", {stop(), callOwner<TestStep>(1, &TestStep::goneLive)}}});
    // The settings panel takes presses only on frame 2; on frame 1 its children let them pass.
    space.bindScripts("TestSettings", {{1, {stop(), childrenTakeNoPresses()}}, {2, {stop(), childrenTakePresses()}}});
    space.bindScripts("TestDropDown", {{1, {stop()}}, {4, {stop()}}});
    for (const char* c : {"TestFigure", "TestPet", "TestProp", "TestHint", "TestHand", "TestToggle", "TestCounter"})
        space.bindScripts(c, {{1, {stop()}}});
}

// The engine's test activity, started.
struct EngineRun : ActivityRun {
    TestStep* step = nullptr;

    // The step has been started but not ticked when this returns, so a test can still adjust its
    // cases or firstDemand.
    explicit EngineRun(activities::StepParams p = TestStep::params()) {
        loadArt(fixturesFolder() / "activity_engine.json");
        bindTestStep(rt.classes(), std::move(p));
        step = start<TestStep>("TestStep");
    }
    // Runs the start delay and the bubble delay: the first demand is live.
    void untilLive() {
        // Seven ticks cover both delays with the default parameters; a test that lengthens a delay
        // has to tick for itself.
        tick(7);
        ASSERT_TRUE(step->isLive(step->H));
    }
};

}  // namespace activitytest
