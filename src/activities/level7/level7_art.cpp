// What level 7's activity code names in its art, so that a test can hold
// the art file against it.

#include "activities/level7/level7_module.hpp"

namespace activities::level7 {

platform::ArtExpectation level7ArtExpectation() {
    using platform::ClassExpectation;
    std::vector<ClassExpectation> c;
    c.push_back({.className = "Step8_Marshlet", .usedBy = "the pond hub",
                 .instances = {"pomsy", "pomsy1", "pomsy2", "pomsy3", "pomsy4", "pomsy5", "brisa", "brisa1", "brisa2",
                               "brisa3", "dad1", "dad2", "dad3", "steelRake", "tubeMc", "tubMc", "tubMc/slider",
                               "tubMc/slider/pumpMc", "trollyMc", "trollyMc/steelRake", "trollyMc/drillMc",
                               "trollyMc/pipeMc", "trollyMc/nutBoltMc", "trollyMc/woodenMc", "trollyMc/pumpMc",
                               "sliderMC", "sliderMC/slider", "stickMc", "pipeWater", "pipeWater/TabKnockMc", "soilMc",
                               "soilDiggAnim", "homeDoor", "mainDoor", "mainDoor/bellAnim", "knock", "duckMc1",
                               "duckMc2", "duckMc3", "duckMc31", "duckMcA", "duckMcB", "duckMcC", "dk1", "dk2", "dk3",
                               "duck1Door", "duck2Door", "duck3Door", "egaleMc", "bubbleH", "bubbleH/hint", "bubbleK",
                               "bubbleK/hint", "bubbleD", "bubbleD/hint", "hand1", "bigHand", "DPomsy", "Ddad",
                               "dragMc", "hitPomsy5Place", "hitPomsyPlace", "hitDad", "hitTubPlace", "hitBackYardDoor",
                               "hitDropTrolly", "hitPipeJoint", "hitPomsy1Place", "hitStepsPlace", "hitBlowerPlace",
                               "hitPipePlace", "hitTapPlace", "hitEagle", "hitStickPlace", "hitDiggPlace",
                               "hitPomsy2Place", "hitBrisa2Place", "hitAllDuck", "hitDoorPlace", "hitLegDuckPlace",
                               "hitDadNearHome", "BtnSetting", "BtnSetting/inbtns", "BtnSetting/inbtns/musicBnEffects",
                               "BtnSetting/inbtns/soundBnEffects", "BtnHome", "soundPannel", "diamondMc", "circleLogo"},
                 .textFields = {"diamondMc/txtDiamonds"}});
    c.push_back({.className = "Step9_Marshlet", .usedBy = "the tool mini-games", .frames = {1, 2, 3}});
    c.push_back({.className = "pomsy_step8", .usedBy = "Pomsy at the house",
                 .labels = {"blank", "normal", "watch", "tense", "sobbing", "normalWithHiddenBrisa",
                            "watchWithHiddenBrisa", "tenseWithHiddenBrisa", "sobbingWithHiddenBrisa", "lookAtDoor",
                            "yes", "lookAtDad", "hurray", "clap", "okDad", "someOneAtDoor", "makingPond"}});
    c.push_back({.className = "pomsy1_step8", .usedBy = "Pomsy at the tub", .labels = {"blank", "normal", "capApplyAnim"}});
    c.push_back({.className = "pomsy5_step8", .usedBy = "Pomsy with the trolley",
                 .labels = {"blank", "ExpNormalpomsyHoldingTrolly"}, .frames = {1, 2, 3, 4}});
    c.push_back({.className = "brisa_step8", .usedBy = "Brisa at the gate",
                 .labels = {"blank", "normal", "brisaComeIn", "lookAtDuck", "watuDng", "lookAtpomsyK", "nicePond",
                            "flipBrisa"}});
    c.push_back({.className = "brisa1_step8", .usedBy = "Brisa at the tub",
                 .labels = {"blank", "normal", "tense", "sobbing", "lookAtPomsy", "lookAtpomsyK"}});
    c.push_back({.className = "dad1_step8", .usedBy = "Dad at the hole",
                 .labels = {"blank", "normal", "tense", "removeSoil", "myDarlingHere", "lookAtPomsy", "letsMakeMarshlet"}});
    c.push_back({.className = "dad2_step8", .usedBy = "Dad behind the hole",
                 .labels = {"blank", "normal", "tense", "lookAtPomsy", "laugh", "phoneComing", "receiveCall",
                            "talkOnPhone1", "talkOnPhone2", "putPhoneBack", "needAnyHelp", "needAnyHelp1"}});
    c.push_back({.className = "tub_step8", .usedBy = "the pond tub",
                 .labels = {"blank", "with1Hole", "withPipe", "withWood", "withSlider", "fillWater", "fullOfWater"}});
    c.push_back({.className = "hand1_step8", .usedBy = "the guiding hand",
                 .labels = {"blank", "pomsy5Lbl", "pomsyLbl", "dadDropBack", "tubBackLbl", "mainTubLbl", "showDrill",
                            "dadClickPhone", "backDoorYrdLbl", "showPipe", "pipeJointLbl", "pomsy1Lbl", "showNut",
                            "giveCapToPomsy", "showWooden", "stepsWoodenLbl"}});
    c.push_back({.className = "dragMc_step8", .usedBy = "the carried prop",
                 .labels = {"steelRake", "tubeMc", "drillMc", "pipeMc", "nutBoltMc", "woodenMc", "pumpMc"}});
    c.push_back({.className = "DPomsy_step8", .usedBy = "the carried Pomsy", .frames = {1, 2}});
    for (const char* b : {"Pomsyhintbubble_stp44_525", "Pomsyhintbubble_stp44frbisra_529", "dadhintstep8_571"})
        c.push_back({.className = b, .usedBy = "a demand bubble", .instances = {"hint"}, .labels = {"canAct"}, .frames = {1, 2, 3}});
    c.push_back({.className = "hint_step8", .usedBy = "the bubble's picture",
                 .labels = {"giveSteelRake", "openDoor", "pickWithTrolly", "dropBehind", "wantBlankTub", "wantTubFrhole",
                            "openYardDoor", "wantWhitePipe", "pickFrTub", "wantCapFrTub", "wantWoodenStick"}});
    c.push_back({.className = "door_104", .usedBy = "the house door", .frames = {1, 2}});
    c.push_back({.className = "knock_106", .usedBy = "the knock", .frames = {1, 2, 17, 39}});
    c.push_back({.className = "mc_bell_102", .usedBy = "the gate bell", .frames = {1, 2, 17}});
    c.push_back({.className = "MC_comewithtrollycopy_512", .usedBy = "Pomsy's entry", .labels = {"blank"}, .frames = {2, 9, 10}});
    c.push_back({.className = "duckling_step8", .usedBy = "a roaming duckling", .labels = {"blank", "comeIn", "roamAround", "goOut"}});
    c.push_back({.className = "sliderIn_step8", .usedBy = "the slide", .instances = {"pumpMc"}, .labels = {"withoutAir"}});
    c.push_back({.className = "mainDoor_step8", .usedBy = "the yard gate", .instances = {"bellAnim"}, .frames = {1, 2}});
    // The mini-games.
    c.push_back({.className = "woodenBox_step9", .usedBy = "the box on the tub", .labels = {"woodsLbl", "withHammer"}});
    c.push_back({.className = "ghost_step9", .usedBy = "a nail ghost", .labels = {"driven"}});
    c.push_back({.className = "hand1_step9", .usedBy = "the mini-games' hand", .labels = {"holeLbl", "padBoxLbl", "blank"}});
    c.push_back({.className = "dragMc_step9", .usedBy = "the carried tool",
                 .labels = {"drillMc", "gluGunMc", "hammerMc", "wood1Mc", "wood2Mc", "pumpMc", "n1"}});
    c.push_back({.className = "mc_slidernormal_611", .usedBy = "the slide blown up",
                 .labels = {"1st_Ani", "2nd_Ani", "3rd_Ani"}, .frames = {4, 7, 10}});
    c.push_back({.className = "arrow_step9", .usedBy = "the swipe arrow", .instances = {"hitA1", "hitA2", "hitA3"}, .labels = {"blank"}});
    c.push_back({.className = "pumpAnim_step9", .usedBy = "the pump at its place", .instances = {"mc"}});
    c.push_back({.className = "mc_drillmachine_Ani_574", .usedBy = "the drill at work", .labels = {"blank"}, .frames = {3, 19, 20}});
    c.push_back({.className = "MC_Drop_Gun_593", .usedBy = "the glue", .frames = {8, 26, 39, 54, 64}});
    c.push_back({.className = "MC_Drop_Guncopy_598", .usedBy = "the hammer", .frames = {9, 23, 38, 52, 60}});
    c.push_back({.className = "All0_603", .usedBy = "the pump press", .frames = {1, 2, 5}});
    // Skins: one frame per colour key.
    for (const char* s : {"g_582", "mc_Wood_196"})
        c.push_back({.className = s, .usedBy = "a wood skin", .labels = {"wood1", "wood2", "wood3", "wood4", "wood5", "wood6"}});
    for (const char* s : {"ghf_612", "mc_slider_1_200"})
        c.push_back({.className = s, .usedBy = "a slide skin", .labels = {"col1", "col2", "col3", "col4", "col5", "col6"}});
    return {c};
}

}  // namespace activities::level7
