// The animations of Pomsy, the ducks and the mother. Each clip stands in one
// pose of a figure of the step, so the step is two parents up. Each row is
// `frame: actions`, in the order they run.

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

// A script runs in a clip while the story's state is in the step, so kStep tells an action how far
// up to look. A finished animation hands on in one of two ways: it calls a step method or puts its
// holder into the next pose. The board must outlive the bound scripts, since one below captures it
// by reference. Three counted loops, for drying, thinking and drinking, share animCnt, so two of
// them running at once would upset each other's count.
void bindStep4FigureClips(ClassSpace& space, level::LevelBoard& b) {
    using depth::kStep;

    // --- Pomsy ------------------------------------------------------------------------------
    space.bindScripts("BabyfrontStandDRYING_DUCKS_279",
                      {{5, {countedLoop<St>(kStep, &St::animCnt, 3, 0,
                                            {stop(), callOwner<St>(kStep, &St::putDucksInBasketOne)})}}});
    // The flag is set before the holder changes pose, so the step already knows the bandage is off
    // when the next pose begins.
    space.bindScripts("Babyfront_Stadnd_reemovebandaid_348",
                      {{3, {cue<St>(kStep, "removebandage")}},
                       {7, {setStepField<St, bool>(kStep, &St::isBandage1Removed, true), cue<St>(kStep, "shock"),
                            holderTo("shock")}}});
    space.bindScripts("Babyfront_Stadnd_shoked_349", {{9, {stop(), holderTo("giveFirstAid")}}});
    // The talk is cut at frame 23, two frames before the step moves on, so it does not run into
    // the hint.
    space.bindScripts("Babyfront_Stadnd_talk_1_284",
                      {{3, {cue<St>(kStep, "pomsyTalk")}},
                       {23, {stopSoundId(b, S::SOUND_POMSYTALK)}},
                       {25, {stop(), callOwner<St>(kStep, &St::giveFirstAidHint)}}});
    // The laugh is stopped only in the closing actions, so it lasts through the repeats.
    space.bindScripts("Babyfront_Stadnd_apering__think_295",
                      {{10, {countedLoopFrom<St>(kStep, &St::animCnt, 3, "loop",
                                                 {stop(), cue<St>(kStep, "stopLaugh"), stopSoundId(b, S::SOUND_LAUGH),
                                                  callOwner<St>(kStep, &St::callTaskUp)})}}});
    // BDuck1 starts the level blank, so it is given its normal pose before it is shown.
    space.bindScripts("Babyfront_Stadnd_putDuck_on_pillow_299",
                      {{4, {stepChildTo<St>(kStep, "BDuck1", "normal"), stepChildShown<St>(kStep, "BDuck1"),
                            stepChildShown<St>(kStep, "tableCover"), stepChildShown<St>(kStep, "pillow")}},
                       {6, {stop(), callOwner<St>(kStep, &St::putDucksOnPillowHint)}}});
    // afterFoodThink() puts Pomsy back to normal and raises the bubble held until now.
    space.bindScripts("Babyfront_Stadnd_thinkfood_350", {{10, {stop(), callOwner<St>(kStep, &St::afterFoodThink)}}});
    space.bindScripts("pmy_go_tokit_305", {{7, {stop(), holderTo("comeBackKitchen")}}});
    space.bindScripts("pmy_came_306", {{5, {stop(), callOwner<St>(kStep, &St::duckFood)}}});
    space.bindScripts("Babyfront_Stadnd_think_316", {{12, {stop(), holderTo("loveswimming")}}});
    space.bindScripts("Babyfront_talk_duck_367",
                      {{3, {cue<St>(kStep, "pomsyTalk")}},
                       {23, {stopSoundId(b, S::SOUND_POMSYTALK)}},
                       {25, {stop(), callOwner<St>(kStep, &St::callMom)}}});
    // From here the visit passes back and forth between two figures, each clip's end starting the
    // other's part: momComeIn, momPomsyTalk, wantToGoShopping, momGetBag, momGoOut, endlaughPomsy.
    // A clip that failed to make its call would leave the visit standing still.
    space.bindScripts("Babyfront_Stadnd_talk_2_335",
                      {{3, {cue<St>(kStep, "pomsyCallMom")}}, {18, {stop(), callOwner<St>(kStep, &St::momComeIn)}}});
    space.bindScripts("Babyfront_Stadnd_takl3_339",
                      {{3, {cue<St>(kStep, "pomsyTalk")}},
                       {19, {stopSoundId(b, S::SOUND_POMSYTALK)}},
                       {21, {stop(), callOwner<St>(kStep, &St::momGetBag)}}});
    space.bindScripts("Babyfrontsitting_yeshurrylookatymom_342",
                      {{2, {cue<St>(kStep, "hurray")}}, {9, {stop(), callOwner<St>(kStep, &St::endlaughPomsy)}}});
    space.bindScripts("Babyfront_Stadnd_normalcopy2_288", {{7, {callOwner<St>(kStep, &St::afterLookAtInHint1)}}});
    space.bindScripts("Babyfront_Stadnd_normaldryercopy_371", {{7, {callOwner<St>(kStep, &St::afterLookAtInHint)}}});

    // --- the ducks ------------------------------------------------------------------------------
    space.bindScripts("mc_duck_Say_fallingback_255", {{6, {stop(), holderTo("fallnormal")}}});
    space.bindScripts("mc_duckbaby_Normal_paperimg_296", {{1, {childrenTakeNoPresses()}}, {9, {stop()}}});
    // One figure replaces another: BDuck5, blank since the start, takes up the eating while this
    // clip's holder goes blank, so the duckling is not seen twice.
    space.bindScripts("MC_walkingherethere_250",
                      {{15, {stop(), cue<St>(kStep, "eatpillow"), stepChildTo<St>(kStep, "BDuck5", "eatpillow"),
                             holderTo("blank")}}});
    space.bindScripts("mc_duckbaby_eating_254",
                      {{1, {onOwner<St>(kStep, [](St& s, Clip&) {
                            // runCount is read here and raised at frame 7. Counting from 0, the
                            // first pass plays the sound, the second does not and ends with the
                            // count at 2, which sends Pomsy thinking; the sound returns on pass
                            // 21, when the count is 20.
                            if (s.runCount % 20 == 0) s.playEffects(s.C.eatpillow);
                        })}},
                       {7, {onOwner<St>(kStep, [](St& s, Clip&) {
                            // Only the second pass sends her thinking, however long it eats.
                            if (++s.runCount == 2) if (auto* p = s.childAs<Clip>("pomsy")) p->gotoAndStop("thinkfood");
                        })}}});
    // SOUND_DUCKEAT loops, so without the stop at frame 15 it would go on after the bite.
    space.bindScripts("mc_duckbaby_eating_seedcopy_244",
                      {{9, {cue<St>(kStep, "duckeat")}}, {15, {stopSoundId(b, S::SOUND_DUCKEAT)}}});
    // The sip is stopped before the loop is counted, so each repeat can start it afresh.
    space.bindScripts("mc_duckbaby_Normal_drinking_water_203",
                      {{1, {childrenTakeNoPresses()}},
                       {5, {cue<St>(kStep, "ducksip")}},
                       {17, {stopSoundId(b, S::SOUND_SIP),
                             countedLoop<St>(kStep, &St::animCnt, 3, 0, {stop(), callOwner<St>(kStep, &St::clickDuck)})}}});
    space.bindScripts("mc_duckbaby_snachingwater_208",
                      {{12, {cue<St>(kStep, "watersplash")}}, {15, {stop(), callOwner<St>(kStep, &St::ducksEnjoyDone)}}});
    // ducksEnjoyDone() hides the step's foodB; frame 5 brings it back.
    space.bindScripts("jump_230", {{5, {stepChildShown<St>(kStep, "foodB")}},
                                   {9, {cue<St>(kStep, "watersplash")}},
                                   {13, {stop(), cue<St>(kStep, "smallduckfunny"), holderTo("enjoywater")}}});
    space.bindScripts("mc_duckbaby_Normal_lookatpmy_235",
                      {{11, {onOwner<St>(kStep, [&b](St& s, Clip& c) {
                             // Passes 1 and 2 splash, and pass 3 ends the play. The count is not
                             // reset here, so a later pass matches neither branch and does
                             // nothing.
                             if (++s.jumpCount == 3) {
                                 c.stop();
                                 // The board may have no sound controller; the story must go on
                                 // without one.
                                 if (b.soundController) {
                                     b.soundController->stopSound(S::SOUND_WATERSPLASH);
                                     // ducksEnjoyDone() started the laugh, and it ends here with
                                     // the splashing.
                                     b.soundController->stopSound(S::SOUND_LAUGH);
                                 }
                                 if (auto* p = s.childAs<Clip>("pomsy")) p->gotoAndStop("thinkDunkPond");
                                 // Depth 1 is the figure that holds this clip, one level below the
                                 // step.
                                 if (auto* holder = c.ancestorAs<Clip>(1)) holder->gotoAndStop("enjoywater1");
                             } else if (s.jumpCount < 3) {
                                 s.playEffects(s.C.watersplash);
                             }
                         })}}});

    // --- the mother ---------------------------------------------------------------------------------
    space.bindScripts("mom_coming_387", {{4, {stop(), callOwner<St>(kStep, &St::momPomsyTalk)}}});
    // There is no stop() here or in the next script; wantToGoShopping() and momGoOut() end the
    // talk themselves by posing the mother as normalLookAtPomsy.
    space.bindScripts("mom_Talk_To_Pomsy_letsGocopy_394",
                      {{3, {cue<St>(kStep, "MomWhatHappened")}},
                       {26, {stopSoundId(b, S::SOUND_MOM_YES_POMSY_WHAT_HAPPENED)}},
                       {28, {callOwner<St>(kStep, &St::wantToGoShopping)}}});
    space.bindScripts("mom_Talk_To_Pomsy_letsGo_393",
                      {{4, {cue<St>(kStep, "MomLetMeGetBag")}},
                       {24, {stopSoundId(b, S::SOUND_MOM_LET_ME_GET_BAG)}},
                       {25, {callOwner<St>(kStep, &St::momGoOut)}}});
}

}  // namespace activities::level4
