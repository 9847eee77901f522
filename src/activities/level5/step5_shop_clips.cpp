// The clips of the task-up popup, the duck-home shopping and the farewell:
// the popup's panel and coin throw, the counters' coin-collect animation,
// the colour panel, the pictures that show the chosen colours, Pomsy's
// shopping poses and the cashier's thank-you and goodbye. Each row is
// `frame: actions`.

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
using Colour = std::string level::Level5Board::*;
using depth::kOwnStep;  // one of the step's own children
using depth::kStep;     // a clip under one of the step's figures

namespace {

// A picture that shows the colour the level keeps; it reads it whenever it
// is built, so no code has to colour it. It writes nothing.
ScriptAction showColour(level::Level5Board& b, Colour colour, const char* part = nullptr) {
    return [&b, colour, part](Clip& c) {
        Clip* target = part ? c.childAs<Clip>(part) : &c;
        if (target) target->gotoAndStop(b.*colour);
    };
}

// The hit area the colour panel covers takes no presses while it is open;
// the panel is the hub's own child, its pages a clip inside it.
ScriptAction middleTakesPresses(int depth, bool takes) {
    return onOwner<St>(depth, [takes](St& hub, Clip&) {
        if (auto* hit = hub.childAs<Clip>("hitMiddle")) hit->mouseEnabled = takes;
    });
}

}  // namespace

