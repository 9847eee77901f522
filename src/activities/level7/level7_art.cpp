// What level 7's activity code names in its art, so that a test can hold
// the art file against it.

#include "activities/level7/level7_binders.hpp"

namespace activities::level7 {

// Builds the whole list anew on each call. An entry names a class and what the code counts on in
// it: child instances, frame labels and frame numbers; usedBy is a plain phrase that says who
// needs it. When level 7's code begins to use another child, label or frame, it has to be added
// here, or the test cannot notice art without it. Designators must keep the order className,
// usedBy, instances, labels, frames, since C++ takes them only in the struct's order of
// declaration.
platform::ArtExpectation level7ArtExpectation() {
    using platform::ClassExpectation;
    std::vector<ClassExpectation> c;
    // A slash leads into a child: tubMc/slider/pumpMc is pumpMc within slider within tubMc, and
    // each parent on such a path is listed as well. The names are keys to be matched, not prose,
    // so spellings such as egaleMc and soundPannel and the capitals in sliderMC have to stay as
    // the art has them; changing one here alone would break the match.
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
                               "hitDadNearHome", "BtnHome", "soundPannel"}});
    // Instances belong to the class they are listed under, so tubeMc, hand1, dragMc, bigHand and
    // BtnHome are asked for again here, although the hub has them too. sliderMc here and sliderMC
    // in the hub are different keys and must not be unified. The step's own timeline needs frames
    // 1 to 3.
    c.push_back({.className = "Step9_Marshlet", .usedBy = "the tool mini-games",
                 .instances = {"tubeMc", "drillMc", "drillMachineAnim", "woodenBox", "woodenBox/hitWood1",
                               "woodenBox/hitWood2", "gluGunMc", "hammerMc", "wood1Mc", "wood2Mc", "n11", "n12", "n13",
                               "n14", "aN1", "aN2", "aN3", "aN4", "sliderMc", "sliderMc/sliderMc1", "pumpAnimMc",
                               "pumpAnimMc/mc", "pumpMc", "hitArw", "iconMc", "hitHolePlace", "hitPadBoxPlace",
                               "hitPumpPlace", "hand1", "dragMc", "BtnHome", "bigHand"},
                 .frames = {1, 2, 3}});
    // normal, watch, tense and sobbing each have a second label with WithHiddenBrisa added, so the
    // art has to carry both of each pair. withHiddenBrisaShock begins with a small letter and
    // belongs to no pair.
    c.push_back({.className = "pomsy_step8", .usedBy = "Pomsy at the house",
                 .labels = {"blank", "normal", "watch", "tense", "sobbing", "normalWithHiddenBrisa",
                            "watchWithHiddenBrisa", "tenseWithHiddenBrisa", "sobbingWithHiddenBrisa", "lookAtDoor",
                            "yes", "lookAtDad", "hurray", "clap", "okDad", "someOneAtDoor", "makingPond", "laugh", "lookAtDucks",
                            "lookAtDuckTub", "laughDuck", "lookUp", "brisaGetHide", "withHiddenBrisaShock", "thinkingAnim",
                            "chutkiAnim", "lookAtStick", "stickAnim", "brisaComeOut", "Hthink", "makeHouseTalk",
                            "laughEnd"}});
    c.push_back({.className = "pomsy1_step8", .usedBy = "Pomsy at the tub", .labels = {"blank", "normal", "watch", "tense", "sobbing", "clap", "capApplyAnim", "ExpNormalPipe",
                            "waterDropAnim", "lookAtBrisaWithWater", "funnyLook", "waterSplashOverBrisa", "bothLaugh"}});
    // Frames given by number move when a frame is inserted before them, and this entry does not
    // say what each should show; labels keep their name wherever they stand.
    c.push_back({.className = "pomsy5_step8", .usedBy = "Pomsy with the trolley",
                 .labels = {"blank", "ExpNormalpomsyHoldingTrolly"}, .frames = {1, 2, 3, 4}});
    // lookAtPomsy and lookAtpomsyK are two separate labels, which differ in a capital as well as
    // in the last letter.
    c.push_back({.className = "brisa_step8", .usedBy = "Brisa at the gate",
                 .labels = {"blank", "normal", "brisaComeIn", "lookAtDuck", "watuDng", "lookAtpomsyK", "nicePond",
                            "flipBrisa", "thankYou", "lookAtPomsy", "normalLookAtEagle", "laughEnd"}});
    c.push_back({.className = "brisa1_step8", .usedBy = "Brisa at the tub",
                 .labels = {"blank", "normal", "tense", "sobbing", "lookAtPomsy", "lookAtpomsyK", "clap", "lookAtSlider",
                            "laugh", "runAway", "comeToNormalPosition", "bothLaugh", "lookAtDuck", "normalLookAtEagle"}});
    // One label list serves all three ducks, so a label added for one is asked of the other two as
    // well.
    for (const char* duck : {"duckA_step8", "duckB_step8", "duckC_step8"})
        c.push_back({.className = duck, .usedBy = "a duck walking in",
                     .labels = {"blank", "normal", "comeIn", "upDuck1", "callInDuck", "goNearPomsy"}});
    c.push_back({.className = "duckSwim_step8", .usedBy = "the duckling in the water",
                 .labels = {"blank", "jumpInWater", "swimming", "outJumAnim"}});
    c.push_back({.className = "duckSit_step8", .usedBy = "a duck sitting by Pomsy",
                 .labels = {"normal", "momDuckSit", "smallDuckSit", "callInDuck", "quack"}});
    // The hub's entry also names TabKnockMc, as pipeWater/TabKnockMc, so a rename has to be made
    // in both places.
    c.push_back({.className = "pipeWater_step8", .usedBy = "the garden hose", .instances = {"TabKnockMc"}, .frames = {1, 2}});
    c.push_back({.className = "tap_step8", .usedBy = "the hose's tap", .frames = {1, 2}});
    c.push_back({.className = "slider_step8", .usedBy = "the slide in the yard", .instances = {"slider"},
                 .labels = {"blank"}, .frames = {2}});
    c.push_back({.className = "dad1_step8", .usedBy = "Dad at the hole",
                 .labels = {"blank", "normal", "tense", "removeSoil", "myDarlingHere", "lookAtPomsy", "letsMakeMarshlet"}});
    c.push_back({.className = "dad2_step8", .usedBy = "Dad behind the hole",
                 .labels = {"blank", "normal", "tense", "lookAtPomsy", "laugh", "phoneComing", "receiveCall",
                            "talkOnPhone1", "talkOnPhone2", "putPhoneBack", "needAnyHelp", "needAnyHelp1"}});
    // The number at the end is part of the class name, as in the other names of this form, so a
    // class exported under a new number no longer matches until it is changed here.
    c.push_back({.className = "Mc_Tub_All_Activity_183", .usedBy = "the pond tub", .instances = {"slider"},
                 .labels = {"blank", "with1Hole", "withPipe", "withWood", "withSlider", "fillWater", "fullOfWater"},
                 .frames = {1, 9}});
    // pomsyLbl, pomsy1Lbl and pomsy5Lbl differ by a digit alone, and the Lbl ending is not on
    // every label, so a new one has to be copied exactly from the art.
    c.push_back({.className = "hand1_step8", .usedBy = "the guiding hand",
                 .labels = {"blank", "pomsy5Lbl", "pomsyLbl", "dadDropBack", "tubBackLbl", "mainTubLbl", "showDrill",
                            "dadClickPhone", "backDoorYrdLbl", "showPipe", "pipeJointLbl", "pomsy1Lbl", "showNut",
                            "giveCapToPomsy", "showWooden", "stepsWoodenLbl", "toPutSlider", "showBlower", "dropPump", "pipeLbl",
                            "tapLbl", "toPickStick", "toGivePomsy"}});
    // Apart from stickAttach these labels repeat names from the hub's instances, some of them
    // under trollyMc, so a prop renamed in the art has to be followed in both lists.
    c.push_back({.className = "dragMc_step8", .usedBy = "the carried prop",
                 .labels = {"steelRake", "tubeMc", "drillMc", "pipeMc", "nutBoltMc", "woodenMc", "pumpMc", "sliderMC",
                            "stickAttach"}});
    c.push_back({.className = "DPomsy_step8", .usedBy = "the carried Pomsy", .frames = {1, 2}});
    // The three bubbles share one expectation. The words for the single demands are labels of the
    // picture class in the next entry, so a new demand is added there, not here.
    for (const char* b : {"Pomsyhintbubble_stp44_525", "Pomsyhintbubble_stp44frbisra_529", "dadhintstep8_571"})
        c.push_back({.className = b, .usedBy = "a demand bubble", .instances = {"hint"}, .labels = {"canAct"}, .frames = {1, 2, 3}});
    c.push_back({.className = "Mc_Pomsyhintbubble_stp4_526", .usedBy = "the bubble's picture",
                 .instances = {"drillMachineMc", "drillMc", "hammerMc", "nutBoltMc", "pipeMc", "pumpMc", "woodenMc"},
                 .labels = {"giveSteelRake", "openDoor", "pickWithTrolly", "dropBehind", "wantBlankTub", "wantTubFrhole",
                            "openYardDoor", "wantWhitePipe", "pickFrTub", "wantCapFrTub", "wantWoodenStick", "wantSlider",
                            "wantBlower", "wantPipeWater", "pickFrBackPos", "clickEagle"}});
    c.push_back({.className = "Babystnd3_4laugh_Step_02hurry_438", .usedBy = "Pomsy's cheer", .instances = {"hurrayMC"},
                 .frames = {5, 17}});
    c.push_back({.className = "Mc_All_Programmer_Step_05_581", .usedBy = "an overlay", .instances = {"Dn"}});
    // A clip has a frame 1 in any case, so this entry in effect asks that the class exists.
    c.push_back({.className = "Mc_All_Programmer_Step_02_532", .usedBy = "an overlay", .frames = {1}});
    c.push_back({.className = "eagle_step8", .usedBy = "the eagle", .instances = {"innerEagle"},
                 .labels = {"gCome", "normal", "eagleBack", "scareAnim", "outScreen", "blank"}});
    c.push_back({.className = "eagleback_524", .usedBy = "the eagle turning back", .labels = {"go"}, .frames = {2, 27}});
    // The highest number sets the least length: a retimed clip of 26 frames would still have the
    // first five of these but lack 27.
    c.push_back({.className = "Babystnd3_4_pomsymovestick_386", .usedBy = "Pomsy's stick",
                 .labels = {"loopMid", "backStick"}, .frames = {8, 13, 16, 20, 24, 27}});
    // MC_Duck_Calling_Duck_injured_469 in the table below is a third class with a similar name: it
    // is asked for frame 4 too, but not for the label p2.
    for (const char* call : {"MC_Duck_Calling_Duck_484", "MC_Duck_Calling_Duck_injuredcopy_479"})
        c.push_back({.className = call, .usedBy = "a duck calling the others", .labels = {"p2"}, .frames = {4}});
    // The story's callbacks come at these frames; shorter art would stall it.
    for (auto [cls, last] :
         {std::pair{"Babystnd3_4_Yes_301", 17}, {"Babystnd_Say_yes_327", 21},
          {"Babystnd3_4_Aawaj_Det_aahe_duckling_duckling_359", 61}, {"dad_digging_lookatpmy_144", 9},
          {"dad_going_back_149", 6}, {"Mc_Brisagobackpomsy_260", 9}, {"MC_Run_injured_467", 17},
          {"MC_Duck_Calling_Duck_injured_469", 4}, {"MC_Run_483", 6}, {"Babystnd_Say_yes1copy_436", 33},
          {"Babystnd_Say_OKDad_441", 31}, {"Babystnd_Say_Someoneatdoor_385", 58}, {"Babystnd_Say_hibrisa_358", 47},
          {"Babystnd_Say_000_383", 62}, {"Babystnd3_4_Drop_Nutbold_On_Tub_304", 28},
          {"Babystnd_Drop_Water_lookuser_331", 24}, {"Babystnd_Drop_Water_overbrisa_332", 21}, {"Cum_521", 14},
          {"Babystnd3_4_Look_at_Eagal_and_Shock_366", 19}, {"Babystnd3_4norma_withbrisa_390", 10},
          {"Babystnd3_4_Chutaki_Ani_382", 15}, {"Babystnd3_4norbrisagotooripose_393", 9},
          {"Babystnd3_4_Thinking_Ani_369", 8}, {"Babystnd3_4_Thinking_Ani2_412", 9}, {"BRISA_Zip__230", 6},
          {"BRISAsayok_232", 35}, {"BRISAsay_wow_235", 12}, {"BRISA_Turn__238", 4}, {"BRISAnormalcopy_266", 43},
          {"BRISA_Looking_at_duck_259", 22}, {"Mc_BrisacomeToNormalPosition_262", 6}, {"MC_Run_Littil_498", 48},
          {"Swing_501", 31}, {"Go_out_Said_503", 29}, {"MC_Run2copy_487", 8}, {"MC_Run2_473", 12},
          {"MC_Run21_506", 19}, {"dad_digging__140", 41}, {"dadtalk_1_146", 56}, {"dadnormalokkletsmake_180", 38},
          {"dad_picking_phone_154", 21}, {"dad_talkingonphone_156", 26}, {"dad_talkingonphone__167", 19},
          {"dad_keeping_insidephone_171", 22}, {"dadnormalokktaklk2_176", 59}, {"dadnormalokktaklk2copy2_177", 59},
          {"mc_duckbaby_comingin_120", 20}, {"mc_duckbaby_Norrun32_126", 32}, {"mc_duckbaby_Norrun_122", 38},
          {"mc_duckbaby_Norruninjured_108", 37}, {"mc_duckbaby_Norrungoibgout_119", 20},
          {"mc_duckbaby_goingout2_124", 25}, {"mc_duckbaby_goingout_123", 34}, {"mc_duckbaby_Jump_Pond_499", 34},
          {"mc_tub_Water0_204", 11}, {"mc_eagle_scareeagle_522", 2}, {"hjhgbbv_523", 25}})
        c.push_back({.className = cls, .usedBy = "the story's callback frame", .frames = {last}});
    c.push_back({.className = "door_104", .usedBy = "the house door", .frames = {1, 2}});
    // The knock and the bell have no labels here, so the numbers are the whole expectation: a
    // knock cut to 30 frames would keep 1, 2 and 17 but lose 39.
    c.push_back({.className = "knock_106", .usedBy = "the knock", .frames = {1, 2, 17, 39}});
    c.push_back({.className = "mc_bell_102", .usedBy = "the gate bell", .frames = {1, 2, 17}});
    c.push_back({.className = "MC_comewithtrollycopy_512", .usedBy = "Pomsy's entry", .labels = {"blank"}, .frames = {2, 9, 10}});
    c.push_back({.className = "duckling_step8", .usedBy = "a roaming duckling", .labels = {"blank", "comeIn", "roamAround", "goOut"}});
    c.push_back({.className = "sliderIn_step8", .usedBy = "the slide", .instances = {"pumpMc"}, .labels = {"withoutAir"}});
    // bellAnim appears in the hub as mainDoor/bellAnim too; both entries have to follow a rename.
    c.push_back({.className = "mainDoor_step8", .usedBy = "the yard gate", .instances = {"bellAnim"}, .frames = {1, 2}});
    // The mini-games.
    c.push_back({.className = "woodenBox_step9", .usedBy = "the box on the tub", .labels = {"woodsLbl", "withHammer"}});
    c.push_back({.className = "ghost_step9", .usedBy = "a nail ghost", .labels = {"driven"}});
    c.push_back({.className = "hand1_step9", .usedBy = "the mini-games' hand", .labels = {"holeLbl", "padBoxLbl", "blank"}});
    // The labels up to pumpMc are also instances of Step9_Marshlet; n1 is not, as the instances
    // there are n11 to n14.
    c.push_back({.className = "dragMc_step9", .usedBy = "the carried tool",
                 .labels = {"drillMc", "gluGunMc", "hammerMc", "wood1Mc", "wood2Mc", "pumpMc", "n1"}});
    // Nothing here ties a label to a frame: 1st_Ani, 2nd_Ani and 3rd_Ani are one expectation and
    // frames 4, 7 and 10 another.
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
    // The colour key is the frame label itself, as in level 6's displays, which pass the host's
    // colour to gotoAndStop. A seventh colour would need its label in both skins and in this list.
    for (const char* s : {"ghf_612", "mc_slider_1_200"})
        c.push_back({.className = s, .usedBy = "a slide skin", .labels = {"col1", "col2", "col3", "col4", "col5", "col6"}});
    return {c};
}

}  // namespace activities::level7
