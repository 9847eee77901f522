// The hub's picks and drops of visits 0 and 1, in the order the press
// handler tries them.

#include "activities/level7/step8_marshlet.hpp"

#include "activities/level7/level7_sounds.hpp"

namespace activities::level7 {

using platform::Clip;
using S = audio::SoundController_Level7;

// Fills two tables that tie a press or a release to the demand it answers. A pick case swaps a
// resting clip for one that can be carried (dragMc, DPomsy or Ddad), points the hand at the goal
// and, in several cases, opens a drop place with on(). The matching drop case closes that place,
// puts the figures in their next pose and moves the demands on, which lets a later pick match.
// Figures, demands and the label on dragMc are the shared state. Cases with the same target differ
// in their demand or their when test, so keep those distinct.
void Step8_Marshlet::buildCases() {
    // The label set on dragMc is the record of which prop is in the hand; propIs reads it back at
    // the drop. Cases that use these helpers capture them by copy, because the helpers are locals
    // and the stored cases run after this function has returned.
    auto carryProp = [this](const StepName& label) { to(N.dragMc, label); };
    // Builds a test that runs at the drop, not here. carried() is checked for null first, so an
    // empty hand gives false. The label is kept as a bare pointer, so pass string literals, which
    // live as long as the program.
    auto propIs = [this](const char* label) {
        return [this, label] { return carried() && carried()->name == N.dragMc && carried()->currentLabel() == label; };
    };

    // --- picks ---------------------------------------------------------------------------------
    // The rake is the one carried thing that flies back when it misses Dad.
    tapCases.push_back({.on = "steelRake", .demand = {&D, {N.giveSteelRake}, true},
                        .when = [this] { return H.is(""); }, .proxy = "dragMc", .flyBack = FlyBack::Home,
                        .then = [=, this] {
                            // The rake in the hand and the rake at rest are two clips. Showing one
                            // and hiding the other keeps a single rake in view.
                            carryProp(N.steelRake);
                            hide(N.steelRake);
                            playEffects(C.pick);
                        }});
    // This case names no proxy: the press acts at once and nothing is carried.
    tapCases.push_back({.on = "homeDoor", .demand = {&D, {N.openDoor}, true}, .then = [this] {
                            serve(D);
                            // Frame 1 is the resting frame of the knock, which ends its loop;
                            // stopSound below then cuts a knock that is still sounding.
                            to(N.knock, 1);
                            // The door's open frame runs its script inside this call,
                            // while Pomsy's demand still says she is to come in.
                            to(N.homeDoor, 2);
                            stopSound(S::SOUND_KNOCK);
                            to(N.dad1, N.normal);
                            playEffects(C.openDoor);
                            D.serve();
                            // This must stay after the door has opened. The door's frame script
                            // calls pomsyEntry() while H still holds comePomsy, so an earlier wish
                            // would keep her from coming in.
                            H.wish(N.pomsyEnter);
                        }});
    tapCases.push_back({.on = "hitPomsy5Place", .demand = {&H, {N.pickWithTrolly}, true},
                        .when = [this] { return isFigure(H, "pomsy5"); }, .proxy = "DPomsy", .then = [this] {
                            noTaps("hitPomsy5Place");
                            // Frame 2 is used for this pick and frame 1 for the later pick of the
                            // plain figure, so the carried clip has a separate pose for each.
                            to(N.DPomsy, 2);
                            blank("pomsy5");
                            // The drop on hitPomsyPlace asks for the same pickWithTrolly, but
                            // without the trailing true, so it can still match after this serve.
                            serve(H);
                            hand1Position(N.pomsyLbl);
                            on(N.hitPomsyPlace);
                        }});
    tapCases.push_back({.on = "dad1", .demand = {&D, {N.dropBehind}, true}, .proxy = "Ddad", .then = [this] {
                            to(N.dad1, N.blank);
                            serve(D);
                            hand1Position(N.dadDropBack);
                        }});
    // There is no demand here, so the tube can be lifted before it is wanted. The place opens and
    // the hand points to it just when wantBlankTub is already live; after an early pick neither
    // happens.
    tapCases.push_back({.on = "tubeMc", .proxy = "dragMc", .then = [=, this] {
                            carryProp(N.tubeMc);
                            hide(N.tubeMc);
                            playEffects(C.pick);
                            if (H.is(N.wantBlankTub) && live(H)) {
                                on(N.hitTubPlace);
                                hand1Position(N.mainTubLbl);
                            }
                        }});
    tapCases.push_back({.on = "drillMc", .demand = {&D, {N.wantTubFrhole}, true}, .proxy = "dragMc",
                        .then = [=, this] {
                            carryProp(N.drillMc);
                            // The drill comes out of the trolley, so it is the trolley's own copy
                            // that has to vanish, not a clip on the step.
                            hide(N.trollyMc_drillMc);
                            playEffects(C.pick);
                            hand1Position(N.mainTubLbl);
                        }});
    // Both halves are needed: the phone call must be the current demand and the hand must already
    // point at the phone. A press on Dad before that is not taken as answering.
    tapCases.push_back({.on = "dad2", .when = [this] { return D.is(N.talkOnPhone) && handAt("dadClickPhone"); },
                        .then = [this] {
                            // The demand is not served here, so the hand's position is the part of
                            // the condition that this action changes.
                            hand1Position(N.blank);
                            to(N.hand1, 1);
                            to(N.dad2, N.receiveCall);
                            stopSound(S::SOUND_MOBILE_RING);
                            to(N.pomsy, N.lookAtDoor);
                        }});
    tapCases.push_back({.on = "hitBackYardDoor", .demand = {&H, {N.openYardDoor}, true},
                        .when = [this] { return isFigure(H, "pomsy"); }, .then = [this] {
                            playEffects(C.gateOpen);
                            to(N.mainDoor, 2);
                            // Back to the bell's resting frame, otherwise its loop would go on
                            // ringing after the door is open.
                            to(N.mainDoor_bellAnim, 1);
                            serve(H);
                            hand1Position(N.blank);
                            to(N.pomsy, N.lookAtDoor);
                            to(N.brisa, N.brisaComeIn);
                        }});
    // Shared by the three picks on hitDropTrolly, where the current demand decides which tool
    // comes out. With pipeMc, dragMc shows the label pipeMc and the clip at trollyMc/pipeMc is
    // hidden. The tap area is closed as well, so a second press cannot take another tool through
    // it.
    auto fromTrolley = [this](const StepName& tool) {
        noTaps("hitDropTrolly");
        to(N.dragMc, tool);
        playEffects(C.click);
        hide(std::string("trollyMc/") + tool);
    };
    tapCases.push_back({.on = "hitDropTrolly", .demand = {&H, {N.wantWhitePipe}, true}, .proxy = "dragMc",
                        .then = [=, this] {
                            fromTrolley(N.pipeMc);
                            hand1Position(N.pipeJointLbl);
                            on(N.hitPipeJoint);
                        }});
    // Unlike the pipe and the wood, this pick opens no drop place, because the cap is dropped on
    // the figure pomsy1 itself.
    tapCases.push_back({.on = "hitDropTrolly", .demand = {&K, {N.wantCapFrTub}, true},
                        .when = [this] { return isFigure(K, "brisa1"); }, .proxy = "dragMc", .then = [=, this] {
                            fromTrolley(N.nutBoltMc);
                            hand1Position(N.giveCapToPomsy);
                        }});
    tapCases.push_back({.on = "hitDropTrolly", .demand = {&H, {N.wantWoodenStick}, true},
                        .when = [this] { return isFigure(H, "pomsy1"); }, .proxy = "dragMc", .then = [=, this] {
                            fromTrolley(N.woodenMc);
                            hand1Position(N.stepsWoodenLbl);
                            on(N.hitStepsPlace);
                        }});
    // Reached once the pipe is fitted, since that drop asks for pickFrTub. The figure is blanked
    // while DPomsy is carried, and comes back as pomsy1 at the drop.
    tapCases.push_back({.on = "pomsy", .demand = {&H, {N.pickFrTub}, true},
                        .when = [this] { return isFigure(H, "pomsy"); }, .proxy = "DPomsy", .then = [this] {
                            to(N.DPomsy, 1);
                            blank("pomsy");
                            serve(H);
                            hand1Position(N.pomsy1Lbl);
                            on(N.hitPomsy1Place);
                        }});

    // --- drops: Pomsy's table, Dad's table, then the props' --------------------------------------
    dropCases.push_back({.proxies = {"DPomsy"}, .demand = {&H, {N.pickWithTrolly}}, .area = "hitPomsyPlace",
                         .then = [this] {
                             to(N.dad1, N.myDarlingHere);
                             noTaps("hitPomsyPlace");
                             hand1Position(N.blank);
                             // Records which clip now stands for her. The yard door, the tube drop
                             // and the later pick from the tub test for pomsy and would not match
                             // without this.
                             setFigure(H, N.pomsy);
                             on(N.pomsy);
                             allowPicks();
                             to(N.pomsy, N.lookAtDoor);
                             show(N.trollyMc);
                         }});
    // dragMc carries every prop, so its name alone does not tell which one is held. The label test
    // keeps a tube, for example, from being fitted as the pipe.
    dropCases.push_back({.proxies = {"dragMc"}, .demand = {&H, {N.wantWhitePipe}}, .when = propIs("pipeMc"),
                         .area = "hitPipeJoint", .then = [this] {
                             to(N.pomsy, N.normal);
                             noTaps("hitPipeJoint");
                             to(N.bubbleH, 1);
                             hand1Position(N.blank);
                             to(N.tubMc, N.withPipe);
                             K.serve();
                             // Asked last, when the tub already shows its pipe. This demand is
                             // what makes the figure itself the next thing to pick.
                             ask(H, N.pickFrTub);
                         }});
    dropCases.push_back({.proxies = {"DPomsy"}, .demand = {&H, {N.pickFrTub}}, .area = "hitPomsy1Place",
                         .then = [this] {
                             noTaps("hitPomsy1Place");
                             hand1Position(N.blank);
                             // From here tests for pomsy fail and those for pomsy1 pass, which
                             // opens the wooden stick pick and the cap drop.
                             setFigure(H, N.pomsy1);
                             on(N.pomsy1);
                             to(N.pomsy1, N.normal);
                             to(N.brisa, N.flipBrisa);
                         }});
    dropCases.push_back({.proxies = {"dragMc"}, .demand = {&H, {N.wantWoodenStick}}, .when = propIs("woodenMc"),
                         .area = "hitStepsPlace", .then = [this] {
                             noTaps("hitStepsPlace");
                             serve(H);
                             hand1Position(N.blank);
                             to(N.pomsy1, N.normal);
                             // handOver() comes after the demand, the hand and the figure have
                             // been settled, so the scene is not left half changed when it runs.
                             handOver();
                         }});
    // Dad's own clip is the drop area, so there is no separate place to close.
    dropCases.push_back({.proxies = {"dragMc"}, .demand = {&D, {N.giveSteelRake}}, .area = "dad1", .then = [this] {
                             to(N.dad1, N.removeSoil);
                             serve(D);
                             hand1Position(N.blank);
                             D.serve();
                         }});
    dropCases.push_back({.proxies = {"Ddad"}, .demand = {&D, {N.dropBehind}}, .area = "hitDad", .then = [this] {
                             noTaps("hitDad");
                             to(N.hand1, 1);
                             setFigure(D, N.dad2);
                             to(N.dad2, N.normal);
                             D.serve();
                             // Called directly at the end, once dad2 is the current figure and in
                             // its normal pose.
                             soilDiggAnimDone();
                         }});
    dropCases.push_back({.proxies = {"dragMc"}, .demand = {&D, {N.wantTubFrhole}}, .area = "tubMc", .then = [this] {
                             noTaps("tubMc");
                             serve(D);
                             hand1Position(N.blank);
                             to(N.pomsy, N.normal);
                             D.serve();
                             handOver();
                         }});
    // The tube pick leaves the demand unserved, so it is served here. The test builds the label
    // check and runs it at once; it also needs pomsy to be the standing figure, since she is the
    // one sent to clap.
    dropCases.push_back({.proxies = {"dragMc"}, .demand = {&H, {N.wantBlankTub}, true},
                         .when = [=, this] { return propIs("tubeMc")() && isFigure(H, "pomsy"); },
                         .area = "hitTubPlace", .then = [this] {
                             noTaps("hitTubPlace");
                             serve(H);
                             hand1Position(N.blank);
                             to(N.tubMc, 1);
                             playEffects(C.tubPlace);
                             to(N.dad2, N.lookAtPomsy);
                             to(N.pomsy, N.clap);
                             playEffects(C.clap);
                             cheering = true;
                         }});
    // The demand is K's, but the figure test is on H, because the cap is handed to pomsy1 and she
    // plays the fixing animation.
    dropCases.push_back({.proxies = {"dragMc"}, .demand = {&K, {N.wantCapFrTub}, true},
                         .when = [=, this] { return propIs("nutBoltMc")() && isFigure(H, "pomsy1"); },
                         .area = "pomsy1", .then = [this] {
                             serve(K);
                             hand1Position(N.blank);
                             // Picks are held before the animation starts, and nothing in this
                             // case releases them, so the release has to come from what follows
                             // the animation.
                             holdPicks();
                             to(N.brisa1, N.lookAtpomsyK);
                             to(N.pomsy1, N.capApplyAnim);
                         }});
}

}  // namespace activities::level7
