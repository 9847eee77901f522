// The bathroom's own clips: the door, the tub with its water and foam, the
// hand shower, the soap panel, bottle and drop, the bubbles and their coins,
// the demand bubble, the hand, the care options panel and the top bar.

#include "activities/engine/step_actions.hpp"
#include "activities/level3/level3_binders.hpp"
#include "activities/level3/step3_marshlet.hpp"
#include "activities/level3/level3_sounds.hpp"
#include "activities/level3/level3_controller.hpp"
#include "platform/class_space.hpp"

namespace activities::level3 {

using namespace platform;
using namespace activities::actions;
using St = Step3_Marshlet;
using S = audio::SoundController_Level3;

namespace {

using depth::kOwnStep;  // one of the step's own children
using depth::kStep;     // a clip under one of them
using depth::kInPose;   // a clip inside such a clip

// A bubble's burst has ended: the container rests whole again and the
// bubble (with its coin holder) shows once more.
ScriptAction bubbleBackInPlace(std::string bubble, std::string coinHolder) {
    return [bubble = std::move(bubble), coinHolder = std::move(coinHolder)](Clip& c) {
        auto* set = c.ancestorAs<Clip>(2);
        if (!set) return;
        set->gotoAndStop(1);
        if (auto* b = set->childByName(bubble)) b->visible = true;
        if (!coinHolder.empty())
            if (auto* h = set->childByName(coinHolder)) h->visible = true;
    };
}

// Figures, holders and tags that rest on their first frame until the step
// sends them somewhere.
const char* const kResting[] = {
    "basket_step3",     "soap_button_step3", "soap_drop_colours_step3", "bubble_set_step3",
    "coin_holder_step3", "hand_step3",       "Dsoap_step3",       "Dduck1_step3",            "Dpomsy_step3",
    "coin_counter_step3", "foam_layer_step3", "settings_dropdown_step3",
};

}  // namespace

void bindStep3SceneClips(ClassSpace& space, level::Level3Board& b) {
    // --- the door, the tub, the shower -------------------------------------------------------
    space.bindScripts("bathrromdoor_164",
                      {{1, {stop(), childrenTakeNoPresses()}}, {4, {stop()}}, {7, {run([](Clip& c) { c.gotoAndStop(1); })}}});
    space.bindScripts("tub01copy_342",
                      {{1, {stop(), stopSoundId(b, S::SOUND_TAP_WATER), callOwner<St>(kStep, &St::stopTap)}}});
    // The foam of the tub's front layer ends the soap scene.
    space.bindScripts("bublesfoamcopy7_584", {{1, {stop()}}, {10, {stop(), callOwner<St>(kInPose, &St::pomsyAskDuck)}}});
    space.bindScripts("foam_layer_step3", {{1, {stop()}}, {10, {stop()}}});
    space.bindScripts("hand_shower_596", {{1, {stop(), stopSoundId(b, S::SOUND_HANDSHOWER)}}});

    // --- soap ---------------------------------------------------------------------------------------
    space.bindScripts("bublessoap_1_671", {{1, {stop()}},
                                           {2, {stop(), setGameState(b, "popup")}},
                                           {3, {setGameState(b, "game")}},
                                           {4, {stop(), callOwner<St>(kOwnStep, &St::soapPanelClosed)}}});
    space.bindScripts("bubles_soap_1_351", {{1, {stop()}},
                                            {2, {cue<St>(kOwnStep, "sparkles")}},
                                            {5, {stop(), callOwner<St>(kOwnStep, &St::soapBottleActivity)}}});
    space.bindScripts("foam_dorop_578", {{1, {stop()}}, {14, {stop(), callOwner<St>(kOwnStep, &St::tubWaterGetsColored)}}});
    space.bindScripts("soap_drop_580", {{1, {stop()}},
                                        {2, {cue<St>(kInPose, "soapDropInWater")}},
                                        {5, {cue<St>(kInPose, "soapDropInWater")}},
                                        {9, {cue<St>(kInPose, "soapDropInWater")}}});
    // A press anywhere on a bottle names the bottle.
    space.bindScripts("soap_bottle_step3", {{1, {stop(), childrenTakeNoPresses()}}});
    space.bindScripts("close_button_step3", {{1, {childrenTakeNoPresses(), showsAsButton()}}});

    // --- bubbles and coins ------------------------------------------------------------------------------
    space.bindScripts("color_bubeles_2copy6_551", {{1, {stop()}}, {6, {stop(), bubbleBackInPlace("red", "")}}});
    space.bindScripts("color_bubeles_2copy7_550", {{1, {stop()}}, {7, {stop(), bubbleBackInPlace("green", "Dgreen")}}});
    space.bindScripts("color_bubeles_2copy8_549", {{1, {stop()}}, {7, {stop(), bubbleBackInPlace("aqua", "Daqua")}}});
    space.bindScripts("color_bubeles_2copy9_548",
                      {{1, {stop()}}, {7, {stop(), bubbleBackInPlace("magenta1", "Dmagenta")}}});
    // A coin clip sits in its holder inside the bubble set: the step is three up.
    space.bindScripts("Symbol14copy5_715", {{1, {stop()}}, {10, {stop(), callOwner<St>(kInPose, &St::getDiamondsonBurst)}}});
    space.bindScripts("Symbol14copy7_717", {{1, {stop()}}, {10, {stop(), callOwner<St>(kInPose, &St::getDiamondsonBurst)}}});
    space.bindScripts("Symbol14copy8_719", {{1, {stop()}}, {11, {stop(), callOwner<St>(kInPose, &St::getDiamondsonBurst)}}});

    // --- the demand bubble and the hand ----------------------------------------------------------------------
    // At rest the bubble shows nothing, its picture included.
    space.bindScripts("HintBubble_Pomsy_step2_screen2_648",
                      {{1, {stop(), childShown("hint", false)}},
                       {3, {childShown("hint", true), stop(), callOwner<St>(kOwnStep, &St::actHintH)}}});
    space.bindScripts("MC_bubble_pomsy_step2_screen2_649", {{1, {stop(), childrenTakeNoPresses()}}});
    space.bindScripts("mc_graphicalhand_step3", {{1, {takesNoPresses()}}});
    space.bindScripts("no_cursor_hand_step3", {{1, {stop(), takesNoPresses()}}});

    // --- top bar --------------------------------------------------------------------------------------------
    space.bindScripts("settings_button_step3",
                      {{1, {stop(), childrenTakeNoPresses()}}, {2, {stop(), childrenTakePresses()}}});
    space.bindScripts("settings_dropdown_step3", {{1, {stop()}}, {"opened", {stop()}}});
    space.bindScripts("home_button_step3", {{1, {stop(), childrenTakeNoPresses(), showsAsButton()}}});
    // A hit area takes presses as one piece (whether it takes them at all is
    // the step's to say).
    space.bindScripts("hitarea_step3", {{1, {childrenTakeNoPresses()}}});

    for (const char* cls : kResting) space.bindScripts(cls, {{1, {stop()}}});
}

void bindStep3(ClassSpace& space, level::Level3Board& board) {
    space.bindClass<Step3_Marshlet>("Step3_Marshlet");
    bindStep3HeroineClips(space, board);
    bindStep3DuckClips(space, board);
    bindStep3SceneClips(space, board);
    bindStep3CareClips(space, board);
}

}  // namespace activities::level3
