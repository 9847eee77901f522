// Pomsy's and the ducks' poses: the animations placed under the figures'
// labels. Each row is `frame: actions`, in the order they run. A pose finds
// the activity two parents up (pose, figure, step); the duckling's laugh
// sits one deeper, inside its pose.

#include "activities/engine/step_actions.hpp"
#include "activities/level2/step2_actions.hpp"
#include "activities/level2/level2_binders.hpp"
#include "activities/level2/step2_marshlet.hpp"
#include "activities/level2/level2_sounds.hpp"
#include "platform/class_space.hpp"

namespace activities::level2 {

using namespace platform;
using namespace activities::actions;
using namespace activities::level2::actions;
using St = Step2_Marshlet;
using S = audio::SoundController_Level2;

namespace {

using depth::kStep;
constexpr int kLaughStep = depth::kInPose;

// Several poses here and among the ducks count their passes in the same field, St::animCnt. A
// count has to be back at zero before the next pose starts on it, or that pose ends too early.
// Where a row sends the figure on with holderTo, that action stands last: the figure's new label
// can take this pose off the display, and the actions before it still need the parents to find the
// step.
void bindPomsyPoses(ClassSpace& space) {
    space.bindScripts("POMSY_COMING_WITHBASKET_293", {{3, {stop(), holderTo("duckjumpout")}}});
    space.bindScripts("Babystnd3_4ducksjumpout_326",
                      {{9, {stepChildTo<St>(kStep, "duck1", "ExpNormalMud")}},
                       {11, {stop(), stepChildTo<St>(kStep, "MDuck1", "ExpNormalMud"), cue<St>(kStep, "laugh"),
                             cue<St>(kStep, "duckLaugh"), holderTo("laugh")}}});
    // Once a pass; the step moves her on at the second.
    space.bindScripts("Babystnd3_4ducksjumplaugh_328", {{12, {callOwner<St>(kStep, &St::afterLaugh)}}});
    space.bindScripts("Babystnd3_4ducksjumpitsyourbathingtime_329",
                      {{3, {cue<St>(kStep, "pomsyTalk")}},
                       {44, {cue<St>(kStep, "pomsyTalkStop")}},
                       {45, {stop(), callOwner<St>(kStep, &St::duckJump), cue<St>(kStep, "pomsyTalkStop"),
                             holderTo("Expnormalduck")}}});
    space.bindScripts("Babynorma_withduckShock_352", {{9, {stop(), holderTo("lookatduck")}}});
    // Passes one to three only count, and the fourth calls clickDuckOnDustbin. Nothing stops the
    // clip at frame 9, so it comes round by itself.
    space.bindScripts("Babystnd3_4lookatmomlaugh_339",
                      {{9, {countTo<St>(kStep, &St::animCnt, 4, {callOwner<St>(kStep, &St::clickDuckOnDustbin)})}}});
    space.bindScripts("Babystnd3_4imadehimtens_346",
                      {{3, {cue<St>(kStep, "pomsyTalk")}},
                       {53, {cue<St>(kStep, "pomsyTalkStop")}},
                       {54, {stop(), cue<St>(kStep, "pomsyTalkStop"), holderTo("think")}}});
    // The template argument is spelled out because the literal is a char array, while showHint
    // takes a string reference. The call only arms the bubble and picks its picture; the step's
    // hintDelay brings it up some frames later, when Pomsy has already gone on to "Expnormalduck".
    space.bindScripts("Babynorma_withduckbasketihnk_349",
                      {{17, {stop(), callOwnerWith<St, const std::string&>(kStep, &St::showHint, "hangingString"),
                             holderTo("Expnormalduck")}}});
    // The dance: a laugh on the first pass, the lights back after the third.
    space.bindScripts(
        "Babystnd3_4_dance_290",
        {{17, {onOwner<St>(kStep, [](St& s, Clip& c) {
              // From zero, the passes give 1 (laugh), 2 (nothing) and 3 (end of the dance).
              s.animCnt += 1;
              if (s.animCnt == 1) s.playEffects(s.C.laugh);
              if (s.animCnt == 3) {
                  // Cleared by hand for the next pose that counts in this field.
                  s.animCnt = 0;
                  // Without the stop the clip would come round again and start a new count from 1,
                  // with another laugh and, three passes on, another lightCome.
                  c.stop();
                  s.lightCome();
              }
          })}}});
    space.bindScripts("Babystnd3_4talk_1_250",
                      {{2, {cue<St>(kStep, "pomsyTalk")}},
                       {55, {cue<St>(kStep, "pomsyTalkStop")}},
                       {56, {stop(), cue<St>(kStep, "pomsyTalkStop"), holderTo("pamper")}}});
    // The first two arrivals at frame 16 jump back to "loop". The third calls pomsyHappy and goes
    // to "end", from where the clip plays out and rests at frame 22.
    space.bindScripts("Babystnd3_4pamparing_duck_289",
                      {{16, {countTo<St>(kStep, &St::animCnt, 3,
                                         {callOwner<St>(kStep, &St::pomsyHappy), playFromLabel("end")},
                                         {playFromLabel("loop")})}},
                       {22, {stop()}}});
}

// The board is captured by reference in the scripts, so it must outlive them. It must also be the
// one that the step's statics() returns, since setScreen sets showMud there and the skins read it
// here. The mother's dance counts in animCnt1 because Pomsy's dance uses animCnt: with one shared
// field, her third pass would be reached too soon.
void bindDuckPoses(ClassSpace& space, level::Level2Board& b) {
    // --- the calls after the bath talk: one duck counts, the other calls along ----------
    space.bindScripts("MC_Duck_Calling_Duckcopy_205",
                      {{3, {cue<St>(kStep, "duckJump1"), cue<St>(kStep, "duckJump2")}},
                       {12, {stop(), countedLoopFrom<St>(kStep, &St::loopCntD1, 2, "ani1", {play()})}},
                       {15, {stop(), callOwner<St>(kStep, &St::afterBathTalk)}}});
    // Loops with no count and no call to the step, so afterBathTalk comes from the counting duck
    // alone.
    space.bindScripts("MC_Duck_Calling_Duck_243", {{12, {stop(), playFromLabel("ani1")}}});

    // --- the duckling: into the tub, the soap, the shower, the spray ------------------------
    space.bindScripts("falling_downcopy2_227",
                      {{13, {cue<St>(kStep, "duckQuack")}},
                       {17, {stop(), callOwner<St>(kStep, &St::waitingForSoapClick)}}});
    // The first arrival at frame 28 goes back to "loop" for another round of chewing, and the
    // second calls afterEatingSoap.
    space.bindScripts("mc_duckbaby_pickandeatsoap_226",
                      {{8, {callOwner<St>(kStep, &St::eatSoap)}},
                       {11, {cue<St>(kStep, "soapin")}},
                       {14, {stepChildTo<St>(kStep, "pomsy1", "sayno")}},
                       {28, {countTo<St>(kStep, &St::animCnt, 2, {callOwner<St>(kStep, &St::afterEatingSoap)},
                                         {playFromLabel("loop")})}}});
    space.bindScripts("mc_duckbaby_trow_soap_230",
                      {{7, {cue<St>(kStep, "soapout")}}, {13, {callOwner<St>(kStep, &St::dustbinOpen)}}});
    // The pose also serves labels where nothing should follow, so only "takeTurnForShower" leads
    // on. The step is told before the holder changes label.
    space.bindScripts("mc_duckbaby_Normal_Wid_Mudcopy_231",
                      {{16, {ifHolderLabel("takeTurnForShower", {callOwner<St>(kStep, &St::AfterTurnForShower),
                                                                 holderTo("ExpNormalMudRight")})}}});
    space.bindScripts("mc_duckbaby_taking_waterinmouth_234",
                      {{10, {countTo<St>(kStep, &St::animCnt, 2,
                                         {stopSoundId(b, S::SOUND_HAND_SHOWER_1),
                                          callOwner<St>(kStep, &St::duckTakeTurn)},
                                         {gotoAndPlay(1)})}}});
    // At frame 9 the mud flag is cleared before MDuck1 changes pose. A skin reads the flag once,
    // as it appears, so in the other order a skin arriving with "mudGayab" could still pick the
    // muddy frame and keep it.
    space.bindScripts("mc_duckbaby_sraywater_238",
                      {{6, {cue<St>(kStep, "spitwater")}},
                       {9, {inOwner<St>(kStep, {cue<St>(kStep, "mummaduckquack"), cue<St>(kStep, "pomsyShocked"),
                                               setShowMud(b, false), stepChildTo<St>(kStep, "MDuck1", "mudGayab"),
                                               stepChildTo<St>(kStep, "pomsy1", "shocked")})}},
                       {17, {holderTo("ExpNormalMudLeft")}}});
    space.bindScripts("mc_duckbaby_Normal_Wid_mud_lookAtmirror_232", {{15, {holderTo("ExpNormalMud")}}});
    // Both depths must be kLaughStep: the count and the call have to reach the same step from
    // inside the duckling's pose.
    space.bindScripts("mc_duckbaby_laugh_159",
                      {{7, {countTo<St>(kLaughStep, &St::animCnt, 3,
                                        {callOwner<St>(kLaughStep, &St::clickDuckOnDustbin)})}}});

    // --- the mother: clean, to the mirror, scared, into the dustbin -------------------------
    space.bindScripts("mc_duckbaby_Normal_Wid_Mudremove_213",
                      {{9, {stop(), callOwner<St>(kStep, &St::mirrorActivity), holderTo("jumpatmirror")}}});
    space.bindScripts("falling_downcopy_198", {{14, {stop(), callOwner<St>(kStep, &St::reachedAtMirror)}}});
    // The reflection in the mirror shows these poses too, one parent deeper:
    // there they neither count, call, move the mirror nor stop.
    space.bindScripts("mc_duckbaby_Normal_Wid_MudLOOKATGLASS_245",
                      {{9, {inOwner<St>(kStep, {countTo<St>(kStep, &St::duckWaitCnt, 2,
                                                           {stop(), callOwner<St>(kStep, &St::duckScaresWithReflection)})})}}});
    space.bindScripts("mc_duckbaby_Normal_Wid_Mud_Scares_246",
                      {{9, {inOwner<St>(kStep, {stop(), callOwner<St>(kStep, &St::duckFallDown)})}}});
    // The mirror is set to "one" while the duck is still falling, five frames before the step
    // hears that she has landed in the dustbin.
    space.bindScripts("falling_down_247",
                      {{6, {inOwner<St>(kStep, {stepChildTo<St>(kStep, "mirror", "one")})}},
                       {11, {inOwner<St>(kStep, {stop(), callOwner<St>(kStep, &St::duckFallInDustbin)})}}});
    // Only the mother's dance laughs; the duckling dances the same steps silently.
    space.bindScripts("mc_duckbaby_Dancecopy_203",
                      {{11, {ifHolderLabel("mummaDance",
                                           {countTo<St>(kStep, &St::animCnt1, 2, {cue<St>(kStep, "duckLaugh")})})}}});
    space.bindScripts("falling_downcopy3_217", {{14, {stop(), holderTo("ExpNormalMud")}}});

    // --- the mud skins -------------------------------------------------------------------------
    space.bindScripts("mc_duckhead_Wid_Mud_147", {{1, {stop(), mudRule(b, {"MDuck", "dustbin"})}}});
    // The stop comes first so that a skin which follows no flag rests on the muddy frame 1 and
    // doesn't run on to the clean frame 2. The match is by part of a name and minds case: "MDuck1"
    // contains "MDuck", but "duck1" doesn't. Unlike the head, the wing has no "dustbin" entry, so
    // a dustbin three parents up doesn't make it follow the flag.
    space.bindScripts("mc_wing_Wid_Mudcopy2_200", {{1, {stop(), mudRule(b, {"MDuck"})}}});
}

}  // namespace

// The two calls bind different clip names, so neither depends on the other. Pomsy's scripts need
// no board, as they reach what they use through the step.
void bindStep2FigureClips(ClassSpace& space, level::Level2Board& board) {
    bindPomsyPoses(space);
    bindDuckPoses(space, board);
}

}  // namespace activities::level2
