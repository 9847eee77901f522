// The animations under the hub's figures, ducklings and dishes. Each clip
// stands inside a figure placed on the hub, so the hub is two parents up;
// every row is `frame: actions`, in the order they run.

#include "activities/engine/step_actions.hpp"
#include "activities/level8/level8_module.hpp"
#include "activities/level8/step10_marshlet.hpp"
#include "audio/catalogues/sound_controller_level8.hpp"
#include "level/levels/level8.hpp"
#include "platform/class_space.hpp"

namespace activities::level8 {

using namespace platform;
using namespace activities::actions;
using St = Step10_Marshlet;
using S = audio::SoundController_Level8;

namespace {

constexpr int kHub = depth::kStep;

ScriptAction call(void (St::*fn)()) { return callOwner<St>(kHub, fn); }
ScriptAction key(const char* k) { return cue<St>(kHub, k); }
ScriptAction pomsyTo(const char* label) { return stepChildTo<St>(kHub, "pomsy", label); }
// A loop counted on the hub: plays again from `from` until `count` passes,
// then stops and calls back.
ScriptAction loopThenCall(int St::*counter, int count, int from, void (St::*fn)()) {
    return run([counter, count, from, fn](Clip& c) {
        auto* s = c.ancestorAs<St>(kHub);
        if (!s) return;
        s->*counter += 1;
        if (s->*counter < count) {
            c.gotoAndPlay(from);
            return;
        }
        s->*counter = 0;
        c.stop();
        (s->*fn)();
    });
}
// The food Brisa holds is the food chosen.
ScriptAction childShowsDuckFood(level::Level8Board& b, const char* child) {
    return run([&b, child](Clip& c) {
        if (auto* f = c.childAs<Clip>(child)) f->gotoAndStop(b.duckFood);
    });
}

}  // namespace

void bindStep10FigureClips(ClassSpace& space, level::Level8Board& b) {
    // --- Pomsy on the floor ---------------------------------------------------------------
    space.bindScripts("Babyfrontsitting_Let_smakeduckhouse_338",
                      {{4, {key("pomsyTalk")}}, {56, {stop(), call(&St::startDialDone)}}});
    space.bindScripts("Babyfrontsittinglookfrcode_339",
                      {{9, {countedLoop<St>(kHub, &St::loopCntH, 2, 0, {call(&St::lookAtWoodenSheetDone)})}}});
    space.bindScripts("Babyfrontsitting_Drop_Rubbershelfliner_320",
                      {{2, {key("paper")}}, {20, {stop(), call(&St::droppaperAnimDone)}}});
    space.bindScripts("Babyfrontsitting_it_snotstartedyet_333",
                      {{5, {key("dearGoNPlay")}}, {65, {stop(), call(&St::ntStartedDone)}}});
    space.bindScripts("Babyfrontsitting_Say_Ok_By_337",
                      {{4, {key("pomsyOK")}}, {27, {stop(), key("pomsyTalkStop"), call(&St::okByeSayDone)}}});

    // --- Pomsy standing ---------------------------------------------------------------------
    space.bindScripts("MC_POmsu_Come_In_Room_360", {{2, {key("appear")}}, {5, {stop(), call(&St::comeInHallFirstDone)}}});
    space.bindScripts("Babyfrontsitting_yeshurry_350",
                      {{3, {run([](Clip& c) {
                            auto* s = c.ancestorAs<St>(kHub);
                            if (!s) return;
                            if (s->animCnt == 0) s->playEffects("hurray");
                            else if (auto* h = c.childByName("hurrayMc")) h->visible = false;
                        })}},
                       {16, {loopThenCall(&St::animCnt, 2, 2, &St::makeItDone)}}});
    space.bindScripts("Babyfront_Stadndlookathome_352",
                      {{9, {countedLoop<St>(kHub, &St::loopCntH, 2, 0, {call(&St::lookAtHouseDone)})}}});
    space.bindScripts("Babyfront_Stadnd_kisstoduckling_354", {{11, {key("kiss")}}, {29, {stop(), call(&St::kissAnimDone)}}});
    space.bindScripts("Babyfrontsitting_Good_Night_Duckling_356",
                      {{5, {key("pomsyTalk")}}, {62, {stop(), call(&St::gdNightSayDone)}}});

    // --- Brisa --------------------------------------------------------------------------------
    space.bindScripts("BRISA_In_Zip_Step_03_168", {{2, {key("appear")}}, {5, {stop(), call(&St::brisaComeDone)}}});
    space.bindScripts("BRISAsay_Can_i_Take__170", {{37, {stop(), call(&St::canTakeSayDone)}}});
    space.bindScripts("BRISAnorwthsitdropducklingfloor_208",
                      {{6, {key("brisakiss")}},
                       {18, {key("smallDuck")}},
                       {20, {stepChildTo<St>(kHub, "duck2", "normal"), stepChildShown<St>(kHub, "duck2")}},
                       {21, {stop(), call(&St::dropDuckOnFloorDone)}}});
    space.bindScripts("BRISAnorwthsitnorwithdropseed_215",
                      {{1, {childShowsDuckFood(b, "foodBoxBrisa")}},
                       {17, {call(&St::showFoodBox)}},
                       {20, {call(&St::showFoodBox)}},
                       {25, {stop(), call(&St::getFoodFromBoxDone)}}});
    space.bindScripts("BRISAnorwthsitnorwithdropseedcopy_259",
                      {{1, {childShowsDuckFood(b, "foodHand")}}, {14, {stop(), call(&St::startFeedDone)}}});
    space.bindScripts("BRISAnorwthsitnorwitheatseed_260",
                      {{9, {key("duckEat")}}, {20, {stopSoundId(b, S::SOUND_DUCK_EAT)}}, {23, {stop(), call(&St::feedingFoodDone)}}});
    space.bindScripts("BRISA_ringing_phone_step10", {{13, {stop(), call(&St::ringingPhoneDone)}}});
    space.bindScripts("BRISA_look_phone_step10", {{17, {loopThenCall(&St::genCnt, 2, 2, &St::lookingAtPhoneDone)}}});
    space.bindScripts("BRISAnorwthsitnordialogpmy_283", {{24, {key("brisaD2")}}, {36, {stop(), call(&St::feedingFoodDone)}}});
    space.bindScripts("BRISA_getting_stand_step10", {{13, {stop(), call(&St::feedingFoodDone)}}});
    space.bindScripts("BRISA_In_Zip_Out_Going_Step_0_199", {{2, {key("appear")}}, {6, {stop(), call(&St::goOutAnimDone)}}});

    // --- ducklings -------------------------------------------------------------------------------
    space.bindScripts("MC_Run_0_409", {{7, {pomsyTo("lookAtDuckCmng")}},
                                       {24, {pomsyTo("lookDwnAtDuck")}},
                                       {56, {stop(), call(&St::duckComeAtSheet)}}});
    space.bindScripts("MC_Run_2_411", {{3, {pomsyTo("lookAtDuckCmng")}},
                                       {13, {pomsyTo("lookDwnObj")}},
                                       {23, {key("duckPositive")}},
                                       {26, {stop(), call(&St::inDwnTblDone)}}});
    space.bindScripts("MC_Run_03_412", {{20, {stop(), call(&St::comeOutBackDone)}}});
    space.bindScripts("MC_Run_Out_Small0_413",
                      {{13, {key("bigDuck")}}, {18, {call(&St::swapIndex)}}, {20, {stop(), call(&St::comeInDuck11Done)}}});
    space.bindScripts("mc_duckbaby_Drink_Water_002_414",
                      {{5, {call(&St::drinkLaugh)}},
                       {20, {countedLoopFrom<St>(kHub, &St::loopCntD, 2, "midLev", {})}},
                       {31, {stop(), run([](Clip& c) {
                                 if (c.ancestorAs<St>(kHub))
                                     if (auto* holder = c.ancestorAs<Clip>(1)) holder->gotoAndStop("lookAtPomsy");
                             })}}});

    // --- dishes ----------------------------------------------------------------------------------
    space.bindScripts("MC_Dish_Drop_Water_434", {{3, {key("waterPour")}}, {29, {stop(), call(&St::dropWaterDone)}}});
    space.bindScripts("MC_Dish_Drop_Brewer__442", {{5, {key("paur2")}}, {12, {stop(), call(&St::dropBrewAnimDone)}}});
    space.bindScripts("MC_Dish_Drop_Starter__446",
                      {{8, {key("paur1")}}, {23, {call(&St::showFoodBox)}}, {27, {stop(), call(&St::foodAnimDone)}}});
}

}  // namespace activities::level8
