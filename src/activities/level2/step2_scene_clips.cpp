// The scene's own clips: the dustbin, the tub, the lights, the music panel,
// the two bubbles, the top bar and the figures and props that only rest
// where the step sends them.

#include "activities/engine/step_actions.hpp"
#include "activities/level2/step2_actions.hpp"
#include "activities/level2/level2_binders.hpp"
#include "activities/level2/step2_marshlet.hpp"
#include "platform/class_space.hpp"

namespace activities::level2 {

using namespace platform;
using namespace activities::actions;
using namespace activities::level2::actions;
using St = Step2_Marshlet;

namespace {

using depth::kStep;     // a pose inside one of the step's figures
using depth::kOwnStep;  // one of the step's own children

// Figures, props and tags whose every frame is a look the step sends them
// to: they rest on their first frame until then.
const char* const kResting[] = {
    "Mc_duck1_step2",    "Mc_duck2_step2",     "Mc_MDuck1_step2",   "Mc_MDuck2_step2",  "Mc_MDuck3_step2",
    "Mc_mirror_step2",   "Mc_reflection_step2", "Mc_dustbin_step2", "Mc_binDuck_step2", "Mc_tap_step2",
    "Mc_showerOne_step2", "Mc_soap_step2",     "Mc_handShower_step2", "Mc_hand_step2",  "Mc_coin_counter_step2",
    "music_button_step2", "music_lock_step2",  "music_icon_step2",  "Mc_ADuck2_step2",  "MC_bubble_ducks_step2",
};

// The panel has closed: with a tune chosen the dance floor follows, without
// one it rests closed again and the string opens it anew.
ScriptAction panelClosed() {
    return onOwner<St>(kOwnStep, [](St& s, Clip& c) {
        if (s.musicOpt.find('m') == std::string::npos)
            c.gotoAndStop(1);
        else
            s.hintForMusicAfterPanel();
    });
}

void bindDustbinAndTub(ClassSpace& space) {
    space.bindScripts("dust_binsoap_134", {{1, {cue<St>(kStep, "dustbinOpen")}},
                                           {15, {stop(), callOwner<St>(kStep, &St::dustbinAfterSoapDrop)}}});
    space.bindScripts("dust_binsoapcopy_137", {{15, {stop(), callOwner<St>(kStep, &St::clickDustbin)}}});
    space.bindScripts("dust_binsoapcopy3_139", {{6, {cue<St>(kStep, "duckCry")}},
                                                {9, {childPlaysFrom("MDuck2", 9)}},
                                                {20, {stop(), callOwner<St>(kStep, &St::laughDuckDustbin)}}});
    space.bindScripts("dust_bin_capfalldown_163", {{12, {stop(), callOwner<St>(kStep, &St::duckWithoutCap)}}});
    space.bindScripts("tub01_108", {{1, {stop()}}, {7, {stop(), callOwner<St>(kStep, &St::afterTubFill)}}});
}

void bindLightsPanelAndBubbles(ClassSpace& space) {
    // The room light brings in Pomsy's closing talk as it comes back; the
    // spotlight starts the ducks' dance as it dims.
    space.bindScripts("disco1_220", {{1, {stop()}},
                                     {3, {stop(), callOwner<St>(kOwnStep, &St::ducksOnFloor)}},
                                     {5, {stop(), callOwner<St>(kOwnStep, &St::pomsyDialogue), stopAtFrame(1)}}});
    space.bindScripts("disco1copy_426", {{1, {stop()}},
                                         {3, {stop(), callOwner<St>(kOwnStep, &St::lightsAction)}},
                                         {6, {stop()}}});
    space.bindScripts("music_selection_panelcopy_454", {{1, {stop()}},
                                                        {2, {callOwner<St>(kOwnStep, &St::unlockThing)}},
                                                        {3, {stop()}},
                                                        {5, {stop(), panelClosed()}}});
    space.bindScripts("musicoptionscopy_456", {{1, {stop(), childrenTakePresses()}}});
    space.bindScripts("HintBubble_pomsy_step2_358",
                      {{1, {stop()}}, {2, {stop(), callOwner<St>(kOwnStep, &St::actHintH)}}});
    // At rest the ducks' bubble shows nothing, its picture included.
    space.bindScripts("HintBubble_Ducks_step2_355",
                      {{1, {stop(), childShown("hint", false)}},
                       {2, {childShown("hint", true), stop(), callOwner<St>(kOwnStep, &St::actHintP)}}});
    space.bindScripts("MC_bubble_pomsy_step2_359", {{1, {stop(), childrenTakeNoPresses()}}});
    space.bindScripts("dfgsdg_360", {{1, {stop(), childrenTakeNoPresses()}}});
    space.bindScripts("dfgsdgcopy_176", {{1, {stop(), childrenTakeNoPresses()}}});
}

void bindHoldersAndTopBar(ClassSpace& space) {
    space.bindScripts("Mc_Pomsy_Step2_screen1_248", {{1, {stop(), childrenTakeNoPresses()}}});
    space.bindScripts("basketcopy_295", {{1, {childrenTakeNoPresses()}}});
    space.bindScripts("pipe_117", {{1, {childrenTakeNoPresses()}}});
    space.bindScripts("Mc_Ducking_step21bathroomsmall_225", {{1, {stop(), childrenTakeNoPresses()}}});
    space.bindScripts("Mc_Ducking_inbasketinjured_264", {{1, {stop(), childrenTakeNoPresses()}}});
    space.bindScripts("mc_duckbaby_swiminglaugh_foam_404", {{1, {childrenTakeNoPresses()}}});
    space.bindScripts("color_bubeles_1_436", {{1, {childrenTakePresses()}}});
    space.bindScripts("color_440", {{1, {childrenTakeNoPresses()}}});
    space.bindScripts("Mc_bathtub_step2", {{1, {childrenTakeNoPresses()}}});

    space.bindScripts("settingButtons_step2",
                      {{1, {stop(), childrenTakeNoPresses()}}, {2, {stop(), childrenTakePresses()}}});
    space.bindScripts("settings_dropdown_step2", {{1, {stop()}}, {"opened", {stop()}}});
    space.bindScripts("Mc_bigHand_step2", {{1, {stop(), takesNoPresses()}}});
    // A tap area takes presses as one piece (whether it takes them at all is
    // the step's to say).
    space.bindScripts("hitarea_step2", {{1, {childrenTakeNoPresses()}}});
    for (const char* cls : {"button_home_step2", "button_close_step2", "button_settings_step2"})
        space.bindScripts(cls, {{1, {childrenTakeNoPresses(), showsAsButton()}}});
    for (const char* cls : kResting) space.bindScripts(cls, {{1, {stop()}}});
}

}  // namespace

void bindStep2SceneClips(ClassSpace& space, level::Level2Board& /*board*/) {
    bindDustbinAndTub(space);
    bindLightsPanelAndBubbles(space);
    bindHoldersAndTopBar(space);
}

void bindStep2(ClassSpace& space, level::Level2Board& board) {
    space.bindClass<Step2_Marshlet>("Step2_Marshlet");
    bindStep2FigureClips(space, board);
    bindStep2SceneClips(space, board);
}

}  // namespace activities::level2
