// The rack and its clips: Pomsy's poses at the rack, the ducklings' flight
// and dance, and the displays that only show what they are sent to. Pomsy's
// poses stand at a label of her holder `pomsy`: the rack is two parents up.
// Each row is `frame: actions`.

#include "activities/engine/step_actions.hpp"
#include "activities/level5/level5_binders.hpp"
#include "activities/level5/step11_marshlet.hpp"
#include "activities/level5/step5_marshlet.hpp"
#include "activities/level5/level5_sounds.hpp"
#include "activities/level5/level5_controller.hpp"
#include "platform/class_space.hpp"

namespace activities::level5 {

using namespace platform;
using namespace activities::actions;
using R = Step11_Marshlet;
using St = Step5_Marshlet;
using S = audio::SoundController_Level5;
using depth::kStep;     // a clip under one of the step's figures

namespace {

// A pose that ends by stopping and calling the rack.
FrameScripts endsWith(int frame, void (R::*fn)()) { return {{frame, {stop(), callOwner<R>(kStep, fn)}}}; }

// The rack's one-pass check of a repeating pose: at `count` passes it calls
// back, otherwise it plays again from frame 2.
ScriptAction passes(int R::*counter, int count, void (R::*fn)()) {
    return countedLoop<R>(kStep, counter, count, 2, {callOwner<R>(kStep, fn)});
}

}  // namespace

void bindStep11(ClassSpace& space, level::Level5Board& b) {
    space.bind(kRackClass, {[&b] { return std::unique_ptr<Clip>(new R(b)); }, {}});

    // The shelf stops at its section; its goods take taps themselves.
    space.bindScripts("Rack_step11", {{1, {stop()}}});
    for (const char* cls : {"Pomsy_step11", "Hand1_step11", "FloorDuck_step11", "BigDuck_step11",
                            "JumpingDuck_step11", "SectionDrag_step11", "RackDuck_step11"})
        space.bindScripts(cls, {{1, {stop(), childrenTakeNoPresses()}}});
    // A good on the shelf: taken, it rests on its frame 2.
    space.bindScripts("RackItem_step11", {{1, {stop(), childrenTakeNoPresses()}}, {2, {stop()}}});

    // Goods and trolley.
    space.bindScripts("Babystnd3_4normal_lookattrolly_507",
                      {{7, {stop(), passes(&R::genCnt, 1, &R::rightObjectTalkngDone)}}});
    space.bindScripts("Babystnd3_4_nic_466", endsWith(13, &R::rightReactionDone));
    space.bindScripts("Babystnd3_4_COOSING_ANI_871", {{46, {onOwner<R>(kStep, [](R& r, Clip& c) {
                                                          c.stop();
                                                          r.orderCage();
                                                      })}}});
    // Thinking before she asks for the pink bow: the third pass asks.
    space.bindScripts("Babystnd3_4_Thinking_Ani4_853", {{9, {onOwner<R>(kStep, [](R& r, Clip&) {
                                                            if (++r.loopCntH <= 2) return;
                                                            r.loopCntH = 0;
                                                            r.giveMeBow();
                                                        })}}});
    // A wrong good, three ways of saying so.
    space.bindScripts("Babystnd3_4wrondayaya_467", {{5, {cue<R>(kStep, "no")}},
                                                    {13, {stop(), callOwner<R>(kStep, &R::wrongReactionDone)}}});
    space.bindScripts("Babystnd3_4_Worng_468", endsWith(19, &R::wrongReactionDone));
    space.bindScripts("Babystnd3_4_Focus_469", endsWith(20, &R::wrongReactionDone));
    // Waiting for the child.
    space.bindScripts("Babystnd3_4_waitingexpression_846", {{9, {stop(), passes(&R::expCnt, 5, &R::endOfWait)}}});
    space.bindScripts("Babystnd3_4waiting_1_848", {{24, {stop(), onOwner<R>(kStep, [](R& r, Clip& c) {
                                                        if (++r.expCnt2 >= 2) {
                                                            r.expCnt2 = 0;
                                                            c.gotoAndPlay("p2");
                                                        } else {
                                                            c.gotoAndPlay("p1");
                                                        }
                                                    })}},
                                                   {28, {stop(), callOwner<R>(kStep, &R::endOfWait)}}});

    // The duckling found: the dog's is called out ...
    space.bindScripts("Babystnd3_4_Shoking_456", {{25, {stop(), cue<R>(kStep, "pomsyTalkStop"),
                                                        callOwner<R>(kStep, &R::playComeAnim)}}});
    space.bindScripts("Babystnd3_4come_842", {{9, {cue<R>(kStep, "pomsyTalk")}},
                                              {34, {cue<R>(kStep, "pomsyTalkStop")}},
                                              {38, {stop(), countedLoop<R>(kStep, &R::genCnt, 1, 2,
                                                                           {cue<R>(kStep, "pomsyTalkStop"),
                                                                            callOwner<R>(kStep, &R::playComeAnim)})}}});
    space.bindScripts("Babystnd3_4_Pamper_Duck_n_say_Youaresocute_477",
                      {{6, {onOwner<R>(kStep, [](R& r, Clip& c) {
                            if (++r.loopCntH < 5) return;
                            c.stop();
                            r.loopCntH = 0;
                            r.pamperDuckAnimFirstDone();
                        })}}});
    // ... the cat's flies into her arms ...
    space.bindScripts("Babystnd3_4_Hurry_talk_873",
                      {{4, {cue<R>(kStep, "hurray")}}, {30, {stop(), callOwner<R>(kStep, &R::afterShocked)}}});
    space.bindScripts("Babystnd3_4duckfly_843", endsWith(12, &R::afterDuckJump));
    space.bindScripts("Babystnd3_4cheekkiss_844", endsWith(28, &R::afterKissAnim));
    // ... and the bird's big duckling frightens her.
    space.bindScripts("Babystnd3_4_teachinganimation_493", {{3, {cue<R>(kStep, "pomsyTalk")}},
                                                            {17, {stopSoundId(b, S::SOUND_POMSYTALK)}},
                                                            {20, {stop(), callOwner<R>(kStep, &R::dntScareMeDone)}}});
    space.bindScripts("duckflymain_640", {{1, {stop()}}, {30, {stop(), callOwner<R>(kStep, &R::afterDuckJumpOnFloor)}}});

    // The big duckling dances: at the rack two passes, Pomsy clapping after
    // the first; in the hub it dances on until it is sent elsewhere.
    space.bindScripts("MC_Duck_dance_223", {{5, {cue<R>(kStep, "duckPositive"), cue<St>(kStep, "duckPositive")}},
                                            {12, {onOwner<R>(kStep, [](R& r, Clip& c) {
                                                 r.genCnt += 1;
                                                 if (r.genCnt == 1) {
                                                     r.playEffects(r.C.clap);
                                                     if (auto* p = r.childAs<Clip>("pomsy")) p->gotoAndStop("clapLookAtduck");
                                                     c.gotoAndPlay(2);
                                                 } else if (r.genCnt == 2) {
                                                     r.genCnt = 0;
                                                     r.afterDance();
                                                 } else {
                                                     c.gotoAndPlay(2);
                                                 }
                                             })}}});
}

}  // namespace activities::level5
