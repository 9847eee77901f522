// The scene's own clips: the bubble, the check list, the trolley and its
// drives, the wood panel, the colour displays of the level-5 items, the
// wood pictures, the holders that only rest and the top bar.

#include <string>

#include "activities/engine/step_actions.hpp"
#include "activities/level6/level6_binders.hpp"
#include "activities/level6/step7_marshlet.hpp"
#include "activities/level6/level6_sounds.hpp"
#include "activities/level6/level6_controller.hpp"
#include "platform/class_space.hpp"
#include "shell/swc_class.hpp"

namespace activities::level6 {

using namespace platform;
using namespace activities::actions;
using St = Step7_Marshlet;

namespace {

// The step stands in its level, the level in the host.
constexpr int kStepBelowHost = 2;

// A colour display of a level-5 item: it shows the host's colour once, when
// it appears, provided the host stands where the display expects it (the
// art can show where the step stands; the code puts the host above it).
ScriptAction showHostColour(int hostDepth, std::string shell::SWCClass::*field) {
    return onOwner<St>(hostDepth - kStepBelowHost, [field](St& s, Clip& c) {
        if (auto* h = s.ancestorAs<shell::SWCClass>(kStepBelowHost)) c.gotoAndStop(h->*field);
    });
}

struct ColourDisplay {
    const char* cls;
    int depth;  // of the host above the display
    std::string shell::SWCClass::*field;
};

const ColourDisplay kColourDisplays[] = {
    {"mc_slider_part1_137", 3, &shell::SWCClass::currentSliderColor},
    {"mc_slider_part1copy4_281", 5, &shell::SWCClass::currentSliderColor},
    {"mc_slider_part1copy3_316", 6, &shell::SWCClass::currentSliderColor},
    {"mc_home_140", 3, &shell::SWCClass::currentHomeColor},
    {"mc_homecopy9_289", 4, &shell::SWCClass::currentHomeColor},
    {"mc_homecopy6_278", 5, &shell::SWCClass::currentHomeColor},
    {"mc_homecopy3_313", 6, &shell::SWCClass::currentHomeColor},
    {"plate_incolor_132", 3, &shell::SWCClass::currentPlateColor},
    {"plate_incolorcopy4_288", 4, &shell::SWCClass::currentPlateColor},
    {"plate_incolorcopy3_279", 5, &shell::SWCClass::currentPlateColor},
    {"plate_incolorcopy2_314", 6, &shell::SWCClass::currentPlateColor},
    {"mc_brinceaecoglowcopy2_135", 3, &shell::SWCClass::currentTableColor},
    {"mc_brinceaecoglowcopy6_287", 4, &shell::SWCClass::currentTableColor},
    {"mc_brinceaecoglowcopy5_280", 5, &shell::SWCClass::currentTableColor},
    {"mc_brinceaecoglowcopy4_315", 6, &shell::SWCClass::currentTableColor},
};

// Clips that hold still where the step sends them, taken as one piece.
const char* const kStill[] = {
    "CALT_ALL_ITEMS_268", "CALT_ALL_ITEMScopy2_143", "dog_all_items_276", "BIRD_ALL_ITEMS_267",
    "Mc_Babystnd_Step_02_204", "slider2222_318",
    // this scene's own holders
    "Mc_pomsy_step7", "Mc_pomsy1_step7", "Mc_Dpomsy_step7", "Mc_Dobj_step7", "Mc_Dobj_look_step7",
    "Mc_hand1_step7", "Mc_hand_step7", "tick_step7", "wooden_board_step7", "trolly_board_step7",
    "loose_step7", "wood_choice_step7", "pomsy_pose_step7", "Mc_coin_counter_step7", "btnHome_step7",
    "hurray_burst_step7", "Mc_hint_step7", "tick_board_step7", "settings_face_step7",
};

// Clips that never take a press: the hands, the hit areas' art, overlays.
const char* const kUntouchable[] = {"bighand_step7",    "hand1_pointer_step7", "lightFocus_step7", "panel_back_step7",
                                   "trolly_body_step7", "shelf_board_step7",   "sparkle_shine_step7"};

}  // namespace

void bindStep7SceneClips(ClassSpace& space, level::Level6Board& b) {
    using depth::kOwnStep;  // one of the step's own children
    using depth::kStep;     // a clip inside one of them

    // --- Pomsy's bubble: no owner test, its holder is always the step ----------------------
    space.bindScripts("Pomsyhintbubble_stp2_310",
                      {{1, {stop(), takesNoPresses(), childShown("hint", false)}},
                       {2, {childShown("hint", true)}},
                       {"canAct", {stop(), callOwner<St>(kOwnStep, &St::actHintH)}}});

    // --- the check list -------------------------------------------------------------------
    space.bindScripts("MC_Check_List_Zoom_291",
                      {{1, {childrenTakeNoPresses()}},
                       {2, {cue<St>(kOwnStep, "swirl")}},
                       {4, {stop(), callOwner<St>(kOwnStep, &St::productListZoomDone)}},
                       {6, {cue<St>(kOwnStep, "popupClose")}},
                       {7, {stop(), callOwner<St>(kOwnStep, &St::iconZoomDone)}},
                       {"blank", {stop(), childrenTakeNoPresses()}}});

    // --- the trolley and its three drives ----------------------------------------------------
    space.bindScripts("Mc_All_Trolly_Ani_262", {{1, {stop(), childrenTakeNoPresses()}}});
    space.bindScripts("MC_Trolly_Zip_Anicopy_265",
                      {{1, {stop()}},
                       {2, {cue<St>(kStep, "trollyappear"), callOwner<St>(kStep, &St::setShoppingTrolly)}},
                       {6, {cue<St>(kStep, "trollySettle")}},
                       {7, {stop(), callOwner<St>(kStep, &St::setShoppingTrolly)}}});
    space.bindScripts("MC_Trolly_Zip_Anicopy3_282",
                      {{1, {stop()}},
                       {2, {cue<St>(kStep, "trollyappear")}},
                       {6, {cue<St>(kStep, "trollySettle")}},
                       {7, {stop(), callOwner<St>(kStep, &St::finished1Part)}}});
    space.bindScripts("MC_Trolly_Zip_Ani_263",
                      {{1, {stop()}},
                       {3, {cue<St>(kStep, "trollyappear")}},
                       {6, {cue<St>(kStep, "trollySettle")}},
                       {7, {stop(), callOwner<St>(kStep, &St::trollyComeInAnim)}}});
    // The tools in the trolley show the wood last chosen, in any visit.
    space.bindScripts("mc_trolly_tools_249", {{1, {run([&b](Clip& c) {
                                                   if (b.woodColor.empty()) return;
                                                   if (auto* board = c.childAs<Clip>("woodenMc"))
                                                       board->gotoAndStop(b.woodColor);
                                               })}},
                                              {3, {stop()}}});

    // --- the wood panel ------------------------------------------------------------------------
    space.bindScripts("tools_2copy_324",
                      {{1, {stop()}},
                       {2, {stop(), setGameState(b, "popup")}},
                       {3, {setGameState(b, "game")}},
                       {4, {onOwner<St>(kOwnStep, [](St& s, Clip& c) {
                           if (s.isSelected) {
                               c.stop();
                               s.updateData();
                           } else {
                               // Closed without a choice: ready to open again.
                               c.gotoAndStop(1);
                               if (auto* hand = s.childAs<Clip>("hand1")) hand->gotoAndStop(5);
                           }
                       })}}});

    // --- colour and wood displays ------------------------------------------------------------------
    for (const ColourDisplay& d : kColourDisplays)
        space.bindScripts(d.cls, {{1, {stop(), childrenTakeNoPresses(), showHostColour(d.depth, d.field)}}});
    space.bindScripts("mc_woodplate01copy_193", {{1, {stop(), childrenTakeNoPresses(), run([&b](Clip& c) {
                                                      if (!b.currentColor.empty()) c.gotoAndStop(b.currentColor);
                                                  })}}});

    // --- holders, sparkles, hands and the top bar ---------------------------------------------------
    space.bindScripts("Mc_All_Programmer_Step_02_317", {{1, {stop(), takesNoPresses()}}});
    for (const char* cls : kStill) space.bindScripts(cls, {{1, {stop(), childrenTakeNoPresses()}}});
    for (const char* cls : kUntouchable) space.bindScripts(cls, {{1, {stop(), takesNoPresses()}}});
    // A sparkle rests unseen on frame 1 and plays once from frame 2.
    space.bindScripts("sparkle_step7", {{1, {stop(), takesNoPresses()}}, {8, {gotoAndStop("rest")}}});
    // A hit area takes presses as one piece, when the step lets it.
    space.bindScripts("hitarea_step7", {{1, {childrenTakeNoPresses()}}});
    space.bindScripts("settingButtons_step7",
                      {{1, {stop(), childrenTakeNoPresses()}}, {2, {stop(), childrenTakePresses()}}});
    space.bindScripts("toggle_button_step7", {{1, {stop()}}});
    // The drop-down plays open from frame 2 and rests on its last frame.
    space.bindScripts("settings_dropdown_step7", {{1, {stop()}}, {3, {stop()}}});
    space.bindScripts("Mc_subPanel_step7", {{1, {stop()}}});
    // The shopping bag: its items take presses once the trolley lets them.
    space.bindScripts("Mc_bag_step7", {{1, {stop()}}});
}

void bindStep7(ClassSpace& space, level::Level6Board& board) {
    space.bindClass<Step7_Marshlet>("Step7_Marshlet");
    bindStep7HeroineClips(space, board);
    bindStep7SceneClips(space, board);
}

}  // namespace activities::level6
