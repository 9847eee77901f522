// What the level's activity code names in its art, class by class, so that a
// test can hold the art files against it.

#include <string>
#include <vector>

#include "activities/level9/level9_binders.hpp"

namespace activities::level9 {

// Builds the whole table afresh on each call and keeps no state between calls. A row for one of
// the three step classes lists instances, and a row for any other class lists labels; the list a
// row leaves out keeps its default. An instance name with slashes is a path from parent to child,
// as in "bubbleH/hint". The parent need not have an entry of its own: "flagAnim/flag" stands
// without "flagAnim".
platform::ArtExpectation level9ArtExpectation() {
    using platform::ClassExpectation;
    // Rows stay in the order they are pushed and nothing merges them, so a new label belongs in
    // its class's existing row, not in a second one. The designated initialisers must follow the
    // order in which the fields are declared.
    std::vector<ClassExpectation> c;

    // --- the morning scene ---------------------------------------------------------------
    c.push_back({.className = "Step13_Marshlet", .usedBy = "the morning scene and its top bar",
                 .instances = {"table", "sheetMc", "grassMc", "tupperMc", "plate1", "plate2", "plate3",
                               "foodBox", "glowMc", "duck1", "duck2", "duck3", "duck11", "duck21", "duck31",
                               "quackAnim", "quack1Anim", "switchMc", "pomsy2", "pomsy", "dad", "lighMc",
                               "hitSwitchPlace", "hitPomsyPlace", "hitHomeBox", "hitAllDuckPlace",
                               "hitBackPlace", "bubbleH", "bubbleD", "hand1", "Dpomsy3", "DDuckALL", "dragMc",
                               "bigHand", "bubbleH/hint", "plate1/plate1/duckFoodPlate", "BtnSetting/BtnSetting",
                               "BtnHome"}});
    // Five of these six labels are also in the Mc_pomsy_step13 row; "comeInHall" is only here.
    // Each class needs its own full list, since no row borrows from another.
    c.push_back({.className = "Mc_pomsy2_step13", .usedBy = "the morning scene's code",
                 .labels = {"blank", "comeInHall", "normal", "watch", "tense", "sobbing"}});
    c.push_back({.className = "Mc_pomsy_step13", .usedBy = "the morning scene's code",
                 .labels = {"blank", "normal", "knockAnim", "cmOutsideTalk", "lookAtHomeLaugh", "lookAtDad",
                            "gudMrngsay", "thankuSay", "goOutTalk", "lookDwn", "watch", "tense", "sobbing"}});
    // Shares "blank", "normal" and "tense" with the two pomsy rows of this scene but has neither
    // "watch" nor "sobbing".
    c.push_back({.className = "Mc_dad_step13", .usedBy = "the morning scene's code",
                 .labels = {"blank", "comesIn", "lookAtDadPomsy", "wishGdMrng", "talkNiceHouse", "normal",
                            "tense", "ExpNormalHome", "lookDwnWithHome"}});
    // "sleeping" is on this class only. The Mc_duckBack_step13 row has the other three labels, so
    // code that drives both kinds can count on just those.
    c.push_back({.className = "Mc_duck_step13", .usedBy = "the morning scene's code",
                 .labels = {"sleeping", "shouting", "normal", "blank"}});
    c.push_back({.className = "Mc_duckBack_step13", .usedBy = "the morning scene's code",
                 .labels = {"blank", "normal", "shouting"}});
    c.push_back({.className = "Mc_quack_step13", .usedBy = "the morning scene's code",
                 .labels = {"blank"}});
    c.push_back({.className = "Mc_light_step13", .usedBy = "the morning scene's code",
                 .labels = {"normal", "blank"}});
    // No "blank" is expected here, unlike in the light and quack rows above.
    c.push_back({.className = "Mc_dragMc_step13", .usedBy = "the morning scene's code",
                 .labels = {"duckHomeLbl"}});
    // Neither hint row of this scene lists a "blank" label, so the table gives no empty frame to
    // send a hint to.
    c.push_back({.className = "Mc_hintH_step13", .usedBy = "the morning scene's code",
                 .labels = {"wantSwitchOn", "pickHerself", "wantDuckHose"}});
    // Labels are plain strings, so spelling counts to the letter: this one is a different label
    // from "wantDuckHome" in the Mc_hintD_step14 row.
    c.push_back({.className = "Mc_hintD_step13", .usedBy = "the morning scene's code",
                 .labels = {"wantDucHome"}});
    // Each of the three steps has an instance called "hand1" and a hand class of its own, and
    // "blank" is the one label those three classes share.
    c.push_back({.className = "Mc_hand1_step13", .usedBy = "the morning scene's code",
                 .labels = {"blank", "switchLbl", "onfloor", "pomsyLbl", "pickAllDuck", "backLbl", "pickHomeLbl"}});

    // --- the backyard --------------------------------------------------------------------
    c.push_back({.className = "Step14_Marshlet", .usedBy = "the backyard and its top bar",
                 .instances = {"table", "plate1", "plate2", "homeMc", "homeDoor", "tub", "pipe", "plyWood",
                               "tubSide", "showerMc", "showerMc2", "duck1", "duck2", "duck3", "duck4", "duck5",
                               "duck6", "duck7", "duck8", "duck9", "duck10", "duck11", "duck13", "duck14",
                               "duck15", "duck16", "duck17", "duck18", "duck19", "duck20", "duck21", "dad",
                               "dad1", "dad2", "pomsy", "pomsy1", "flagMcAnim", "pondFloatMc", "flagMc",
                               "floatMc", "hitHomePlace", "hitOnFloorPlace", "hitDad1Place", "hitDad2Place",
                               "hitDadPlace", "hitPickDuck", "hitSlider", "hitDuck10place", "hitDuck5place",
                               "hitDuck6place", "hitDuck7place", "hitDuck2Place", "hitDuck8place",
                               "hitShowerPlace", "hitBothDuck", "hitInWaterPlace", "hitPomsy1Place",
                               "hitDuck9place", "hitFlagPlace", "hitHandDuck", "hitDuckPamperPlace", "hitFloat",
                               "hitDuck20place", "duckLegZoom", "duckFOptions", "duckFloatOptions", "bubbleH",
                               "bubbleD", "bubbleDuck", "hand1", "DDad", "DDuck", "DDuck2", "DDuckAll",
                               "DDuckAllthree", "DDuckHome", "DPomsy", "DMudDuck", "DflagMc", "DfloatMc",
                               "bigHand", "DPomsy/dress", "DPomsy/leg", "bubbleH/hint",
                               "duck20/duckIn/d1/float1", "duck20/duckIn/d1/float2", "duck8/duck",
                               "duck9/duckIn/d1/float1", "duck9/duckIn/d1/float2",
                               "duckLegZoom/legMc/arrowAnim", "duckLegZoom/legMc/innerLeg", "flagMcAnim/flag",
                               "BtnSetting/BtnSetting", "BtnHome"}});
    // The one label row used by two scenes: in spite of the step14 in its name the lesson needs it
    // too, so a change made for the backyard must also suit the lesson.
    c.push_back({.className = "flag_picture_step14", .usedBy = "the backyard's and the lesson's code",
                 .labels = {"flag1"}});
    // Here "float1" and "float2" are frame labels. The same words end some instance paths of
    // Step14_Marshlet and Step15_Marshlet, where they name children, so the two uses have to be
    // changed separately.
    c.push_back({.className = "float_picture_step14", .usedBy = "the backyard's code",
                 .labels = {"float1", "float2"}});
    c.push_back({.className = "Babystnd3_4lookexcitement_559", .usedBy = "the backyard's code",
                 .labels = {"p1", "p2"}});
    // Case matters as well: "normallookAtSlider" has a small l where the next row's
    // "normalLookAtDuckFront" has a capital.
    c.push_back({.className = "Mc_pomsy_step14", .usedBy = "the backyard's code",
                 .labels = {"blank", "normal", "watch", "tense", "sobbing", "lookAtDad", "hurray",
                            "splashedWater", "normalWithDrops", "wipeDrops", "laugh", "excitementLookAtDuck",
                            "noSayAnim", "sayStop", "thankYou", "byeSayAnim", "hLookAtPond", "clapWater",
                            "normallookAtSlider"}});
    // Six labels are common to this row and the one above: "blank", "normal", "watch", "tense",
    // "sobbing" and "hLookAtPond". Some labels begin with another whole label, as
    // "lastDialogHurray" does with "lastDialog", so both must be listed.
    c.push_back({.className = "Mc_pomsy1_step14", .usedBy = "the backyard's code",
                 .labels = {"blank", "normal", "watch", "tense", "sobbing", "hLookAtPond", "talkWithDuck",
                            "duckNoSay", "thinkDuck", "illTeachu", "ExpNormalDuck", "checkWound", "woundCured",
                            "pomsyWearFloat", "ExpNormalDuckFloat", "normalLookAtDuckFront", "clap",
                            "lastDialogHurray", "pamLaugh", "lastDialog", "loveUDucks", "endLaugh"}});
    // The backyard has three dad classes, and "blank" is the only label in all three rows.
    // "normal" is on this one alone, so it can't stand in as a resting label for the other two.
    c.push_back({.className = "Mc_dad_step14", .usedBy = "the backyard's code",
                 .labels = {"blank", "normal", "tense", "ExpNormalHome", "giftFrU", "dLookAtPomsy", "uPlaySay",
                            "laugh", "dLookAtPond"}});
    c.push_back({.className = "Mc_dad1_step14", .usedBy = "the backyard's code",
                 .labels = {"blank", "goInsideAnim", "comeWithShower", "ExpNormalShwr"}});
    c.push_back({.className = "Mc_dad2_step14", .usedBy = "the backyard's code",
                 .labels = {"blank", "shwrLockAnim", "sitAndLookAtPomsy", "ExpNormalSit"}});
    // Only "p2" is expected here, while Babystnd3_4lookexcitement_559 above needs both "p1" and
    // "p2".
    c.push_back({.className = "Swing_Norlookpomsycopy_471", .usedBy = "the backyard's code",
                 .labels = {"p2"}});
    c.push_back({.className = "mc_duckbaby_Norrunanywhere_474", .usedBy = "the backyard's code",
                 .labels = {"run2"}});
    // The longest of the duck rows, with 23 labels. Several differ only by an ending, such as
    // "normalInWater" and "normalInWaterWithFloat", and each is an entry of its own.
    c.push_back({.className = "Mc_Ducking_Step_04_436", .usedBy = "the backyard's code",
                 .labels = {"normal", "blank", "getSlide", "smallGoDown", "goDown", "normalInWater",
                            "comeOutFromTub", "bodyShake", "roamInWater", "runAway", "jumpInMud", "duckUpTop",
                            "ExpNormalMud1", "mudWaterAnim", "waterAnim", "byeDuckAnim", "lookAtPond",
                            "swimAnim", "normalInWaterWithFloat", "ntSwim", "duckWithFloat", "quack",
                            "paperingAnim"}});
    // These three labels are also in the Mc_Ducking_Step_04_436 row, so code may send either class
    // to them; the other twenty are on that class only.
    c.push_back({.className = "Mc_motherDuck_step14", .usedBy = "the backyard's code",
                 .labels = {"normal", "blank", "getSlide"}});
    c.push_back({.className = "mc_flagfloating_0_156", .usedBy = "the backyard's code",
                 .labels = {"blank"}});
    c.push_back({.className = "first_aid_legcopy_660", .usedBy = "the backyard's code",
                 .labels = {"treatment", "treatmentDone"}});
    // "goBack" is also in the float_2copy3_716 row below, while the select label differs:
    // "selectFlag" here, "selectFloat" there.
    c.push_back({.className = "tools_2copy2_645", .usedBy = "the backyard's code",
                 .labels = {"selectFlag", "goBack"}});
    c.push_back({.className = "float_2copy3_716", .usedBy = "the backyard's code",
                 .labels = {"selectFloat", "goBack"}});
    // "wantForBandage" and "removeFloat" are also labels of Mc_hand1_step14, so renaming either
    // one touches two rows. A trailing 1 makes a separate label: "clickShower" and "clickShower1"
    // are both needed.
    c.push_back({.className = "Mc_Pomsyhintbubble_stp99in_722", .usedBy = "the backyard's code",
                 .labels = {"putDucksOnPond", "clickMummaDuck", "wantMudDuck", "wantMudDuck1",
                            "wantDuckFrShower1", "clickShower", "clickShower1", "wantTub", "wantDuckInWater",
                            "wantDuck9", "wantFlag", "wantForBandage", "wantFloat", "wantHandDuck",
                            "removeFloat", "pomsyWantAllDucks"}});
    c.push_back({.className = "Mc_hintD_step14", .usedBy = "the backyard's code",
                 .labels = {"wantDuckHome", "pickDad", "pickFrBackPos", "pickDad1"}});
    // "pickDucks" and "pickDucksLbl" are two labels, not one written twice. With 27 entries this
    // is the longest label list in the table.
    c.push_back({.className = "Mc_hand1_step14", .usedBy = "the backyard's code",
                 .labels = {"blank", "duckHomeLbl", "homePlaceLbl", "dad1Lbl", "pickDucks", "toSlider",
                            "clickPondDuck", "duck5Lbl", "duck6Lbl", "duck7Lbl", "dad2Lbl", "dadLbl",
                            "duck2Lbl", "duck8Lbl", "showerLbl", "pickDucksLbl", "inTubLbl", "pomsy1Lbl",
                            "duck10Lbl", "duck9Lbl", "flagLbl", "wantForBandage", "handDuckLbl", "removeFloat",
                            "giveBabyDuckToMumma", "pamperLbl", "all3GiveToPomsy"}});

    // --- the swimming lesson -------------------------------------------------------------
    c.push_back({.className = "Step15_Marshlet", .usedBy = "the swimming lesson and its top bar",
                 .instances = {"ripple", "duck", "duck1", "leftCircleMc", "rightCircleMc", "hand1", "bigHand",
                               "duck/float1", "duck/float2", "duck/leftLeg", "duck/rightLeg", "flagAnim/flag",
                               "BtnSetting/BtnSetting", "BtnHome"}});
    // Has the same two labels as float_picture_step14, but as a class of its own it needs its own
    // row.
    c.push_back({.className = "Mc_float_step15", .usedBy = "the lesson's code",
                 .labels = {"float1", "float2"}});
    c.push_back({.className = "Mc_duck1_step15", .usedBy = "the lesson's code",
                 .labels = {"blank", "firstSwim", "secondSwim", "thirdSwim"}});
    c.push_back({.className = "Mc_ripple_step15", .usedBy = "the lesson's code",
                 .labels = {"blank", "ringsEnd"}});
    // Only "blank" is expected of this hand, against seven labels in the morning scene and 27 in
    // the backyard.
    c.push_back({.className = "Mc_hand1_step15", .usedBy = "the lesson's code",
                 .labels = {"blank"}});

    // The move lets the result take over the list's storage instead of copying each row. It leaves
    // c unspecified, so any new row has to be pushed before this line.
    return {std::move(c)};
}

}  // namespace activities::level9
