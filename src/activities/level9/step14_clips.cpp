// The backyard's clips: the two bubbles, Dad's moves, Pomsy's moves on the
// lawn and by the pond, the ducks' slide, splash, shake, run and wash, the
// leg close-up, the waving flag, the choice panels and the colour displays
// of earlier levels. Each row is `frame: actions`, in the order they run. A
// clip under a figure's label finds the scene two parents up; the bubbles,
// the panels, the close-up and the flag one; the bandage three.

#include "activities/engine/step_actions.hpp"
#include "activities/level9/level9_clip_actions.hpp"
#include "activities/level9/level9_binders.hpp"
#include "activities/level9/step14_marshlet.hpp"
#include "activities/level9/level9_sounds.hpp"
#include "activities/level9/level9_controller.hpp"
#include "platform/class_space.hpp"

namespace activities::level9 {

using namespace platform;
using namespace activities::actions;
using G = Step14_Marshlet;
using S = audio::SoundController_Level9;
using depth::kOwnStep;  // one of the step's own children
using depth::kStep;     // a clip under one of the step's figures
using depth::kInPose;   // a clip inside such a pose

namespace {

ScriptAction dress() { return dressFor<G>(kStep); }

// Another figure of the scene to a label, from a clip under a figure.
ScriptAction sceneTo(const char* child, const char* label) { return stepChildTo<G>(kStep, child, label); }

// The float parts of the clip in the chosen float, wherever the clip stands.
ScriptAction floatsInChosenColour(level::Level9Board& b) {
    // The board is captured by reference and floatColor is read each time the action runs, so a
    // colour chosen after binding is still shown. With no colour yet, or a part missing from the
    // clip, nothing is changed.
    return [&b](Clip& c) {
        if (b.floatColor.empty()) return;
        for (const char* part : {"float1", "float2"})
            if (auto* k = c.childAs<Clip>(part)) k->gotoAndStop(b.floatColor);
    };
}

// A colour display: at its first frame it shows the colour the board holds.
ScriptAction showColour(const std::string level::Level9Board::*colour, level::Level9Board& b) {
    // The field comes as a pointer to member, so one function serves each display below. Stopping
    // first lets a display with an empty field rest at frame 1. The brackets further down are
    // needed because a plain dot binds tighter than the pointer-to-member operator.
    return [colour, &b](Clip& c) {
        c.stop();
        if (!(b.*colour).empty()) c.gotoAndStop(b.*colour);
    };
}

// A choice panel at its end: the choice applied, or the wish asked again.
ScriptAction panelEnd(void (G::*chosen)(), void (G::*closedEmpty)()) {
    // Runs exactly one of the two step methods, by isSelected at the moment the panel ends. For
    // the flag panel, true calls afterFlagPanel and false calls flagF. isSelected is only read
    // here, so it has to be right before the panel gets this far.
    ScriptAction onStep = onOwner<G>(kOwnStep, [chosen, closedEmpty](G& s, Clip&) {
        if (s.isSelected) {
            (s.*chosen)();
        } else {
            (s.*closedEmpty)();
        }
    });
    // Stops the panel before calling the step, so a step method that sends the panel to another
    // frame is not undone by a later stop. The inner action's guards are passed on explicitly,
    // because a bare lambda would not carry them.
    return ScriptAction(
        [onStep](Clip& c) {
            c.stop();
            onStep(c);
        },
        onStep.guards());
}

void bindBubblesAndDad(ClassSpace& space, level::Level9Board& b) {
    // The step hears of a bubble only at frame 3. actHintH then starts the wait and, where its
    // table names one, turns on the area for the current demand, which ties the answer to a hint
    // that is already up. The depth is kOwnStep because the bubble is the step's own child.
    space.bindScripts("Pomsyhintbubble_stp99out_721", {{1, {stop()}}, {3, {stop(), callOwner<G>(kOwnStep, &G::actHintH)}}});
    space.bindScripts("Pomsyhintbubble_duck_742", {{1, {stop()}}, {3, {stop(), callOwner<G>(kOwnStep, &G::actHintD)}}});
    space.bindScripts("Mc_Pomsyhintbubble_stp99in_722", {{1, {stop(), childrenTakeNoPresses()}}});

    space.bindScripts("dad_Look_at_Talk_To_Pomsu_02d2_393",
                      {{2, {cue<G>(kStep, "dadSurprise")}},
                       {39, {stopSoundId(b, S::SOUND_DAD_SURPRISE)}},
                       {41, {stop(), callOwner<G>(kStep, &G::giftFrUDone)}}});
    space.bindScripts("MC_Insaide_Homegoinroomd2_394",
                      {{2, {cue<G>(kStep, "appear")}},
                       {4, {cue<G>(kStep, "openDoor")}},
                       {6, {stop(), callOwner<G>(kStep, &G::goInsideAnimDone)}}});
    space.bindScripts("MC_Outsaid_Homed2_396",
                      {{2, {cue<G>(kStep, "appear")}},
                       {4, {cue<G>(kStep, "openDoor")}},
                       {6, {stop(), callOwner<G>(kStep, &G::comeWithShowerDone)}}});
    space.bindScripts("dadnormal_Wid_Shower_Drop_On_Duck_Pondd2_398",
                      {{23, {stop(), callOwner<G>(kStep, &G::pomsySayThankU)}}});
    // Two spoken lines in one clip: dadLeavingOffice starts at 2 and is stopped at 30, byepomsy
    // starts at 31 and is stopped at 52. Keep each stop ahead of the next cue, or the voices can
    // overlap.
    space.bindScripts("dad_Look_at_Talk_To_Pomsu_03d2_405",
                      {{2, {cue<G>(kStep, "dadLeavingOffice")}},
                       {30, {stopSoundId(b, S::SOUND_DAD_LEAVING_OFFICE)}},
                       {31, {cue<G>(kStep, "byepomsy")}},
                       {52, {stopSoundId(b, S::SOUND_BYEPOMSY)}},
                       {54, {stop(), callOwner<G>(kStep, &G::uPlaySayDone)}}});
}

void bindPomsyOnTheLawn(ClassSpace& space, level::Level9Board& b) {
    // One stop serves speech begun under different keys: muddy, thankudad and okDad below all end
    // with this id, two or three frames before their clip calls the step.
    const ScriptAction talkStops = stopSoundId(b, S::SOUND_POMSY_TALK);
    space.bindScripts("Babystnd3_4_Look_at_Dad_513", {{1, {dress()}}});
    space.bindScripts("Babystnd3_4laugh_Step_02hurry_605",
                      {{1, {dress()}},
                       {4, {onOwner<G>(kStep, [](G& s, Clip& c) {
                            // animCnt is the count given to the loop at frame 13, so 0 here means
                            // the first round. The hurray sounds only then; on later rounds the
                            // hurrayMc picture is hidden, so the laugh repeats without a second
                            // cheer.
                            if (s.animCnt == 0) {
                                s.playEffects(s.C.hurray);
                            } else if (auto* k = c.childByName("hurrayMc")) {
                                k->visible = false;
                            }
                        })}},
                       {13, {stop(), countedLoop<G>(kStep, &G::animCnt, 2, 2, {callOwner<G>(kStep, &G::okGiftSayDone)})}}});
    // Frame 26 calls the step without stopping, unlike its neighbours, so this clip plays on
    // unless the step moves her. afterBabyReact also ends the stop speech, the last dialogue and
    // the pause after the laugh, so a change to it reaches all four chains.
    space.bindScripts("Babystnd3_4splashwater_548",
                      {{1, {dress()}}, {3, {cue<G>(kStep, "watch")}}, {26, {callOwner<G>(kStep, &G::afterBabyReact)}}});
    // laughCnt is shared with the next two clips and with the duckling's body shake, so these must
    // not run at the same time, or each would disturb the other's count. The loop here ends by
    // sending the holder to wipeDrops, not by calling the step.
    space.bindScripts("Babystnd3_4norwithwater_550",
                      {{1, {dress()}}, {9, {stop(), countedLoop<G>(kStep, &G::laughCnt, 1, 2, {holderTo("wipeDrops")})}}});
    space.bindScripts("Babystnd3_4norwithwaterremove_551",
                      {{1, {dress()}}, {9, {stop(), countedLoop<G>(kStep, &G::laughCnt, 3, 2, {callOwner<G>(kStep, &G::splashLaugh)})}}});
    // Two stretches in one clip. The first repeats from p1 and ends at frame 10, where stop() has
    // already halted the clip, so the way out must be gotoAndPlay to set it moving again from p2.
    // Frame 14 then sends the holder to hLookAtPond.
    space.bindScripts("Babystnd3_4lookexcitement_559",
                      {{1, {dress()}},
                       {10, {stop(), countedLoopFrom<G>(kStep, &G::laughCnt, 2, "p1", {run([](Clip& c) { c.gotoAndPlay("p2"); })})}},
                       {14, {stop(), inOwner<G>(kStep, {holderTo("hLookAtPond")})}}});
    space.bindScripts("Babystnd_Say_No_Animation_526",
                      {{1, {dress()}}, {4, {cue<G>(kStep, "no")}}, {35, {stop(), callOwner<G>(kStep, &G::noSayAnimDone)}}});
    space.bindScripts("Babystnd_Say_stop_554", {{1, {dress()}},
                                                {5, {cue<G>(kStep, "muddy")}},
                                                {36, {talkStops}},
                                                {39, {stop(), callOwner<G>(kStep, &G::afterBabyReact)}}});
    space.bindScripts("Babystnd_Say_Thnku_594", {{1, {dress()}},
                                                 {2, {cue<G>(kStep, "thankudad")}},
                                                 {29, {talkStops}},
                                                 {32, {stop(), callOwner<G>(kStep, &G::shwrLockAnimDone)}}});
    space.bindScripts("Babystnd_Say_By_by_Animation_531",
                      {{1, {dress()}},
                       {3, {cue<G>(kStep, "okDad")}},
                       {14, {talkStops}},
                       {16, {stop(), cue<G>(kStep, "pomsyTalkStop"), callOwner<G>(kStep, &G::byeSayAnimDone)}}});
}

void bindPomsyByThePond(ClassSpace& space, level::Level9Board& b) {
    const ScriptAction talkStops = stopSoundId(b, S::SOUND_POMSY_TALK);
    // talkWithDuckDone ends both this clip and the next, so the call alone does not tell the step
    // which of the two has finished.
    space.bindScripts("Babystnd3_4_Wid_Duck_532", {{1, {dress()}},
                                                   {4, {cue<G>(kStep, "ohDuckling")}},
                                                   {47, {talkStops}},
                                                   {50, {stop(), callOwner<G>(kStep, &G::talkWithDuckDone)}}});
    space.bindScripts("Babystnd3_4_Wid_Duck2_536", {{1, {dress()}},
                                                    {3, {cue<G>(kStep, "pomsyTalk")}},
                                                    {73, {talkStops}},
                                                    {76, {stop(), callOwner<G>(kStep, &G::talkWithDuckDone)}}});
    // loopCntH is the count for this clip and for the pampering laugh, and the frame count of the
    // step's pond timers. Only one of them may use it at a time, starting from 0; the pampering
    // chain clears it before sending Pomsy to pamLaugh.
    space.bindScripts("Babystnd3_4_Wid_Duck_Normal_537",
                      {{1, {dress(), run([](Clip& c) {
                            if (auto* d = c.childAs<Clip>("duck")) d->gotoAndPlay(2);
                        })}},
                       {9, {stop(), countedLoop<G>(kStep, &G::loopCntH, 4, 2, {callOwner<G>(kStep, &G::duckNoSayDone)})}}});
    space.bindScripts("Babystnd3_4_Wid_Duck_Thinking_n_Finger_Clap_Ani_539",
                      {{1, {dress(), run([](Clip& c) {
                            if (auto* d = c.childAs<Clip>("duck")) d->gotoAndStop(1);
                        })}},
                       {15, {cue<G>(kStep, "fingerClap")}},
                       {27, {stop(), callOwner<G>(kStep, &G::thinkDuckDone)}}});
    space.bindScripts("Babystnd3_4normalwithduck_540", {{1, {dress(), run([](Clip& c) {
                                                              if (auto* d = c.findPath("hold/duck"))
                                                                  if (auto* k = dynamic_cast<Clip*>(d)) k->gotoAndStop(1);
                                                          })}}});
    space.bindScripts("Babystnd_Say_letme_606", {{1, {dress()}},
                                                 {4, {cue<G>(kStep, "pomsyTalk")}},
                                                 {46, {talkStops}},
                                                 {48, {stopInScene<G>(kStep), callOwner<G>(kStep, &G::checkWoundDone)}}});
    space.bindScripts("Babystnd3_4talkduck_602", {{1, {dress()}},
                                                  {5, {cue<G>(kStep, "pomsyTalk")}},
                                                  {46, {talkStops}},
                                                  {49, {stop(), callOwner<G>(kStep, &G::afterCureDialog)}}});
    // The colour is applied at 1 and again at 6, because the first call skips parts that are not
    // in the clip yet. A float part that enters or is reset between those frames would otherwise
    // keep its own frame.
    space.bindScripts("Babystnd3_4norma_with_duck_wearFloatcopy_591",
                      {{1, {dress(), floatsInChosenColour(b)}},
                       {6, {floatsInChosenColour(b)}},
                       {12, {stop(), holderTo("ExpNormalDuckFloat")}}});
    space.bindScripts("Babystnd3_4norma_withduckqfloat_595", {{1, {dress()}}});
}

void bindPomsyAfterTheLesson(ClassSpace& space, level::Level9Board& b) {
    const ScriptAction talkStops = stopSoundId(b, S::SOUND_POMSY_TALK);
    // The clap and the last laugh loop until the scene moves her on.
    space.bindScripts("pomsy_clap_step14", {{1, {dress()}}});
    space.bindScripts("pomsy_end_laugh_step14", {{1, {dress()}}});
    space.bindScripts("Babystnd_Say_lastDialog_553", {{1, {dress()}},
                                                      {3, {cue<G>(kStep, "pomsyTalk")}},
                                                      {32, {talkStops}},
                                                      {35, {stop(), callOwner<G>(kStep, &G::afterBabyReact)}}});
    // The pampering laugh never stops by itself: it plays on and starts again.
    space.bindScripts("Babystnd3_4laugh_Step_04_Look_at_copy_544",
                      {{1, {dress()}}, {7, {countedLoop<G>(kStep, &G::loopCntH, 5, 0, {callOwner<G>(kStep, &G::pamLaughDone)})}}});
    // The closing talk is a relay: lastDialogue puts pomsy1 at loveUDucks, and the clip below
    // calls endActivity from frame 33, which starts the last laugh. Without either call the level
    // would wait here and not finish.
    space.bindScripts("Babystnd3_4normal_withallducks_604",
                      {{1, {dress()}}, {13, {stop(), callOwner<G>(kStep, &G::lastDialogue)}}});
    space.bindScripts("Babystnd3_4normal_ilu_607", {{1, {dress()}},
                                                    {3, {cue<G>(kStep, "pomsyTalk")}},
                                                    {31, {talkStops}},
                                                    {33, {stop(), cue<G>(kStep, "pomsyTalkStop"), callOwner<G>(kStep, &G::endActivity)}}});
}

void bindDucks(ClassSpace& space, level::Level9Board& b) {
    const std::vector<ScriptAction> holderRest{stop(), childrenTakeNoPresses()};
    space.bindScripts("Mc_Ducking_Step_04_436", {{1, holderRest}, {19, holderRest}});

    space.bindScripts("SwingA1_461", {{3, {cue<G>(kStep, "Swim")}},
                                      {23, {callOwner<G>(kStep, &G::swapDuckIndex)}},
                                      {36, {stop(), sceneTo("duck21", "smallGoDown")}}});
    space.bindScripts("Swingafterslidesmallduck_459",
                      {{5, {cue<G>(kStep, "duckJump"), cue<G>(kStep, "smallDuck")}}, {12, {stop(), callOwner<G>(kStep, &G::finalAct)}}});
    space.bindScripts("Swing_Norlookpomsycopy_471",
                      {{2, {cue<G>(kStep, "bigDuck")}},
                       {6, {inOwner<G>(kStep, {run([](Clip& c) { c.gotoAndPlay("p2"); })})}},
                       {13, {stop(), sceneTo("duck17", "goDown"), sceneTo("pomsy", "normal")}}});
    space.bindScripts("Swingafterslidelargeduck_465",
                      {{5, {cue<G>(kStep, "duckJump"), cue<G>(kStep, "bigDuck")}},
                       {6, {cue<G>(kStep, "splash"), sceneTo("pomsy", "splashedWater")}},
                       {11, {stop(), sceneTo("duck16", "normalInWater")}}});
    space.bindScripts("mc_duckbaby_Norouttublarge_473", {{10, {stop(), callOwner<G>(kStep, &G::afterGoDown)}}});
    space.bindScripts("mc_duckbaby_Norbodyshake_475",
                      {{1, {childrenTakeNoPresses()}},
                       {5, {stop(), countedLoop<G>(kStep, &G::laughCnt, 3, 2, {callOwner<G>(kStep, &G::afterDuckBodyShake)})}}});
    space.bindScripts("mc_duckbaby_Norouttub_464", {{8, {stop(), sceneTo("duck18", "runAway")}}});
    // stop() at 17 splits the clip: frames 36, 52 and 62 are reached only if it is set playing
    // again beyond that point. The first stretch hands on to duck8, the second to Pomsy's sayStop
    // and then to duck4. Frame 1 silences the water and swimming sounds, which could otherwise go
    // on under a running duck.
    space.bindScripts("mc_duckbaby_Norrunanywhere_474",
                      {{1, {stopSoundId(b, S::SOUND_WATER_MOVEMENT), stopSoundId(b, S::SOUND_DUCK_SWIM)}},
                       {2, {sceneTo("pomsy", "noSayAnim")}},
                       {17, {stop(), sceneTo("duck8", "runAway"), onOwner<G>(kStep, [](G& s, Clip&) {
                             // This must follow the sceneTo before it: duck8 has to be at runAway
                             // first, so that the duck found inside it is the one belonging to
                             // that pose. That inner clip is then started at run2 instead of its
                             // first frame.
                             if (auto* d = s.findPath("duck8/duck"))
                                 if (auto* k = dynamic_cast<Clip*>(d)) k->gotoAndPlay("run2");
                         })}},
                       {36, {callOwner<G>(kStep, &G::swapPipeIndex)}},
                       {52, {callOwner<G>(kStep, &G::swapChild), sceneTo("pomsy", "sayStop")}},
                       {62, {stop(), sceneTo("duck4", "jumpInMud")}}});
    space.bindScripts("mc_duckbaby_Jump_Mud_438",
                      {{11, {cue<G>(kStep, "duckJump")}}, {26, {stop(), callOwner<G>(kStep, &G::jumpInMudDone)}}});
    space.bindScripts("mc_duckbaby_Remove_Mud_444", {{7, {stop(), holderTo("waterAnim")}}});
    space.bindScripts("mc_duckbaby_Normal_tube_593", {{1, {childrenTakeNoPresses(), floatsInChosenColour(b)}}});
}

void bindProps(ClassSpace& space, level::Level9Board& b) {
    using B = level::Level9Board;
    // The bandage sits inside a pose, three parents below the scene, so it looks for the step with
    // kInPose; kStep would stop one parent short. Frame 1 waits until the clip is sent on, then it
    // plays through 2 to 7 and calls zoomOut.
    space.bindScripts("mc_ducklegredshakecopy9_662",
                      {{1, {stop()}},
                       {2, {cue<G>(kInPose, "sparkles"), cue<G>(kInPose, "stopArrow")}},
                       {7, {stopInScene<G>(kInPose), callOwner<G>(kInPose, &G::zoomOut)}}});
    // Frame 7 jumps back to 1, so the flag waves over frames 1 to 7 without end. Frame 8 lies
    // outside that loop and is reached only by a direct jump; there the flag stands still and its
    // children take no presses.
    space.bindScripts("mc_flagfloating_0_156", {{7, {gotoAndPlay(1)}}, {8, {stop(), childrenTakeNoPresses()}}});
    space.bindScripts("first_aid_legcopy_660",
                      {{1, {stop()}}, {2, {stop()}}, {4, {stop(), callOwner<G>(kOwnStep, &G::afterZoomOut)}}});
    space.bindScripts("door12_428", {{1, {stop(), childrenTakeNoPresses()}}});
    // The panel rests at 1 and again at 2, where the state becomes popup. Sent on from there, it
    // passes 3, which sets game, before 4 applies the choice, so afterFlagPanel or flagF already
    // runs with the state back at game.
    space.bindScripts("tools_2copy2_645", {{1, {stop()}},
                                           {2, {stop(), setGameState(b, "popup")}},
                                           {3, {setGameState(b, "game")}},
                                           {4, {panelEnd(&G::afterFlagPanel, &G::flagF)}}});
    space.bindScripts("float_2copy3_716", {{1, {stop()}},
                                           {2, {stop(), setGameState(b, "popup")}},
                                           {3, {setGameState(b, "game")}},
                                           {4, {panelEnd(&G::afterFloatPanel, &G::floatF)}}});

    space.bindScripts("Mc_Home_0_382", {{1, {showColour(&B::currentHColor9, b)}}});
    space.bindScripts("bed_part_319", {{1, {showColour(&B::currentTColor9, b)}}});
    space.bindScripts("mc_shaolowdish2copy2_351", {{1, {showColour(&B::currentPColor9, b)}}});
    space.bindScripts("mc_shaolowdish2copy2_634", {{1, {showColour(&B::currentPColor9, b), childrenTakeNoPresses()}}});
    space.bindScripts("mc_slider_1_148", {{1, {showColour(&B::currentSColor9, b), childrenTakeNoPresses()}}});
    space.bindScripts("mc_Wood_622", {{1, {showColour(&B::currentWColor9, b), childrenTakeNoPresses()}}});
    space.bindScripts("bnbv_354", {{1, {showColour(&B::currentFColor9, b), childrenTakeNoPresses()}}});
}

}  // namespace

// The board reference is kept by the step's factory and by many of the actions bound here, so the
// board must outlive the class space and the clips made from it.
void bindStep14(ClassSpace& space, level::Level9Board& b) {
    space.bind("Step14_Marshlet", {[&b] { return std::unique_ptr<Clip>(new G(b)); }, {{1, {stop()}}}});

    // Holders, pictures and the sparkle stand until the scene sends them on.
    for (const char* cls : {"Mc_pomsy_step14", "Mc_pomsy1_step14", "Mc_dad_step14", "Mc_dad1_step14", "Mc_dad2_step14",
                            "Mc_motherDuck_step14", "Mc_hand1_step14", "Mc_hintD_step14", "flag_picture_step14",
                            "float_picture_step14", "shower_step14", "drag_dad_step14", "drag_duck_step14",
                            "duck_in_hands_step14"})
        space.bindScripts(cls, {{1, {stop()}}});
    // The arrow rests at 1 until it is sent on. From then frame 6 jumps to 2, so it cycles through
    // 2 to 6 and does not fall back to the resting frame.
    space.bindScripts("arrow_step14", {{1, {stop()}}, {6, {gotoAndPlay(2)}}});
    // Started from its rest at 1, the sparkle plays once to 10 and stops. setUpScene creates it by
    // this class name, so the two strings must agree.
    space.bindScripts("ChoiceSparkle_Level9", {{1, {stop()}}, {10, {stop()}}});
    // The mother duck's bubble stays up until her duckling is picked up.
    space.bindScripts("bubble_duck_step14", {{1, {stop()}}, {3, {stop()}}});

    bindBubblesAndDad(space, b);
    bindPomsyOnTheLawn(space, b);
    bindPomsyByThePond(space, b);
    bindPomsyAfterTheLesson(space, b);
    bindDucks(space, b);
    bindProps(space, b);
}

}  // namespace activities::level9
