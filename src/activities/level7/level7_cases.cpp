// The hub's picks and drops of visits 0 and 1, in the order the press
// handler tries them.

#include "activities/level7/step8_marshlet.hpp"

#include "activities/level7/level7_sounds.hpp"

namespace activities::level7 {

using platform::Clip;
using S = audio::SoundController_Level7;

void Step8_Marshlet::buildCases() {
    auto carryProp = [this](const char* label) { to("dragMc", label); };
    auto propIs = [this](const char* label) {
        return [this, label] { return carried() && carried()->name == N.dragMc && carried()->currentLabel() == label; };
    };

    // --- picks ---------------------------------------------------------------------------------
    // The rake is the one carried thing that flies back when it misses Dad.
    tapCases.push_back({.on = "steelRake", .demand = {&D, {N.giveSteelRake}, true},
                        .when = [this] { return H.is(""); }, .proxy = "dragMc", .flyBack = FlyBack::Home,
                        .then = [=, this] {
                            carryProp("steelRake");
                            hide("steelRake");
                            playEffects("pick");
                        }});
    tapCases.push_back({.on = "homeDoor", .demand = {&D, {N.openDoor}, true}, .then = [this] {
                            serve(D);
                            to("knock", 1);
                            // The door's open frame runs its script inside this call,
                            // while Pomsy's demand still says she is to come in.
                            to("homeDoor", 2);
                            stopSound(S::SOUND_KNOCK);
                            to("dad1", "normal");
                            playEffects("openDoor");
                            D.serve();
                            H.wish(N.pomsyEnter);
                        }});
    tapCases.push_back({.on = "hitPomsy5Place", .demand = {&H, {N.pickWithTrolly}, true},
                        .when = [this] { return isFigure(H, "pomsy5"); }, .proxy = "DPomsy", .then = [this] {
                            noTaps("hitPomsy5Place");
                            to("DPomsy", 2);
                            blank("pomsy5");
                            serve(H);
                            hand1Position("pomsyLbl");
                            on("hitPomsyPlace");
                        }});
    tapCases.push_back({.on = "dad1", .demand = {&D, {N.dropBehind}, true}, .proxy = "Ddad", .then = [this] {
                            to("dad1", "blank");
                            serve(D);
                            hand1Position("dadDropBack");
                        }});
    tapCases.push_back({.on = "tubeMc", .proxy = "dragMc", .then = [=, this] {
                            carryProp("tubeMc");
                            hide("tubeMc");
                            playEffects("pick");
                            if (H.is(N.wantBlankTub) && live(H)) {
                                on("hitTubPlace");
                                hand1Position("mainTubLbl");
                            }
                        }});
    tapCases.push_back({.on = "drillMc", .demand = {&D, {N.wantTubFrhole}, true}, .proxy = "dragMc",
                        .then = [=, this] {
                            carryProp("drillMc");
                            hide("trollyMc/drillMc");
                            playEffects("pick");
                            hand1Position("mainTubLbl");
                        }});
    tapCases.push_back({.on = "dad2", .when = [this] { return D.is(N.talkOnPhone) && handAt("dadClickPhone"); },
                        .then = [this] {
                            hand1Position("blank");
                            to("hand1", 1);
                            to("dad2", "receiveCall");
                            stopSound(S::SOUND_MOBILE_RING);
                            to("pomsy", "lookAtDoor");
                        }});
    tapCases.push_back({.on = "hitBackYardDoor", .demand = {&H, {N.openYardDoor}, true},
                        .when = [this] { return isFigure(H, "pomsy"); }, .then = [this] {
                            playEffects("gateOpen");
                            to("mainDoor", 2);
                            to("mainDoor/bellAnim", 1);
                            serve(H);
                            hand1Position("blank");
                            to("pomsy", "lookAtDoor");
                            to("brisa", "brisaComeIn");
                        }});
    auto fromTrolley = [this](const char* tool) {
        noTaps("hitDropTrolly");
        to("dragMc", tool);
        playEffects("click");
        hide(std::string("trollyMc/") + tool);
    };
    tapCases.push_back({.on = "hitDropTrolly", .demand = {&H, {N.wantWhitePipe}, true}, .proxy = "dragMc",
                        .then = [=, this] {
                            fromTrolley("pipeMc");
                            hand1Position("pipeJointLbl");
                            on("hitPipeJoint");
                        }});
    tapCases.push_back({.on = "hitDropTrolly", .demand = {&K, {N.wantCapFrTub}, true},
                        .when = [this] { return isFigure(K, "brisa1"); }, .proxy = "dragMc", .then = [=, this] {
                            fromTrolley("nutBoltMc");
                            hand1Position("giveCapToPomsy");
                        }});
    tapCases.push_back({.on = "hitDropTrolly", .demand = {&H, {N.wantWoodenStick}, true},
                        .when = [this] { return isFigure(H, "pomsy1"); }, .proxy = "dragMc", .then = [=, this] {
                            fromTrolley("woodenMc");
                            hand1Position("stepsWoodenLbl");
                            on("hitStepsPlace");
                        }});
    tapCases.push_back({.on = "pomsy", .demand = {&H, {N.pickFrTub}, true},
                        .when = [this] { return isFigure(H, "pomsy"); }, .proxy = "DPomsy", .then = [this] {
                            to("DPomsy", 1);
                            blank("pomsy");
                            serve(H);
                            hand1Position("pomsy1Lbl");
                            on("hitPomsy1Place");
                        }});

    // --- drops: Pomsy's table, Dad's table, then the props' --------------------------------------
    dropCases.push_back({.proxies = {"DPomsy"}, .demand = {&H, {N.pickWithTrolly}}, .area = "hitPomsyPlace",
                         .then = [this] {
                             to("dad1", "myDarlingHere");
                             noTaps("hitPomsyPlace");
                             hand1Position("blank");
                             setFigure(H, "pomsy");
                             on("pomsy");
                             allowPicks();
                             to("pomsy", "lookAtDoor");
                             show("trollyMc");
                         }});
    dropCases.push_back({.proxies = {"dragMc"}, .demand = {&H, {N.wantWhitePipe}}, .when = propIs("pipeMc"),
                         .area = "hitPipeJoint", .then = [this] {
                             to("pomsy", "normal");
                             noTaps("hitPipeJoint");
                             to("bubbleH", 1);
                             hand1Position("blank");
                             to("tubMc", "withPipe");
                             K.serve();
                             ask(H, N.pickFrTub);
                         }});
    dropCases.push_back({.proxies = {"DPomsy"}, .demand = {&H, {N.pickFrTub}}, .area = "hitPomsy1Place",
                         .then = [this] {
                             noTaps("hitPomsy1Place");
                             hand1Position("blank");
                             setFigure(H, "pomsy1");
                             on("pomsy1");
                             to("pomsy1", "normal");
                             to("brisa", "flipBrisa");
                         }});
    dropCases.push_back({.proxies = {"dragMc"}, .demand = {&H, {N.wantWoodenStick}}, .when = propIs("woodenMc"),
                         .area = "hitStepsPlace", .then = [this] {
                             noTaps("hitStepsPlace");
                             serve(H);
                             hand1Position("blank");
                             to("pomsy1", "normal");
                             handOver();
                         }});
    dropCases.push_back({.proxies = {"dragMc"}, .demand = {&D, {N.giveSteelRake}}, .area = "dad1", .then = [this] {
                             to("dad1", "removeSoil");
                             serve(D);
                             hand1Position("blank");
                             D.serve();
                         }});
    dropCases.push_back({.proxies = {"Ddad"}, .demand = {&D, {N.dropBehind}}, .area = "hitDad", .then = [this] {
                             noTaps("hitDad");
                             to("hand1", 1);
                             setFigure(D, "dad2");
                             to("dad2", "normal");
                             D.serve();
                             soilDiggAnimDone();
                         }});
    dropCases.push_back({.proxies = {"dragMc"}, .demand = {&D, {N.wantTubFrhole}}, .area = "tubMc", .then = [this] {
                             noTaps("tubMc");
                             serve(D);
                             hand1Position("blank");
                             to("pomsy", "normal");
                             D.serve();
                             handOver();
                         }});
    dropCases.push_back({.proxies = {"dragMc"}, .demand = {&H, {N.wantBlankTub}, true},
                         .when = [=, this] { return propIs("tubeMc")() && isFigure(H, "pomsy"); },
                         .area = "hitTubPlace", .then = [this] {
                             noTaps("hitTubPlace");
                             serve(H);
                             hand1Position("blank");
                             to("tubMc", 1);
                             playEffects("tubPlace");
                             to("dad2", "lookAtPomsy");
                             to("pomsy", "clap");
                             playEffects("clap");
                             cheering = true;
                         }});
    dropCases.push_back({.proxies = {"dragMc"}, .demand = {&K, {N.wantCapFrTub}, true},
                         .when = [=, this] { return propIs("nutBoltMc")() && isFigure(H, "pomsy1"); },
                         .area = "pomsy1", .then = [this] {
                             serve(K);
                             hand1Position("blank");
                             holdPicks();
                             to("brisa1", "lookAtpomsyK");
                             to("pomsy1", "capApplyAnim");
                         }});
}

}  // namespace activities::level7
