// The swimming lesson and its clips: the leg animation under the duckling's
// paddling leg, the three strokes in duck1 and the pictures that stand until
// the lesson moves them. Each row is `frame: actions`, in the order they run.
// The leg animation finds the lesson three parents up (leg, duck, lesson), a
// stroke two (duck1, lesson); elsewhere they only stop.

#include "activities/engine/step_actions.hpp"
#include "activities/level9/step15_marshlet.hpp"
#include "activities/level9/level9_controller.hpp"
#include "platform/class_space.hpp"

namespace activities::level9 {

using namespace platform;
using namespace activities::actions;
using G = Step15_Marshlet;
using depth::kStep;     // a clip under one of the step's figures
using depth::kInPose;   // a clip inside such a pose

namespace {

// The stroke's duckling kicks with both legs.
ScriptAction bothLegsKick() {
    return [](Clip& c) {
        Clip* duck = c.childAs<Clip>("duck");
        if (!duck) return;
        for (const char* leg : {"l1", "l2"})
            if (auto* l = duck->childAs<Clip>(leg)) l->gotoAndStop(2);
    };
}

FrameScripts stroke(void (G::*done)()) {
    return {{2, {bothLegsKick()}}, {4, {cue<G>(kStep, "paddle1")}}, {6, {stop(), callOwner<G>(kStep, done)}}};
}

}  // namespace

void bindStep15(ClassSpace& space, level::Level9Board& b, G::HandBack handBack) {
    space.bind("Step15_Marshlet", {[&b, handBack] { return std::unique_ptr<Clip>(new G(b, handBack)); },
                                   {{1, {stop()}}}});

    // A circle's leg kicks once from frame 2 and comes back to rest at frame 1.
    // A leg circle: a press anywhere on it is a press on the circle.
    space.bindScripts("adadd_200", {{1, {stop(), childrenTakeNoPresses()}}});
    for (const char* cls : {"Mc_circleLeg_step15", "Mc_duck_step15", "Mc_strokeLeg_step15",
                            "Mc_float_step15", "Mc_hand1_step15"})
        space.bindScripts(cls, {{1, {stop()}}});
    // The stroke holder stands at each of its labels.
    space.bindScripts("Mc_duck1_step15", {{1, {stop()}}, {2, {stop()}}, {3, {stop()}}, {4, {stop()}}});
    space.bindScripts("Mc_duckLeg_step15", {{1, {stop()}}, {2, {stop()}}});
    // The rings spread on and on until the next stroke hides them.
    space.bindScripts("Mc_ripple_step15", {{1, {stop()}}, {"ringsEnd", {gotoAndPlay(2)}}});

    space.bindScripts("Leg0copy_183", {{25, {stop(), callOwner<G>(kInPose, &G::leftLegAnimDone)}}});
    space.bindScripts("Mc_Go_1_injured_194", stroke(&G::firstSwimDone));
    space.bindScripts("Mc_Go_2_196", stroke(&G::secondSwimDone));
    space.bindScripts("Mc_Go_0_198", stroke(&G::thirdSwimDone));
}

}  // namespace activities::level9
