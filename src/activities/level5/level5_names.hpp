/*
 * Gives the level's code one checked spelling for each activity id, art name and sound key it
 * uses. The ids tie the board's currentLevel to the module's rows. The tables are plain structs
 * whose const members fill themselves during construction: each initializer calls a function of
 * the base, StepNames or CueKeys, which is already built by then, and the function chosen tells
 * what kind of name it is. Members are initialized in the order they are declared, which matters
 * where one is built from others, and being const they cannot be reassigned afterwards.
 */
#pragma once
// Level 5's declared names: the ids of its activities, and for each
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
inline constexpr ActivityId kShopHub{"hub"};
// The module pairs this id with kRackClass. The board holds the next activity as a string, so
// currentLevel has to be set from one of these constants to match a row.
inline constexpr ActivityId kPetRack{"rack"};
// Paired with kCounterClass in the module. The board's returnFronStep2 tells the next hub that
// this activity's billing is done.
inline constexpr ActivityId kBillingCounter{"counter"};

}  // namespace level

namespace activities::level5 {

// The shop hub.
struct Step5Names : StepNames {
    // Steps of the hub's story rather than things in the art. The spelling must stay the same
    // wherever a step is set and compared, as againclickMom and clickMom are two different steps.
    const StepName againclickMom = demand("againclickMom"), askTrolly = demand("askTrolly"),
                   bagPick = demand("bagPick"), clickMom = demand("clickMom"), pickBasket = demand("pickBasket"),
                   pickBook = demand("pickBook"), pickDuck = demand("pickDuck"), pickDuck2 = demand("pickDuck2"),
                   pickDuckHer = demand("pickDuckHer"), pickMeNMom = demand("pickMeNMom"),
                   talkPick = demand("talkPick");
    // The hub's only wish. It is kept apart from the demands because the two kinds are declared
    // through different functions of StepNames, so moving a name between the groups changes its
    // kind.
    const StepName clickFrShop = wish("clickFrShop");
    // Frame labels are matched by their exact spelling, uneven capitals included: ExpNormalBag but
    // Expnormalphone. Some are shared with the board's values: dog, cat and bird are also what
    // currentRack holds, and normal and done are the two states of dogSeObject, catSeObject and
    // birdSeObject, which serve as the panel icons' labels. Renaming one of these means changing
    // the board and the art with it.
    const StepName babyFlipLbl = label("babyFlipLbl"), bird = label("bird"), blank = label("blank"),
                   byebye = label("byebye"), callmom = label("callmom"), cat = label("cat"),
                   clickBigDuck = label("clickBigDuck"), comeInside = label("comeInside"),
                   comeWithTrolly = label("comeWithTrolly"), dance = label("dance"), dog = label("dog"),
                   done = label("done"), dropNearBasket = label("dropNearBasket"), duckhasgone = label("duckhasgone"),
                   end = label("end"), endLaugh = label("endLaugh"), ExpNormalBag = label("ExpNormalBag"),
                   ExpNormalBas = label("ExpNormalBas"), ExpNormalBas22 = label("ExpNormalBas22"),
                   ExpNormalBN = label("ExpNormalBN"), ExpNormalmomMobile = label("ExpNormalmomMobile"),
                   Expnormalphone = label("Expnormalphone"), ExpnormalphoneOne = label("ExpnormalphoneOne"),
                   getsad = label("getsad"), goBack = label("goBack"), goOff = label("goOff"), goOut = label("goOut"),
                   hurray = label("hurray"), inTrolly = label("inTrolly"), jumpAnim = label("jumpAnim"),
                   laugh = label("laugh"), laughLast = label("laughLast"), lookAtDownAtDuck = label("lookAtDownAtDuck"),
                   lookAtDuck = label("lookAtDuck"), lookAtMom = label("lookAtMom"), lookAtPomsy = label("lookAtPomsy"),
                   lookAtPomsyBack = label("lookAtPomsyBack"), lookAtPomsyNB = label("lookAtPomsyNB"),
                   lookAtPomsyNB1 = label("lookAtPomsyNB1"), lookherethere = label("lookherethere"),
                   looking = label("looking"), midLevel = label("midLevel"), midStop = label("midStop"),
                   mlookAtDuck = label("mlookAtDuck"), normal = label("normal"),
                   normalLookatBasket = label("normalLookatBasket"), okMomNew = label("okMomNew"),
                   okSay = label("okSay"), onPhone = label("onPhone"), phnTalk = label("phnTalk"),
                   pomsy1Lbl = label("pomsy1Lbl"), pomsyNearRec = label("pomsyNearRec"),
                   readBookAnim = label("readBookAnim"), removeBook = label("removeBook"), roaming = label("roaming"),
                   round = label("round"), selectOptions = label("selectOptions"), shoppingDone = label("shoppingDone"),
                   takeOutPhone = label("takeOutPhone"), taskuplaugh = label("taskuplaugh"),
                   thankYouForShopping = label("thankYouForShopping"), toBasket = label("toBasket"),
                   typingAnim = label("typingAnim"), waitToRoamingDuck = label("waitToRoamingDuck"),
                   walkingAnim = label("walkingAnim");
    // The hub's clips by instance name. Eleven of them, from hitBook to btnhit, are copied into
    // hitAreas below, so this group must stay declared above that list; otherwise it would copy
    // members not yet initialized. hitBasket is a hit area by name but is not in the list, so code
    // that goes through hitAreas does not reach it.
    const StepName bagMc = instance("bagMc"), basketMc = instance("basketMc"), basketMc1 = instance("basketMc1"),
                   book = instance("book"), btnhit = instance("btnhit"), btnNext = instance("btnNext"),
                   bubbleH = instance("bubbleH"), bubbleM = instance("bubbleM"), diamondMc = instance("diamondMc"),
                   dishMc = instance("dishMc"), Dobj = instance("Dobj"), duck4 = instance("duck4"),
                   duck41 = instance("duck41"), duck5 = instance("duck5"), duck51 = instance("duck51"),
                   duck6 = instance("duck6"), duck61 = instance("duck61"),
                   duckHomeOptions = instance("duckHomeOptions"), feedMc = instance("feedMc"),
                   fugaMc = instance("fugaMc"), glassDoor = instance("glassDoor"), hand1 = instance("hand1"),
                   hitBasket = instance("hitBasket"), hitBook = instance("hitBook"), hitMiddle = instance("hitMiddle"),
                   hitMom = instance("hitMom"), hitNearBasket = instance("hitNearBasket"),
                   hitNearMom = instance("hitNearMom"), hitPicMom = instance("hitPicMom"),
                   hitPomsy1Place = instance("hitPomsy1Place"), hitPomsyNearRec = instance("hitPomsyNearRec"),
                   hitPomsyPlace = instance("hitPomsyPlace"), hitTrolly = instance("hitTrolly"),
                   homeMc = instance("homeMc"), ladyMc = instance("ladyMc"), mom = instance("mom"),
                   mom1 = instance("mom1"), pomsy = instance("pomsy"), pomsy1 = instance("pomsy1"),
                   pomsy2 = instance("pomsy2"), pomsy3 = instance("pomsy3"), pomsy4 = instance("pomsy4"),
                   pomsy6 = instance("pomsy6"), tableMc = instance("tableMc"), tool = instance("tool"),
                   trollyMc = instance("trollyMc"), trollyMc2 = instance("trollyMc2"),
                   trollyMc3 = instance("trollyMc3");
    // Clips inside other clips, written parent first. A slash cannot stand in a C++ name, so the
    // member has an underscore in its place: Dobj_table_tablePlate is "Dobj/table/tablePlate", the
    // tablePlate in the table in Dobj. The same child under two parents needs two entries, as
    // duck4 has under basketMc and basketMc1. The outer clip panel is named only here, while the
    // other outer clips also stand among the instances.
    const StepName basketMc1_duck4 = path("basketMc1/duck4"), basketMc1_duck5 = path("basketMc1/duck5"),
                   basketMc1_duck6 = path("basketMc1/duck6"), basketMc1_quack1Anim = path("basketMc1/quack1Anim"),
                   basketMc_duck4 = path("basketMc/duck4"), basketMc_duck5 = path("basketMc/duck5"),
                   basketMc_duck6 = path("basketMc/duck6"), basketMc_quack1Anim = path("basketMc/quack1Anim"),
                   dishMc_d1 = path("dishMc/d1"), dishMc_d2 = path("dishMc/d2"), dishMc_d3 = path("dishMc/d3"),
                   Dobj_dish = path("Dobj/dish"), Dobj_home = path("Dobj/home"),
                   Dobj_table_tablePlate = path("Dobj/table/tablePlate"),
                   duckHomeOptions_subPanel = path("duckHomeOptions/subPanel"),
                   glassDoor_pomsyWithMom = path("glassDoor/pomsyWithMom"), panel_panel = path("panel/panel"),
                   pomsy6_baby = path("pomsy6/baby"), pomsy6_baby_pomsy_trollyMc = path("pomsy6/baby/pomsy/trollyMc"),
                   trollyMc3_trolly = path("trollyMc3/trolly");
    // Scene names keep their underscores as part of the name: H_letsSelect is one name and not a
    // path to letsSelect inside H, unlike the path members above.
    const StepName askForBasket = scene("askForBasket"), byeRec = scene("byeRec"), callchain = scene("callchain"),
                   callScanScr = scene("callScanScr"), CashierSayBye = scene("CashierSayBye"),
                   clickOnDuckForDance = scene("clickOnDuckForDance"), duckPutInBasket = scene("duckPutInBasket"),
                   duckQuack = scene("duckQuack"), H_letsSelect = scene("H_letsSelect"), M_thanku = scene("M_thanku"),
                   pomsyDancing = scene("pomsyDancing");
    // Figures and places the story treats alike, in the order it goes through them.
    const std::vector<StepName> hitAreas{hitBook, hitPomsyNearRec, hitTrolly, hitPicMom, hitMiddle, hitMom, hitPomsyPlace, hitPomsy1Place, hitNearBasket, hitNearMom, btnhit};
};

// The pet-section rack.
struct Step11Names : StepNames {
    // The rack's steps. pickDuck and pickDuckHer are declared for the hub as well, but each struct
    // has its own entries, so a change here does not reach Step5Names. bowlPinkMc is a step here,
    // although the paths below use the same word for a clip.
    const StepName bowlPinkMc = demand("bowlPinkMc"), bowlPinkMc1 = demand("bowlPinkMc1"),
                   foodDogMc = demand("foodDogMc"), pickDuck = demand("pickDuck"),
                   pickDuckFromRack = demand("pickDuckFromRack"), pickDuckHer = demand("pickDuckHer"),
                   pinjara = demand("pinjara");
    // The rack's labels, with dog, cat and bird again spelled as in the board's currentRack, the
    // section chosen at the hub. Numbered names such as waitingAnim1 and waitingAnim2 are separate
    // labels, and each needs its own entry.
    const StepName bird = label("bird"), blank = label("blank"), bow = label("bow"), cat = label("cat"),
                   cattyInHint = label("cattyInHint"), cheeckkiss = label("cheeckkiss"), comeDuck = label("comeDuck"),
                   dance = label("dance"), dntScareMe = label("dntScareMe"), dog = label("dog"),
                   duckfly = label("duckfly"), ekDonTin = label("ekDonTin"), ExpNormalDuck = label("ExpNormalDuck"),
                   flyOn = label("flyOn"), focusSay = label("focusSay"), goodAnim = label("goodAnim"),
                   jump = label("jump"), lookAtBigDuckSad = label("lookAtBigDuckSad"), lookAtDH = label("lookAtDH"),
                   lookAtShef = label("lookAtShef"), normal = label("normal"),
                   normalLookInTrolly = label("normalLookInTrolly"), noSay = label("noSay"),
                   ohDuckTalk = label("ohDuckTalk"), onFloor = label("onFloor"),
                   pamperDuckAnimFirst = label("pamperDuckAnimFirst"), shelflaugh = label("shelflaugh"),
                   talk2 = label("talk2"), waitingAnim1 = label("waitingAnim1"), waitingAnim2 = label("waitingAnim2"),
                   wrongSay = label("wrongSay");
    // The rack's clips by instance name. rack, trollyMc and jumpingDuck are also the parents in
    // the paths below, so renaming one in the art means changing both groups.
    const StepName btnhit = instance("btnhit"), btnNext = instance("btnNext"), bubbleH = instance("bubbleH"),
                   Dbow = instance("Dbow"), Dsmall = instance("Dsmall"), duck1 = instance("duck1"),
                   duck2 = instance("duck2"), duck3 = instance("duck3"), duck4 = instance("duck4"),
                   duckHit = instance("duckHit"), floorHit = instance("floorHit"), hand1 = instance("hand1"),
                   jumpingDuck = instance("jumpingDuck"), pomsy = instance("pomsy"),
                   pomsyHandHit = instance("pomsyHandHit"), pomsyHit = instance("pomsyHit"),
                   quackAnim = instance("quackAnim"), rack = instance("rack"), sectionDrag = instance("sectionDrag"),
                   tool = instance("tool"), trollyMc = instance("trollyMc");
    // bowlPinkMc occurs under both rack and trollyMc, so the full path is what tells the one on
    // the shelf side from the one in the trolley.
    const StepName jumpingDuck_duck = path("jumpingDuck/duck"), rack_bowlPinkMc = path("rack/bowlPinkMc"),
                   rack_duck = path("rack/duck"), trollyMc_bowlPinkMc = path("trollyMc/bowlPinkMc");
    // As at the hub, the underscore in H_scared belongs to the scene's name and does not stand for
    // a slash.
    const StepName callScr = scene("callScr"), H_scared = scene("H_scared"), jumpFloor = scene("jumpFloor");
};

// The billing counter.
struct Step6Names : StepNames {
    // Values of nextActionH, which decides what a press does at the counter. At scanProduct the
    // scanner can be picked up, at wantCard the purse gives out the card, and at wantCardInPock a
    // press on hitPomsyPlace is taken. At scanningProduct none of the tap cases applies, so a
    // press on the scanner does not pick it up again.
    const StepName scanningProduct = wish("scanningProduct"), scanProduct = wish("scanProduct"),
                   wantCard = wish("wantCard"), wantCardInPock = wish("wantCardInPock");
    // These labels belong to different clips: the purse's case sends dragMc to cardAnim, pomsy to
    // lookAtMachine and hand1 to machineLbl. pomsyLbl also steers the drops, because a dragged
    // card goes back to pomsy only while hand1 stands at that label.
    const StepName blank = label("blank"), cardAnim = label("cardAnim"), lookAtMachine = label("lookAtMachine"),
                   machineLbl = label("machineLbl"), normal = label("normal"),
                   normalHoldingCard = label("normalHoldingCard"), payMoney = label("payMoney"),
                   pomsyLbl = label("pomsyLbl"), purseLbl = label("purseLbl");
    // The counter's clips. buildCases also spells hitScanner, hitPomsyPlace, hitpurse,
    // hitMoneyBoxPlace and dragMc as plain strings for its hit areas and proxies, so a rename here
    // must be repeated there. Odd spellings such as moneyMachin and soundPannel have to agree with
    // the art.
    const StepName bigHand = instance("bigHand"), btnPause = instance("btnPause"), counterTv = instance("counterTv"),
                   dogEat10 = instance("dogEat10"), dogEat11 = instance("dogEat11"), dogEat12 = instance("dogEat12"),
                   dogEat4 = instance("dogEat4"), dollerSign = instance("dollerSign"), dragMc = instance("dragMc"),
                   DscanMachineMc = instance("DscanMachineMc"), hand = instance("hand"), hand1 = instance("hand1"),
                   hitMoneyBoxPlace = instance("hitMoneyBoxPlace"), hitPomsyPlace = instance("hitPomsyPlace"),
                   hitpurse = instance("hitpurse"), hitScanner = instance("hitScanner"),
                   moneyMachin = instance("moneyMachin"), pomsy = instance("pomsy"),
                   scanMachineMc = instance("scanMachineMc"), soundPannel = instance("soundPannel"),
                   swipeArrow = instance("swipeArrow"), tableObject = instance("tableObject"),
                   tapHand1 = instance("tapHand1");
    // Reaches two levels down: objMc in tvObjectMc in counterTv. Both outermost clips are listed
    // among the instances as well.
    const StepName counterTv_tvObjectMc_objMc = path("counterTv/tvObjectMc/objMc"),
                   moneyMachin_mc = path("moneyMachin/mc");
};

// The sound keys Step5_Marshlet plays by name (its cue table is in level5_cues.cpp).
struct Step5Cues : CueKeys {
    // Only the keys the hub's code plays by name; its cue table has many more rows. buttonClick
    // has a row there, while click comes with the heroine's common cues.
    const CueKey allduck = key("allduck"), bigDuck = key("bigDuck"), buttonClick = key("buttonClick"),
                 click = key("click"), coinsAdded = key("coinsAdded"), glow = key("glow"), laugh = key("laugh"),
                 momLaugh = key("momLaugh"), pomsyTalkStop = key("pomsyTalkStop"), rightClick = key("rightClick"),
                 ring = key("ring"), shpkBye = key("shpkBye"), shpkLaugh = key("shpkLaugh"),
                 smallDuckSqueak = key("smallDuckSqueak"), stopLaugh = key("stopLaugh"), taskUp = key("taskUp");
};

// The sound keys Step6_Marshlet plays by name (its cue table is in level5_cues.cpp).
struct Step6Cues : CueKeys {
    // All four have rows in the counter's own table, which has no common cues behind it, so a key
    // added here needs a row there too.
    const CueKey click = key("click"), laserScan = key("laserScan"), scanComplete = key("scanComplete"),
                 stopArrow = key("stopArrow");
};

// The sound keys Step11_Marshlet plays by name (its cue table is in level5_cues.cpp).
struct Step11Cues : CueKeys {
    // rightClick and smallDuck are listed silent in the rack's table. Their entries there let the
    // code name them as it does the others, although nothing is heard.
    const CueKey clap = key("clap"), click = key("click"), duckfunny1 = key("duckfunny1"),
                 duckfunny2 = key("duckfunny2"), duckfunny3 = key("duckfunny3"), funnyfly = key("funnyfly"),
                 laugh = key("laugh"), objectPurchase = key("objectPurchase"), rightClick = key("rightClick"),
                 smallDuck = key("smallDuck"), sparkles = key("sparkles"), stopclap = key("stopclap"),
                 stopLaugh = key("stopLaugh");
};

}  // namespace activities::level5
