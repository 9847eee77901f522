#pragma once
// Level 2's declared names: the ids of its activities, and for each
// activity the names its story compares with and poses (step_names.hpp) and
// the sound keys it plays (sound_cues.hpp). The activity holds its tables
// against the art and its cue table when it starts.

#include "activities/engine/sound_cues.hpp"
#include "activities/engine/step_names.hpp"
#include "level/activity_row.hpp"

namespace level {

// The level's activities, by the ids its module's rows list them under and its
// code asks for them by.
inline constexpr ActivityId kDuckBath{"bath"};

}  // namespace level

namespace activities::level2 {

// The duck bath.
struct Step2Names : StepNames {
    const StepName eatSoap = demand("eatSoap");
    const StepName clickDustBinDuckCap = wish("clickDustBinDuckCap"), duckCapLaugh = wish("duckCapLaugh"),
                   ducksDance = wish("ducksDance");
    const StepName babyDance = label("babyDance"), bathtalk = label("bathtalk"), blank = label("blank"),
                   capFallDown = label("capFallDown"), clickDustBin = label("clickDustBin"),
                   comeinwithduck = label("comeinwithduck"), dance = label("dance"), duckComeOut = label("duckComeOut"),
                   duckFallDown = label("duckFallDown"), duckNormalCap = label("duckNormalCap"),
                   duckWeird = label("duckWeird"), dustbinLookAtShelf = label("dustbinLookAtShelf"),
                   dustbinOpen = label("dustbinOpen"), eating = label("eating"), end = label("end"),
                   endLaugh = label("endLaugh"), ExpNormalDance = label("ExpNormalDance"),
                   Expnormalduck = label("Expnormalduck"), ExpNormalMud = label("ExpNormalMud"),
                   ExpNormalMudLeft = label("ExpNormalMudLeft"), flyOnTub = label("flyOnTub"), goBack = label("goBack"),
                   h_ducks = label("h_ducks"), hangingString = label("hangingString"),
                   hangingString1 = label("hangingString1"), happyQuack = label("happyQuack"), jump = label("jump"),
                   laughLeft = label("laughLeft"), legMove = label("legMove"), letsHaveBath = label("letsHaveBath"),
                   lookatduck = label("lookatduck"), lookAtMirror = label("lookAtMirror"),
                   lookAtMirrorMom = label("lookAtMirrorMom"), lookmomduck = label("lookmomduck"),
                   mirrorDuck = label("mirrorDuck"), momlaugh = label("momlaugh"), mummaDance = label("mummaDance"),
                   normal = label("normal"), opts = label("opts"), sadduckWithoutCap = label("sadduckWithoutCap"),
                   sayno = label("sayno"), scareWithReflection = label("scareWithReflection"),
                   shakeDustbin = label("shakeDustbin"), soapIn = label("soapIn"), spitSoap = label("spitSoap"),
                   spitWaterOnDuck = label("spitWaterOnDuck"), takesShower = label("takesShower"),
                   takeTurnForShower = label("takeTurnForShower"), tensetalk = label("tensetalk"), two = label("two");
    // Her tense sound goes on at this label, which the level's art does not have.
    const StepName headinHat = absentLabel("headinHat");
    const StepName bubbleP = instance("bubbleP"), bubbles = instance("bubbles"), disco = instance("disco"),
                   discoBG = instance("discoBG"), duck1 = instance("duck1"), duck2 = instance("duck2"),
                   dustbin = instance("dustbin"), handShower = instance("handShower"), hint = instance("hint"),
                   hitDance = instance("hitDance"), hitDustbin = instance("hitDustbin"),
                   hitMummaDuck = instance("hitMummaDuck"), hitTubDuck = instance("hitTubDuck"),
                   MDuck1 = instance("MDuck1"), MDuck2 = instance("MDuck2"), MDuck3 = instance("MDuck3"),
                   mirror = instance("mirror"), MusicOptns = instance("MusicOptns"),
                   musicPopUpClose = instance("musicPopUpClose"), musicString = instance("musicString"),
                   pomsy1 = instance("pomsy1"), soap = instance("soap");
    const StepName bathTub_elephShower_elephShowerOne = path("bathTub/elephShower/elephShowerOne"),
                   bathTub_tap = path("bathTub/tap"), bathTub_tub = path("bathTub/tub"),
                   mirror_MDuck2 = path("mirror/MDuck2"), MusicOptns_MusicOptns = path("MusicOptns/MusicOptns"),
                   musicString_MusicIcon = path("musicString/MusicIcon"),
                   pomsy1_pomsyIn_basket_ADuck2 = path("pomsy1/pomsyIn/basket/ADuck2");
};

// The sound keys Step2_Marshlet plays by name (its cue table is in level2_cues.cpp).
struct Step2Cues : CueKeys {
    const CueKey click = key("click"), duckentry = key("duckentry"), duckfunny = key("duckfunny"),
                 duckLaugh = key("duckLaugh"), duckMirror = key("duckMirror"), dustbin = key("dustbin"),
                 fallindustbin = key("fallindustbin"), laugh = key("laugh"), mummaduckquack = key("mummaduckquack"),
                 pomsyNo = key("pomsyNo"), shower = key("shower");
};

}  // namespace activities::level2
