// The frame scripts of the clips of hub visits 2 and 3: Pomsy with the
// water and the stick, Brisa's looks, the ducks' runs, swim and jump, the
// eagle and the tub filling up.

#include "activities/engine/step_actions.hpp"
#include "activities/level7/level7_binders.hpp"
#include "activities/level7/step8_marshlet.hpp"
#include "activities/level7/level7_sounds.hpp"
#include "activities/level7/level7_controller.hpp"
#include "platform/class_space.hpp"

namespace activities::level7 {

using namespace platform;
using namespace activities::actions;
using Hub = Step8_Marshlet;
using S = audio::SoundController_Level7;

namespace {

constexpr int kInFigure = depth::kStep;  // a clip under one of the hub's figures

// The helpers fix the owner type to the hub and the depth to kInFigure, so they suit only clips
// placed at that depth; a clip nested elsewhere needs the underlying action with its own depth.
ScriptAction hubCall(void (Hub::*fn)()) { return callOwner<Hub>(kInFigure, fn); }
// The key is a plain string that the compiler cannot check; the ones used below all have a row in
// Step8_Marshlet::soundCueTable(), some of them silent.
ScriptAction hubKey(std::string key) { return cue<Hub>(kInFigure, std::move(key)); }
// Child and label are plain strings as well. Labels such as runAway, scareAnim and upDuck1 have no
// entry in Step8Names, so a rename in the art has to be carried over here by hand.
ScriptAction hubChildTo(const char* child, const char* label) { return stepChildTo<Hub>(kInFigure, child, label); }

// A pass of a thinking clip: on the pass that takes the count above 2 the
// count is cleared and the story goes on; otherwise the clip plays again.
ScriptAction thinkingPass(void (Hub::*done)()) {
    return onOwner<Hub>(kInFigure, [done](Hub& hub, Clip& c) {
        // The count lives on the hub, not the clip, so it carries over from one clip to the next.
        // Starting from 0, passes one and two make it 1 and 2 and replay; pass three makes it 3
        // and ends. Starting from 2, the first pass ends the clip at once. The clear and the stop
        // come before done, so a clip that done starts counts from 0 and is not halted by this
        // one.
        if (++hub.loopCntH > 2) {
            hub.loopCntH = 0;
            c.stop();
            (hub.*done)();
        } else {
            c.gotoAndPlay(1);
        }
    });
}

// Plays on from a label of the clip's own (where the art has it).
ScriptAction playFromOwnLabel(std::string label) {
    return [label = std::move(label)](Clip& c) {
        // Without the label the action does nothing and the clip simply plays on.
        if (c.hasLabel(label)) c.gotoAndPlay(label);
    };
}

}  // namespace

// Most of these clips end by stopping and then calling the hub, which decides what comes next. The
// stop stands before the call, so that it cannot undo a move the hub makes on the same clip. The
// board is needed only for the two sounds stopped by id.
void bindLevel7LaterClips(ClassSpace& space, level::Level7Board& b) {
    // --- Pomsy -----------------------------------------------------------------------------------
    space.bindScripts("Babystnd_Drop_Water_lookuser_331",
                      {{10, {hubKey("pomsyEyeblink")}}, {24, {stop(), hubCall(&Hub::funnyLookDone)}}});
    space.bindScripts("Babystnd_Drop_Water_overbrisa_332", {{8, {hubChildTo("brisa1", "runAway")}},
                                                            {9, {hubKey("waterSplashed")}},
                                                            {21, {stop(), hubCall(&Hub::waterSplashDone)}}});
    // Her energetic yes and her spoken yes lead on as the hub's own rows do.
    space.bindScripts("Babystnd3_4_Yes_301", {{5, {hubKey("yesEnergy")}}, {17, {stop(), hubCall(&Hub::yesSayDone)}}});
    space.bindScripts("Babystnd_Say_yes_327", {{5, {hubKey("pomsyTalk")}}, {21, {stop(), hubCall(&Hub::yesSayHDone)}}});
    space.bindScripts("Babystnd3_4_Aawaj_Det_aahe_duckling_duckling_359",
                      {{17, {hubKey("duckyy")}}, {37, {hubKey("duckyy")}}, {61, {stop(), hubCall(&Hub::duckCallingDone)}}});
    space.bindScripts("Babystnd3_4_Look_at_Eagal_and_Shock_366", {{19, {stop(), hubCall(&Hub::lookUpDone)}}});
    space.bindScripts("Babystnd3_4norma_withbrisa_390",
                      {{3, {hubKey("tenseBrisa")}}, {10, {stop(), hubCall(&Hub::getHideDone)}}});
    space.bindScripts("Babystnd3_4_Thinking_Ani_369", {{8, {thinkingPass(&Hub::thinkingAnimDone)}}});
    space.bindScripts("Babystnd3_4_Chutaki_Ani_382", {{15, {stop(), hubCall(&Hub::chutkiAnimDone)}}});
    space.bindScripts("Babystnd3_4_pomsymovestick_386",
                      {{8, {hubChildTo("egaleMc", "scareAnim")}},
                       {13, {hubKey("pomsymoveStick")}},
                       {16, {hubKey("pomsymoveStick")}},
                       {20, {onOwner<Hub>(kInFigure, [](Hub& hub, Clip& c) {
                            // The jump comes before the count, so that a move stickBackDone makes
                            // on this clip is not overridden. From 0, the first pass makes the
                            // count 1 and the second makes it 2 and calls the hub. The test is for
                            // equality, so a further pass, making it 3, would not call again.
                            c.gotoAndPlay("loopMid");
                            // The count stays at 2 afterwards: the next thinking
                            // clip relies on it.
                            if (++hub.loopCntH == 2) hub.stickBackDone();
                        })}},
                       {24, {stepChildShown<Hub>(kInFigure, "stickMc")}},
                       {27, {stop(), hubCall(&Hub::stickAnimDone)}}});
    space.bindScripts("Babystnd3_4norbrisagotooripose_393", {{9, {stop(), hubCall(&Hub::brisaComeOutDone)}}});
    space.bindScripts("Babystnd3_4_Thinking_Ani2_412", {{9, {thinkingPass(&Hub::thinkingAnimDone1)}}});
    // On the last frame the stop key goes before the hub call, so talk that makeHouseTalkDone
    // might start is not cut off.
    space.bindScripts("Babystnd_Say_000_383", {{2, {hubKey("pomsyTalk")}},
                                               {60, {stopSoundId(b, S::SOUND_POMSY_TALK)}},
                                               {62, {stop(), hubKey("stopPomsyTalk"), hubCall(&Hub::makeHouseTalkDone)}}});

    // --- Brisa -----------------------------------------------------------------------------------
    space.bindScripts("Mc_BrisacomeToNormalPosition_262", {{6, {stop(), hubCall(&Hub::startBothLaugh)}}});
    space.bindScripts("BRISA_Looking_at_duck_259", {{1, {childrenTakeNoPresses()}},
                                                    {3, {hubKey("brisaD4")}},
                                                    {22, {stop(), hubCall(&Hub::soCuteDuckDone)}}});
    space.bindScripts("BRISAnormalcopy_266", {{1, {childrenTakeNoPresses()}},
                                              {4, {hubKey("brisaThankU")}},
                                              {43, {stop(), hubCall(&Hub::pomsyLaugh)}}});

    // --- ducks -----------------------------------------------------------------------------------
    space.bindScripts("MC_Run_Littil_498", {{48, {stop(), hubCall(&Hub::comeInDuck3Done)}}});
    // This run only puts its holder back to normal; the hub is not told, unlike at the end of the
    // runs that call goNearPomsy.
    space.bindScripts("MC_Run_483", {{6, {stop(), holderTo("normal")}}});
    space.bindScripts("Swing_501", {{3, {hubKey("Swim")}}, {31, {onOwner<Hub>(kInFigure, [](Hub& hub, Clip& c) {
                                        // Permission is looked at on frame 31 alone. While it is
                                        // false the swing plays on, and a later arrival at this
                                        // frame tests it again, so the ducks are never cut off in
                                        // mid-swing.
                                        if (!hub.isPermission) return;
                                        c.stop();
                                        hub.outsideAnimDone();
                                    })}}});
    // The water sound is stopped by id because the hub's cue table has a key to play it but none
    // to stop it.
    space.bindScripts("Go_out_Said_503", {{7, {stopSoundId(b, S::SOUND_WATER_MOVEMENT)}},
                                          {29, {stop(), hubCall(&Hub::outJumAnimDone)}}});
    // The handlers' numbers do not follow the clips' names or their order here: this run reports
    // to goNearPomsy2, the next to goNearPomsy1 and the third to goNearPomsy3.
    space.bindScripts("MC_Run2copy_487", {{8, {stop(), hubCall(&Hub::goNearPomsy2)}}});
    space.bindScripts("MC_Run2_473", {{12, {stop(), hubCall(&Hub::goNearPomsy1)}}});
    space.bindScripts("MC_Run21_506", {{19, {stop(), hubCall(&Hub::goNearPomsy3)}}});
    space.bindScripts("mc_duckbaby_Jump_Pond_499", {{22, {hubKey("jumpInWater")}}, {34, {stop(), hubCall(&Hub::jumpInWaterDone)}}});
    space.bindScripts("MC_Duck_Calling_Duck_484", {{4, {playFromOwnLabel("p2")}}});
    space.bindScripts("MC_Duck_Calling_Duck_injuredcopy_479", {{4, {playFromOwnLabel("p2"), hubKey("duckPositive")}}});
    space.bindScripts("MC_Duck_Calling_Duck_injured_469", {{4, {hubKey("duckPositive")}}});
    space.bindScripts("MC_Run_injured_467", {{17, {stop(), holderTo("normal")}}});
    space.bindScripts("Mc_Brisagobackpomsy_260", {{9, {stop(), hubKey("stoptenseBrisa")}}});
    space.bindScripts("Mc_All_Programmer_Step_02_532", {{1, {stop(), takesNoPresses()}}});
    space.bindScripts("Mc_All_Programmer_Step_05_581", {{1, {stop(), takesNoPresses()}}});
    space.bindScripts("Mc_Tub_All_Activity_183", {{1, {stop(), childrenTakeNoPresses()}}, {9, {stop()}}});

    // --- eagle and tub -----------------------------------------------------------------------------
    space.bindScripts("Cum_521", {{3, {hubKey("eagleFlap2"), hubChildTo("duckMc1", "upDuck1"), hubChildTo("duckMc2", "upDuck1"),
                                       hubChildTo("pomsy", "lookUp"), hubChildTo("brisa1", "normalLookAtEagle")}},
                                  {14, {stop(), hubCall(&Hub::gComeDone)}}});
    space.bindScripts("eagleback_524", {{1, {stop()}}, {2, {hubKey("eagleFlap2")}}, {27, {onOwner<Hub>(kInFigure, [](Hub& hub, Clip& c) {
                                            // Until the hub reaches clickEagleDone this frame
                                            // changes nothing and the clip plays on.
                                            if (!hub.H.is("clickEagleDone")) return;
                                            c.stop();
                                            hub.pomsyThink();
                                            // The parent is moved last, since changing its frame
                                            // can take this clip off the stage; the null test
                                            // covers a parent that is not a Clip.
                                            if (auto* eagle = c.ancestorAs<Clip>(1)) eagle->gotoAndStop("normal");
                                        })}}});
    space.bindScripts("mc_eagle_scareeagle_522", {{2, {hubKey("eagleFlap")}}});
    // holderTo stands last for the same reason: blank can remove the clip whose script is running.
    space.bindScripts("hjhgbbv_523", {{3, {hubKey("eagleFlap2")}}, {25, {stop(), hubCall(&Hub::gOutDone), holderTo("blank")}}});
    space.bindScripts("mc_tub_Water0_204", {{11, {stop(), hubCall(&Hub::tubWaterFillDone)}}});
}

}  // namespace activities::level7
