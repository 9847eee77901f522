#pragma once
// Level 6's declared names: the ids of its activities, and for each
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
inline constexpr ActivityId kShed{"shed"};

}  // namespace level

namespace activities::level6 {

// Shelves and tools.
struct Step7Names : StepNames {
    const StepName clickMeFrList = demand("clickMeFrList"), inBetweenAct = demand("inBetweenAct"),
                   pickMeFrTrolly = demand("pickMeFrTrolly"), shelfPick = demand("shelfPick"),
                   shopping = demand("shopping");
    const StepName blank = label("blank"), bowlPinkMc = label("bowlPinkMc"), brushMc = label("brushMc"),
                   comeInGarg = label("comeInGarg"), end = label("end"), food = label("food"),
                   foodDogMc = label("foodDogMc"), goBack = label("goBack"), happy = label("happy"),
                   hurray = label("hurray"), laugh = label("laugh"), letsCollect = label("letsCollect"),
                   n2nd_Ani = label("2nd_Ani"), normal = label("normal"), noSay = label("noSay"),
                   pickItems = label("pickItems"), pinjara = label("pinjara"), pomsy1Lbl = label("pomsy1Lbl"),
                   pomsyLbl = label("pomsyLbl"), productListAnim = label("productListAnim"),
                   putItemsOnShelf = label("putItemsOnShelf"), selectOptions = label("selectOptions"),
                   start = label("start"), trollyDropLbl = label("trollyDropLbl"), trollyGoBack = label("trollyGoBack");
    const StepName bubbleH = instance("bubbleH"), Dobj = instance("Dobj"), DPomsy = instance("DPomsy"),
                   dragMc = instance("dragMc"), duckHomeOptions = instance("duckHomeOptions"),
                   fugaMc1 = instance("fugaMc1"), hand1 = instance("hand1"), hitDropTrolly = instance("hitDropTrolly"),
                   hitPomsy1Place = instance("hitPomsy1Place"), homeMc1 = instance("homeMc1"),
                   lightFocus = instance("lightFocus"), nailingMc = instance("nailingMc"),
                   plateMc1 = instance("plateMc1"), pomsy = instance("pomsy"), pomsy1 = instance("pomsy1"),
                   productList = instance("productList"), s1 = instance("s1"), s2 = instance("s2"), s3 = instance("s3"),
                   s4 = instance("s4"), starSparkle = instance("starSparkle"), tableMc1 = instance("tableMc1"),
                   trollyMc = instance("trollyMc"), woodenMc = instance("woodenMc"), wrong1 = instance("wrong1"),
                   wrong2 = instance("wrong2"), wrong3 = instance("wrong3");
    const StepName BtnSetting_inbtns_musicBnEffects = path("BtnSetting/inbtns/musicBnEffects"),
                   BtnSetting_inbtns_soundBnEffects = path("BtnSetting/inbtns/soundBnEffects"),
                   bubbleH_hint_wood = path("bubbleH/hint/wood"), Dobj_obj1 = path("Dobj/obj1"),
                   dragMc_wood = path("dragMc/wood"), productList_woodenMc_wood = path("productList/woodenMc/wood"),
                   trollyMc_bag_bird1 = path("trollyMc/bag/bird1"), trollyMc_bag_bird2 = path("trollyMc/bag/bird2"),
                   trollyMc_bag_cat1 = path("trollyMc/bag/cat1"), trollyMc_bag_cat2 = path("trollyMc/bag/cat2"),
                   trollyMc_bag_dog1 = path("trollyMc/bag/dog1"), trollyMc_mc = path("trollyMc/mc"),
                   trollyMc_mc1 = path("trollyMc/mc1"), trollyMc_mc1_woodenMc = path("trollyMc/mc1/woodenMc");
    // Figures and places the story treats alike, in the order it goes through them.
    const std::vector<StepName> looseOthers{nailingMc, wrong1, wrong2, wrong3};
};

// The sound keys Step7_Marshlet plays by name (its cue table is in level6_cues.cpp).
struct Step7Cues : CueKeys {
    const CueKey endlaugh = key("endlaugh"), hurray = key("hurray"), pomsyAppear = key("pomsyAppear"),
                 rightClick = key("rightClick"), shake = key("shake"), sparkle = key("sparkle"),
                 starSparkle = key("starSparkle");
};

}  // namespace activities::level6
