// The pose clips of the entrance: Pomsy looking about and saying OK, her
// mother's phone call, the ducklings jumping out of the basket and running
// off. Each pose stands at a label of its figure, which stands in the hub:
// the hub is two parents up. Each row is `frame: actions`.

#include "activities/engine/step_actions.hpp"
#include "activities/level5/level5_binders.hpp"
#include "activities/level5/step5_marshlet.hpp"
#include "activities/level5/level5_sounds.hpp"
#include "activities/level5/level5_controller.hpp"
#include "platform/class_space.hpp"

namespace activities::level5 {

using namespace platform;
using namespace activities::actions;
using St = Step5_Marshlet;
using S = audio::SoundController_Level5;
using depth::kStep;     // a clip under one of the step's figures
using depth::kInPose;   // a clip inside such a pose

void bindStep5FigureClips(ClassSpace& space, level::Level5Board& b) {
    // Pomsy looks about the shop; then the phone rings.
    space.bindScripts("Babystnd3_4lookingherethere_435",
                      {{5, {playSoundId(b, S::SOUND_HAHA)}}, {20, {stop(), callOwner<St>(kStep, &St::nowPhoneRing)}}});
    // The mother takes out her phone; the ducklings jump out of the basket.
    space.bindScripts("mom_mobile_roomove_phoneandlook_352",
                      {{29, {stop(), onOwner<St>(kStep, [](St& hub, Clip& c) {
                                 if (auto* basket = hub.childAs<Clip>("basketMc1")) {
                                     for (const char* d : {"duck4", "duck5", "duck6"})
                                         if (auto* duck = basket->childAs<Clip>(d)) duck->gotoAndStop("basketJump");
                                     if (auto* inner = basket->childAs<Clip>("basketMC")) inner->visible = false;
                                 }
                                 hub.playEffects(hub.C.allduck);
                                 hub.playEffects(hub.C.ring);
                                 if (auto* mom = c.ancestorAs<Clip>(1)) mom->gotoAndStop("dearUContShopping");
                             })}}});
    // She has to take the call: Pomsy shall go shopping.
    space.bindScripts("mom_mobile_talk_topmy_355", {{3, {cue<St>(kStep, "MomHoneyHaveToTakeCall")}},
                                                    {23, {cue<St>(kStep, "MomEnjoyShoppingTalk")}},
                                                    {58, {stop(), callOwner<St>(kStep, &St::pomsySayOK)}}});
    space.bindScripts("Babystnd3_4_say_Ok_mom_new_401",
                      {{4, {cue<St>(kStep, "pomsyTalk")}},
                       {26, {stop(), cue<St>(kStep, "pomsyTalkStop"), callOwner<St>(kStep, &St::okSayDoneNew)}}});
    // Left alone, Pomsy looks about, grows sad and calls her mother.
    space.bindScripts("Babystnd3_4lookingheretheresad_428", {{31, {stop(), cue<St>(kStep, "tense"), holderTo("getsad")}}});
    space.bindScripts("Babystnd3_4sad_429", {{9, {onOwner<St>(kStep, [](St& hub, Clip& c) {
                                                  // The second pass calls; later passes only loop.
                                                  if (++hub.sadCount == 2)
                                                      if (auto* f = c.ancestorAs<Clip>(1)) f->gotoAndStop("callmom");
                                              })}}});
    space.bindScripts("Babystnd_callingmom_432",
                      {{6, {cue<St>(kStep, "callmom")}}, {34, {stop(), callOwner<St>(kStep, &St::afterPomsyReact)}}});
    // The ducklings are gone; her mother comforts her.
    space.bindScripts("Babystnd_sayduksgone_433",
                      {{4, {cue<St>(kStep, "pomsyTalk")}},
                       {42, {stopSoundId(b, S::SOUND_POMSYTALK)}},
                       {45, {stop(), onOwner<St>(kStep, [](St& hub, Clip& c) {
                                 if (auto* mom = hub.childAs<Clip>("mom")) mom->gotoAndStop("dontworry");
                                 if (auto* f = c.ancestorAs<Clip>(1)) f->gotoAndStop("lookatmomsad");
                             })}}});
    space.bindScripts("mom_Talk_To_Pomsy1_362", {{3, {cue<St>(kStep, "MomDontWorry")}},
                                                 {22, {cue<St>(kStep, "MomIamSure")}},
                                                 {79, {stop(), callOwner<St>(kStep, &St::againClickMom)}}});
    // Pomsy walks into the middle of the shop.
    space.bindScripts("Walk_405", {{7, {stop(), callOwner<St>(kStep, &St::walkingAnimDone)}}});
    // Pomsy asks the child to pick a pet section.
    space.bindScripts("Babystnd3_4_Selectonecounter__470",
                      {{3, {cue<St>(kStep, "pomsyTalk")}},
                       {23, {stopSoundId(b, S::SOUND_POMSYTALK)}},
                       {25, {callOwner<St>(kStep, &St::selectCounterDone)}}});
    // Pushing the trolley: out to a rack (1 to 6), or back in from "comeInside".
    space.bindScripts("Walkcycle_508", {{2, {cue<St>(kStep, "cart")}},
                                        {4, {stopSoundId(b, S::SOUND_CARTMOVE)}},
                                        {6, {onOwner<St>(kStep, [](St& hub, Clip& c) {
                                             c.stop();
                                             hub.goOutFromScr();
                                         })}},
                                        {9, {cue<St>(kStep, "cart")}},
                                        {12, {stopSoundId(b, S::SOUND_CARTMOVE)}},
                                        {14, {stop(), callOwner<St>(kStep, &St::afterPomsyReact)}}});
    // She waits while the dog's duckling runs about.
    space.bindScripts("Babystnd3_4_waitwait_601", {{6, {cue<St>(kStep, "wait")}},
                                                   {12, {cue<St>(kStep, "wait")}},
                                                   {20, {stop(), callOwner<St>(kStep, &St::afterPomsyReact)}}});
    // She dances with the big duckling: three runs.
    space.bindScripts("Babystnd3_4dance_545",
                      {{13, {stop(), countedLoop<St>(kStep, &St::genCnt, 3, 2, {callOwner<St>(kStep, &St::afterPomsyReact)})}}});
    // All three ducklings are back: she laughs four times, then the task-up.
    space.bindScripts("Babystnd3_4laughtaskup_450", {{5, {onOwner<St>(kStep, [&b](St& hub, Clip& c) {
                                                          if (++hub.laughCount < 4) return;
                                                          if (b.soundController) b.soundController->stopSound(S::SOUND_LAUGH);
                                                          hub.laughCount = 0;
                                                          hub.callTaskUp();
                                                          if (auto* f = c.ancestorAs<Clip>(1)) f->gotoAndStop("normal");
                                                      })}}});

    // The found duckling walks in, quacks, runs about or dances.
    space.bindScripts("come_duck_222", {{8, {stepChildTo<St>(kStep, "pomsy6", "lookAtDownAtDuck")}},
                                        {14, {stop(), callOwner<St>(kStep, &St::afterEnterInRoom)}}});
    space.bindScripts("mc_duck_Sayquack_215",
                      {{10, {stop(), countedLoop<St>(kStep, &St::genCnt, 2, 2, {callOwner<St>(kStep, &St::afterQuack)})}}});
    space.bindScripts("mc_duckbaby_Norrun_224", {{8, {onOwner<St>(kStep, [](St& hub, Clip&) {
                                                     if (hub.genCnt == 1) hub.whileRoaming();
                                                 })}},
                                                 {32, {stop(), countedLoop<St>(kStep, &St::genCnt, 2, 2,
                                                                               {callOwner<St>(kStep, &St::afterRoaming)})}}});

    // A basket duckling jumps out (the hub is three parents up).
    space.bindScripts("DuckBasketJump_step5", {{6, {stop(), callOwner<St>(kInPose, &St::roamAround)}}});
    // The big duckling runs round the shop, then all three run out.
    space.bindScripts("DuckRound_step5", {{10, {stop(), callOwner<St>(kStep, &St::ducksGoesOut)}}});
    space.bindScripts("DuckGoOut_step5", {{8, {stop()}}});
}

}  // namespace activities::level5
