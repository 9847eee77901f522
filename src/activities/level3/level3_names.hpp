/*
 * Ties each name the bathroom's story uses to a member, so that a mistyped member stops the build
 * instead of failing in play. Each string goes through one of the base's makers, demand, wish,
 * label, instance or path, and the member keeps the result; Step3Cues does the same for sound keys
 * through key. The lists at the end of Step3Names are built from the members above them and must
 * stay below them, because C++ fills members in the order they are declared. The members are
 * const, so an object of either type can't be assigned over once it is made.
 */
#pragma once
// Level 3's declared names: the ids of its activities, and for each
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
inline constexpr ActivityId kBathroom{"bathroom"};

}  // namespace level

namespace activities::level3 {

// Bath and care.
struct Step3Names : StepNames {
    // Eleven of these are also labels of the demand pictures in step3_art.cpp, from h_basket and
    // askDoor to sponge, so renaming one of those means changing the art and that list too. The
    // others, such as crabClick and wipeAllDucks, have no picture label there. The spelling inside
    // the quotes is what counts, odd or not; the member repeats it so that a search finds both.
    const StepName applyCream = demand("applyCream"), askDoor = demand("askDoor"),
                   askInjuredDuck = demand("askInjuredDuck"), brush = demand("brush"),
                   clickShower = demand("clickShower"), crabClick = demand("crabClick"),
                   duckOnShelf = demand("duckOnShelf"), ducksonbasket = demand("ducksonbasket"),
                   elephantShower = demand("elephantShower"), food = demand("food"),
                   freeToUserEnd = demand("freeToUserEnd"), h_basket = demand("h_basket"),
                   h_basket2 = demand("h_basket2"), h_dunk = demand("h_dunk"), h_injuredduck = demand("h_injuredduck"),
                   handshower = demand("handshower"), injuredDuckInTub = demand("injuredDuckInTub"),
                   pomsyWithCream = demand("pomsyWithCream"), putDuckOnMumma = demand("putDuckOnMumma"),
                   soapBottle = demand("soapBottle"), sponge = demand("sponge"), toy = demand("toy"),
                   wipeAllDucks = demand("wipeAllDucks");
    // None of these nine is among the demand picture labels in step3_art.cpp. Watch the close
    // pairs across the two groups: freeToUser is a wish but freeToUserEnd is a demand, and
    // pickPomsyWithCream is a wish but pomsyWithCream is a demand.
    const StepName blastbubble = wish("blastbubble"), chooseSoap = wish("chooseSoap"), clickDoor = wish("clickDoor"),
                   endLevel3 = wish("endLevel3"), freeToUser = wish("freeToUser"), getCream = wish("getCream"),
                   pickPomsyWithCream = wish("pickPomsyWithCream"), pomsyfood = wish("pomsyfood"),
                   pomsySoabbubble = wish("pomsySoabbubble");
    // Labels are places on a figure's timeline, so one label can belong to several figures: blank,
    // for example, is expected of Pomsy at the door, the mother duck, the ducklings and the soap
    // drop. Of the three pose families in step3_art.cpp, just the normal member is named here, as
    // in ExpNormalCream; the tense and sobbing ones are listed there. A struct can hold one member
    // of a given name, which is why p1, p4, p5 and p6 stand here while p2 and p3 are among the
    // instances.
    const StepName ADuck_p1 = label("ADuck_p1"), ADuck_p2 = label("ADuck_p2"), ADuck_p3 = label("ADuck_p3"),
                   ADuck_p4 = label("ADuck_p4"), ADuck_p5 = label("ADuck_p5"), ADuck_p6 = label("ADuck_p6"),
                   BDuck_p1 = label("BDuck_p1"), BDuck_p2 = label("BDuck_p2"), blank = label("blank"),
                   blowbubble = label("blowbubble"), burstBubble = label("burstBubble"), cleanDuck = label("cleanDuck"),
                   cleanDuckFoam = label("cleanDuckFoam"), close = label("close"), comeClose = label("comeClose"),
                   comeCloseA = label("comeCloseA"), comeCloseB = label("comeCloseB"), comeIn = label("comeIn"),
                   duck_p1 = label("duck_p1"), duck_p2 = label("duck_p2"), duckGoBack = label("duckGoBack"),
                   duckShocked = label("duckShocked"), dunk = label("dunk"), eatLoop = label("eatLoop"),
                   end = label("end"), endLaugh = label("endLaugh"), endOfUserActivity = label("endOfUserActivity"),
                   enjoyWhale = label("enjoyWhale"), enjoyWhaleA = label("enjoyWhaleA"),
                   enjoyWhaleB = label("enjoyWhaleB"), ExpNormalbasket = label("ExpNormalbasket"),
                   ExpNormalCream = label("ExpNormalCream"), ExpNormalDuck = label("ExpNormalDuck"),
                   flatter = label("flatter"), flatteringHands = label("flatteringHands"),
                   foamLaugh = label("foamLaugh"), full = label("full"), getFirstAid = label("getFirstAid"),
                   goAway = label("goAway"), goAwayA = label("goAwayA"), goAwayB = label("goAwayB"),
                   goBack = label("goBack"), goodDuckys = label("goodDuckys"), goOut = label("goOut"),
                   happyQuack = label("happyQuack"), happyQuack3 = label("happyQuack3"), injured = label("injured"),
                   jumpClap = label("jumpClap"), jumpelephant = label("jumpelephant"),
                   jumpelephantdown = label("jumpelephantdown"), laugh = label("laugh"), laugh100 = label("laugh100"),
                   laughelephantduck = label("laughelephantduck"), laughFive = label("laughFive"),
                   laughHoldingHand = label("laughHoldingHand"), laughOne = label("laughOne"),
                   laughTomato = label("laughTomato"), laughWithDucks = label("laughWithDucks"),
                   lookAtDucksActivities = label("lookAtDucksActivities"), lookAtShelf = label("lookAtShelf"),
                   lookDucksHappily = label("lookDucksHappily"), momDucksWings = label("momDucksWings"),
                   moveFingerOnNose = label("moveFingerOnNose"), mudDuck = label("mudDuck"),
                   mudInWater = label("mudInWater"), needFirstAid = label("needFirstAid"),
                   nextSubOptns = label("nextSubOptns"), normal = label("normal"), off = label("off"), on = label("on"),
                   one = label("one"), opt44 = label("opt44"), p1 = label("p1"), p4 = label("p4"), p5 = label("p5"),
                   p6 = label("p6"), pamperDuck = label("pamperDuck"), sad = label("sad"),
                   shakeBody = label("shakeBody"), shocked = label("shocked"), splashWater = label("splashWater"),
                   spongeL = label("spongeL"), start = label("start"), stop = label("stop"),
                   surprised = label("surprised"), tense = label("tense"), thinkingAgain = label("thinkingAgain"),
                   twinkle = label("twinkle"), waterFun = label("waterFun"), wetDuck = label("wetDuck"),
                   wetDuckShake = label("wetDuckShake"), wetDuckShelf = label("wetDuckShelf");
    // Instances are the names of pictures placed in the art, as opposed to poses within them. The
    // ducks come in four numbered sets, each with an M, an A and a B member, and the family lists
    // below pick a set by its number. A new touch area named here also needs a place in offAtStart
    // if it is to start like the others.
    const StepName ADuck1 = instance("ADuck1"), ADuck2 = instance("ADuck2"), ADuck3 = instance("ADuck3"),
                   ADuck4 = instance("ADuck4"), aqua = instance("aqua"), basket = instance("basket"),
                   BDuck1 = instance("BDuck1"), BDuck2 = instance("BDuck2"), BDuck3 = instance("BDuck3"),
                   BDuck4 = instance("BDuck4"), btnClose = instance("btnClose"),
                   btnNextActivity = instance("btnNextActivity"), bubble = instance("bubble"),
                   bubbleH = instance("bubbleH"), buyPopUpClose = instance("buyPopUpClose"),
                   DallDuck = instance("DallDuck"), DbothDucks = instance("DbothDucks"),
                   DbothDucksWet = instance("DbothDucksWet"), Dbrush = instance("Dbrush"), Dduck1 = instance("Dduck1"),
                   Dfood = instance("Dfood"), door = instance("door"), Dpomsy = instance("Dpomsy"),
                   DpomsyFood = instance("DpomsyFood"), dropSoap = instance("dropSoap"), Dsoap = instance("Dsoap"),
                   Dsponge = instance("Dsponge"), Dtowel = instance("Dtowel"), Dtoy = instance("Dtoy"),
                   elephShower = instance("elephShower"), foodBowl = instance("foodBowl"),
                   freeUserHit = instance("freeUserHit"), hitBathTub = instance("hitBathTub"),
                   hitDoor = instance("hitDoor"), hitDropAllDucks = instance("hitDropAllDucks"),
                   hitDuck = instance("hitDuck"), hitElephShower = instance("hitElephShower"),
                   hitKeepAllDuck = instance("hitKeepAllDuck"), hitKeepBasket = instance("hitKeepBasket"),
                   hitpickbasket = instance("hitpickbasket"), hitpickbasket2 = instance("hitpickbasket2"),
                   hitPomsyTub = instance("hitPomsyTub"), hitshowerduck = instance("hitshowerduck"),
                   hitSoap = instance("hitSoap"), hitTap = instance("hitTap"), MDuck1 = instance("MDuck1"),
                   MDuck2 = instance("MDuck2"), MDuck3 = instance("MDuck3"), MDuck4 = instance("MDuck4"),
                   options = instance("options"), p2 = instance("p2"), p3 = instance("p3"), pomsy1 = instance("pomsy1"),
                   pomsy2 = instance("pomsy2"), rndmHint = instance("rndmHint"), shelfhit = instance("shelfhit"),
                   soapBottleAnim = instance("soapBottleAnim"), soapOptions = instance("soapOptions"),
                   towel1 = instance("towel1"), towel2 = instance("towel2"), toy1 = instance("toy1"),
                   toy2 = instance("toy2"), toy3 = instance("toy3"), toy4 = instance("toy4"), toy5 = instance("toy5"),
                   toy6 = instance("toy6"), tub = instance("tub"), waterfall = instance("waterfall");
    // These reach a picture inside other pictures, one step per slash. The member name is the path
    // with each slash turned into an underscore, so "tub/tubWater" becomes tub_tubWater. The
    // reverse doesn't hold, since labels such as ADuck_p1 have an underscore of their own. Foam 1
    // and 2 lie under tub and its tubWater, but foam 3 and 4 lie under tub1 without that step, so
    // the two pairs can't share a prefix.
    const StepName bubble_red_bubbleIn = path("bubble/red/bubbleIn"), dropSoap_drop = path("dropSoap/drop"),
                   dropSoap_drop_drop = path("dropSoap/drop/drop"),
                   elephShower_elephShowerOne = path("elephShower/elephShowerOne"),
                   MDuck3_innerDuck2_foam3 = path("MDuck3/innerDuck2/foam3"),
                   options_option1_brushChk = path("options/option1/brushChk"),
                   options_option1_spongeChk = path("options/option1/spongeChk"),
                   options_option2 = path("options/option2"), pomsy1_baby_basket = path("pomsy1/baby/basket"),
                   soapBottleAnim_soapBottle = path("soapBottleAnim/soapBottle"), toy1_toy11 = path("toy1/toy11"),
                   tub1_tubColoredWater_foam3 = path("tub1/tubColoredWater/foam3"),
                   tub1_tubColoredWater_foam4 = path("tub1/tubColoredWater/foam4"), tub_tubWater = path("tub/tubWater"),
                   tub_tubWater_tubColoredWater_foam1 = path("tub/tubWater/tubColoredWater/foam1"),
                   tub_tubWater_tubColoredWater_foam2 = path("tub/tubWater/tubColoredWater/foam2");
    // Figures and places the story treats alike, in the order it goes through them.
    const std::vector<StepName> hiddenAtStart{basket, toy1, toy2, toy3, toy4, toy5, toy6, foodBowl, hitSoap, hitPomsyTub, hitDoor};
    // Fifteen figures: pomsy2, all twelve ducks (three letters times four sets), dropSoap and
    // bubble. pomsy1 is left out, and the labels step3_art.cpp expects of Pomsy in the bathroom
    // have no blank among them.
    const std::vector<StepName> blankAtStart{pomsy2, MDuck1, MDuck2, MDuck3, MDuck4, ADuck1, ADuck2, ADuck3, ADuck4, BDuck1, BDuck2, BDuck3, BDuck4, dropSoap, bubble};
    // Holds all fifteen touch areas declared above, the same fifteen that step3_art.cpp expects of
    // the step. hitDoor, hitSoap and hitPomsyTub are in hiddenAtStart as well, so a change to how
    // one of these three starts has to look at both lists.
    const std::vector<StepName> offAtStart{hitKeepAllDuck, hitpickbasket2, hitKeepBasket, hitBathTub, hitDoor, freeUserHit, hitTap, hitSoap, hitDuck, hitPomsyTub, hitElephShower, hitpickbasket, hitshowerduck, shelfhit, hitDropAllDucks};
    // Set 2 of the ducks, in the order M, A, B. The list is walked in order, so keep that order
    // when changing it.
    const std::vector<StepName> pondFamily{MDuck2, ADuck2, BDuck2};
    // Set 3, in the same M, A, B order as pondFamily. Sets 1 and 4 have no list of their own and
    // are reached by their single names.
    const std::vector<StepName> tubFamily{MDuck3, ADuck3, BDuck3};
    // These are labels, unlike the instances in the lists around them, so the two kinds must not
    // be mixed in one list. The goAway and enjoyWhale labels come in the same three forms, plain,
    // A and B, but have no list.
    const std::vector<StepName> swimsClose{comeClose, comeCloseA, comeCloseB};
    // A third towel would need its own instance member above before it could join this list.
    const std::vector<StepName> towels{towel1, towel2};
};

// The sound keys Step3_Marshlet plays by name (its cue table is in level3_cues.cpp).
struct Step3Cues : CueKeys {
    // The case of each key matters: duckFunny leads to sound 62, while duckfunny1 and duckfunny2
    // lead to 25 and 26. injuredduckquack has a silent row, so playing it is heard as nothing,
    // while injuredduckquackCry plays the hurt duckling's clip. click and laugh have no row in the
    // level's own list, so a sound for them can come just from the heroine's shared cues.
    const CueKey bubbleBlast = key("bubbleBlast"), clap = key("clap"), click = key("click"),
                 doorClose = key("doorClose"), doorOpen = key("doorOpen"), duckFunny = key("duckFunny"),
                 duckfunny1 = key("duckfunny1"), duckfunny2 = key("duckfunny2"), ducklaugh = key("ducklaugh"),
                 duckscream = key("duckscream"), duckSqueakTub = key("duckSqueakTub"), handshower = key("handshower"),
                 injuredduckquack = key("injuredduckquack"), injuredduckquackCry = key("injuredduckquackCry"),
                 laugh = key("laugh"), quack = key("quack"), shocked = key("shocked"),
                 waterSplashOnMumma = key("waterSplashOnMumma");
};

}  // namespace activities::level3
