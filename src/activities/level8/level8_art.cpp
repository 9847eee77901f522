// What the level's activity code names in its art, class by class, so that a
// test can hold the art file against it.

#include <string>
#include <vector>

#include "activities/level8/level8_binders.hpp"

namespace activities::level8 {

namespace {

// Builds the numbered names prefix1 to prefix6, so keys("food") gives food1, food2 and on to
// food6. The six is fixed here for foods and colours alike: art with a seventh choice would go
// unchecked until this bound grows, and a smaller set would need a list of its own.
std::vector<std::string> keys(const std::string& prefix) {
    std::vector<std::string> out;
    for (int i = 1; i <= 6; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

// Beside the engine's top bar, what every activity names on it.
const std::vector<std::string> kTopBar{"BtnSetting/BtnSetting", "BtnHome", "bigHand"};

// Takes the first list by value, so a braced list or the result of keys can be passed and extended
// without touching a shared one; kTopBar stays as it is. The second list goes at the end, and
// duplicates are kept.
std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

// Builds the list afresh on each call, one entry per need: the class, a note on who uses it, then
// the child instances, labels and frames that must exist. The names are written out as literals
// and not taken from Step10Names or Step12Names, so a name added or renamed there has to be
// changed here too.
platform::ArtExpectation level8ArtExpectation() {
    using platform::ClassExpectation;
    // A class can have several entries, each adding a need: mc_starterfeedcopy2_467 comes once for
    // its six food labels and again for its corn child.
    std::vector<ClassExpectation> c;

    // A slash leads into a child, so bubbleH/hint asks for hint inside bubbleH. The names
    // beginning with hit are the same twenty, in the same order, as hitAreas in Step10Names, and a
    // new hit area belongs in both lists.
    c.push_back({.className = "Step10_Marshlet", .usedBy = "the house hub",
                 .instances = plus({"pomsy", "pomsy1", "brisa", "brisa1", "duck1", "duck2", "duck3", "duck11", "duck21",
                                    "duck31", "duck32", "duckNewDuck", "DPomsy", "DBrisa", "DDuckALL", "dragMc",
                                    "dragMc/foodBoxMcDrag", "shhetMc", "paperMc", "briGlowMc", "disheshMc", "waterMug",
                                    "brewerFood", "foodBoxMc", "duckHome", "woodSheet", "paperSheetMc", "brinseaMc",
                                    "dish1", "dish2", "dish3", "treeBag", "treeBagPack", "homeCenter", "quackMc",
                                    "switchMc", "lightAnim", "swapMc", "bubbleH", "bubbleH/hint", "bubbleK",
                                    "bubbleK/hint", "hand1", "tool", "soundPannel", "foodOptns", "sparkle",
                                    "hitSitPomsy", "hitSheetPlace", "hitduck20Place", "hitBrisa1Place", "hitDuck21Place",
                                    "hitBagPack", "hitTblPlace", "hitDownDuckPlace", "hitBrisaPlace", "hitDishPlace",
                                    "hitWaterPlace", "hitDuckPlace", "hitBrewerPlace", "hitFoodBxPlace",
                                    "hitPomsy1Place", "hitHomePlace", "hitAllDucks", "hitHomeInPlace", "hitTbleLight",
                                    "hitSwitchPlace"},
                                   kTopBar)});

    c.push_back({.className = "Mc_pomsy_sit_step10", .usedBy = "Pomsy on the floor",
                 .labels = {"blank", "normal", "watch", "tense", "sobbing", "startDial", "lookAtWoodenSheet",
                            "lookAtWoodenPaper", "droppaperAnim", "lookAtDuckCmng", "lookDwnAtDuck", "duckPampering",
                            "hLookAtBrisaDuck", "normalLookingWithDuck", "hLookAtBrisa", "dwnLaugh", "ntStarted",
                            "hLookAtDuck", "lookDwnObj", "lookAtBrisaHand", "okByeSay", "lookDwnLaugh"}});
    // The moods on the floor are plain normal, watch, tense and sobbing; standing, the same words
    // end in 1. A label carried over from one figure to the other would not be found.
    c.push_back({.className = "Mc_pomsy_stand_step10", .usedBy = "Pomsy standing",
                 .labels = {"blank", "comeInHallFirst", "normal1", "watch1", "tense1", "sobbing1", "makeIt",
                            "lookAtHouse", "lookAtHouse1", "lookAtHouseAll", "kissAnim", "gdNightSay", "laughEnd"}});
    // Three sets of moods live in this one clip: normal, tense and sobbing; the same words with
    // Sit; and the set for the ringing phone, where the third is sobWithPhoneRinging and not
    // sobbing.
    c.push_back({.className = "Mc_brisa_floor_step10", .usedBy = "Brisa on the floor",
                 .labels = {"blank", "brisaCome", "canTakeSay", "kLookAtPomsy", "normal", "tense", "sobbing",
                            "standToSit", "dropDuckOnFloor", "normalSit", "tenseSit", "sobbingSit", "getFoodFromBox",
                            "startFeedingFood", "feedingFood", "normalWithPhoneRinging", "tenseWithPhoneRinging",
                            "sobWithPhoneRinging", "ringingPhone", "lookingAtPhone", "goingDialog",
                            "normalWithPhoneInHandlookAtPomsy", "gettingStand", "leaveOut", "duckDropAnim"}});
    // The three moods come twice, ending in Sofa and in Duck, and ExpNormalDuck2 has no tense or
    // sobbing partner.
    c.push_back({.className = "Mc_brisa_sofa_step10", .usedBy = "Brisa on the sofa",
                 .labels = {"blank", "ExpNormalSofa", "ExpTenseSofa", "ExpSobbingSofa", "pamperDuck", "ExpNormalDuck",
                            "ExpTenseDuck", "ExpSobbingDuck", "ExpNormalDuck2"}});
    c.push_back({.className = "Mc_duck2_step10", .usedBy = "the duckling on the paper",
                 .labels = {"blank", "normal", "moveOnpaper", "Jumpnearbrisa", "reverseBackToPosition"}});
    c.push_back({.className = "Mc_duck_plain_step10", .usedBy = "the resting ducklings",
                 .labels = {"blank", "normal", "lookAtPomsy", "eatFoodAnim", "shouting", "sleeping"}});
    c.push_back({.className = "Mc_duck3_step10", .usedBy = "the duckling under the table",
                 .labels = {"blank", "normal", "inDwnTbl"}});
    c.push_back({.className = "Mc_duck31_step10", .usedBy = "the hiding duckling",
                 .labels = {"blank", "dwnTable", "comeOutBack", "sleeping"}});
    // Holds the six labels of the resting ducklings and adds comeInDuck11 and drinkWater, so code
    // that poses the ducklings as a group can give this one the same label.
    c.push_back({.className = "Mc_duck11_step10", .usedBy = "the drinking duckling",
                 .labels = {"blank", "normal", "comeInDuck11", "drinkWater", "lookAtPomsy", "eatFoodAnim", "shouting",
                            "sleeping"}});
    c.push_back({.className = "Mc_duckNew_step10", .usedBy = "the roaming duckling",
                 .labels = {"blank", "comeIn", "roamAround1", "roamAround", "ekDonTeen", "waitThere"}});
    // Water, brewer food and feed each have a moving label and a resting one: dropWater and
    // waterNormal, dropBrewAnim and brewNormal, foodAnim and feedNormal. The three dishes share
    // the class, so each of them needs the full set.
    c.push_back({.className = "mc_shaolowdish_430", .usedBy = "each of the three dishes",
                 .instances = {"waterAnim", "food1Anim", "food2Anim", "food2Anim/foodAnimBox", "plate1",
                               "plate1/duckFoodPlate", "part1", "part2"},
                 .labels = {"blank", "dropWater", "waterNormal", "dropBrewAnim", "brewNormal", "foodAnim", "feedNormal"},
                 .frames = {1, 7, 8}});
    // Eight of these labels repeat the name of a prop on the hub, such as waterMug, so one name
    // can both find the prop and choose how it looks when carried; duckLbl and duck11Mc have no
    // such twin.
    c.push_back({.className = "Mc_dragMc_step10", .usedBy = "the carried prop",
                 .labels = {"shhetMc", "paperMc", "briGlowMc", "disheshMc", "waterMug", "brewerFood", "duckHome",
                            "foodBoxMc", "duckLbl", "duck11Mc"}});
    // Asked for by frame number alone, with no label listed; inserting a frame in the art would
    // shift the look without failing this check.
    c.push_back({.className = "Mc_DBrisa_step10", .usedBy = "carried Brisa", .frames = {1, 2}});
    c.push_back({.className = "Mc_foodBox_step10", .usedBy = "the food box", .labels = keys("food")});
    c.push_back({.className = "food_picture_step10", .usedBy = "every food picture", .labels = keys("food")});
    c.push_back({.className = "food_selection_panel_448", .usedBy = "the food panel",
                 .instances = {"foodPanel"}, .labels = {"selectFood", "goBack", "end"}, .frames = {1, 2, 3, 4}});
    c.push_back({.className = "foodoptions_449", .usedBy = "the food panel",
                 .instances = plus(keys("food"), {"buyPopUpClose"})});
    c.push_back({.className = "Mc_foodItem_step10", .usedBy = "a food of the panel", .frames = {1, 2, 3, 4, 5, 6}});
    // Both bubbles need the same shape, a hint child and the canAct label; the wishes themselves
    // are labels of the two separate wish clips that follow.
    c.push_back({.className = "Pomsyhintbubble_stp66copy_460", .usedBy = "Pomsy's bubble", .instances = {"hint"},
                 .labels = {"canAct"}, .frames = {1, 2, 3}});
    c.push_back({.className = "Pomsyhintbubble_stp66frbisracopy_472", .usedBy = "Brisa's bubble", .instances = {"hint"},
                 .labels = {"canAct"}, .frames = {1, 2, 3}});
    // These sixteen and the five of Brisa's clip together make up the names Step10Names declares
    // with demand; a wish added to the story needs its label in the clip of the one who asks.
    c.push_back({.className = "Mc_Pomsyhintbubble_stp6copy_461", .usedBy = "Pomsy's wishes",
                 .labels = {"wantSit", "wantWoodSheet", "wantPaper", "wantDuckFrPamper", "wantPlastickBag", "wantGlowTbl",
                            "wantDishesh", "wantWater", "wantWaterDuck", "wantBrewer", "wantStrtFood", "clickBack",
                            "wantHomeDec", "wantAllDucks", "clickFrBrLight", "wantLighOff"}});
    c.push_back({.className = "Mc_brisahint_step10", .usedBy = "Brisa's wishes",
                 .labels = {"wantSofa", "brisaWantDuck", "foodForDuck", "pickPhone", "wantBackPlace"}});
    // Every label except blank marks one place to point at and is declared in Step10Names as well.
    // toHer is the only one of them that does not end in Lbl.
    c.push_back({.className = "Mc_hand1_step10", .usedBy = "the guiding hand",
                 .labels = {"blank", "sitLbl", "sheetLbl", "duck02Lbl", "brisaLbl", "brisa1Lbl", "duck210Lbl",
                            "bagPacketLbl", "tableLbl", "frOutDuckLbl", "toHer", "dishLbl", "waterLbl", "duck11Lbl",
                            "duckPosLbl", "brewLbl", "feedBxLbl", "pomsy1Lbl", "homeLbl", "allDucksLbl", "homeInLbl",
                            "lightHitLbl", "switchLbl"}});
    // Each label is the prop's instance name with Lbl added, as waterMug gives waterMugLbl, so
    // renaming a prop means renaming its tip as well.
    c.push_back({.className = "Mc_tool_step10", .usedBy = "the hover tips",
                 .labels = {"waterMugLbl", "foodBoxMcLbl", "brewerFoodLbl"}});
    c.push_back({.className = "Mc_quack_step10", .usedBy = "the bedtime quacking", .labels = {"blank"}, .frames = {1, 10}});
    c.push_back({.className = "Mc_lightAnim_step10", .usedBy = "the dark room", .labels = {"blank"}, .frames = {1}});
    c.push_back({.className = "Mc_switch_step10", .usedBy = "the light switch", .frames = {1, 2}});
    c.push_back({.className = "Mc_brinsea_step10", .usedBy = "the brooder lamp", .frames = {1, 2}});
    c.push_back({.className = "Mc_treeBag_step10", .usedBy = "the sewn bag", .frames = {2}});
    c.push_back({.className = "Mc_waterMug_step10", .usedBy = "the water mug", .frames = {2}});
    c.push_back({.className = "Mc_sparkle_step10", .usedBy = "the food sparkle", .frames = {2, 8}});
    // Five skins times six colours make thirty labels. The board's currentHColor, currentTColor
    // and currentPColor come from the host, and a colour outside col1 to col6 would name a label
    // that is not checked here.
    for (const char* skin : {"Mc_Home_0_402", "bed_part_400", "mc_shaolowdish2copy_431", "dragPlates_506", "hintPlates_462"})
        c.push_back({.className = skin, .usedBy = "a level-5 colour skin", .labels = keys("col")});
    for (const char* skin : {"mc_starterfeed_143", "Mc_Starter_216", "mc_starterfeedcopy2_467"})
        c.push_back({.className = skin, .usedBy = "a starter-food picture", .labels = keys("food")});
    c.push_back({.className = "mc_starterfeedcopy2_467", .usedBy = "the starter food", .instances = {"corn"}});
    // The wish clip again, this time for the four children inside it; its labels are checked by
    // the earlier entry.
    c.push_back({.className = "Mc_Pomsyhintbubble_stp6copy_461", .usedBy = "Pomsy's wish pictures",
                 .instances = {"food", "hintHome", "hintPlate", "hintTable"}});
    c.push_back({.className = "Babyfrontsitting_yeshurry_350", .usedBy = "Pomsy's cheer", .instances = {"hurrayMc"},
                 .frames = {3, 16}});
    // The plain and the injured clip have separate timelines: the last frame named is 31 here and
    // 30 in the injured one, so the two entries cannot be folded into a loop with one set of
    // numbers.
    c.push_back({.className = "mc_duckbaby_Drink_Water_002_414", .usedBy = "the drinking duckling",
                 .labels = {"midLev"}, .frames = {5, 20, 31}});
    c.push_back({.className = "mc_duckbaby_Drink_Water_injured_386", .usedBy = "the injured drinking duckling",
                 .labels = {"midLev"}, .frames = {5, 20, 30}});
    for (const char* tip : {"Symbol15copy13_217", "Symbol15copy20_222", "Symbol15copy16_238", "Symbol15copy17_245"})
        c.push_back({.className = tip, .usedBy = "Brisa's box tipping out", .instances = {"foodBox"}});
    c.push_back({.className = "BRIASAMAIN_Step_03_146", .usedBy = "a holder of Brisa", .instances = {"brisa1"}, .frames = {30}});
    c.push_back({.className = "BRISAnorwthsitnorwithdropseed_215", .usedBy = "Brisa's food box",
                 .instances = {"foodBoxBrisa"}, .frames = {4, 17, 20, 25}});
    c.push_back({.className = "BRISAnorwthsitnorwithdropseedcopy_259", .usedBy = "the food in Brisa's hand",
                 .instances = {"duckFoodBrisaHand"}, .frames = {5, 14}});
    c.push_back({.className = "BRISAnorwthsitnorwitheatseed_260", .usedBy = "the food eaten from Brisa's hand",
                 .instances = {"duckFoodBrisaHand2"}, .frames = {1, 6, 9, 19, 20, 23}});
    // The story's callbacks come at these frames; shorter art would stall it.
    for (auto [cls, last] : {std::pair{"Babyfrontsitting_Let_smakeduckhouse_338", 56}, {"Babyfrontsittinglookfrcode_339", 9},
                             {"Babyfrontsitting_Drop_Rubbershelfliner_320", 20}, {"Babyfrontsitting_it_snotstartedyet_333", 65},
                             {"Babyfrontsitting_Say_Ok_By_337", 27}, {"MC_POmsu_Come_In_Room_360", 5},
                             {"Babyfront_Stadndlookathome_352", 9}, {"Babyfront_Stadnd_kisstoduckling_354", 29},
                             {"Babyfrontsitting_Good_Night_Duckling_356", 62}, {"BRISA_In_Zip_Step_03_168", 5},
                             {"BRISAsay_Can_i_Take__170", 37}, {"BRISAnorwthsitdropducklingfloor_208", 21},
                             {"BRISAnorwthsitnorwitheatseed_260", 23}, {"BRISAnorwthsitnorwithphone_264", 13},
                             {"BRISAnorwthsitnorseephone_266", 17}, {"BRISAnorwthsitnordialogpmy_283", 36},
                             {"BRISAnorwthsitnorseephonestand_284", 13}, {"BRISA_In_Zip_Out_Going_Step_0_199", 6},
                             {"BRISA_In_Zip_Out_Going_withphone_285", 7}, {"BRISAsay_Ihavetogo_197", 33},
                             {"BRISA_Drop_Duck_198", 14}, {"BRISAnorwthsittingcopy_200", 7},
                             {"Babyfrontsittinglookatduckcome_342", 11},
                             {"MC_Run_0_409", 56}, {"MC_Run_injured__379", 61}, {"MC_Run_2_411", 26},
                             {"MC_Run_2copy_382", 45}, {"MC_Run_03_412", 20}, {"MC_Run_03injured_384", 26},
                             {"MC_Run_Out_Small0_413", 20}, {"MC_Run_Out_Small0_injured_385", 22},
                             {"MC_Duck_jumpback_422", 8}, {"MC_Duck_jumpbackinjured_398", 14},
                             {"mc_duckbaby_Drink_Waternewdailog_415", 5}, {"mc_duckbaby_Drink_Waternewonjured_387", 5},
                             {"MC_snall_duck_incopy_426", 16}, {"MC_runherenthere_424", 22}, {"MC_snall_duck_in_423", 15},
                             {"ekDonTeen_427", 30}, {"ekDonTeencopy2_429", 34}, {"ekDonTeen2_428", 10},
                             {"Symbol15copy13_217", 15}, {"Symbol15copy20_222", 22}, {"Symbol15copy16_238", 23},
                             {"Symbol15copy17_245", 24}, {"MC_Dish_Drop_Water_434", 29},
                             {"MC_Dish_Drop_Brewer__442", 12}, {"MC_Dish_Drop_Starter__446", 27}})
        c.push_back({.className = cls, .usedBy = "the story's callback frame", .frames = {last}});

    // --- the mini-game ------------------------------------------------------------------
    c.push_back({.className = "Step12_Marshlet", .usedBy = "the grass-bag and sewing mini-game",
                 .instances = plus({"screenGoes"}, kTopBar),
                 .frames = {1, 2}});
    // Each pick moves the grass one frame on. Starting at frame 1 it goes to 2 and then to 3, so
    // three frames are enough for two bunches.
    c.push_back({.className = "Mc_grass_step12", .usedBy = "the grass bunches", .frames = {1, 2, 3}});
    // A drop sends the bag to its next frame, where the animation of that bunch lies; from frame
    // 1, the first drop shows 2 and the second 3.
    c.push_back({.className = "Mc_packet_step12", .usedBy = "the bag", .frames = {1, 2, 3}});
    // The label doubles as the sign that a bunch is being carried: the drop case compares it with
    // grassMc before it accepts the bag.
    c.push_back({.className = "Mc_dragGrass_step12", .usedBy = "the carried bunch", .labels = {"grassMc"}});
    // pocketLbl is tested as well as shown: a drop counts only while the hand is on it, and the
    // drop then sends the hand to blank.
    c.push_back({.className = "Mc_hand1_step12", .usedBy = "the mini-game's hand", .labels = {"blank", "pocketLbl"}});
    c.push_back({.className = "mc_Ani_546", .usedBy = "grass going in", .frames = {4}});
    c.push_back({.className = "tran_anime_539", .usedBy = "the scene change", .frames = {1, 2, 7, 14}});
    c.push_back({.className = "arrow1copy5_519", .usedBy = "the swipe arrow", .instances = {"hitA1", "hitA2", "hitA3"},
                 .labels = {"blank"}, .frames = {1, 2, 14, 15}});
    // The path machine/niddleMc in Step12Names ends at this child; the frames of the needle are
    // checked under its own class in the next entry.
    c.push_back({.className = "Mc_machine_step12", .usedBy = "the sewing machine", .instances = {"niddleMc"}});
    c.push_back({.className = "needle_step12", .usedBy = "the needle", .frames = {1, 2, 6}});
    c.push_back({.className = "MC_All_Animation_Sewingmachine_513", .usedBy = "the sewing",
                 .instances = {"leafBag"}, .frames = {2, 9, 10}});
    c.push_back({.className = "leafBag_step12", .usedBy = "the sewn bag", .labels = {"end"}});
    c.push_back({.className = "Mc_pomsy_step12", .usedBy = "Pomsy at the machine", .labels = {"normal", "keepTalk"}});
    c.push_back({.className = "Babyfrontsitting_Keepitupcopy2_525", .usedBy = "Pomsy's thanks", .frames = {4, 29}});
    return {std::move(c)};
}

}  // namespace activities::level8
