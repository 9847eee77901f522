// The cat's and the bunny's animations, and the ducklings'.

#include "activities/engine/step_actions.hpp"
#include "activities/level1/level1_binders.hpp"
#include "activities/level1/step1_marshlet.hpp"
#include "platform/class_space.hpp"

namespace activities::level1 {

using namespace platform;
using namespace activities::actions;
using St = Step1_Marshlet;

// Lets the pets' clips drive steps 10 to 15: a clip reaches its last pass or frame, calls the
// step, and the step labels the next figures, whose clips carry on. The board goes unused because
// these rows reach their sounds through cue keys and the step's callbacks.
void bindStep1PetClips(ClassSpace& space, level::LevelBoard& /*board*/) {
    using depth::kStep;  // clip, figure, step

    // --- the cat ----------------------------------------------------------------------
    space.bindScripts(
        "standjumpchiraring_315",
        {{18, {ifHolderLabel("cheeringPomsy",
                             {countedLoop<St>(kStep, &St::petPlayCnt1, 2, 0,
                                              {stop(), callOwner<St>(kStep, &St::bunnySnatchGame)})},
                             {ifHolderLabel("cheeringPomsyTwo",
                                            {countedLoop<St>(kStep, &St::petPlayCnt, 2, 0,
                                                             {stop(), callOwner<St>(kStep, &St::katyAskBallTwo)})})})}}});
    // The count at 15 has no closing action; when it is done the clip runs on to 19, which sends
    // the cat to "jump".
    space.bindScripts("standthinkcannon_434",
                      {{15, {countedLoopFrom<St>(kStep, &St::catthinkCount, 2, "playAnim", {})}},
                       {19, {stop(), holderTo("jump")}}});
    // The cat changes instance here: the bunny is turned to look and katy4 starts calling before
    // this holder goes blank, so she does not vanish from the scene.
    space.bindScripts("catjump1_439",
                      {{4, {cue<St>(kStep, "jump")}},
                       {16, {stop(), stepChildTo<St>(kStep, "rabbit3", "lookAtCat"),
                             stepChildTo<St>(kStep, "katy4", "callbunny"), holderTo("blank")}}});
    // bothPetsAskFloor makes katy4 the asking figure first; the label change follows the demand.
    space.bindScripts("callingbunny_330",
                      {{19, {stop(), callOwner<St>(kStep, &St::bothPetsAskFloor), holderTo("ExpNormalTurn")}}});
    space.bindScripts("catjumpinflipback_329", {{25, {stop(), holderTo("laugh")}}});
    // The passes over, afterCatLaugh stops the laugh and goes straight on to the demand for the
    // ball.
    space.bindScripts("standlaugh_310",
                      {{7, {countedLoop<St>(kStep, &St::catlaughCount, 3, 0, {callOwner<St>(kStep, &St::afterCatLaugh)})}}});
    // katyNearBike blanks katy4 and lets katy5 take over, scared.
    space.bindScripts("katymovesnearbike_326", {{20, {stop(), callOwner<St>(kStep, &St::katyNearBike)}}});

    // --- the bunny ----------------------------------------------------------------------
    space.bindScripts("Mc_rabbit_sad_1_428",
                      {{9, {ifHolderLabel("getsSad",
                                          {countedLoop<St>(kStep, &St::petPlayCnt, 3, 0,
                                                           {stop(), callOwner<St>(kStep, &St::bunnyKiBatti)})},
                                          {gotoAndPlay(1)})}}});
    // Two hops, so the jump is cued twice. On landing, afterRabbitJump swaps rabbit3 for rabbit2
    // and turns the cat.
    space.bindScripts("banny_rujumpnearcanon_431",
                      {{4, {cue<St>(kStep, "jump")}},
                       {16, {cue<St>(kStep, "jump")}},
                       {26, {stop(), callOwner<St>(kStep, &St::afterRabbitJump)}}});
    // The first shot: press at 6, release at 9, and at 25 jumpHappily shows the balls and starts
    // the cheering.
    space.bindScripts("Mc_rabbit_pulling_thestreeng_449",
                      {{6, {cue<St>(kStep, "canonAirPress")}},
                       {9, {cue<St>(kStep, "canonAirRelease")}},
                       {25, {stop(), callOwner<St>(kStep, &St::jumpHappily)}}});
    // The second shot works in two stages: at 22 the red ball shows and the pets take fright, and
    // eleven frames later the ducklings appear. appearDucksInMud moves rabbit2 on to its jump, so
    // it has to come last.
    space.bindScripts("Mc_rabbit_pulling_thestreengcopy_454",
                      {{22, {stepChildShown<St>(kStep, "redBall1"), callOwner<St>(kStep, &St::katySacred)}},
                       {33, {stop(), callOwner<St>(kStep, &St::appearDucksInMud)}}});
    // Hands the bunny over to rabbit4 before blanking this one.
    space.bindScripts("banny_rujumpnearkaty_455",
                      {{12, {stop(), stepChildTo<St>(kStep, "rabbit4", "rabbitShock"), holderTo("blank")}}});

    // --- the ducklings ----------------------------------------------------------------------
    space.bindScripts("mc_duckbaby_Out_Mudsad_282", {{9, {stop(), holderTo("normalMud")}}});
    // The fall ends in duckOnFloor, which shows duck4 and the green ball and sets duck4 to its
    // floor pose.
    space.bindScripts("mc_duckbaby_fallendown_295", {{10, {callOwner<St>(kStep, &St::duckOnFloor)}}});
}

}  // namespace activities::level1