void bindStep5ShopClips(ClassSpace& space, level::Level5Board& b) {
    // --- the task-up popup -------------------------------------------------------------
    space.bindScripts("TaskUp_Level5", {{2, {stop()}}});
    // The hub adds its task-up popup itself; the coin throw inside calls the hub.
    space.placesByCode("TaskUp_Level5", kHubClass);
    space.bindScripts("TaskUpPomsy_Level5", {{1, {stop()}}});
    space.bindScripts("TaskUpCounter_Level5", {{1, {stop()}}});
    space.bindScripts("Symbol240_691", {{1, {stop(), childShown("btnNextTaskUp", false)}}});
    space.bindScripts("Babyfront_TROWINGDIMONDScopy_695",
                      {{8, {cue<St>(depth::kTaskUpThrow, "coinsAdded")}},
                       {14, {stop(), onOwner<St>(depth::kTaskUpThrow, [&b](St& hub, Clip& c) {
                                 hub.isLevelDiamond = true;
                                 if (b.soundController) b.soundController->playSound(S::SOUND_WELLAUGH);
                                 if (Node* panel = c.ancestor(3))
                                     if (Node* next = panel->childByName("btnNextTaskUp")) next->visible = true;
                                 auto* pomsy = c.ancestorAs<Clip>(1);
                                 if (!pomsy) return;
                                 if (auto* tray = pomsy->childAs<Clip>("lvlDiamond")) tray->gotoAndStop("diamond");
                                 pomsy->gotoAndStop("normal");
                             })}}});
    // Shared with the level-complete screen's counter, where it calls nothing.
    space.bindScripts("coin_collecting_animation_130",
                      {{1, {stop()}},
                       {6, {playSoundId(b, S::SOUND_DIAMONDS)}},
                       {9, {stop(), callOwner<St>(kStep, &St::afterDiamondsAddedTaskUp)}}});

    // --- the colour panel ---------------------------------------------------------------
    space.bindScripts("tools_2_649", {{1, {stop()}},
                                      {"selectOptions", {stop(), setGameState(b, "popup"), middleTakesPresses(kOwnStep, false)}},
                                      {"goBack", {setGameState(b, "game")}},
                                      {"end", {middleTakesPresses(kOwnStep, true), looksFor<St>(kOwnStep, run([](Clip& c) {
                                                   auto* hub = c.ancestorAs<St>(kOwnStep);
                                                   if (hub && hub->isSelected) {
                                                       c.stop();
                                                       hub->isSelected = false;
                                                   } else {
                                                       c.gotoAndStop(1);
                                                   }
                                               }))}}});
    space.bindScripts("toolscopy_651", {{"homeMc", {stop(), middleTakesPresses(kStep, false)}},
                                        {"fugaMc", {stop(), middleTakesPresses(kStep, false)}},
                                        {"dishMc", {stop(), middleTakesPresses(kStep, false)}},
                                        {"tableMc", {stop(), middleTakesPresses(kStep, false)}}});
    space.bindScripts("TablePlate_step5", {{1, {stop()}}});
    space.bindScripts("ColourButton_step5", {{1, {stop(), childrenTakeNoPresses()}}});
    // The mother's bag stands still at either look: at the farewell she asks
    // for it for as long as the child takes, and it must take the tap at once.
    space.bindScripts("Bag_step5", {{"normal", {stop()}}, {"blank", {stop()}}});
    for (const char* cls : {"Dobj_step5", "DTrolly_step5", "DBook_step5", "DBag_step5",
                            "DBasket_step5", "FoodBag_step5"})
        space.bindScripts(cls, {{1, {stop(), childrenTakeNoPresses()}}});

    // --- pictures of the chosen colours ------------------------------------------------------
    space.bindScripts("mc_duckhouse_808", {{1, {stop(), childrenTakeNoPresses(), showColour(b, &level::Level5Board::HomeColor)}}});
    space.bindScripts("mc_slidernormal_p_930",
                      {{1, {stop(), childrenTakeNoPresses(), showColour(b, &level::Level5Board::FugaColor)}}});
    space.bindScripts("mc_shaolowdish2copy_269", {{1, {stop(), showColour(b, &level::Level5Board::PlateColor)}}});
    // A stack of three plates.
    space.bindScripts("plates_675", {{1, {run([&b](Clip& c) {
                                          for (const char* d : {"d1", "d2", "d3"})
                                              if (auto* plate = c.childAs<Clip>(d)) plate->gotoAndStop(b.PlateColor);
                                      }),
                                      stop(), childrenTakeNoPresses()}}});
    space.bindScripts("PlateDisc_step5", {{1, {stop()}}});
    space.bindScripts("mc_brinceaecoglowcopy7_744",
                      {{1, {stop(), childrenTakeNoPresses(), showColour(b, &level::Level5Board::TableColor, "tablePlate")}}});

    // --- Pomsy shops --------------------------------------------------------------------------
    space.bindScripts("Babystnd3_4_Reading_Book_485",
                      {{7, {stop(), countedLoop<St>(kStep, &St::happyCount, 3, 2, {callOwner<St>(kStep, &St::afterPomsyReact)})}}});
    space.bindScripts("Babystnd3_4_Drop_Book__489", {{8, {onOwner<St>(kStep, [](St& hub, Clip&) {
                                                         auto* trolly = hub.childAs<Clip>("trollyMc");
                                                         if (Node* book = trolly ? trolly->childByName("bookMc") : nullptr)
                                                             book->visible = true;
                                                     })}},
                                                     {11, {callOwner<St>(kStep, &St::afterPomsyReact)}}});
    space.bindScripts("Babystnd3_4_Hurry_Anicopy_603",
                      {{2, {cue<St>(kStep, "hurray")}}, {9, {stop(), cue<St>(kStep, "allDuckLaugh"), holderTo("shoppingDone")}}});
    space.bindScripts("Babystnd3_4_By_shoppingDone_594",
                      {{2, {cue<St>(kStep, "doneShop")}},
                       {26, {stopSoundId(b, S::SOUND_POMSY_SHOPDONE)}},
                       {28, {stop(), callOwner<St>(kStep, &St::afterPomsyReact)}}});

    // --- the cashier ----------------------------------------------------------------------------
    space.bindScripts("mc_ticketcounterthnaksforshopping_307",
                      {{4, {cue<St>(kStep, "shopThankU")}}, {25, {callOwner<St>(kStep, &St::welcomeDone)}}});
    // Two more of the cashier's clips end in her goodbye.
    space.bindScripts("mc_ticketcountergirl_Talk_Mostwelcome_298", {{25, {stop(), holderTo("byebye")}}});
    space.bindScripts("mc_ticketcounterthnaksforshoppingcopy_308", {{26, {holderTo("byebye")}}});

    // --- the mother with her bag ------------------------------------------------------------
    space.bindScripts("mom_Normal_Lookgooutback_328", {{2, {cue<St>(kStep, "appearSound")}}});
    space.bindScripts("mom_Normal_comeinBAG_330",
                      {{2, {cue<St>(kStep, "appearSound")}}, {6, {callOwner<St>(kStep, &St::comeInDone)}}});
    space.bindScripts("mom_Say_Itookpermissioncopy_338",
                      {{2, {cue<St>(kStep, "mom4")}}, {45, {callOwner<St>(kStep, &St::permissionTalkDone)}}});
    space.bindScripts("mom_Say_ItookthankspermissinBAGcopy__339",
                      {{2, {cue<St>(kStep, "duckGive")}}, {52, {stop(), callOwner<St>(kStep, &St::comeInDone)}}});
    space.bindScripts("mom_Talk_To_Pomsy_01BAFG_327",
                      {{3, {cue<St>(kStep, "tkPerm")}}, {44, {callOwner<St>(kStep, &St::comeInDone)}}});
    space.bindScripts("mom_Talk_letsgobg_345", {{3, {cue<St>(kStep, "goHome")}}, {38, {callOwner<St>(kStep, &St::comeInDone)}}});
    // Two talk parts: the first twice, the second once.
    space.bindScripts("mom_Talk_To_PomsyBAG_317",
                      {{2, {cue<St>(kStep, "mom1")}},
                       {49, {stop(), onOwner<St>(kStep, [&b](St& hub, Clip& c) {
                                 if (++hub.talkCnt >= 2) {
                                     hub.talkCnt = 0;
                                     if (b.soundController) b.soundController->stopSound(S::SOUND_MOM1);
                                     c.gotoAndPlay("p2");
                                 } else {
                                     c.gotoAndPlay("p1");
                                 }
                             })}},
                       {51, {stopSoundId(b, S::SOUND_MOM1), cue<St>(kStep, "mom2")}},
                       {94, {stopSoundId(b, S::SOUND_MOM2)}},
                       {95, {stop(), callOwner<St>(kStep, &St::watUWantDone)}}});

    space.bindScripts("mc_ticketcounterbyebye_304",
                      {{7, {stop(), countedLoop<St>(kStep, &St::loopCntH, 3, 2, {callOwner<St>(kStep, &St::afterByebye)})}}});
}

}  // namespace activities::level5
