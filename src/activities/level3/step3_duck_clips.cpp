// The ducks' poses: the hurt duckling fluttering, the mother blowing and
// popping bubbles, the muddy duckling's quack, the mud swimming off and the
// dunk. Each row is `frame: actions`, in the order they run.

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

void bindStep3DuckClips(ClassSpace& space, level::Level3Board& b) {
    using depth::kStep;  // a pose inside a duck figure of the step

    space.bindScripts("Mc_Ducking_step2bathroom_403", {{1, {stop(), childrenTakeNoPresses()}}});
    space.bindScripts("Mc_Ducking_step2bathroomsmal_injured_555", {{1, {stop(), childrenTakeNoPresses()}}});

    // The hurt duckling cries on its first flutter and on every tenth after.
    space.bindScripts("mc_duckbaby_flattringwings_566",
                      {{1, {onOwner<St>(kStep, [](St& s, Clip&) {
                            if (s.flatterCount % 10 == 0) s.playEffects(s.C.injuredduckquackCry);
                        })}},
                       {9, {onOwner<St>(kStep, [](St& s, Clip&) { ++s.flatterCount; })}}});

    // The mother blows her bubbles (they show as the blowing sound starts),
    // then pops the red one herself.
    space.bindScripts("mc_duckbaby_buble_blow_545",
                      {{8, {cue<St>(kStep, "bubblesAppear"), stepChildTo<St>(kStep, "bubble", "whole")}},
                       {30, {stop(), stopSoundId(b, S::SOUND_BUBBLE_APPEAR), callOwner<St>(kStep, &St::appearBubbles)}}});
    space.bindScripts("mc_duckpopthebuble_553", {{16, {callOwner<St>(kStep, &St::burstRedBubble)}},
                                                 {31, {stop(), callOwner<St>(kStep, &St::ducksAfterBurst)}}});

    // After two quacks the muddy duckling's family wants the hand shower.
    space.bindScripts("mc_duckbaby_Quack_Wid_Mud_1copy_357",
                      {{11, {ifHolderLabel("happyQuack3", {countTo<St>(kStep, &St::animCnt, 2,
                                                                       {stop(), callOwner<St>(kStep, &St::askHandShower)})})}}});

    // The mud swims off; each of the two clips calls the dunk.
    space.bindScripts("mc_duckbaby_swimingmud_554",
                      {{19, {ifHolderLabel("mudDuck", {stop(), callOwner<St>(kStep, &St::allCleanDucks)})}}});
    space.bindScripts("mc_duckbaby_swimingmudcopy2_359",
                      {{9, {ifHolderLabel("mudDuck", {stop(), callOwner<St>(kStep, &St::allCleanDucks)})}}});
    space.bindScripts("mc_duckbaby_dunkinwater_1_411", {{22, {stop(), callOwner<St>(kStep, &St::cleanDucks)}}});
    space.bindScripts("mc_duckbaby_dunkinwater_2_367", {{21, {stop(), callOwner<St>(kStep, &St::cleanDucks)}}});
}

}  // namespace activities::level3
