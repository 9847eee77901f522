// The scene's own clips: the see-saw, the trampoline, the plate, the zoomed
// game, the food panel, the demand bubble, the hands, the top bar and the
// holders that only rest where the step sends them.

#include "activities/engine/step_actions.hpp"
#include "activities/level1/level1_binders.hpp"
#include "activities/level1/step1_marshlet.hpp"
#include "activities/level1/level1_sounds.hpp"
#include "platform/class_space.hpp"

namespace activities::level1 {

using namespace platform;
using namespace activities::actions;
using St = Step1_Marshlet;
using S = audio::SoundController_Level1;

namespace {

ScriptAction backToRest() {
    return [](Clip& c) { c.gotoAndStop(1); };
}

// Figures, holders and tags whose every label is a pose the step sends them
// to: they rest on their first frame until then.
const char* const kResting[] = {
    "Mc_kidbike_step1",     "Mc_rocker_step1",       "Mc_trampo_pomsy_step1", "Mc_pomsy_table_step1",
    "Mc_pomsy_floor_step1", "Mc_pomsy_pets_step1",   "Mc_katy_table_step1",   "Mc_rabbit_table_step1",
    "Mc_katy_cannon_step1", "Mc_rabbit_cannon_step1", "Mc_katy_bike_step1",   "Mc_rabbit_scared_step1",
    "Mc_duck_mud_step1",    "Mc_duck_floor_step1",   "Mc_duck_clean_step1",   "foodbasket_step1",
    "basket_step1",         "plate_food_step1",      "Dfood_step1",           "food_lock_step1",
    "Mc_coin_counter_step1", "Mc_hand_step1",
};

}  // namespace

void bindStep1SceneClips(ClassSpace& space, level::LevelBoard& b) {
    using depth::kStep;  // a clip inside one of the step's own children
    using depth::kOwnStep;  // one of the step's own children

    // --- see-saw and trampoline ------------------------------------------------------------
    space.bindScripts("see_saw_474", {{1, {stop(), childrenTakeNoPresses(), stopSoundId(b, S::SOUND_SEASAW)}},
                                      {3, {stopSoundId(b, S::SOUND_SEASAW)}},
                                      {4, {stopSoundId(b, S::SOUND_SEASAW)}},
                                      {5, {stopSoundId(b, S::SOUND_SEASAW)}}});
    space.bindScripts("seesawseatnormal_482",
                      {{9, {countedLoop<St>(kStep, &St::petPlayCnt, 3, 1, {callOwner<St>(kStep, &St::petsDropNearPomsy)})}}});
    space.bindScripts("jumping_5", {{1, {stop(), childrenTakeNoPresses()}}});

    // --- the table: plate, zoomed game, food panel ------------------------------------------
    space.bindScripts("food_plate_465", {{1, {stop(), childrenTakeNoPresses()}}});
    space.bindScripts("cannon_shooting_game_511",
                      {{1, {stop()}}, {"done", {callOwner<St>(kOwnStep, &St::gameZoomDone)}}});
    space.bindScripts("mini_game_video_512", {{4, {cue<St>(kStep, "canonAirPress")}},
                                              {7, {cue<St>(kStep, "canonAirPress")}},
                                              {14, {cue<St>(kStep, "canonAirPress")}},
                                              {18, {cue<St>(kStep, "canonAirPress")}}});
    space.bindScripts("treet_panel_572",
                      {{1, {stop()}},
                       {2, {callOwner<ActivityStep>(kOwnStep, &ActivityStep::holdPicks),
                            callOwner<St>(kOwnStep, &St::unlockThing)}},
                       {"showPanel", {stop(), callOwner<ActivityStep>(kOwnStep, &ActivityStep::allowPicks)}},
                       {"foodPanelDisappear", {callOwner<ActivityStep>(kOwnStep, &ActivityStep::holdPicks),
                                               setGameState(b, "game")}},
                       {"end", {stop(), callOwner<St>(kOwnStep, &St::appearFoodOnTable)}}});

    // --- bubble and hands ---------------------------------------------------------------------
    // At rest the bubble shows nothing, its picture included.
    space.bindScripts("HintBubble_Pomsy_step1_504",
                      {{1, {stop(), childShown("hint", false)}},
                       {"canAct", {childShown("hint", true), stop(), callOwner<St>(kOwnStep, &St::actHintH)}}});
    space.bindScripts("MC_bubble_pomsy_step1_505", {{1, {stop(), childrenTakeNoPresses()}}});
    space.bindScripts("MC_bubble_Petsl_step1_509", {{1, {stop(), childrenTakeNoPresses()}}});
    space.bindScripts("bighandprog_162", {{1, {stop(), takesNoPresses()}}});
    space.bindScripts("mc_graphicalhand_61", {{1, {takesNoPresses()}}});

    // --- top bar and buttons -------------------------------------------------------------------
    space.bindScripts("settingButtons_01copy_582",
                      {{1, {stop(), childrenTakeNoPresses()}}, {2, {stop(), childrenTakePresses()}}});
    space.bindScripts("settings_dropdown_step1", {{1, {stop()}}, {"opened", {stop()}}});
    space.bindScripts("Button_nextbtn_624", {{1, {stop(), childrenTakeNoPresses(), showsAsButton()}}});
    space.bindScripts("closeLBUTTON__227", {{1, {childrenTakeNoPresses(), showsAsButton()}}});
    space.bindScripts("_1stpausecopy_184", {{1, {childrenTakeNoPresses()}}});

    // --- holders that only rest --------------------------------------------------------------------
    space.bindScripts("Mc_Rabbit_step1garden_3_447",
                      {{1, {stop(), childrenTakeNoPresses()}}, {9, {stop(), childrenTakeNoPresses()}}});
    space.bindScripts("eateus_nnnn_628", {{1, {takesNoPresses()}}});
    // A hit area takes presses as one piece (whether it takes them at all is
    // the step's to say).
    space.bindScripts("hitarea_26", {{1, {childrenTakeNoPresses()}}});
    space.bindScripts("click_star_4copy_501", {{1, {stop(), takesNoPresses()}}, {14, {stop(), backToRest()}}});
    for (const char* cls : kResting) space.bindScripts(cls, {{1, {stop()}}});
}

void bindStep1(ClassSpace& space, level::LevelBoard& board) {
    space.bindClass<Step1_Marshlet>("Step1_Marshlet");
    bindStep1HeroineClips(space, board);
    bindStep1PetClips(space, board);
    bindStep1SceneClips(space, board);
}

}  // namespace activities::level1
