/*
 * Turns the strings that level 8's code shares with its art and sounds into constants, so that a
 * mistyped member fails to compile instead of failing to match at run time. The ids tie a module
 * row to the requests that ask for it. Each table is a struct whose const members are filled by
 * the base's helpers, and the helper chosen tells what kind of name it is. Members are filled in
 * the order they stand, which matters where one is built from others.
 */
#pragma once
// Level 8's declared names: the ids of its activities, and for each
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
inline constexpr ActivityId kHouseHub{"hub"};
// The module's row pairs this id with Step12_Marshlet and the mini-game's own music. Asking by the
// constant and not by its text keeps the row and the request from drifting apart.
inline constexpr ActivityId kGrassAndSewing{"sewing"};

}  // namespace level

namespace activities::level8 {

// The duck-house hub.
struct Step10Names : StepNames {
    // The wishes that have a picture: each of the 21 is a label of Pomsy's or of Brisa's wish clip
    // in level8ArtExpectation. The spelling follows the art, so wantPlastickBag and wantLighOff
    // must stay as they are unless the art changes with them.
    const StepName brisaWantDuck = demand("brisaWantDuck"), clickBack = demand("clickBack"),
                   clickFrBrLight = demand("clickFrBrLight"), foodForDuck = demand("foodForDuck"),
                   pickPhone = demand("pickPhone"), wantAllDucks = demand("wantAllDucks"),
                   wantBackPlace = demand("wantBackPlace"), wantBrewer = demand("wantBrewer"),
                   wantDishesh = demand("wantDishesh"), wantDuckFrPamper = demand("wantDuckFrPamper"),
                   wantGlowTbl = demand("wantGlowTbl"), wantHomeDec = demand("wantHomeDec"),
                   wantLighOff = demand("wantLighOff"), wantPaper = demand("wantPaper"),
                   wantPlastickBag = demand("wantPlastickBag"), wantSit = demand("wantSit"),
                   wantSofa = demand("wantSofa"), wantStrtFood = demand("wantStrtFood"),
                   wantWater = demand("wantWater"), wantWaterDuck = demand("wantWaterDuck"),
                   wantWoodSheet = demand("wantWoodSheet");
    // Unlike the block above, these three are not among the labels listed for either wish clip, so
    // they are declared with wish and not with demand. One that gains a picture belongs above,
    // with its label added to the art list.
    const StepName brisaDropDuck = wish("brisaDropDuck"), callLevelup = wish("callLevelup"),
                   clickFrGoOutDuck = wish("clickFrGoOutDuck");
    // A label is not tied to a clip here: blank and normal serve many figures, and
    // level8ArtExpectation says which class has which. A name can be a member only once, so
    // foodBoxMc stands here as the label of the carried prop though the hub has an instance of
    // that name too.
    const StepName allDucksLbl = label("allDucksLbl"), bagPacketLbl = label("bagPacketLbl"), blank = label("blank"),
                   brewLbl = label("brewLbl"), brewNormal = label("brewNormal"), brisa1Lbl = label("brisa1Lbl"),
                   brisaCome = label("brisaCome"), brisaLbl = label("brisaLbl"), canTakeSay = label("canTakeSay"),
                   comeIn = label("comeIn"), comeInDuck11 = label("comeInDuck11"),
                   comeInHallFirst = label("comeInHallFirst"), comeOutBack = label("comeOutBack"),
                   dishLbl = label("dishLbl"), drinkWater = label("drinkWater"), dropBrewAnim = label("dropBrewAnim"),
                   dropDuckOnFloor = label("dropDuckOnFloor"), droppaperAnim = label("droppaperAnim"),
                   dropWater = label("dropWater"), duck02Lbl = label("duck02Lbl"), duck11Lbl = label("duck11Lbl"),
                   duck210Lbl = label("duck210Lbl"), duckDropAnim = label("duckDropAnim"),
                   duckPampering = label("duckPampering"), duckPosLbl = label("duckPosLbl"),
                   dwnLaugh = label("dwnLaugh"), dwnTable = label("dwnTable"), eatFoodAnim = label("eatFoodAnim"),
                   end = label("end"), ExpNormalDuck = label("ExpNormalDuck"), ExpNormalSofa = label("ExpNormalSofa"),
                   feedBxLbl = label("feedBxLbl"), feedingFood = label("feedingFood"), feedNormal = label("feedNormal"),
                   foodAnim = label("foodAnim"), foodBoxMc = label("foodBoxMc"), frOutDuckLbl = label("frOutDuckLbl"),
                   gdNightSay = label("gdNightSay"), getFoodFromBox = label("getFoodFromBox"),
                   gettingStand = label("gettingStand"), goBack = label("goBack"), goingDialog = label("goingDialog"),
                   hLookAtBrisa = label("hLookAtBrisa"), hLookAtBrisaDuck = label("hLookAtBrisaDuck"),
                   hLookAtDuck = label("hLookAtDuck"), homeInLbl = label("homeInLbl"), homeLbl = label("homeLbl"),
                   inDwnTbl = label("inDwnTbl"), Jumpnearbrisa = label("Jumpnearbrisa"), kissAnim = label("kissAnim"),
                   kLookAtPomsy = label("kLookAtPomsy"), laughEnd = label("laughEnd"), leaveOut = label("leaveOut"),
                   lightHitLbl = label("lightHitLbl"), lookAtBrisaHand = label("lookAtBrisaHand"),
                   lookAtHouse = label("lookAtHouse"), lookAtHouse1 = label("lookAtHouse1"),
                   lookAtHouseAll = label("lookAtHouseAll"), lookAtPomsy = label("lookAtPomsy"),
                   lookAtWoodenPaper = label("lookAtWoodenPaper"), lookAtWoodenSheet = label("lookAtWoodenSheet"),
                   lookDwnLaugh = label("lookDwnLaugh"), lookDwnObj = label("lookDwnObj"),
                   lookingAtPhone = label("lookingAtPhone"), makeIt = label("makeIt"),
                   moveOnpaper = label("moveOnpaper"), normal = label("normal"), normal1 = label("normal1"),
                   normalLookingWithDuck = label("normalLookingWithDuck"), normalSit = label("normalSit"),
                   normalWithPhoneInHandlookAtPomsy = label("normalWithPhoneInHandlookAtPomsy"),
                   normalWithPhoneRinging = label("normalWithPhoneRinging"), ntStarted = label("ntStarted"),
                   okByeSay = label("okByeSay"), pamperDuck = label("pamperDuck"), pomsy1Lbl = label("pomsy1Lbl"),
                   reverseBackToPosition = label("reverseBackToPosition"), ringingPhone = label("ringingPhone"),
                   roamAround1 = label("roamAround1"), selectFood = label("selectFood"), sheetLbl = label("sheetLbl"),
                   shouting = label("shouting"), sitLbl = label("sitLbl"), sleeping = label("sleeping"),
                   standToSit = label("standToSit"), startDial = label("startDial"),
                   startFeedingFood = label("startFeedingFood"), switchLbl = label("switchLbl"),
                   tableLbl = label("tableLbl"), toHer = label("toHer"), waterLbl = label("waterLbl"),
                   waterNormal = label("waterNormal");
    // Children of the hub, except buyPopUpClose, which sits in the food panel. Some also serve as
    // labels of the carried prop, among them paperMc, waterMug and brewerFood, and are declared
    // once, as instances. hitduck20Place has a small d, unlike hitDuck21Place, and has to match
    // the art letter for letter.
    const StepName brewerFood = instance("brewerFood"), briGlowMc = instance("briGlowMc"),
                   brinseaMc = instance("brinseaMc"), brisa = instance("brisa"), brisa1 = instance("brisa1"),
                   bubbleK = instance("bubbleK"), buyPopUpClose = instance("buyPopUpClose"), dish1 = instance("dish1"),
                   dish2 = instance("dish2"), dish3 = instance("dish3"), disheshMc = instance("disheshMc"),
                   dragMc = instance("dragMc"), duck1 = instance("duck1"), duck11 = instance("duck11"),
                   duck2 = instance("duck2"), duck21 = instance("duck21"), duck3 = instance("duck3"),
                   duck31 = instance("duck31"), duck32 = instance("duck32"), duckHome = instance("duckHome"),
                   duckNewDuck = instance("duckNewDuck"), foodOptns = instance("foodOptns"), hand1 = instance("hand1"),
                   hitAllDucks = instance("hitAllDucks"), hitBagPack = instance("hitBagPack"),
                   hitBrewerPlace = instance("hitBrewerPlace"), hitBrisa1Place = instance("hitBrisa1Place"),
                   hitBrisaPlace = instance("hitBrisaPlace"), hitDishPlace = instance("hitDishPlace"),
                   hitDownDuckPlace = instance("hitDownDuckPlace"), hitduck20Place = instance("hitduck20Place"),
                   hitDuck21Place = instance("hitDuck21Place"), hitDuckPlace = instance("hitDuckPlace"),
                   hitFoodBxPlace = instance("hitFoodBxPlace"), hitHomeInPlace = instance("hitHomeInPlace"),
                   hitHomePlace = instance("hitHomePlace"), hitPomsy1Place = instance("hitPomsy1Place"),
                   hitSheetPlace = instance("hitSheetPlace"), hitSitPomsy = instance("hitSitPomsy"),
                   hitSwitchPlace = instance("hitSwitchPlace"), hitTbleLight = instance("hitTbleLight"),
                   hitTblPlace = instance("hitTblPlace"), hitWaterPlace = instance("hitWaterPlace"),
                   homeCenter = instance("homeCenter"), lightAnim = instance("lightAnim"),
                   paperMc = instance("paperMc"), paperSheetMc = instance("paperSheetMc"), pomsy = instance("pomsy"),
                   pomsy1 = instance("pomsy1"), quackMc = instance("quackMc"), shhetMc = instance("shhetMc"),
                   soundPannel = instance("soundPannel"), sparkle = instance("sparkle"), swapMc = instance("swapMc"),
                   switchMc = instance("switchMc"), tool = instance("tool"), treeBag = instance("treeBag"),
                   treeBagPack = instance("treeBagPack"), waterMug = instance("waterMug"),
                   woodSheet = instance("woodSheet");
    // An identifier cannot hold a slash, so the underscore stands for it: foodBoxMcDrag inside
    // dragMc. The hitAreas list further down copies members declared above it; C++ fills members
    // in declaration order, so moving that list before the instances would copy names that are not
    // built yet.
    const StepName dragMc_foodBoxMcDrag = path("dragMc/foodBoxMcDrag");
    // Figures and places the story treats alike, in the order it goes through them.
    const std::vector<StepName> hitAreas{hitSitPomsy, hitSheetPlace, hitduck20Place, hitBrisa1Place, hitDuck21Place, hitBagPack, hitTblPlace, hitDownDuckPlace, hitBrisaPlace, hitDishPlace, hitWaterPlace, hitDuckPlace, hitBrewerPlace, hitFoodBxPlace, hitPomsy1Place, hitHomePlace, hitAllDucks, hitHomeInPlace, hitTbleLight, hitSwitchPlace};
};

// The grass bag and the sewing.
struct Step12Names : StepNames {
    // grassMc is declared as a label but works as both kinds: buildCases uses it to reach the
    // grass clip and to pose dragMc. A drop counts only while dragMc shows grassMc and hand1 is at
    // pocketLbl; the drop sets hand1 to blank, so the test fails until the next pick.
    const StepName blank = label("blank"), end = label("end"), grassMc = label("grassMc"), keepTalk = label("keepTalk"),
                   normal = label("normal"), pocketLbl = label("pocketLbl");
    // The cases in buildCases also name dragMc and packetMc as plain strings, for the carried clip
    // and the drop area, so a rename here must reach those literals too; the compiler will not
    // point them out.
    const StepName arrHit2 = instance("arrHit2"), dragMc = instance("dragMc"), hand1 = instance("hand1"),
                   packetMc = instance("packetMc"), pomsy = instance("pomsy"), screenGoes = instance("screenGoes"),
                   silaiAnim = instance("silaiAnim");
    // The last part of each path is a child in the art list: niddleMc in the sewing machine's
    // class and leafBag in the sewing's.
    const StepName machine_niddleMc = path("machine/niddleMc"), silaiAnim_leafBag = path("silaiAnim/leafBag");
};

// The sound keys Step10_Marshlet plays by name (its cue table is in level8_cues.cpp).
struct Step10Cues : CueKeys {
    // The cue table holds more keys than this, such as watch and tense. switch is a C++ keyword,
    // so that member is called switchKey while its key stays switch. duckPositive and msgTone map
    // to silent cues, so playing them makes no sound.
    const CueKey allDuckSqueak = key("allDuckSqueak"), click = key("click"), duckDrink = key("duckDrink"),
                 duckPositive = key("duckPositive"), hurray = key("hurray"), laugh = key("laugh"),
                 mobile = key("mobile"), msgTone = key("msgTone"), smallDuck = key("smallDuck"),
                 starAppear = key("starAppear"), switchKey = key("switch");
};

// The sound keys Step12_Marshlet plays by name (its cue table is in level8_cues.cpp).
struct Step12Cues : CueKeys {
    // stopArrow ends the sound that the table's arrow key starts; arrow has no member here, so it
    // can be found only by its text.
    const CueKey glow = key("glow"), stopArrow = key("stopArrow");
};

}  // namespace activities::level8
