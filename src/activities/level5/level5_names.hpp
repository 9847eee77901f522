#pragma once
// The names each activity of level 5 compares with, one table an activity
// (step_names.hpp): the activity holds its table against the art when it
// starts.

#include "activities/engine/step_names.hpp"

namespace activities::level5 {

// The shop hub.
struct Step5Names : StepNames {
    const StepName againclickMom = demand("againclickMom"), askTrolly = demand("askTrolly"),
                   bagPick = demand("bagPick"), clickMom = demand("clickMom"), pickBasket = demand("pickBasket"),
                   pickBook = demand("pickBook"), pickDuck = demand("pickDuck"), pickDuck2 = demand("pickDuck2"),
                   pickDuckHer = demand("pickDuckHer"), pickMeNMom = demand("pickMeNMom"),
                   talkPick = demand("talkPick");
    const StepName clickFrShop = wish("clickFrShop");
    const StepName babyFlipLbl = label("babyFlipLbl"), bird = label("bird"), blank = label("blank"),
                   callmom = label("callmom"), cat = label("cat"), clickBigDuck = label("clickBigDuck"),
                   comeWithTrolly = label("comeWithTrolly"), dance = label("dance"), dog = label("dog"),
                   done = label("done"), end = label("end"), normal = label("normal"),
                   readBookAnim = label("readBookAnim"), removeBook = label("removeBook"),
                   selectOptions = label("selectOptions"), shoppingDone = label("shoppingDone"),
                   toBasket = label("toBasket"), waitToRoamingDuck = label("waitToRoamingDuck");
    const StepName btnNext = instance("btnNext"), dishMc = instance("dishMc"), duck4 = instance("duck4"),
                   duck5 = instance("duck5"), duck6 = instance("duck6"), feedMc = instance("feedMc"),
                   fugaMc = instance("fugaMc"), homeMc = instance("homeMc"), pomsy2 = instance("pomsy2"),
                   pomsy6 = instance("pomsy6"), tableMc = instance("tableMc");
    const StepName askForBasket = scene("askForBasket"), byeRec = scene("byeRec"), callchain = scene("callchain"),
                   callScanScr = scene("callScanScr"), CashierSayBye = scene("CashierSayBye"),
                   clickOnDuckForDance = scene("clickOnDuckForDance"), duckPutInBasket = scene("duckPutInBasket"),
                   duckQuack = scene("duckQuack"), H_letsSelect = scene("H_letsSelect"), M_thanku = scene("M_thanku"),
                   pomsyDancing = scene("pomsyDancing"), roaming = scene("roaming");
};

// The pet-section rack.
struct Step11Names : StepNames {
    const StepName bowlPinkMc = demand("bowlPinkMc"), bowlPinkMc1 = demand("bowlPinkMc1"),
                   foodDogMc = demand("foodDogMc"), pickDuck = demand("pickDuck"),
                   pickDuckFromRack = demand("pickDuckFromRack"), pickDuckHer = demand("pickDuckHer"),
                   pinjara = demand("pinjara");
    const StepName bird = label("bird"), blank = label("blank"), cat = label("cat"), comeDuck = label("comeDuck"),
                   dog = label("dog"), ohDuckTalk = label("ohDuckTalk"), onFloor = label("onFloor"),
                   waitingAnim1 = label("waitingAnim1"), waitingAnim2 = label("waitingAnim2");
    const StepName btnNext = instance("btnNext");
    const StepName callScr = scene("callScr"), dance = scene("dance"), H_scared = scene("H_scared"),
                   jumpFloor = scene("jumpFloor");
};

// The billing counter.
struct Step6Names : StepNames {
    const StepName scanningProduct = wish("scanningProduct"), scanProduct = wish("scanProduct"),
                   wantCard = wish("wantCard"), wantCardInPock = wish("wantCardInPock");
    const StepName pomsyLbl = label("pomsyLbl");
    const StepName btnPause = instance("btnPause"), dogEat10 = instance("dogEat10"), dogEat11 = instance("dogEat11"),
                   dogEat12 = instance("dogEat12"), dogEat4 = instance("dogEat4");
};

}  // namespace activities::level5
