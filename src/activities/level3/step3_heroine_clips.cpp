// Pomsy's poses in the bathroom: the figure itself, her shock at the
// basket, her talks, her thinking, the cream, and her walk out of the door
// and back in. Each row is `frame: actions`, in the order they run.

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

void bindStep3HeroineClips(ClassSpace& space, level::Level3Board& b) {
    // A pose's parent is the figure; the step is two up.
    using depth::kStep;

    // --- the figures -----------------------------------------------------------------------
    space.bindScripts("Mc_Babystnd_Step_02bathroom_168",
                      {{1, {stop(), childrenTakeNoPresses(), stopSoundId(b, S::SOUND_CLAP), stopSoundId(b, S::SOUND_LAUGH)}}});
    space.bindScripts("Mc_Babystnd_Step_03_drag_729", {{1, {stop(), childrenTakeNoPresses()}}});
    // The basket in her hands is full until the ducks have been taken out;
    // every new basket decides afresh.
    space.bindScripts("basketcopy3_733", {{1, {stop(), run([&b](Clip& c) {
                                                   if (b.removeDuck) c.gotoAndStop(2);
                                               })}}});

    // --- poses that call the story on ------------------------------------------------------------
    space.bindScripts("Babystnd3_4norma_withduckbasketgetshocked_328",
                      {{9, {countedLoop<St>(kStep, &St::shockCount, 3, 0, {callOwner<St>(kStep, &St::askBasketAway)})}}});
    space.bindScripts("Babystnd3_4talk_2ohthisduckinjured_331",
                      {{3, {cue<St>(kStep, "pomsyTalk")}},
                       {42, {cue<St>(kStep, "pomsyTalkStop")}},
                       {44, {stop(), cue<St>(kStep, "pomsyTalkStop"), callOwner<St>(kStep, &St::pickInjuredDuck)}}});
    space.bindScripts("Babystnd3_4_Thinking_Ani2copy2_272",
                      {{26, {ifHolderLabel("thinkingAgain",
                                           {countTo<St>(kStep, &St::animCnt, 1, {callOwner<St>(kStep, &St::fingerClaps)})},
                                           {gotoAndPlay(1)})}}});
    space.bindScripts("Babystnd3_4norma_creamaply_283", {{13, {stop(), callOwner<St>(kStep, &St::getFirstAid)}}});
    space.bindScripts("Babystnd3_4talk1_2_288",
                      {{3, {cue<St>(kStep, "pomsyTalk")}},
                       {33, {cue<St>(kStep, "pomsyTalkStop")}},
                       {35, {stop(), cue<St>(kStep, "pomsyTalkStop"), callOwner<St>(kStep, &St::callTaskUp)}}});

    // --- out of the door and back ------------------------------------------------------------------
    space.bindScripts("going_out_277", {{2, {callOwner<St>(kStep, &St::openDoor)}},
                                        {10, {callOwner<St>(kStep, &St::closeDoor)}},
                                        {18, {stop(), callOwner<St>(kStep, &St::waitOutside)}}});
    space.bindScripts("going_camein_334", {{12, {stop(), callOwner<St>(kStep, &St::pickPomsyDropAtTub)}}});
}

}  // namespace activities::level3
