/*
 * Gathers the strings by which level 4's code reaches its art and its sounds, so that story
 * methods use checked members instead of literals. Step4Names sorts its names by use: what is
 * asked for or awaited, frame labels, direct children, and slash paths to children deeper in. The
 * constructor of Step4_Marshlet sets the sound cue table first and then registers the names and
 * the cue keys. The clip scripts and the start lists in stepParams() spell some of the same
 * strings as plain literals, so a renamed string has to change there too.
 */
#pragma once
// Level 4's declared names: the ids of its activities, and for each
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
inline constexpr ActivityId kRoom{"room"};

}  // namespace level

namespace activities::level4 {

// First aid and feeding.
struct Step4Names : StepNames {
    // A name here ties a request to what follows it. Feeding asks for putFood, then fillBowl, then
    // food1, each from the method that ends the step before; when the bubble goes live, actHintH()
    // compares the request with these names to choose a hint. For fillBowl and food1 it sets the
    // bubble's picture to the chosen food.
    const StepName basketDucks = demand("basketDucks"), callMom = demand("callMom"), chotaduck1 = demand("chotaduck1"),
                   dryer = demand("dryer"), fillBowl = demand("fillBowl"), firstAidKit = demand("firstAidKit"),
                   food1 = demand("food1"), giveInjDuck = demand("giveInjDuck"), h_hungryduck = demand("h_hungryduck"),
                   injuredduck = demand("injuredduck"), mammaduck1 = demand("mammaduck1"),
                   pickPomsyFromDoor = demand("pickPomsyFromDoor"), placechotaduck1 = demand("placechotaduck1"),
                   placemammaduck1 = demand("placemammaduck1"), pomsyKitchen = demand("pomsyKitchen"),
                   putFood = demand("putFood"), treatDuck = demand("treatDuck"), water1 = demand("water1");
    // The level opens on one of these: decideFirstAction() wishes for clickDoor and turns hitDoor
    // on in the same call. The wish removebandage and the label removeBandage differ only in one
    // capital letter, and the compiler accepts either, so check the case when using them.
    const StepName addIodine = wish("addIodine"), bandage = wish("bandage"), clickDoor = wish("clickDoor"),
                   clickDuck = wish("clickDuck"), cottonBall = wish("cottonBall"), cutBandage = wish("cutBandage"),
                   foodSelectionActivity = wish("foodSelectionActivity"), iodineBottle = wish("iodineBottle"),
                   ointment = wish("ointment"), removebandage = wish("removebandage"),
                   startTreatment = wish("startTreatment"), swabs = wish("swabs"), swabsPick = wish("swabsPick"),
                   zoomOut = wish("zoomOut");
    // Frame labels, given to to() as the pose or compared with currentLabel(), as removePopup()
    // does with end and selectFood. The strings follow the spelling of the art, so Expnormaldryer
    // and ExpNormalFood must not be brought into line with each other. The member n2Ducks has an
    // extra letter in front because a C++ identifier cannot begin with a digit; its string is
    // 2Ducks. selectFood is also used as a wish when the food panel is closed.
    const StepName addCream = label("addCream"), addCreamDone = label("addCreamDone"),
                   afterCotton = label("afterCotton"), afterIodine = label("afterIodine"),
                   afterSwab = label("afterSwab"), bandageDone = label("bandageDone"), blank = label("blank"),
                   comeIn = label("comeIn"), drinkWater = label("drinkWater"), dryDucks = label("dryDucks"),
                   eatFood = label("eatFood"), end = label("end"), endLaugh = label("endLaugh"),
                   Expnormaldryer = label("Expnormaldryer"), ExpNormalDuckBasket = label("ExpNormalDuckBasket"),
                   ExpNormalDuckOne = label("ExpNormalDuckOne"), ExpNormalFood = label("ExpNormalFood"),
                   falldown = label("falldown"), goBack = label("goBack"), gotoKitchen = label("gotoKitchen"),
                   hurray = label("hurray"), jumpwater = label("jumpwater"), laugh = label("laugh"),
                   lookAtDuckOnClick1 = label("lookAtDuckOnClick1"), lookMom = label("lookMom"),
                   lookwaterduck = label("lookwaterduck"), n2Ducks = label("2Ducks"), normal = label("normal"),
                   normalLookAtPomsy = label("normalLookAtPomsy"), okGetBag = label("okGetBag"), one = label("one"),
                   open = label("open"), opt1 = label("opt1"), pamperTwo = label("pamperTwo"),
                   pomsySmile = label("pomsySmile"), putDuckOnPillow = label("putDuckOnPillow"), quack = label("quack"),
                   removeBandage = label("removeBandage"), rubberWalaDuck = label("rubberWalaDuck"),
                   runherethere = label("runherethere"), sayno = label("sayno"), selectFood = label("selectFood"),
                   shake = label("shake"), shopping = label("shopping"), three = label("three"),
                   treatment = label("treatment"), treatmentDone = label("treatmentDone"), two = label("two"),
                   waterThrow = label("waterThrow"), whatHappened = label("whatHappened"),
                   withSipper = label("withSipper");
    // Names of children, used to pose, show, hide or switch them, or compared with a node's own
    // name, as undoPick() does with foodBox. Only food2 to food6 stand here, since food1 is
    // already declared among the requests above and serves for both.
    const StepName ADuck1 = instance("ADuck1"), ADuck3 = instance("ADuck3"), ADuck4 = instance("ADuck4"),
                   b1 = instance("b1"), b2 = instance("b2"), b3 = instance("b3"), b4 = instance("b4"),
                   b5 = instance("b5"), b6 = instance("b6"), bandageOptns = instance("bandageOptns"),
                   basket = instance("basket"), basketHit = instance("basketHit"), BDuck1 = instance("BDuck1"),
                   BDuck3 = instance("BDuck3"), BDuck5 = instance("BDuck5"), bubbleH = instance("bubbleH"),
                   buyPopUpClose = instance("buyPopUpClose"), cottonHit = instance("cottonHit"),
                   Dbandage = instance("Dbandage"), Ddropper = instance("Ddropper"), Dfood1 = instance("Dfood1"),
                   DfoodBox = instance("DfoodBox"), door = instance("door"), Dswab = instance("Dswab"),
                   duckZoom = instance("duckZoom"), firstAidKit2 = instance("firstAidKit2"),
                   firstAidKitHit = instance("firstAidKitHit"), food2 = instance("food2"), food3 = instance("food3"),
                   food4 = instance("food4"), food5 = instance("food5"), food6 = instance("food6"),
                   foodB = instance("foodB"), foodBox = instance("foodBox"), foodOptns = instance("foodOptns"),
                   hand = instance("hand"), hitDoor = instance("hitDoor"), knock = instance("knock"),
                   MDuck1 = instance("MDuck1"), MDuck3 = instance("MDuck3"), mom = instance("mom"),
                   pillow = instance("pillow"), pillowHit = instance("pillowHit"), pomsy = instance("pomsy"),
                   pomsy1 = instance("pomsy1"), pomsyHit = instance("pomsyHit"), tableCover = instance("tableCover"),
                   tray = instance("tray"), water2 = instance("water2"), water3 = instance("water3");
    // Slashes separate the levels of nesting, and the member has an underscore for each slash, so
    // tray/foodBox is tray_foodBox. Code that needs the child takes it as a reference from part(),
    // as setScreen() does with basket/basket2. The two bubble hints go through partIf() and a null
    // test instead, so actHintH() simply leaves out a picture that is not there.
    const StepName ADuck3_duck_foodB = path("ADuck3/duck/foodB"), ADuck4_ducky_foodB = path("ADuck4/ducky/foodB"),
                   bandageOptns_optPanel = path("bandageOptns/optPanel"), basket_ADuck2 = path("basket/ADuck2"),
                   basket_basket2 = path("basket/basket2"), basket_BDuck2 = path("basket/BDuck2"),
                   basket_MDuck2 = path("basket/MDuck2"), bubbleH_hint_foodBowlHint = path("bubbleH/hint/foodBowlHint"),
                   bubbleH_hint_foodBoxHint = path("bubbleH/hint/foodBoxHint"),
                   duckZoom_cottonHit = path("duckZoom/cottonHit"), duckZoom_legMc = path("duckZoom/legMc"),
                   duckZoom_legMc_cottonHint = path("duckZoom/legMc/cottonHint"),
                   duckZoom_legMc_cutIt = path("duckZoom/legMc/cutIt"),
                   duckZoom_legMc_earBudHint = path("duckZoom/legMc/earBudHint"),
                   duckZoom_legMc_innerLeg_bandage = path("duckZoom/legMc/innerLeg/bandage"),
                   duckZoom_legMc_leg1 = path("duckZoom/legMc/leg1"), duckZoom_legMc_leg2 = path("duckZoom/legMc/leg2"),
                   duckZoom_moveBar = path("duckZoom/moveBar"), duckZoom_opt1 = path("duckZoom/opt1"),
                   duckZoom_opt1_bottle = path("duckZoom/opt1/bottle"), duckZoom_opt2 = path("duckZoom/opt2"),
                   duckZoom_opt2_cotton = path("duckZoom/opt2/cotton"), duckZoom_opt3 = path("duckZoom/opt3"),
                   duckZoom_opt3_cream = path("duckZoom/opt3/cream"), duckZoom_opt4 = path("duckZoom/opt4"),
                   duckZoom_opt4_swab = path("duckZoom/opt4/swab"), duckZoom_opt5 = path("duckZoom/opt5"),
                   duckZoom_opt5_bandage = path("duckZoom/opt5/bandage"), duckZoom_opt6 = path("duckZoom/opt6"),
                   foodOptns_foodPanel = path("foodOptns/foodPanel"), MDuck3_duck_foodB = path("MDuck3/duck/foodB"),
                   shelf_firstAidKit1 = path("shelf/firstAidKit1"), tray_foodA = path("tray/foodA"),
                   tray_foodBox = path("tray/foodBox"), tray_water1 = path("tray/water1");
    // Figures and places the story treats alike, in the order it goes through them.
    const std::vector<StepName> foods{food1, food2, food3, food4, food5, food6};
    // C++ initialises members in the order they are declared, so both lists must stay below the
    // names they copy; placed higher, they would copy names that are not built yet. Positions
    // count from 0: b1 is at index 0 and b6 at index 5, and foods runs the same way from food1 to
    // food6.
    const std::vector<StepName> bandages{b1, b2, b3, b4, b5, b6};
};

// The sound keys Step4_Marshlet plays by name (its cue table is in level4_cues.cpp).
struct Step4Cues : CueKeys {
    // laugh and quack exist both as cue keys and as labels, with separate uses: endlaughPomsy()
    // poses the mother with the label laugh and then plays the key laugh. These are not all the
    // keys of the level, because the clip scripts pass others, such as pomsyTalk and ducksip, as
    // plain strings.
    const CueKey click = key("click"), doorclose = key("doorclose"), dooropen = key("dooropen"),
                 duckCry = key("duckCry"), duckshout = key("duckshout"), eatpillow = key("eatpillow"),
                 foodpour = key("foodpour"), glow = key("glow"), hairDryer = key("hairDryer"), laugh = key("laugh"),
                 quack = key("quack"), scissor = key("scissor"), watersplash = key("watersplash");
};

}  // namespace activities::level4
