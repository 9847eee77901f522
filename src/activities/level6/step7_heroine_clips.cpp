// Pomsy's animations under the labels of her figure. The figure is a child
// of the step, so every animation finds the step two up. Each row is
// `frame: actions`, in the order they run.

#include "activities/engine/step_actions.hpp"
#include "activities/level6/level6_binders.hpp"
#include "activities/level6/step7_marshlet.hpp"
#include "activities/level6/level6_sounds.hpp"
#include "activities/level6/level6_controller.hpp"
#include "platform/class_space.hpp"

namespace activities::level6 {

using namespace platform;
using namespace activities::actions;
using St = Step7_Marshlet;
using S = audio::SoundController_Level6;

void bindStep7HeroineClips(ClassSpace& space, level::Level6Board& b) {
    using depth::kStep;

    space.bindScripts("MC_Zip_Pan__241", {{3, {stop(), callOwner<St>(kStep, &St::putItemsOnShelf)}}});
    space.bindScripts("Baby_putShoppedItems_245", {{3, {cue<St>(kStep, "talk")}},
                                                   {39, {stopSoundId(b, S::SOUND_POMSY_TALK)}},
                                                   {41, {stop(), callOwner<St>(kStep, &St::trollyEnter)}}});
    space.bindScripts("Babystnd3_4_Hi_Frnd__243", {{2, {cue<St>(kStep, "talk")}},
                                                   {46, {stopSoundId(b, S::SOUND_POMSY_TALK)}},
                                                   {47, {stop(), callOwner<St>(kStep, &St::letsCollectDone)}}});
    space.bindScripts("Babystnd_Removelistfrompocket_236",
                      {{18, {stop(), callOwner<St>(kStep, &St::productListAnimDone)}}});

    // The cheer: two passes, the sound and the burst only in the first.
    space.bindScripts("Babystnd3_4_Hurry_Anistep3_253",
                      {{2, {onOwner<St>(kStep, [](St& s, Clip& c) {
                            if (s.genCnt != 0) return;
                            s.playEffects(s.C.hurray);
                            if (auto* burst = c.childAs<Clip>("hurrayMc")) burst->gotoAndPlay(2);
                        })}},
                       {10, {countedLoop<St>(kStep, &St::genCnt, 2, 2,
                                             {stop(), callOwner<St>(kStep, &St::afterHurray)})}}});
    // Praise: the clap and the laugh run three passes on a counter of the
    // step, so a praise cut short leaves its passes for the next one.
    space.bindScripts("Babystnd3_4claping_235",
                      {{2, {cue<St>(kStep, "clap")}},
                       {7, {countedLoop<St>(kStep, &St::expCnt, 3, 0,
                                            {stop(), callOwner<St>(kStep, &St::afterExpression)})}}});
    space.bindScripts("Babystnd3_4laugh_223",
                      {{2, {cue<St>(kStep, "laugh")}},
                       {7, {countedLoop<St>(kStep, &St::expCnt, 3, 0,
                                            {stop(), callOwner<St>(kStep, &St::afterExpression)})}}});
    space.bindScripts("Babystnd3_4thumpsUp_258",
                      {{1, {stopSoundId(b, S::SOUND_CLAP), stopSoundId(b, S::SOUND_LAUGH)}},
                       {5, {cue<St>(kStep, "wellDone")}},
                       {20, {stop(), callOwner<St>(kStep, &St::afterExpression)}}});
    space.bindScripts("Babystnd3_4wrondayaya_240",
                      {{5, {cue<St>(kStep, "pomsyNo")}},
                       {18, {stop(), callOwner<St>(kStep, &St::wrongReactionDone)}}});
    space.bindScripts("Mc_Go_Out_Saide_246", {{17, {stop(), callOwner<St>(kStep, &St::goWithTrollyDone)}}});
}

}  // namespace activities::level6
