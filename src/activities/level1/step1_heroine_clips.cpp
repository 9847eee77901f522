// Pomsy's animations: on the bike, the trampoline and the rocker, eating,
// with her game at the table, on the floor and with the ducklings. Each
// row is `frame: actions`, in the order they run.

#include "activities/engine/step_actions.hpp"
#include "activities/level1/level1_binders.hpp"
#include "activities/level1/step1_marshlet.hpp"
#include "activities/level1/level1_sounds.hpp"
#include "platform/class_space.hpp"

namespace activities::level1 {

using namespace platform;
using namespace activities::actions;
using St = Step1_Marshlet;
using S = audio::SoundController_Level1;

// Ties the frames of Pomsy's clips to the step's callbacks, so the story moves on when an
// animation gets there and not by a timer. Clips that repeat keep their passes in the step's
// counters. Several of them share playCnt, which holds together as long as one such clip counts at
// a time and leaves the counter reset.
void bindStep1HeroineClips(ClassSpace& space, level::LevelBoard& b) {
    // The clip's parent is the posed figure, the step is two up; the
    // trampoline pose sits one deeper, inside the trampoline.
    using depth::kStep;
    // The depth says how far up from the clip the step is found, so moving a clip in the art means
    // changing the depth in its row.
    constexpr int kTrampoStep = depth::kInPose;

    // --- bike, trampoline, rocker ----------------------------------------------------
    space.bindScripts("pomsy_bike_ridding_394",
                      {{30, {stop(), stopSoundId(b, S::SOUND_POMSY_KIDBIKE), callOwner<St>(kStep, &St::askRockerOrTrampo),
                             holderTo("ExpNormalBike")}}});
    // Frame 2 cues both sounds and frame 11 counts the pass. The end of the count silences the
    // laugh before askRockerOrTrampo takes the story on.
    space.bindScripts("Babyfront_jump_34",
                      {{2, {cue<St>(kTrampoStep, "trampo"), cue<St>(kTrampoStep, "laugh")}},
                       {11, {countedLoop<St>(kTrampoStep, &St::playCnt, 3, 2,
                                             {stop(), stopSoundId(b, S::SOUND_LAUGH),
                                              callOwner<St>(kTrampoStep, &St::askRockerOrTrampo)})}}});
    // Works as the trampoline clip does, but the rocker's own sound has to be stopped too. The
    // holder's label changes after the callback, so the figure ends on "ExpNormalRocker".
    space.bindScripts("rocker_2copy2_500",
                      {{2, {cue<St>(kStep, "rocker"), cue<St>(kStep, "laugh")}},
                       {14, {countedLoop<St>(kStep, &St::playCnt, 3, 2,
                                             {stop(), stopSoundId(b, S::SOUND_LAUGH), stopSoundId(b, S::SOUND_ROCKER),
                                              callOwner<St>(kStep, &St::askRockerOrTrampo),
                                              holderTo("ExpNormalRocker")})}}});

    // --- eating: one clip per treat, each with a cue frame and a count frame ------------
    struct Eating {
        const char* cls;
        // Where the eating sound is cued: 3 for the lollypop, 5 for the cake.
        int cueFrame;
        // The cue key, not a treat's name: two of the clips share "lolly" and two share "eat".
        const char* key;
        // Where a pass is counted. It has to lie after cueFrame, or the pass would count before
        // its sound.
        int countFrame;
    };
    // The six clips can share foodEatCnt because foodItem holds a single treat at a time.
    for (const Eating& e : {Eating{"QV_Lollypop_365", 3, "lolly", 21}, Eating{"QV_Lollypopcopy_372", 3, "drink", 21},
                            Eating{"QV_Normalcake_375", 5, "eat", 20}, Eating{"QV_Normallolypop_373", 5, "eat", 20},
                            Eating{"QV_iceeat_359", 3, "lolly", 13}, Eating{"bodyBabyeat_363", 3, "eat", 19}}) {
        // All treats end in the same callback, so the story after the meal does not depend on
        // which one was chosen.
        space.bindScripts(e.cls, {{e.cueFrame, {cue<St>(kStep, e.key)}},
                                  {e.countFrame, {countedLoop<St>(kStep, &St::foodEatCnt, 2, 2,
                                                                  {stop(), callOwner<St>(kStep, &St::giveVideoGameAfterFood)})}}});
    }

    // --- at the table with the hand-held game ----------------------------------------------
    space.bindScripts("Babyfront_Stadnd_haapyloookgame_384",
                      {{9, {countedLoop<St>(kStep, &St::wowCount, 3, 0, {callOwner<St>(kStep, &St::afterWow)})}}});
    // The old music stops before the new track starts. The label "playGame" comes last; the
    // playing clips below test for it to tell this first round from the later ones.
    space.bindScripts("Babygamelaugh_385",
                      {{9, {countedLoop<St>(kStep, &St::laughCount, 3, 0,
                                            {stopSoundId(b, S::SOUND_LAUGH), stopMusicNow(b),
                                             playMusicId(b, S::MUSIC_INGAME1_A), holderTo("playGame")})}}});
    // One clip serves several stages of the story and tells them apart by its holder's label.
    // Under "playGame" the finished count opens the zoomed cannon game. Under "continueGameFood",
    // set by callTaskUp, the count ends in no action, so she simply goes on playing. Under another
    // label she is sent to "continueGame". Frame 1 makes the same distinction for sound: game
    // music in the late stage, the hand-held game's sound otherwise.
    space.bindScripts(
        "Babyfront_playing_game_336",
        {{1, {ifHolderLabel("continueGameFood", {playMusicId(b, S::MUSIC_INGAME1), stopSoundId(b, S::SOUND_VIDEOGAME)},
                            {cue<St>(kStep, "videoGameBg")})}},
         {13, {ifHolderLabel("playGame",
                             {countedLoop<St>(kStep, &St::playCnt, 2, 2, {callOwner<St>(kStep, &St::zoomCanonGame)})},
                             {ifHolderLabel("continueGameFood", {countedLoop<St>(kStep, &St::playCnt, 2, 2, {})},
                                            {holderTo("continueGame")})})}}});
    // gameZoomDone sets "playGameZoom2", and from then on a finished count calls
    // petsDropNearPomsy. That call does nothing unless the see-saw stands at petsPlay, so it may
    // come too early or more than once without harm to the story.
    space.bindScripts(
        "Babyfront_playing_2_381",
        {{17, {ifHolderLabel("playGame",
                             {countedLoop<St>(kStep, &St::playCnt, 2, 2, {callOwner<St>(kStep, &St::zoomCanonGame)})},
                             {ifHolderLabel("playGameZoom2",
                                            {countedLoop<St>(kStep, &St::playCnt, 2, 2,
                                                             {callOwner<St>(kStep, &St::petsDropNearPomsy)})},
                                            {holderTo("continueGame")})})}}});
    // The game's sound ends at frame 7, her protest follows at 18, and at 37 bunnyGetsSad brings
    // back the table that bunnySnatchGame hid.
    space.bindScripts("Babyfront_playing_game_SNACHING_GAME_339",
                      {{7, {stopSoundId(b, S::SOUND_VIDEOGAME)}},
                       {18, {cue<St>(kStep, "pomsyNo")}},
                       {37, {stop(), callOwner<St>(kStep, &St::bunnyGetsSad)}}});
    // The callback itself moves pomsy1 on, to lookAtDucksSad, and raises the demand "gotoPets".
    space.bindScripts("Babyfront_shoklookatcat_380", {{9, {callOwner<St>(kStep, &St::pomsyAskPets)}}});

    // --- on the floor and with the ducklings ----------------------------------------------------
    space.bindScripts("Babyfront_Stadnd_hungrry_530", {{9, {callOwner<St>(kStep, &St::afterHungry)}}});
    space.bindScripts("Babyfront_Stadnd_thinkfood_531", {{25, {callOwner<St>(kStep, &St::afterFoodThink)}}});
    // The talk is cued to stop at 36 and again at 38, just before petsGoAway starts the pets'
    // sounds and swaps Pomsy to another figure.
    space.bindScripts("Babyfront_Stadnd_talktobunnyandkaty_255",
                      {{5, {cue<St>(kStep, "pomsyTalk")}},
                       {36, {cue<St>(kStep, "pomsyTalkStop")}},
                       {38, {stop(), cue<St>(kStep, "pomsyTalkStop"), callOwner<St>(kStep, &St::petsGoAway)}}});
    space.bindScripts("Babyfront_Stadnd_pampering_ducks_259",
                      {{2, {cue<St>(kStep, "duckPamper")}},
                       {9, {countedLoop<St>(kStep, &St::playCnt, 2, 3, {holderTo("IWillTakeCare")})}}});
    // Leads on by label alone: the step is not told, and the holder goes from the dialogue to
    // "duckKiss".
    space.bindScripts("Babyfront_Stadnd_pampering_sayDialog_269",
                      {{4, {cue<St>(kStep, "pomsyTalk"), cue<St>(kStep, "duckPamper")}},
                       {38, {cue<St>(kStep, "pomsyTalkStop")}},
                       {39, {cue<St>(kStep, "pomsyTalkStop"), holderTo("duckKiss")}}});
    // pomsyHappy sends pomsy3 to endLaugh, the label on which the step's happy ending waits.
    space.bindScripts("Babyfront_Stadnd_kissing_duck_270",
                      {{5, {cue<St>(kStep, "pomsyKiss")}}, {11, {callOwner<St>(kStep, &St::pomsyHappy)}}});
}

}  // namespace activities::level1
