// The scene's own clips: the door, the zoomed first aid with its tools and
// the leg, the bandage and food panels, the tray and the bowl, the bubble,
// the top bar and the figures that only rest where the step sends them.

#include "activities/engine/step_actions.hpp"
#include "activities/level4/level4_binders.hpp"
#include "activities/level4/step4_marshlet.hpp"
#include "activities/level4/level4_sounds.hpp"
#include "platform/class_space.hpp"

namespace activities::level4 {

using namespace platform;
using namespace activities::actions;
using St = Step4_Marshlet;
using S = audio::SoundController_Level4;

namespace {

// The wrapping clips of the six bandage looks: the cut point, where the
// scissors' sound stops, and the end.
struct Wrapping {
    const char* cls;
    int cut;
    int soundStop;
    int end;
};
constexpr Wrapping kWrappings[] = {
    {"mc_ducklegredshake2_497", 11, 15, 18},     {"mc_ducklegredshake3_504", 10, 14, 17},
    {"mc_ducklegredshakecopy6_511", 10, 13, 16}, {"mc_ducklegredshakecopy7_518", 12, 16, 19},
    {"mc_ducklegredshakecopy8_524", 12, 16, 20},
};

// Figures, holders and pictures whose labels are places the step sends them
// to: they rest on their first frame until then.
const char* const kResting[] = {
    "pomsy_door_step4", "duck_pillow_step4", "duck_basket_step4", "duck_eating_pillow_step4", "water_splash_step4",
    "kit_table_step4",  "mom_step4",         "basket_step4",      "dryer_step4",              "kit_step4",
    "hit_area_step4",   "food_picture_step4", "bowl_step4",       "food_box_step4",           "cup_step4",
    "hand_step4",       "zoom_bottle_step4", "zoom_opt1_step4",   "zoom_opt2_step4",          "zoom_cotton_step4",
    "zoom_opt4_step4",  "zoom_opt6_step4",   "bandage_look_step4", "leg_step4",               "rub_step4",
    "rub_bar_step4",    "rub_hint_step4",    "bandage_item_step4", "food_item_step4",         "proxy_step4",
    "swab_proxy_step4", "food_proxy_step4",  "bandage_proxy_step4", "dropper_proxy_step4",    "coin_counter_step4",
    "dropdown_step4",      "duck_injured_step4",
};

}  // namespace

void bindStep4SceneClips(ClassSpace& space, level::LevelBoard& b) {
    constexpr int kOwn = depth::kOwnStep;   // one of the step's own children
    constexpr int kLeg = depth::kInPose;   // inside a tool or the leg of the zoom view

    // --- the room -------------------------------------------------------------------------
    space.bindScripts("knock_165", {{1, {stop()}}, {9, {cue<St>(kOwn, "knock")}}, {38, {run([](Clip& c) { c.gotoAndPlay("knockAnim"); })}}});
    space.bindScripts("door_164", {{1, {stop(), childrenTakeNoPresses()}}});
    space.bindScripts("Mc_Babystep3firstaid_270", {{1, {stop(), childrenTakePresses()}}});
    space.bindScripts("Mc_Ducking_step3firstaidsmall_220", {{1, {stop(), childrenTakeNoPresses()}}});
    space.bindScripts("basketcopy_182", {{1, {childrenTakeNoPresses()}}});
    space.bindScripts("mc_bookcasecopy_266", {{1, {childrenTakePresses()}}});
    space.bindScripts("mc_hudpatch_Timecopy_536", {{1, {stop(), takesNoPresses()}}, {10, {stop()}}});

    // --- the zoomed first aid ----------------------------------------------------------------
    space.bindScripts("first_aid_leg_453",
                      {{1, {stop()}},
                       {2, {stop(), childTo("moveBar", "blank"), callOwner<St>(kOwn, &St::glowOptions)}},
                       {3, {stop(), callOwner<St>(kOwn, &St::afterZoomOut)}}});
    space.bindScripts("mc_dropercopy2_477", {{2, {cue<St>(kLeg, "creamdrop")}},
                                             {4, {cue<St>(kLeg, "creamdrop")}},
                                             {7, {cue<St>(kLeg, "creamdrop")}},
                                             {11, {stop(), callOwner<St>(kLeg, &St::setScreenAfterIodine)}}});
    space.bindScripts("mc_ducklegredshake_482",
                      {{4, {countedLoop<St>(kLeg, &St::animCnt, 3, 0,
                                            {stop(), callOwner<St>(kLeg, &St::setScreenAfterShake)})}}});
    space.bindScripts("Mc_ear_budscopy_465", {{15, {stop(), callOwner<St>(kLeg, &St::setScreenAfterOintment)}}});
    space.bindScripts("fist_aid_leg_1copy4_462", {{1, {childrenTakeNoPresses()}}});
    space.bindScripts("fist_aid_leg_1copy6_468", {{1, {stop(), childrenTakeNoPresses()}}});
    for (const Wrapping& w : kWrappings) {
        space.bindScripts(w.cls, {{w.cut, {stop(), callOwner<St>(kLeg, &St::cutBandage)}},
                                  {w.soundStop, {stopSoundId(b, S::SOUND_SCISSOR)}},
                                  {w.end, {stop(), callOwner<St>(kLeg, &St::preZoomOut)}}});
    }
    space.bindScripts("mc_ducklegredshakecopy5_531", {{19, {stop(), callOwner<St>(kLeg, &St::zoomOut)}}});

    // --- the bandage panel: hidden after a choice, idle again without one ----------------------
    space.bindScripts("bandageop1_539",
                      {{1, {stop(), childrenTakePresses()}},
                       {3, {stop(), setGameState(b, "popup")}},
                       {4, {setGameState(b, "game")}},
                       {5, {stop(), looksFor<St>(kOwn, run([](Clip& c) {
                                if (auto* s = c.ancestorAs<St>(kOwn); s && s->isSelected) c.visible = false;
                                else c.gotoAndStop(1);
                            }))}}});

    // --- the food panel, the tray and the bowl ---------------------------------------------------
    space.bindScripts("food_selection_panel_553",
                      {{1, {stop()}},
                       {2, {stop(), setGameState(b, "popup")}},
                       {3, {setGameState(b, "game")}},
                       {4, {stop(), looksFor<St>(kOwn, run([](Clip& c) {
                                auto* s = c.ancestorAs<St>(kOwn);
                                if (s && s->isSelected) s->afterFoodActivity();
                                else c.gotoAndStop(1);
                            }))}}});
    space.bindScripts("foodoptions_554", {{1, {stop(), childrenTakePresses()}}});
    space.bindScripts("trayback_408", {{1, {childrenTakePresses()}}});
    space.bindScripts("Symbol15copy3_419", {{13, {stop(), callOwner<St>(kLeg, &St::afterFillBowl)}}});
    space.bindScripts("Symbol15copy7_413", {{12, {stop(), callOwner<St>(kLeg, &St::afterFillBowl)}}});

    // --- bubble, hands, top bar ---------------------------------------------------------------------
    space.bindScripts("Pomsyhintbubble_stp3_firstaid_450",
                      {{1, {stop(), childShown("hint", false)}},
                       {2, {childShown("hint", true), stop(), callOwner<St>(kOwn, &St::actHintH)}}});
    // The pictures in the bubble never answer to the names of the real kit and box.
    space.bindScripts("Mc_Pomsyhintbubble_stp3firstaid_451", {{1, {stop(), childrenTakeNoPresses()}}});
    space.bindScripts("bighand_step4", {{1, {stop(), takesNoPresses()}}});
    space.bindScripts("settings_button_step4",
                      {{1, {stop(), childrenTakeNoPresses()}}, {2, {stop(), childrenTakePresses()}}});
    space.bindScripts("home_button_step4", {{1, {stop(), childrenTakeNoPresses(), showsAsButton()}}});
    space.bindScripts("close_button_step4", {{1, {childrenTakeNoPresses(), showsAsButton()}}});
    for (const char* cls : kResting) space.bindScripts(cls, {{1, {stop()}}});
}

void bindStep4(ClassSpace& space, level::LevelBoard& board) {
    // Frame 1 of the step is the room and stops there; frame 2, the zoom, has no script.
    space.bindClass<Step4_Marshlet>("Step4_Marshlet", {{1, {stop()}}});
    bindStep4FigureClips(space, board);
    bindStep4SceneClips(space, board);
}

}  // namespace activities::level4
