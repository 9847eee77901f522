/*
 * Gives the strings that tie level 7's code to its art and sounds one C++ member each, so a
 * mistyped use fails to compile instead of silently missing its target. Each member is built by a
 * call that states its kind: demand, wish, label, instance, path or scene for story names, key for
 * sounds. The calls are member initialisers, so they run in declaration order whenever a table is
 * constructed, and the lists closing Step9Names depend on that order. Only the quoted text has to
 * match the art or the cue tables; renaming a member alone leaves that match unchanged.
 */
#pragma once
// Level 7's declared names: the ids of its activities, and for each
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
inline constexpr ActivityId kPondHub{"hub"};
// The id is separate from the class name: level7Module() pairs this one with Step9_Marshlet and
// kPondHub with Step8_Marshlet. Code that wants the other activity should use these constants and
// not repeat the strings.
inline constexpr ActivityId kToolGames{"tools"};

}  // namespace level

namespace activities::level7 {

// The pond-building hub.
struct Step8Names : StepNames {
    // Near twins are separate names and do not stand in for each other: duckHouseHint and
    // duckHouseHint1, or wantWoodenStick here and the wish wantSticks below. openDoor is also a
    // key in Step8Cues; the two are unrelated members of different types, one for the story and
    // one for the sound.
    const StepName afterTubHole = demand("afterTubHole"), clickEagle = demand("clickEagle"),
                   comePomsy = demand("comePomsy"), dropBehind = demand("dropBehind"),
                   duckHouseHint = demand("duckHouseHint"), duckHouseHint1 = demand("duckHouseHint1"),
                   funnyLook = demand("funnyLook"), giveSteelRake = demand("giveSteelRake"),
                   makeHouseTalk = demand("makeHouseTalk"), openDoor = demand("openDoor"),
                   openYardDoor = demand("openYardDoor"), pickFrBackPos = demand("pickFrBackPos"),
                   pickFrTub = demand("pickFrTub"), pickWithTrolly = demand("pickWithTrolly"),
                   pomsyClapAfterFuga = demand("pomsyClapAfterFuga"),
                   pomsyClapAfterWoodenPlate = demand("pomsyClapAfterWoodenPlate"),
                   someOneAtDoor = demand("someOneAtDoor"), wantBlankTub = demand("wantBlankTub"),
                   wantBlower = demand("wantBlower"), wantCapFrTub = demand("wantCapFrTub"),
                   wantPipeWater = demand("wantPipeWater"), wantSlider = demand("wantSlider"),
                   wantTubFrhole = demand("wantTubFrhole"), wantWhitePipe = demand("wantWhitePipe"),
                   wantWoodenStick = demand("wantWoodenStick");
    // clickEagleDone is also tested by its plain string in the script of eagleback_524
    // (level7_later_clips.cpp). A change to the text here must be made there too, or that script's
    // test stops matching and the eagle's return no longer leads on to pomsyThink.
    const StepName askForBlow = wish("askForBlow"), brisaAsk = wish("brisaAsk"),
                   clickEagleDone = wish("clickEagleDone"), closeTap = wish("closeTap"), openTap = wish("openTap"),
                   pickStick = wish("pickStick"), pomsyEnter = wish("pomsyEnter"), talkOnPhone = wish("talkOnPhone"),
                   wantSticks = wish("wantSticks");
    // Some labels read like instance names: drillMc, pumpMc and sliderMC are frame labels here,
    // while the paths below use the same words for children, as in trollyMc/drillMc. Choose the
    // member by its kind, not by its look. Capitals differ between neighbours and must stay as
    // they are, for example lookAtPomsy but lookAtpomsyK. The clip scripts send figures to
    // normalLookAtEagle, normal and blank by plain string, so those texts are kept in two places.
    const StepName backDoorYrdLbl = label("backDoorYrdLbl"), blank = label("blank"), bothLaugh = label("bothLaugh"),
                   brisaComeIn = label("brisaComeIn"), brisaComeOut = label("brisaComeOut"),
                   brisaGetHide = label("brisaGetHide"), callInDuck = label("callInDuck"),
                   capApplyAnim = label("capApplyAnim"), chutkiAnim = label("chutkiAnim"), clap = label("clap"),
                   comeIn = label("comeIn"), comeToNormalPosition = label("comeToNormalPosition"),
                   dadClickPhone = label("dadClickPhone"), dadDropBack = label("dadDropBack"),
                   drillMc = label("drillMc"), dropPump = label("dropPump"), eagleBack = label("eagleBack"),
                   ExpNormalPipe = label("ExpNormalPipe"),
                   ExpNormalpomsyHoldingTrolly = label("ExpNormalpomsyHoldingTrolly"), fillWater = label("fillWater"),
                   flipBrisa = label("flipBrisa"), fullOfWater = label("fullOfWater"), gCome = label("gCome"),
                   giveCapToPomsy = label("giveCapToPomsy"), go = label("go"), goNearPomsy = label("goNearPomsy"),
                   Hthink = label("Hthink"), hurray = label("hurray"), jumpInWater = label("jumpInWater"),
                   laugh = label("laugh"), laughDuck = label("laughDuck"), laughEnd = label("laughEnd"),
                   letsMakeMarshlet = label("letsMakeMarshlet"), lookAtBrisaWithWater = label("lookAtBrisaWithWater"),
                   lookAtDad = label("lookAtDad"), lookAtDoor = label("lookAtDoor"), lookAtDuck = label("lookAtDuck"),
                   lookAtDucks = label("lookAtDucks"), lookAtDuckTub = label("lookAtDuckTub"),
                   lookAtPomsy = label("lookAtPomsy"), lookAtpomsyK = label("lookAtpomsyK"),
                   lookAtSlider = label("lookAtSlider"), lookAtStick = label("lookAtStick"),
                   mainTubLbl = label("mainTubLbl"), makingPond = label("makingPond"), momDuckSit = label("momDuckSit"),
                   myDarlingHere = label("myDarlingHere"), nicePond = label("nicePond"), normal = label("normal"),
                   normalLookAtEagle = label("normalLookAtEagle"),
                   normalWithHiddenBrisa = label("normalWithHiddenBrisa"), okDad = label("okDad"),
                   outJumAnim = label("outJumAnim"), outScreen = label("outScreen"), phoneComing = label("phoneComing"),
                   pipeJointLbl = label("pipeJointLbl"), pipeLbl = label("pipeLbl"), pomsy1Lbl = label("pomsy1Lbl"),
                   pomsy5Lbl = label("pomsy5Lbl"), pomsyLbl = label("pomsyLbl"), pumpMc = label("pumpMc"),
                   quack = label("quack"), receiveCall = label("receiveCall"), removeSoil = label("removeSoil"),
                   roamAround = label("roamAround"), showBlower = label("showBlower"), showDrill = label("showDrill"),
                   showNut = label("showNut"), showPipe = label("showPipe"), showWooden = label("showWooden"),
                   sliderMC = label("sliderMC"), smallDuckSit = label("smallDuckSit"),
                   stepsWoodenLbl = label("stepsWoodenLbl"), stickAnim = label("stickAnim"),
                   stickAttach = label("stickAttach"), swimming = label("swimming"), tapLbl = label("tapLbl"),
                   thankYou = label("thankYou"), thinkingAnim = label("thinkingAnim"),
                   toGivePomsy = label("toGivePomsy"), toPickStick = label("toPickStick"),
                   toPutSlider = label("toPutSlider"), tubBackLbl = label("tubBackLbl"),
                   waterDropAnim = label("waterDropAnim"), waterSplashOverBrisa = label("waterSplashOverBrisa"),
                   watuDng = label("watuDng"), with1Hole = label("with1Hole"),
                   withHiddenBrisaShock = label("withHiddenBrisaShock"), withoutAir = label("withoutAir"),
                   withPipe = label("withPipe"), withSlider = label("withSlider"), withWood = label("withWood"),
                   yes = label("yes");
    // The numbers in these names are part of the name and not an index: there is a pomsy1 and a
    // pomsy3 but no pomsy2, and duckMc31 stands beside duckMc3. Do not build such names in a loop.
    // The spelling egaleMc is the one the stick clip's script uses as well, and brisa1, duckMc1,
    // duckMc2, pomsy and stickMc are also reached there by plain string; correcting one place
    // alone would part it from the others.
    const StepName brisa = instance("brisa"), brisa1 = instance("brisa1"), bubbleD = instance("bubbleD"),
                   bubbleH = instance("bubbleH"), dad1 = instance("dad1"), dad2 = instance("dad2"),
                   dad3 = instance("dad3"), dk1 = instance("dk1"), dk2 = instance("dk2"), dk3 = instance("dk3"),
                   DPomsy = instance("DPomsy"), dragMc = instance("dragMc"), duckMc1 = instance("duckMc1"),
                   duckMc2 = instance("duckMc2"), duckMc3 = instance("duckMc3"), duckMc31 = instance("duckMc31"),
                   duckMcA = instance("duckMcA"), duckMcB = instance("duckMcB"), duckMcC = instance("duckMcC"),
                   egaleMc = instance("egaleMc"), hand1 = instance("hand1"),
                   hitBackYardDoor = instance("hitBackYardDoor"), hitBlowerPlace = instance("hitBlowerPlace"),
                   hitDad = instance("hitDad"), hitDropTrolly = instance("hitDropTrolly"),
                   hitEagle = instance("hitEagle"), hitPipeJoint = instance("hitPipeJoint"),
                   hitPipePlace = instance("hitPipePlace"), hitPomsy1Place = instance("hitPomsy1Place"),
                   hitPomsy5Place = instance("hitPomsy5Place"), hitPomsyPlace = instance("hitPomsyPlace"),
                   hitStepsPlace = instance("hitStepsPlace"), hitStickPlace = instance("hitStickPlace"),
                   hitTapPlace = instance("hitTapPlace"), hitTubPlace = instance("hitTubPlace"),
                   homeDoor = instance("homeDoor"), knock = instance("knock"), mainDoor = instance("mainDoor"),
                   nutBoltMc = instance("nutBoltMc"), pipeMc = instance("pipeMc"), pipeWater = instance("pipeWater"),
                   pomsy = instance("pomsy"), pomsy1 = instance("pomsy1"), pomsy3 = instance("pomsy3"),
                   pomsy4 = instance("pomsy4"), pomsy5 = instance("pomsy5"), soilDiggAnim = instance("soilDiggAnim"),
                   soilMc = instance("soilMc"), soundPannel = instance("soundPannel"),
                   steelRake = instance("steelRake"), stickMc = instance("stickMc"), trollyMc = instance("trollyMc"),
                   tubeMc = instance("tubeMc"), tubMc = instance("tubMc"), woodenMc = instance("woodenMc");
    // Each slash goes one child deeper, and the member's name writes it as an underscore:
    // tubMc_slider_pumpMc is the pumpMc inside slider inside tubMc. A parent need not have a
    // member of its own; bubbleK and the sliderMC instance appear only within their paths.
    const StepName bubbleK_hint = path("bubbleK/hint"), egaleMc_innerEagle = path("egaleMc/innerEagle"),
                   mainDoor_bellAnim = path("mainDoor/bellAnim"), pipeWater_TabKnockMc = path("pipeWater/TabKnockMc"),
                   pomsy_baby = path("pomsy/baby"), sliderMC_slider = path("sliderMC/slider"),
                   trollyMc_drillMc = path("trollyMc/drillMc"), trollyMc_pipeMc = path("trollyMc/pipeMc"),
                   trollyMc_pumpMc = path("trollyMc/pumpMc"), trollyMc_steelRake = path("trollyMc/steelRake"),
                   trollyMc_woodenMc = path("trollyMc/woodenMc"), tubMc_slider = path("tubMc/slider"),
                   tubMc_slider_pumpMc = path("tubMc/slider/pumpMc");
};

// The tool mini-games.
struct Step9Names : StepNames {
    // A C++ name cannot begin with a digit, so the labels 1st_Ani, 2nd_Ani and 3rd_Ani get an n in
    // front in the member's name only. In n1 the n belongs to the label itself: n1 stands for
    // "n1", but n1st_Ani for "1st_Ani".
    const StepName blank = label("blank"), holeLbl = label("holeLbl"), n1 = label("n1"), n1st_Ani = label("1st_Ani"),
                   n2nd_Ani = label("2nd_Ani"), n3rd_Ani = label("3rd_Ani"), padBoxLbl = label("padBoxLbl"),
                   pumpMc = label("pumpMc"), withHammer = label("withHammer"), woodsLbl = label("woodsLbl");
    // drillMc is an instance in this table and a label in the hub's, so a name cannot be carried
    // from one table to the other by its spelling. dragMc and hand1 occur in both as instances,
    // each activity declaring its own.
    const StepName aN1 = instance("aN1"), aN2 = instance("aN2"), aN3 = instance("aN3"), aN4 = instance("aN4"),
                   dragMc = instance("dragMc"), drillMachineAnim = instance("drillMachineAnim"),
                   drillMc = instance("drillMc"), gluGunMc = instance("gluGunMc"), hammerMc = instance("hammerMc"),
                   hand1 = instance("hand1"), hitArw = instance("hitArw"), hitHolePlace = instance("hitHolePlace"),
                   hitPadBoxPlace = instance("hitPadBoxPlace"), hitPumpPlace = instance("hitPumpPlace"),
                   n11 = instance("n11"), n12 = instance("n12"), n13 = instance("n13"), n14 = instance("n14"),
                   pumpAnimMc = instance("pumpAnimMc"), sliderMc = instance("sliderMc"), tubeMc = instance("tubeMc"),
                   wood1Mc = instance("wood1Mc"), wood2Mc = instance("wood2Mc"), woodenBox = instance("woodenBox");
    // These targets lie inside woodenBox, unlike hitHolePlace, hitPadBoxPlace and hitPumpPlace
    // above, which are declared as plain instances. Both parents, pumpAnimMc and woodenBox, have
    // instance members of their own.
    const StepName pumpAnimMc_mc = path("pumpAnimMc/mc"), woodenBox_hitWood1 = path("woodenBox/hitWood1"),
                   woodenBox_hitWood2 = path("woodenBox/hitWood2");
    // The one scene name in these tables. It is spelled with a single m, unlike the label
    // withHammer, and the quoted text must keep that spelling for as long as the art does.
    const StepName hamerAct = scene("hamerAct");
    // Figures and places the story treats alike, in the order it goes through them.
    const std::vector<StepName> nails{n11, n12, n13, n14};
    // Lines up with nails by position: index 2 is n13 there and aN3 here. Add or reorder entries
    // in both lists together to keep that so.
    const std::vector<StepName> nailGhosts{aN1, aN2, aN3, aN4};
    // The lists copy members declared above them. Members are initialised in declaration order, so
    // a list moved above its names would copy objects that do not exist yet. Copying also keeps
    // each string written once.
    const std::vector<StepName> planks{wood1Mc, wood2Mc};
};

// The sound keys Step8_Marshlet plays by name (its cue table is in level7_cues.cpp).
struct Step8Cues : CueKeys {
    // Holds only part of the hub's keys. Others, such as yesEnergy and jumpInWater, are sent by
    // clip scripts as plain strings. Each key here has a row in the hub's cue table, though
    // gComeDone is listed silent there. clap, laugh and waterPipe have a partner that stops them,
    // the last under the name stoptapWater; waterMovement has none and is stopped by id in the
    // script of Go_out_Said_503.
    const CueKey bigDuck = key("bigDuck"), bigDuckSqueak = key("bigDuckSqueak"), brisaLaugh = key("brisaLaugh"),
                 clap = key("clap"), click = key("click"), closeDoor = key("closeDoor"), dadLaugh = key("dadLaugh"),
                 eagle = key("eagle"), gateOpen = key("gateOpen"), gComeDone = key("gComeDone"), hurray = key("hurray"),
                 laugh = key("laugh"), mobileRing = key("mobileRing"), openDoor = key("openDoor"), pick = key("pick"),
                 pomsyShock = key("pomsyShock"), smallDuck = key("smallDuck"), stopClap = key("stopClap"),
                 stopLaugh = key("stopLaugh"), stoptapWater = key("stoptapWater"), tubPlace = key("tubPlace"),
                 waterMovement = key("waterMovement"), waterPipe = key("waterPipe");
};

// The sound keys Step9_Marshlet plays by name (its cue table is in level7_cues.cpp).
struct Step9Cues : CueKeys {
    // arrow and glow each come with a stop key, so code that starts one can end it by key. The
    // drill's two keys, drillMachine and stopdrillMachine, are rows of the cue table without a
    // member here; to play them by name, declare them with exactly that spelling.
    const CueKey arrow = key("arrow"), click = key("click"), glow = key("glow"), pick = key("pick"),
                 placed = key("placed"), stopArrow = key("stopArrow"), stopGlow = key("stopGlow");
};

}  // namespace activities::level7
