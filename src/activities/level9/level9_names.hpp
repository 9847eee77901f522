/*
 * Turns the texts that the story shares with the art and the sound tables into typed constants, so
 * that story code writes N.pomsy or C.click instead of loose strings. The ids at the top link the
 * module's rows with the code that asks for an activity. Below them each activity has one struct
 * of names, sorted by kind (demands, wishes, frame labels, instances, paths), and one struct of
 * sound keys. The quoted text is what has to match elsewhere, so a member can be renamed freely in
 * code but its string cannot.
 */
#pragma once
// Level 9's declared names: the ids of its activities, and for each
// activity the names its story compares with and poses (step_names.hpp) and
// the sound keys it plays (sound_cues.hpp). The activity holds its tables
// against the art and its cue table when it starts.

#include <vector>

#include "activities/engine/sound_cues.hpp"
#include "activities/engine/step_names.hpp"
#include "level/activity_row.hpp"

namespace level {

// The level's activities, by the ids its module's rows list them under and its
// code asks for them by.
inline constexpr ActivityId kMorning{"morning"};
// One id serves both passes: the module lists the backyard once, and the lesson hands over to this
// id to bring it back. The board's isPrevBackYard tells the second pass from the first.
inline constexpr ActivityId kBackyard{"backyard"};
// The last of the module's rows but not the end of the level, since the lesson's binder sends the
// run back to kBackyard.
inline constexpr ActivityId kSwimmingLesson{"lesson"};

}  // namespace level

