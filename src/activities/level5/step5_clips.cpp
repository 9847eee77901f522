// The hub itself and its scene clips: the glass door, the bubbles and
// their pictures, the guiding hand, the proxies and the resting props. Each
// row is `frame: actions`, in the order they run.

#include "activities/engine/step_actions.hpp"
#include "activities/level5/level5_binders.hpp"
#include "activities/level5/step5_marshlet.hpp"
#include "activities/level5/step11_marshlet.hpp"
#include "activities/level5/level5_controller.hpp"
#include "platform/class_space.hpp"

namespace activities::level5 {

using namespace platform;
using namespace activities::actions;
using St = Step5_Marshlet;
using depth::kOwnStep;  // one of the step's own children
using depth::kStep;     // a clip under one of the step's figures

void bindStep5(ClassSpace& space, level::Level5Board& b) {
    space.bind(kHubClass, {[&b] { return std::unique_ptr<Clip>(new St(b)); }, {}});

    // The door: shut at 1, slides open to 8, waits half shut at "midStop"
    // and slides closed behind Pomsy from "midLevel".
    space.bindScripts("GlassDoor_step5", {{1, {stop()}},
                                          {5, {cue<St>(kOwnStep, "slidedoor")}},
                                          {8, {stop(), callOwner<St>(kOwnStep, &St::glassDoorOpenDone)}},
                                          {"midStop", {stop()}},
                                          {12, {cue<St>(kOwnStep, "slidedoor")}},
                                          {16, {stop()}}});

    // Bubbles: frame 1 is the empty rest, frame 3 ("canAct") the live wish.
    // Pomsy's bubble serves the hub and the rack alike.
    auto hintAtRest = run([](Clip& c) {
        if (auto* h = c.childAs<Clip>("hint")) h->gotoAndStop(1);
    });
    space.bindScripts("BubbleH_step5", {{1, {stop(), hintAtRest}},
                                        {3, {stop(), callOwner<St>(kOwnStep, &St::actHintH),
                                             callOwner<Step11_Marshlet>(kOwnStep, &Step11_Marshlet::actHintH)}}});
    space.bindScripts("BubbleM_step5", {{1, {stop(), hintAtRest}}, {3, {stop(), callOwner<St>(kOwnStep, &St::actHintM)}}});
    // Pictures, hands, proxies and figures that only show what they are sent to.
    for (const char* cls : {"BubbleHint_step5", "Hand1_step5", "DPomsy_step5", "DMom_step5", "Basket_step5",
                            "Trolly_step5", "Lady_step5", "Pomsy_step5", "Mom_step5", "PomsyWithMom_step5",
                            "FoundDuck_step5", "SectionIcon_step5", "TrollySlot_step5", "DDuck_step5"})
        space.bindScripts(cls, {{1, {stop(), childrenTakeNoPresses()}}});

    // The top bar's settings button rests shut on its frame 1 and open on its
    // frame 2, where its drop-down slides out and stays at "opened"; the hub,
    // the rack and the billing counter share them.
    space.bindScripts("settingButtons_step5", {{1, {stop()}}, {2, {stop()}}});
    space.bindScripts("settings_dropdown_step5", {{1, {stop()}}, {"opened", {stop()}}});

    // The section chain comes down, rests at "end" for the choice and goes
    // off from "goOff" (the hub is two parents up).
    space.bindScripts("selectionchainappear_613", {{1, {stop()}},
                                                   {2, {cue<St>(kStep, "chain")}},
                                                   {9, {stop(), callOwner<St>(kStep, &St::panelAppear)}},
                                                   {10, {callOwner<St>(kStep, &St::setPanelVisibility)}},
                                                   {12, {stop()}}});
}

}  // namespace activities::level5
