// The hub itself and its scene clips: the bubbles and their pictures, the
// food panel, the skins, the props that rest on a frame, the settings
// toggles. Each row is `frame: actions`, in the order they run.

#include "activities/engine/step_actions.hpp"
#include "activities/level8/level8_binders.hpp"
#include "activities/level8/step10_marshlet.hpp"
#include "activities/level8/level8_controller.hpp"
#include "platform/class_space.hpp"

namespace activities::level8 {

using namespace platform;
using namespace activities::actions;
using St = Step10_Marshlet;
using depth::kOwnStep;  // one of the step's own children
using depth::kStep;     // a clip under one of the step's figures

namespace {

// A skin shows, at its first frame, the key its level field holds then.
ScriptAction showKey(const std::string* key) {
    return run([key](Clip& c) { c.gotoAndStop(*key); });
}

}  // namespace

void bindStep10(ClassSpace& space, level::Level8Board& b) {
    space.bind("Step10_Marshlet", {[&b] { return std::unique_ptr<Clip>(new St(b)); }, {}});

    // Bubbles: frame 1 is the empty rest, frame 3 ("canAct") the live wish.
    for (auto [cls, hint] : {std::pair{"Pomsyhintbubble_stp66copy_460", &St::actHintH},
                             std::pair{"Pomsyhintbubble_stp66frbisracopy_472", &St::actHintK}}) {
        space.bindScripts(cls, {{1, {stop(), run([](Clip& c) {
                                          if (auto* h = c.childAs<Clip>("hint")) h->gotoAndStop(1);
                                      })}},
                                {3, {stop(), callOwner<St>(kOwnStep, hint)}}});
    }
    // Pomsy's starter-food wish shows the chosen food; Brisa's the box's food.
    space.bindScripts("Mc_Pomsyhintbubble_stp6copy_461",
                      {{1, {stop(), childrenTakeNoPresses()}},
                       {"wantStrtFood", {run([&b](Clip& c) {
                            if (auto* f = c.childAs<Clip>("food")) f->gotoAndStop(b.duckFood);
                        })}}});
    space.bindScripts("Mc_brisahint_step10",
                      {{1, {stop(), childrenTakeNoPresses()}},
                       {"foodForDuck", {onOwner<St>(kStep, [](St& s, Clip& c) {
                            auto* f = c.childAs<Clip>("food");
                            auto* box = s.childAs<Clip>("foodBoxMc");
                            if (f && box) f->gotoAndStop(box->currentLabel());
                        })}}});

    // The food panel: opens at 2, closes through 3, and at 4 either rests
    // closed (nothing chosen) or stays at "end" and hands the choice on.
    space.bindScripts("food_selection_panel_448",
                      {{1, {stop()}},
                       {2, {stop(), setGameState(b, "popup"), cue<St>(kOwnStep, "appear")}},
                       {3, {setGameState(b, "game")}},
                       {4, {looksFor<St>(kOwnStep, run([](Clip& c) {
                            auto* s = c.ancestorAs<St>(kOwnStep);
                            if (!s || !s->isSelected) {
                                c.gotoAndStop(1);
                                return;
                            }
                            c.stop();
                            s->afterFoodActivity();
                        }))}}});
    space.bindScripts("foodoptions_449", {{1, {stop(), childrenTakePresses()}}});
    space.bindScripts("Mc_foodItem_step10", {{1, {stop()}}});

    // The dish (each of the three): the pouring box and the plate show the chosen food.
    space.bindScripts("mc_shaolowdish_430",
                      {{1, {stop(), childrenTakeNoPresses()}},
                       {7, {onOwner<St>(kOwnStep, [&b](St&, Clip& c) {
                            if (auto* box = c.childAs<Clip>("food2Anim"))
                                if (auto* food = box->childAs<Clip>("foodAnimBox")) food->gotoAndStop(b.duckFood);
                        })}},
                       {8, {onOwner<St>(kOwnStep, [&b](St&, Clip& c) {
                            if (auto* plate = c.childAs<Clip>("plate1"))
                                if (auto* food = plate->childAs<Clip>("duckFoodPlate")) food->gotoAndStop(b.duckFood);
                        })}}});

    // Skins of the level-5 colours and of the chosen starter food.
    space.bindScripts("Mc_Home_0_402", {{1, {showKey(&b.currentHColor), childrenTakeNoPresses()}}});
    space.bindScripts("bed_part_400", {{1, {showKey(&b.currentTColor)}}});
    space.bindScripts("mc_shaolowdish2copy_431", {{1, {showKey(&b.currentPColor)}}});
    for (const char* plates : {"dragPlates_506", "hintPlates_462"})
        space.bindScripts(plates, {{1, {showKey(&b.currentPColor), childrenTakeNoPresses()}}});
    for (const char* feed : {"mc_starterfeed_143", "mc_starterfeedcopy2_467"})
        space.bindScripts(feed, {{1, {showKey(&b.currentFColor2), childrenTakeNoPresses()}}});
    space.bindScripts("Mc_Starter_216", {{1, {showKey(&b.currentFColor2)}}});

    // Props and holders that rest where the hub puts them.
    for (const char* cls : {"Mc_pomsy_sit_step10", "Mc_pomsy_stand_step10", "Mc_brisa_floor_step10", "Mc_brisa_sofa_step10",
                            "Mc_duck2_step10", "Mc_duck_plain_step10", "Mc_duck3_step10", "Mc_duck31_step10",
                            "Mc_duck11_step10", "Mc_duckNew_step10", "dishFood_step10", "dishFill_step10",
                            "brisaFoodBox_step10", "Mc_waterMug_step10", "Mc_foodBox_step10", "Mc_brinsea_step10",
                            "Mc_treeBag_step10", "Mc_switch_step10", "Mc_lightAnim_step10", "Mc_DBrisa_step10",
                            "Mc_dragMc_step10", "Mc_hand1_step10", "Mc_tool_step10", "food_picture_step10",
                            "colour_skin_step10", "settingButtons_step10", "coin_counter_step10"})
        space.bindScripts(cls, {{1, {stop()}}});
    space.bindScripts("settings_dropdown_step10", {{1, {stop()}}, {6, {stop()}}});
    space.bindScripts("Mc_quack_step10", {{10, {gotoAndPlay(1)}}, {"blank", {stop()}}});
    space.bindScripts("Mc_sparkle_step10", {{1, {stop()}}, {8, {run([](Clip& c) { c.gotoAndStop(1); })}}});
}

}  // namespace activities::level8