namespace activities::level9 {

// The morning.
struct Step13Names : StepNames {
    // wantDucHome and wantDuckHose look alike but belong to different figures: the cases test the
    // first on D and the second on H, both for a press on hitHomeBox. Mixing them up would make
    // that press answer the wrong wish.
    const StepName pickHerself = demand("pickHerself"), wantDucHome = demand("wantDucHome"),
                   wantDuckHose = demand("wantDuckHose"), wantSwitchOn = demand("wantSwitchOn");
    // Made by wish() and not demand(), yet the press case on hitAllDuckPlace names it in its
    // demand field just like the names above.
    const StepName pickAllDucks = wish("pickAllDucks");
    // Labels are places to send a clip to, and one label may serve several clips: the cases use
    // normal for pomsy, pomsy2, duck11, duck21 and duck31. A label alone therefore does not tell
    // which clip is meant. The blank label is what the cases use to take a figure or the hand out
    // of view.
    const StepName backLbl = label("backLbl"), blank = label("blank"), cmOutsideTalk = label("cmOutsideTalk"),
                   comeInHall = label("comeInHall"), comesIn = label("comesIn"), duckHomeLbl = label("duckHomeLbl"),
                   ExpNormalHome = label("ExpNormalHome"), goOutTalk = label("goOutTalk"),
                   gudMrngsay = label("gudMrngsay"), knockAnim = label("knockAnim"), lookAtDad = label("lookAtDad"),
                   lookAtDadPomsy = label("lookAtDadPomsy"), lookAtHomeLaugh = label("lookAtHomeLaugh"),
                   lookDwn = label("lookDwn"), lookDwnWithHome = label("lookDwnWithHome"), normal = label("normal"),
                   onfloor = label("onfloor"), pickAllDuck = label("pickAllDuck"), pickHomeLbl = label("pickHomeLbl"),
                   pomsyLbl = label("pomsyLbl"), shouting = label("shouting"), sleeping = label("sleeping"),
                   switchLbl = label("switchLbl"), talkNiceHouse = label("talkNiceHouse"),
                   thankuSay = label("thankuSay"), wishGdMrng = label("wishGdMrng");
    const StepName dad = instance("dad"), DDuckALL = instance("DDuckALL"), Dpomsy3 = instance("Dpomsy3"),
                   dragMc = instance("dragMc"), duck1 = instance("duck1"), duck11 = instance("duck11"),
                   duck2 = instance("duck2"), duck21 = instance("duck21"), duck3 = instance("duck3"),
                   duck31 = instance("duck31"), foodBox = instance("foodBox"), glowMc = instance("glowMc"),
                   grassMc = instance("grassMc"), hitAllDuckPlace = instance("hitAllDuckPlace"),
                   hitBackPlace = instance("hitBackPlace"), hitHomeBox = instance("hitHomeBox"),
                   hitPomsyPlace = instance("hitPomsyPlace"), hitSwitchPlace = instance("hitSwitchPlace"),
                   lighMc = instance("lighMc"), plate1 = instance("plate1"), plate2 = instance("plate2"),
                   plate3 = instance("plate3"), pomsy = instance("pomsy"), pomsy2 = instance("pomsy2"),
                   quack1Anim = instance("quack1Anim"), quackAnim = instance("quackAnim"),
                   sheetMc = instance("sheetMc"), switchMc = instance("switchMc"), table = instance("table"),
                   tupperMc = instance("tupperMc");
    // A path goes down from clip to clip, here through a plate1 that lies inside another plate1,
    // so the repeated part is needed. The member's name has underscores because a slash cannot
    // stand in a C++ name.
    const StepName plate1_plate1_duckFoodPlate = path("plate1/plate1/duckFoodPlate");
    // Figures and places the story treats alike, in the order it goes through them.
    const std::vector<StepName> hitAreas{hitAllDuckPlace, hitBackPlace, hitHomeBox, hitSwitchPlace, hitPomsyPlace};
};

// The backyard.
struct Step14Names : StepNames {
    // A number at the end makes a separate demand: pickDad and pickDad1, clickShower and
    // clickShower1, wantMudDuck and wantMudDuck1 are different texts, and a case that names one
    // does not answer the other.
    const StepName clickMummaDuck = demand("clickMummaDuck"), clickShower = demand("clickShower"),
                   clickShower1 = demand("clickShower1"), pickDad = demand("pickDad"), pickDad1 = demand("pickDad1"),
                   pickFrBackPos = demand("pickFrBackPos"), pomsyWantAllDucks = demand("pomsyWantAllDucks"),
                   putDucksOnPond = demand("putDucksOnPond"), removeFloat = demand("removeFloat"),
                   wantDuck9 = demand("wantDuck9"), wantDuckFrShower1 = demand("wantDuckFrShower1"),
                   wantDuckHome = demand("wantDuckHome"), wantDuckInWater = demand("wantDuckInWater"),
                   wantFlag = demand("wantFlag"), wantFloat = demand("wantFloat"),
                   wantForBandage = demand("wantForBandage"), wantHandDuck = demand("wantHandDuck"),
                   wantMudDuck = demand("wantMudDuck"), wantMudDuck1 = demand("wantMudDuck1"),
                   wantTub = demand("wantTub");
    // wantDuck90 is one character away from the demand wantDuck9 and is of another kind, so check
    // which of the two a line means before changing it.
    const StepName askToNearTub = wish("askToNearTub"), bandageRemoved = wish("bandageRemoved"),
                   callSwimmingScreen = wish("callSwimmingScreen"), clickBothDucks = wish("clickBothDucks"),
                   duckSlide = wish("duckSlide"), praisePomsy = wish("praisePomsy"), wantDuck90 = wish("wantDuck90"),
                   wantPondFrShwr = wish("wantPondFrShwr");
    // Some labels, such as blank, normal, lookAtDad, duckHomeLbl and ExpNormalHome, are declared
    // for the morning as well. Each struct has its own member for them, so a label renamed in the
    // art of both scenes has to be changed in both structs.
    const StepName all3GiveToPomsy = label("all3GiveToPomsy"), blank = label("blank"), bodyShake = label("bodyShake"),
                   byeDuckAnim = label("byeDuckAnim"), byeSayAnim = label("byeSayAnim"),
                   checkWound = label("checkWound"), clap = label("clap"), clapWater = label("clapWater"),
                   clickPondDuck = label("clickPondDuck"), comeOutFromTub = label("comeOutFromTub"),
                   comeWithShower = label("comeWithShower"), dad1Lbl = label("dad1Lbl"), dad2Lbl = label("dad2Lbl"),
                   dadLbl = label("dadLbl"), dLookAtPomsy = label("dLookAtPomsy"), dLookAtPond = label("dLookAtPond"),
                   duck10Lbl = label("duck10Lbl"), duck2Lbl = label("duck2Lbl"), duck5Lbl = label("duck5Lbl"),
                   duck6Lbl = label("duck6Lbl"), duck7Lbl = label("duck7Lbl"), duck8Lbl = label("duck8Lbl"),
                   duck9Lbl = label("duck9Lbl"), duckHomeLbl = label("duckHomeLbl"), duckNoSay = label("duckNoSay"),
                   duckUpTop = label("duckUpTop"), duckWithFloat = label("duckWithFloat"), endLaugh = label("endLaugh"),
                   ExpNormalDuck = label("ExpNormalDuck"), ExpNormalHome = label("ExpNormalHome"),
                   ExpNormalMud1 = label("ExpNormalMud1"), ExpNormalShwr = label("ExpNormalShwr"),
                   ExpNormalSit = label("ExpNormalSit"), flagLbl = label("flagLbl"), getSlide = label("getSlide"),
                   giftFrU = label("giftFrU"), giveBabyDuckToMumma = label("giveBabyDuckToMumma"),
                   goBack = label("goBack"), goInsideAnim = label("goInsideAnim"), handDuckLbl = label("handDuckLbl"),
                   hLookAtPond = label("hLookAtPond"), homePlaceLbl = label("homePlaceLbl"), hurray = label("hurray"),
                   illTeachu = label("illTeachu"), inTubLbl = label("inTubLbl"), lastDialog = label("lastDialog"),
                   lastDialogHurray = label("lastDialogHurray"), laugh = label("laugh"), lookAtDad = label("lookAtDad"),
                   lookAtPond = label("lookAtPond"), loveUDucks = label("loveUDucks"),
                   mudWaterAnim = label("mudWaterAnim"), normal = label("normal"),
                   normalInWater = label("normalInWater"), normalInWaterWithFloat = label("normalInWaterWithFloat"),
                   normalLookAtDuckFront = label("normalLookAtDuckFront"), noSayAnim = label("noSayAnim"),
                   ntSwim = label("ntSwim"), pamLaugh = label("pamLaugh"), pamperLbl = label("pamperLbl"),
                   paperingAnim = label("paperingAnim"), pickDucks = label("pickDucks"),
                   pickDucksLbl = label("pickDucksLbl"), pomsy1Lbl = label("pomsy1Lbl"),
                   pomsyWearFloat = label("pomsyWearFloat"), quack = label("quack"), roamInWater = label("roamInWater"),
                   sayStop = label("sayStop"), selectFlag = label("selectFlag"), selectFloat = label("selectFloat"),
                   showerLbl = label("showerLbl"), shwrLockAnim = label("shwrLockAnim"),
                   sitAndLookAtPomsy = label("sitAndLookAtPomsy"), splashedWater = label("splashedWater"),
                   swimAnim = label("swimAnim"), talkWithDuck = label("talkWithDuck"), thankYou = label("thankYou"),
                   thinkDuck = label("thinkDuck"), toSlider = label("toSlider"), treatment = label("treatment"),
                   treatmentDone = label("treatmentDone"), uPlaySay = label("uPlaySay"), waterAnim = label("waterAnim"),
                   woundCured = label("woundCured");
    // The duck numbers are parts of names and not a range: they go up to duck21 but there is no
    // duck12, so a loop that builds names from numbers would ask for an undeclared clip. The
    // spelling varies too, as in hitDuck2Place beside hitDuck5place, and has to stay as it is
    // because the string must match the art.
    const StepName bubbleDuck = instance("bubbleDuck"), bubbleH = instance("bubbleH"), dad = instance("dad"),
                   dad1 = instance("dad1"), dad2 = instance("dad2"), DDuckAllthree = instance("DDuckAllthree"),
                   DflagMc = instance("DflagMc"), DfloatMc = instance("DfloatMc"), duck1 = instance("duck1"),
                   duck10 = instance("duck10"), duck11 = instance("duck11"), duck13 = instance("duck13"),
                   duck14 = instance("duck14"), duck15 = instance("duck15"), duck16 = instance("duck16"),
                   duck17 = instance("duck17"), duck18 = instance("duck18"), duck19 = instance("duck19"),
                   duck2 = instance("duck2"), duck20 = instance("duck20"), duck21 = instance("duck21"),
                   duck3 = instance("duck3"), duck4 = instance("duck4"), duck5 = instance("duck5"),
                   duck6 = instance("duck6"), duck7 = instance("duck7"), duck8 = instance("duck8"),
                   duck9 = instance("duck9"), duckFloatOptions = instance("duckFloatOptions"),
                   duckFOptions = instance("duckFOptions"), duckLegZoom = instance("duckLegZoom"),
                   flagMc = instance("flagMc"), flagMcAnim = instance("flagMcAnim"), floatMc = instance("floatMc"),
                   hand1 = instance("hand1"), hitBothDuck = instance("hitBothDuck"),
                   hitDad1Place = instance("hitDad1Place"), hitDad2Place = instance("hitDad2Place"),
                   hitDadPlace = instance("hitDadPlace"), hitDuck10place = instance("hitDuck10place"),
                   hitDuck2Place = instance("hitDuck2Place"), hitDuck5place = instance("hitDuck5place"),
                   hitDuck6place = instance("hitDuck6place"), hitDuck7place = instance("hitDuck7place"),
                   hitDuck8place = instance("hitDuck8place"), hitDuck9place = instance("hitDuck9place"),
                   hitDuckPamperPlace = instance("hitDuckPamperPlace"), hitFlagPlace = instance("hitFlagPlace"),
                   hitFloat = instance("hitFloat"), hitHandDuck = instance("hitHandDuck"),
                   hitHomePlace = instance("hitHomePlace"), hitInWaterPlace = instance("hitInWaterPlace"),
                   hitOnFloorPlace = instance("hitOnFloorPlace"), hitPickDuck = instance("hitPickDuck"),
                   hitPomsy1Place = instance("hitPomsy1Place"), hitShowerPlace = instance("hitShowerPlace"),
                   hitSlider = instance("hitSlider"), homeDoor = instance("homeDoor"), homeMc = instance("homeMc"),
                   legHit = instance("legHit"), panelClose = instance("panelClose"), pipe = instance("pipe"),
                   plyWood = instance("plyWood"), pomsy = instance("pomsy"), pomsy1 = instance("pomsy1"),
                   pondFloatMc = instance("pondFloatMc"), showerMc = instance("showerMc"),
                   showerMc2 = instance("showerMc2"), tub = instance("tub"), tubSide = instance("tubSide");
    // These reach clips inside a figure, which an instance name alone does not. For example,
    // duck9/duckIn/d1/float1 goes from duck9 through duckIn and d1 to float1. Both duck9 and
    // duck20 carry a float1 and a float2, so a change to the floats concerns four paths. Moving a
    // clip to another parent in the art breaks its path even when its own name stays.
    const StepName bubbleH_hint = path("bubbleH/hint"), DPomsy_dress = path("DPomsy/dress"),
                   DPomsy_leg = path("DPomsy/leg"), duck20_duckIn_d1_float1 = path("duck20/duckIn/d1/float1"),
                   duck20_duckIn_d1_float2 = path("duck20/duckIn/d1/float2"),
                   duck9_duckIn_d1_float1 = path("duck9/duckIn/d1/float1"),
                   duck9_duckIn_d1_float2 = path("duck9/duckIn/d1/float2"),
                   duckLegZoom_legMc_arrowAnim = path("duckLegZoom/legMc/arrowAnim"),
                   duckLegZoom_legMc_innerLeg = path("duckLegZoom/legMc/innerLeg"),
                   flagMcAnim_flag = path("flagMcAnim/flag");
    // Figures and places the story treats alike, in the order it goes through them.
    const std::vector<StepName> goneAfterLesson{pomsy, dad, dad1, dad2, duck2, duck4, duck5, duck6, duck7, duck8, duck10, duck11, duck13, duck14, duck15, duck16, duck17, duck18, duck19, duck20, duck21};
    // Close to goneAfterLesson but not the same: both lists hold 21 names and share 18 of them.
    // Only this one has pomsy1, duck9 and flagMcAnim; only the other has pomsy, dad and duck2. A
    // new figure has to be weighed for each list separately. Both lists copy members declared
    // above them, and C++ initialises members in order of declaration, so they must stay below
    // those names.
    const std::vector<StepName> blankAtFirst{pomsy1, dad1, dad2, duck4, duck5, duck6, duck7, duck8, duck9, duck10, duck11, duck13, duck14, duck15, duck16, duck17, duck18, duck19, duck20, duck21, flagMcAnim};
};

// The swimming lesson.
struct Step15Names : StepNames {
    // flag1 and float1 have the same text as the values that createTutorial writes to the board's
    // flagColor and floatColor, so renaming them here means looking at the controller as well.
    const StepName blank = label("blank"), firstSwim = label("firstSwim"), flag1 = label("flag1"),
                   float1 = label("float1"), secondSwim = label("secondSwim"), thirdSwim = label("thirdSwim");
    // duck and duck1 are two separate clips; the paths below start from duck.
    const StepName duck = instance("duck"), duck1 = instance("duck1"), leftCircleMc = instance("leftCircleMc"),
                   rightCircleMc = instance("rightCircleMc"), ripple = instance("ripple");
    // duck/float1 is a clip inside the duck, while the float1 above is a frame label. The two have
    // the same last word but are not interchangeable, since one names what to act on and the other
    // a frame to go to.
    const StepName duck_float1 = path("duck/float1"), duck_float2 = path("duck/float2"),
                   duck_leftLeg = path("duck/leftLeg"), duck_rightLeg = path("duck/rightLeg"),
                   flagAnim_flag = path("flagAnim/flag");
    // The one name in these three structs that is made by scene(), so it is neither a label nor an
    // instance of the lesson.
    const StepName clickFrLeg = scene("clickFrLeg");
};

// The sound keys Step13_Marshlet plays by name (its cue table is in level9_cues.cpp).
struct Step13Cues : CueKeys {
    // The member is called switchKey because switch is a reserved word in C++; the key itself
    // stays "switch", as in the cue table. The stop keys are ordinary keys with rows of their own,
    // so ending a sound is written the same way as starting one.
    const CueKey bigDuck = key("bigDuck"), click = key("click"), laugh = key("laugh"), smallDuck = key("smallDuck"),
                 stopLaugh = key("stopLaugh"), switchKey = key("switch");
};

// The sound keys Step14_Marshlet plays by name (its cue table is in level9_cues.cpp).
struct Step14Cues : CueKeys {
    // Each of these sixteen keys has its row in the backyard's cue table, and a key added here
    // needs one there. tapWater and stoptapWater act on the same sound, so they belong together:
    // code that starts the water by name has to end it with the second key. The arrow's stop key
    // has a row in the table but no member here.
    const CueKey allDuckSqueak = key("allDuckSqueak"), arrow = key("arrow"), bigDuck = key("bigDuck"),
                 clap = key("clap"), click = key("click"), closeDoor = key("closeDoor"), dadLaugh = key("dadLaugh"),
                 duckNegative = key("duckNegative"), duckShake = key("duckShake"), hurray = key("hurray"),
                 laugh = key("laugh"), objectAppear = key("objectAppear"), smallDuck = key("smallDuck"),
                 stoptapWater = key("stoptapWater"), tapWater = key("tapWater"), waterMovement = key("waterMovement");
};

// The sound keys Step15_Marshlet plays by name (its cue table is in level9_cues.cpp).
struct Step15Cues : CueKeys {
    // paddle2 has a row in the lesson's table too, but no member here; code that wants to play it
    // by name has to declare it first.
    const CueKey paddle1 = key("paddle1");
};

}  // namespace activities::level9
