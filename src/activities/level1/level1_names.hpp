/*
 * Gives the garden's strings one spelling each, as const members that the activity reaches through
 * N for step names and C for sound keys. A member initialiser passes its string to demand, wish,
 * label, instance, path or key, so the kind of a name is fixed where it is declared. The tap and
 * drop cases then compare demands and wishes, pose clips with labels and address clips by instance
 * or path. Names put together at run time are not listed: picking food3 leads to the demand
 * askfood3 and the label eatfood3, both built from foodItem.
 */
#pragma once
// Level 1's declared names: the ids of its activities, and for each
// activity the names its story compares with and poses (step_names.hpp) and
// the sound keys it plays (sound_cues.hpp). The activity holds its tables
// against the art and its cue table when it starts.

#include "activities/engine/sound_cues.hpp"
#include "activities/engine/step_names.hpp"
#include "level/activity_row.hpp"

namespace level {

// The level's activities, by the ids its module's rows list them under and its
// code asks for them by.
inline constexpr ActivityId kGarden{"garden"};

}  // namespace level

namespace activities::level1 {

// The garden.
struct Step1Names : StepNames {
    // Demands are what the cases test before a tap or drop counts. rocker and videogame do double
    // duty: the same member is the demand and also the clip that gets posed or hidden, which is
    // why neither appears among the instances below. trampo1 and table1 are only demands; the
    // clips involved are trampolin and pomsy1.
    const StepName askDucks = demand("askDucks"), askFoodBasket = demand("askFoodBasket"),
                   dirtyducks = demand("dirtyducks"), gotoPets = demand("gotoPets"), h_floor = demand("h_floor"),
                   katyAskBall = demand("katyAskBall"), katyAskRedBall = demand("katyAskRedBall"),
                   katyBallOnHead = demand("katyBallOnHead"), petAskFloor = demand("petAskFloor"),
                   petsAskPomsy = demand("petsAskPomsy"), pickBothPets = demand("pickBothPets"),
                   rocker = demand("rocker"), table1 = demand("table1"), trampo1 = demand("trampo1"),
                   videogame = demand("videogame");
    // Further states of a figure's wish. trampo marks Pomsy rocking after her drop on the rocker;
    // the tap that lifts her off needs trampo1 or h_floor, so this marker does not satisfy it.
    // bunnyClickPlayTwo is tested like a demand, by the tap on rabbit2 that starts duckEntry.
    const StepName bunnyCallKaty = wish("bunnyCallKaty"), bunnyClickPlayTwo = wish("bunnyClickPlayTwo"),
                   bunnyGetsSad = wish("bunnyGetsSad"), duckKissPomsy = wish("duckKissPomsy"),
                   petOnTable = wish("petOnTable"), petsAskSeasaw = wish("petsAskSeasaw"), trampo = wish("trampo");
    // One label can serve several clips: normal is posed on kidbike, pomsy1, pomsy3, duck11 and
    // others. Two labels are also read back. The rocker can be tapped only while its label is not
    // rockerNormal, and a treat only while the food panel stands at showPanel, which the level's
    // profile repeats as a plain string.
    const StepName blank = label("blank"), catturn = label("catturn"), cheeringPomsy = label("cheeringPomsy"),
                   cheeringPomsyTwo = label("cheeringPomsyTwo"), close = label("close"),
                   continueGame = label("continueGame"), continueGameFood = label("continueGameFood"),
                   done = label("done"), duckEntry = label("duckEntry"), end = label("end"),
                   endLaugh = label("endLaugh"), endsob = label("endsob"),
                   ExpNormalballOnHead = label("ExpNormalballOnHead"), ExpNormalTurn = label("ExpNormalTurn"),
                   foodPanelDisappear = label("foodPanelDisappear"), foodthink = label("foodthink"),
                   gamelaugh = label("gamelaugh"), gamewow = label("gamewow"), getsSad = label("getsSad"),
                   getUpMud = label("getUpMud"), hungry = label("hungry"), jump = label("jump"),
                   jumpnearcat = label("jumpnearcat"), lookAtDucksSad = label("lookAtDucksSad"),
                   normal = label("normal"), normalWithoutPets = label("normalWithoutPets"), onFloor = label("onFloor"),
                   open = label("open"), pamperDuck = label("pamperDuck"), petsPlay = label("petsPlay"),
                   play = label("play"), playCanonOne = label("playCanonOne"), playGameZoom2 = label("playGameZoom2"),
                   playRocker = label("playRocker"), playTrampo = label("playTrampo"),
                   pomsyDontHurt = label("pomsyDontHurt"), pomsyEnter = label("pomsyEnter"),
                   rabbitSnatchVideo = label("rabbitSnatchVideo"), red = label("red"),
                   rockerNormal = label("rockerNormal"), scared = label("scared"), scaredDucks = label("scaredDucks"),
                   shock = label("shock"), showPanel = label("showPanel"), start = label("start"), stop = label("stop"),
                   think = label("think");
    // The cases also spell many of these as plain strings, in their on, proxies, pressedOn and
    // area fields, so a renamed clip has to be changed there too. Dfood is the one drag proxy
    // listed, because picking up the treat poses it with the chosen food's label.
    const StepName basket1 = instance("basket1"), blueBall2 = instance("blueBall2"),
                   btnCloseFoodPanel = instance("btnCloseFoodPanel"), bubbleH = instance("bubbleH"),
                   bubbleP = instance("bubbleP"), canon2 = instance("canon2"),
                   canonGameInZoom = instance("canonGameInZoom"), Dfood = instance("Dfood"),
                   dirtyduckhit = instance("dirtyduckhit"), duck1 = instance("duck1"), duck11 = instance("duck11"),
                   duck2 = instance("duck2"), duck22 = instance("duck22"), duck4 = instance("duck4"),
                   foodbasket = instance("foodbasket"), foodPanel = instance("foodPanel"),
                   foodPlate = instance("foodPlate"), greenBall3 = instance("greenBall3"),
                   hitPickBoth = instance("hitPickBoth"), katy1 = instance("katy1"), katy3 = instance("katy3"),
                   katy4 = instance("katy4"), katy5 = instance("katy5"), katyHit = instance("katyHit"),
                   kidbike = instance("kidbike"), petSeasawHit = instance("petSeasawHit"),
                   placedirtyduck = instance("placedirtyduck"), pomsy1 = instance("pomsy1"),
                   pomsy2 = instance("pomsy2"), pomsy2hit = instance("pomsy2hit"), pomsy3 = instance("pomsy3"),
                   pomsyPetsHit = instance("pomsyPetsHit"), pomsyTableHit = instance("pomsyTableHit"),
                   pomsyTrampoHit = instance("pomsyTrampoHit"), rabbit1 = instance("rabbit1"),
                   rabbit2 = instance("rabbit2"), rabbit3 = instance("rabbit3"), rabbit4 = instance("rabbit4"),
                   redBall1 = instance("redBall1"), seasaw = instance("seasaw"), tableHit = instance("tableHit"),
                   trampolin = instance("trampolin");
    // Clips inside other clips, written parent/child; the member name has an underscore where the
    // string has a slash. Lifting Pomsy off the trampoline resets both the inner pomsy and the
    // trampolin clip around it.
    const StepName foodPanel_innerPanel = path("foodPanel/innerPanel"), trampolin_pomsy = path("trampolin/pomsy"),
                   trampolin_trampoAnim = path("trampolin/trampoAnim");
};

// The sound keys Step1_Marshlet plays by name (its cue table is in level1_cues.cpp).
struct Step1Cues : CueKeys {
    // AllDucksSqueak and bunnysob1 have silent rows in the cue table. laugh has no row among the
    // garden's own cues, so only the heroine's shared cues can give it a sound.
    const CueKey AllDucksSqueak = key("AllDucksSqueak"), bunnylaugh = key("bunnylaugh"), bunnyshock = key("bunnyshock"),
                 bunnysob1 = key("bunnysob1"), catAngry = key("catAngry"), duckentry = key("duckentry"),
                 hungry = key("hungry"), laugh = key("laugh"), pomsyGrrr = key("pomsyGrrr"),
                 pomsyKidBike = key("pomsyKidBike"), pomsyScared = key("pomsyScared"), seasaw = key("seasaw"),
                 star = key("star"), watchcat = key("watchcat"), wow = key("wow");
};

}  // namespace activities::level1
