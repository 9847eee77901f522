// The animations under the hub's figures, ducklings and dishes. Each clip
// stands inside a figure placed on the hub, so the hub is two parents up;
// every row is `frame: actions`, in the order they run.

#include <tuple>
#include <utility>

#include "activities/engine/step_actions.hpp"
#include "activities/level8/level8_binders.hpp"
#include "activities/level8/step10_marshlet.hpp"
#include "activities/level8/level8_sounds.hpp"
#include "activities/level8/level8_controller.hpp"
#include "platform/class_space.hpp"

namespace activities::level8 {

using namespace platform;
using namespace activities::actions;
using St = Step10_Marshlet;
using S = audio::SoundController_Level8;

namespace {

// The depth the helpers below share. The four food box clips at the end sit deeper and pass
// depth::kInPosePart themselves.
constexpr int kHub = depth::kStep;

// Rows put stop() ahead of this, so the clip is already at rest when the hub's method runs and
// perhaps moves the figure on to another pose.
ScriptAction call(void (St::*fn)()) { return callOwner<St>(kHub, fn); }
ScriptAction key(const char* k) { return cue<St>(kHub, k); }
ScriptAction pomsyTo(const char* label) { return stepChildTo<St>(kHub, "pomsy", label); }
// A loop counted on the hub: plays again from `from` until `count` passes,
// then stops and calls back.
ScriptAction loopThenCall(int St::*counter, int count, int from, void (St::*fn)()) {
    // With count 2 and from 2, the first arrival raises the counter to 1 and replays from frame 2;
    // the second raises it to 2, stops and calls back. The clip is thus seen twice. The counter
    // lives on the hub, so it must be 0 when the clip starts.
    return onOwner<St>(kHub, [counter, count, from, fn](St& s, Clip& c) {
        s.*counter += 1;
        if (s.*counter < count) {
            c.gotoAndPlay(from);
            return;
        }
        // Cleared before the callback, so whatever the callback starts can count from 0 on the
        // same field.
        s.*counter = 0;
        c.stop();
        (s.*fn)();
    });
}
// The food Brisa holds is the food chosen.
ScriptAction childShowsDuckFood(level::Level8Board& b, const char* child) {
    // The food is read when the frame is reached, not when the script is bound, so a later choice
    // still shows. The board is held by reference and must outlive the scripts; the child's name
    // is kept as a bare pointer, so pass a literal. A child that is absent, or not a clip, is
    // passed over.
    return run([&b, child](Clip& c) {
        if (auto* f = c.childAs<Clip>(child)) f->gotoAndStop(b.duckFood);
    });
}
// A run that ends where the hub is: it stops and calls back; elsewhere it plays on.
ScriptAction stopThenCall(void (St::*fn)()) {
    // The stop sits inside the owner test. A row written as stop() and then call() differs: there
    // the stop is an action of its own and does not wait on that test.
    return onOwner<St>(kHub, [fn](St& s, Clip& c) {
        c.stop();
        (s.*fn)();
    });
}
// The duckling's holder to its next pose, when the holder stands on the hub.
ScriptAction duckTo(const char* label) {
    // The check on the owner matters because the same duckling clip may stand in a holder
    // elsewhere, whose pose must then be left alone.
    return inOwner<St>(kHub, {holderTo(label)});
}

}  // namespace

// Joins each clip, by its class name, to its frame actions. Class names, labels and cue keys are
// matched as strings, so their odd spellings have to stay as they are. The actions keep a
// reference to the board, which must live as long as the bindings.
void bindStep10FigureClips(ClassSpace& space, level::Level8Board& b) {
    // --- Pomsy on the floor ---------------------------------------------------------------
    space.bindScripts("Babyfrontsitting_Let_smakeduckhouse_338",
                      {{4, {key("pomsyTalk")}}, {56, {stop(), call(&St::startDialDone)}}});
    // loopCntH is also the counter of the hub's timed waits in storyTimers, so this loop and such
    // a wait must not run at the same time.
    space.bindScripts("Babyfrontsittinglookfrcode_339",
                      {{9, {countedLoop<St>(kHub, &St::loopCntH, 2, 0, {call(&St::lookAtWoodenSheetDone)})}}});
    space.bindScripts("Babyfrontsitting_Drop_Rubbershelfliner_320",
                      {{2, {key("paper")}}, {20, {stop(), call(&St::droppaperAnimDone)}}});
    space.bindScripts("Babyfrontsitting_it_snotstartedyet_333",
                      {{5, {key("dearGoNPlay")}}, {65, {stop(), call(&St::ntStartedDone)}}});
    // The talking is stopped before okByeSayDone, so it does not run on into what the hub does
    // next.
    space.bindScripts("Babyfrontsitting_Say_Ok_By_337",
                      {{4, {key("pomsyOK")}}, {27, {stop(), key("pomsyTalkStop"), call(&St::okByeSayDone)}}});

    // --- Pomsy standing ---------------------------------------------------------------------
    space.bindScripts("MC_POmsu_Come_In_Room_360", {{2, {key("appear")}}, {5, {stop(), call(&St::comeInHallFirstDone)}}});
    // animCnt tells the two passes apart. On the first it is 0 and the cheer plays; frame 16 makes
    // it 1 and goes back to frame 2, so frame 3 now hides hurrayMc instead. The second arrival at
    // 16 clears the counter and calls makeItDone.
    space.bindScripts("Babyfrontsitting_yeshurry_350",
                      {{3, {onOwner<St>(kHub, [](St& s, Clip& c) {
                            if (s.animCnt == 0) s.playEffects(s.C.hurray);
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
    // The hub's own duck2, blank since setScreen, takes over from the duckling in Brisa's hands at
    // frame 20. It gets its pose before it is shown, and it is in place one frame before the hub
    // is told.
    space.bindScripts("BRISAnorwthsitdropducklingfloor_208",
                      {{1, {childrenTakeNoPresses()}},
                       {6, {key("brisakiss")}},
                       {18, {key("smallDuck")}},
                       {20, {stepChildTo<St>(kHub, "duck2", "normal"), stepChildShown<St>(kHub, "duck2")}},
                       {21, {stop(), call(&St::dropDuckOnFloorDone)}}});
    auto box = [&b] { return childShowsDuckFood(b, "foodBoxBrisa"); };
    // The box's look is set again at frames 4, 20 and 25, not just on entry. showFoodBox runs at
    // both 17 and 20, so it has to bear being called twice in one run.
    space.bindScripts("BRISAnorwthsitnorwithdropseed_215",
                      {{1, {box(), childrenTakeNoPresses()}},
                       {4, {box()}},
                       {17, {call(&St::showFoodBox)}},
                       {20, {call(&St::showFoodBox), box()}},
                       {25, {box(), stop(), call(&St::getFoodFromBoxDone)}}});
    auto hand = [&b] { return childShowsDuckFood(b, "duckFoodBrisaHand"); };
    space.bindScripts("BRISAnorwthsitnorwithdropseedcopy_259",
                      {{1, {hand(), childrenTakeNoPresses()}}, {5, {hand()}}, {14, {stop(), call(&St::startFeedDone)}}});
    auto eaten = [&b] { return childShowsDuckFood(b, "duckFoodBrisaHand2"); };
    // The eating sound starts at frame 9 and is cut at 20, three frames before the hub is called,
    // so it does not spill into the next scene.
    space.bindScripts("BRISAnorwthsitnorwitheatseed_260",
                      {{1, {eaten()}}, {6, {eaten()}}, {9, {eaten(), key("duckEat")}}, {19, {eaten()}},
                       {20, {stopSoundId(b, S::SOUND_DUCK_EAT)}}, {23, {stop(), call(&St::feedingFoodDone)}}});
    space.bindScripts("BRISAnorwthsitnorwithphone_264",
                      {{1, {childrenTakeNoPresses()}}, {13, {stop(), call(&St::ringingPhoneDone)}}});
    space.bindScripts("BRISAnorwthsitnorseephone_266", {{17, {loopThenCall(&St::genCnt, 2, 2, &St::lookingAtPhoneDone)}}});
    // feedingFoodDone also ends the eating clip above and the phone clip below, so the hub's
    // method must work out for itself which of the three has finished.
    space.bindScripts("BRISAnorwthsitnordialogpmy_283", {{24, {key("brisaD2")}}, {36, {stop(), call(&St::feedingFoodDone)}}});
    space.bindScripts("BRISAnorwthsitnorseephonestand_284",
                      {{1, {childrenTakeNoPresses()}}, {13, {stop(), call(&St::feedingFoodDone)}}});
    space.bindScripts("BRISA_In_Zip_Out_Going_withphone_285", {{7, {stop(), call(&St::goOutAnimDone)}}});
    // Shares goOutAnimDone with the clip above, where she leaves with the phone; the hub hears the
    // same call from both exits.
    space.bindScripts("BRISA_In_Zip_Out_Going_Step_0_199", {{2, {key("appear")}}, {6, {stop(), call(&St::goOutAnimDone)}}});
    space.bindScripts("BRISAsay_Ihavetogo_197", {{33, {stop(), call(&St::itsTooLateDone)}}});
    space.bindScripts("BRISA_Drop_Duck_198", {{14, {stop(), call(&St::duckDropAnimDone)}}});
    // No call to the hub here: the clip just moves its holder to a pose that brisaImpatience later
    // matches by the ExpNormal in its label.
    space.bindScripts("BRISAnorwthsittingcopy_200", {{7, {stop(), holderTo("ExpNormalDuck2")}}});
    space.bindScripts("BRIASAMAIN_Step_03_146", {{1, {stop(), childrenTakeNoPresses()}}, {30, {stop(), childrenTakeNoPresses()}}});

    // Pomsy watches a duckling come until its run moves her on.
    space.bindScripts("Babyfrontsittinglookatduckcome_342", {{1, {key("shortLaugh")}}, {11, {gotoAndPlay(2)}}});

    // --- ducklings -------------------------------------------------------------------------------
    // Each run has a twin (the injured drawing) making the same calls at other frames.
    struct SheetRun {
        // Frames at which Pomsy looks at the duckling, then looks down at it, and at which the run
        // ends, in rising order.
        const char* cls;
        int comes, looksDown, arrives;
    };
    for (SheetRun r : {SheetRun{"MC_Run_0_409", 7, 24, 56}, SheetRun{"MC_Run_injured__379", 5, 21, 61}})
        space.bindScripts(r.cls, {{r.comes, {pomsyTo("lookAtDuckCmng")}},
                                  {r.looksDown, {pomsyTo("lookDwnAtDuck")}},
                                  {r.arrives, {stopThenCall(&St::duckComeAtSheet)}}});
    struct TableRun {
        const char* cls;
        int comes, looksDown, squeaks, hides;
    };
    // The squeak comes before the hiding frame, 23 before 26 in the plain run and 38 before 45 in
    // the twin, so it is heard while the duckling is still on its way.
    for (TableRun r : {TableRun{"MC_Run_2_411", 3, 13, 23, 26}, TableRun{"MC_Run_2copy_382", 7, 22, 38, 45}})
        space.bindScripts(r.cls, {{r.comes, {pomsyTo("lookAtDuckCmng")}},
                                  {r.looksDown, {pomsyTo("lookDwnObj")}},
                                  {r.squeaks, {key("duckPositive")}},
                                  {r.hides, {stopThenCall(&St::inDwnTblDone)}}});
    for (auto [cls, out] : {std::pair{"MC_Run_03_412", 20}, std::pair{"MC_Run_03injured_384", 26}})
        space.bindScripts(cls, {{out, {stop(), call(&St::comeOutBackDone)}}});
    // swapIndex comes two frames before the run ends in both drawings, 18 and 20 or 20 and 22, so
    // the order of the figures is settled before comeInDuck11Done. The squeak stays at 13 in both.
    for (auto [cls, swap, drinks] : {std::tuple{"MC_Run_Out_Small0_413", 18, 20}, std::tuple{"MC_Run_Out_Small0_injured_385", 20, 22}})
        space.bindScripts(cls, {{13, {key("bigDuck")}}, {swap, {call(&St::swapIndex)}}, {drinks, {stop(), call(&St::comeInDuck11Done)}}});
    for (auto [cls, back] : {std::pair{"MC_Duck_jumpback_422", 8}, std::pair{"MC_Duck_jumpbackinjured_398", 14}})
        space.bindScripts(cls, {{back, {stop(), holderTo("normal")}}});
    // The loop counts on loopCntD, apart from loopCntH, so drinking does not disturb the hub's
    // waits. Its list of closing actions is empty; it is the last row that moves the duckling on
    // to look at Pomsy.
    for (auto [cls, looks] : {std::pair{"mc_duckbaby_Drink_Water_002_414", 31}, std::pair{"mc_duckbaby_Drink_Water_injured_386", 30}})
        space.bindScripts(cls, {{5, {call(&St::drinkLaugh)}},
                                {20, {countedLoopFrom<St>(kHub, &St::loopCntD, 2, "midLev", {})}},
                                {looks, {stop(), duckTo("lookAtPomsy")}}});
    space.bindScripts("mc_duckbaby_Drink_Waternewdailog_415", {{5, {key("duckDrink"), key("duckEat")}}});
    space.bindScripts("mc_duckbaby_Drink_Waternewonjured_387", {{5, {key("duckEat")}}});

    // The duckling that walks in: in, a squeak, a run here and there, then it waits.
    space.bindScripts("MC_snall_duck_incopy_426", {{16, {stop(), key("smallDuck"), duckTo("roamAround")}}});
    // The walk is a chain of holder poses: one clip ends by asking for roamAround, this one for
    // ekDonTeen, and the ekDonTeen clips for waitThere. Renaming a label breaks the chain at that
    // link.
    space.bindScripts("MC_runherenthere_424", {{8, {key("smallDuck")}}, {22, {stop(), duckTo("ekDonTeen")}}});
    space.bindScripts("MC_snall_duck_in_423", {{15, {stop(), duckTo("blank")}}});
    space.bindScripts("ekDonTeen_427", {{7, {key("smallDuck")}}, {18, {key("smallDuck")}}, {30, {stop(), duckTo("waitThere")}}});
    space.bindScripts("ekDonTeencopy2_429", {{7, {key("smallDuck")}}, {17, {key("smallDuck")}}, {34, {stop(), duckTo("waitThere")}}});
    space.bindScripts("ekDonTeen2_428", {{10, {stop(), duckTo("blank")}}});

    // --- dishes ----------------------------------------------------------------------------------
    space.bindScripts("MC_Dish_Drop_Water_434", {{3, {key("waterPour")}}, {29, {stop(), call(&St::dropWaterDone)}}});
    space.bindScripts("MC_Dish_Drop_Brewer__442", {{5, {key("paur2")}}, {12, {stop(), call(&St::dropBrewAnimDone)}}});
    // The hub is called twice: the food box comes back at frame 23, and foodAnimDone follows at
    // 27, when the box is already in place.
    space.bindScripts("MC_Dish_Drop_Starter__446",
                      {{8, {key("paur1")}}, {23, {call(&St::showFoodBox)}}, {27, {stop(), call(&St::foodAnimDone)}}});
    // Brisa's box tips its food out (one clip per food look), four levels below the hub.
    for (auto [cls, last] : {std::pair{"Symbol15copy13_217", 15}, std::pair{"Symbol15copy20_222", 22},
                             std::pair{"Symbol15copy16_238", 23}, std::pair{"Symbol15copy17_245", 24}})
        space.bindScripts(cls, {{last, {stop(), callOwner<St>(depth::kInPosePart, &St::showFoodBox)}}});
}

}  // namespace activities::level8
