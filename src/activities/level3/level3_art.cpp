// What the bathroom's code names in its art, class by class, so that a test
// can hold the art file against it.

#include <string>
#include <vector>

#include "activities/level3/level3_binders.hpp"

namespace activities::level3 {

namespace {

// Takes the first list by value, so the shared constants passed in stay untouched and calls can be
// nested to chain several lists. The second list follows the first in order, and duplicates are
// kept.
std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// These lists are filled when the program starts, before main, so level3ArtExpectation must not be
// called from another file's static initialiser, where they could still be empty.
const std::vector<std::string> kMoods{"normal", "watch", "tense", "sobbing"};
// One list serves five classes: the panel's buttons are named by it as children, while the
// standing bottle, the carried bottle, the drop's colours and the demand pictures use it as
// labels. A soap added here is therefore expected in all five places at once.
const std::vector<std::string> kSoaps{"brown", "magenta", "purple", "blue", "red", "orange"};
// A pose family: normal, tense and sobbing on three frames in a row.
std::vector<std::string> family(const std::string& what) {
    // The suffix is joined on exactly as given, capitals included: family("basket") gives
    // "ExpNormalbasket", "ExpTensebasket" and "ExpSobbingbasket", while family("Cream") gives
    // "ExpNormalCream" and so on.
    return {"ExpNormal" + what, "ExpTense" + what, "ExpSobbing" + what};
}

// The item names double as children of the items page, as labels of the carried item and of the
// ducklings' foam, and as the stem of the mother's care labels. Each is a letter followed by its
// number, and motherCareLabels depends on that form when it cuts the letter off.
const std::vector<std::string> kItems{"p1", "p2", "p3", "p4", "p5", "p6"};

// Crosses five prefixes with the numbers 1 to 6, which makes 30 labels from "s_1" to "g_6". They
// are joined to the demand pictures further down, so another prefix would ask for six more
// pictures.
std::vector<std::string> suggestionLabels() {
    std::vector<std::string> out;
    for (const char* prefix : {"s_", "b_", "t_", "c_", "g_"})
        for (int i = 1; i <= 6; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

// The mother's poses of the care turns, named after the item in use.
std::vector<std::string> motherCareLabels() {
    // Every item gives eight labels: two plain poses, one for food and five for foam. The toy and
    // feeding labels have an exception each, so p1 ends with 10 labels, p4 with 9 and the other
    // four items with 11, 63 in all.
    std::vector<std::string> out;
    for (const auto& p : kItems) {
        out.push_back("duck_" + p);
        out.push_back("ADuck_" + p);
        out.push_back("duck_" + p + "_food");
        // The foam endings apply to all six items without exception, so p3 for instance needs
        // everything from "duck_p3_foam" to "duck_p3_foam_normal".
        for (const char* end : {"_foam", "_foam_remove", "_foam_laugh", "_foam_shake", "_foam_normal"})
            out.push_back("duck_" + p + end);
        // The first item has no toy pose under this pattern, so "duck_p1_toy" is not expected.
        // Dropping the test would demand a label that the list leaves out on purpose.
        if (p != "p1") out.push_back("duck_" + p + "_toy");
        // The fourth item has no feeding poses of this pattern, though its "duck_p4_food" is still
        // expected above.
        if (p != "p4") {
            // substr(1) drops the leading letter, so "p2" becomes "feedADuck3_food2" and
            // "feedMummy_food2". This works only while an item name has exactly one character
            // before its number.
            out.push_back("feedADuck3_food" + p.substr(1));
            out.push_back("feedMummy_food" + p.substr(1));
        }
    }
    return out;
}

// A clip class whose frame scripts fall on these frames.
platform::ClassExpectation scripted(const char* cls, const char* usedBy, std::vector<int> frames,
                                    std::vector<std::string> labels = {}) {
    // Shorthand for entries without child instances; an entry that needs those is written out in
    // full below. The labels are optional and stay empty when left out. Designated initialisers
    // must follow the order in which the members are declared, so the fields cannot be shuffled
    // here.
    return {.className = cls, .usedBy = usedBy, .labels = std::move(labels), .frames = std::move(frames)};
}

// Appends to the caller's list and removes nothing, so a class may be entered twice: basket_step3
// appears here with frame 2 and in level3ArtExpectation with frames 1 and 3. Whoever changes that
// clip's scripts has to look at both entries.
void addCareExpectations(std::vector<platform::ClassExpectation>& c) {
    // --- Pomsy's poses of the care turns ---------------------------------------------------------
    c.push_back(scripted("Baby_stnd_flattering_her_hands_295", "Pomsy at the whale", {9}));
    c.push_back(scripted("Baby_stnd_good_duckies_298", "Pomsy's good-ducks talk", {4, 24, 26}));
    // The clapping and laughing clips around here are expected at frame 9 alone, whereas the talks
    // list three frames, the last two of them two apart, as with 24 and 26 or 38 and 40.
    c.push_back(scripted("Baby_stnd_laughHoldingStomach_297", "Pomsy laughing", {9}));
    c.push_back(scripted("Babystnd3_4claping_Step03_299", "Pomsy clapping", {9}));
    c.push_back(scripted("Babystnd3_4claping_Step_02copy_200", "Pomsy clapping five times", {9}));
    c.push_back(scripted("Babystnd3_4claping_lookduks_276", "Pomsy clapping at the ducks", {9}));
    c.push_back(scripted("Babystnd3_4douwanttoply_326", "Pomsy's play talk", {3, 38, 40}));
    c.push_back(scripted("Babystnd3_4lookingelephantlaugh_323", "Pomsy laughing at the elephant", {9}));
    // Besides the two scripted frames this clip must carry the labels "loop" and "end". Labels and
    // frame numbers are separate demands, so moving a label in the art does not change the numbers
    // listed here.
    c.push_back(scripted("Babystnd3_4pamparing_duck_step3_289", "Pomsy pampering", {15, 20}, {"loop", "end"}));
    c.push_back(scripted("Babystnd3_4shoked_322", "Pomsy shocked", {9}));
    c.push_back(scripted("Babystnd3_4talk_2_290", "Pomsy's first-aid talk", {3, 28, 30}));
    c.push_back(scripted("Babystndshakebody_293", "Pomsy shaking", {25}));

    // --- brushing -----------------------------------------------------------------------------------
    c.push_back(scripted("mc_duckbaby_rubback_412", "brushing the back", {1, 2, 18}, {"cont"}));
    // The two ducklings have clips of their own with the same labels but different timing: B is
    // scripted at 16 and 20 where A is at 12 and 16. Their frame lists must not be merged.
    c.push_back(scripted("mc_duckbaby_toduks_415", "brushing duckling B", {7, 16, 20}, {"loop", "cont"}));
    c.push_back(scripted("mc_duckbaby_todukscopy_416", "brushing duckling A", {7, 12, 16}, {"loop", "cont"}));
    c.push_back(scripted("mc_duckbaby_rubunderwing_417", "brushing under the wing", {1, 2, 7, 22, 27, 40}));
    c.push_back(scripted("mc_duckbaby_todukscopy2_418", "brushing duckling B", {5, 16, 24}));
    // The remaining brushing clips for B and A differ in labels as well: this one names none, the
    // next has two numbered pairs of "loop" and "cont". That keeps both out of the shared loop
    // below, which gives every clip the plain pair.
    c.push_back(scripted("mc_duckbaby_todukscopy3_419", "brushing duckling A", {5, 8, 15, 18, 23},
                         {"loop1", "cont1", "loop2", "cont2"}));
    // Only the first entry spells out its pair type; the compiler takes the list's type from it
    // and converts the other braces. All twelve clips receive both "loop" and "cont", so a scene
    // with just one of them, such as the back brushing with "cont" alone, needs its own line.
    for (auto [cls, frames] : {std::pair<const char*, std::vector<int>>{"mc_duckbaby_rubbeackcopy_421", {1, 5, 9, 13}},
                               {"mc_duckbaby_rubbeackcopy2_422", {5, 9, 14}},
                               {"mc_duckbaby_rubbeack_420", {5, 9, 12}},
                               {"mc_duckbaby_rubbumcopy_425", {1, 5, 9, 13}},
                               {"mc_duckbaby_rubbumcopy2_426", {5, 9, 12}},
                               {"mc_duckbaby_rubbum_424", {1, 12, 18}},
                               {"mc_duckbaby_rubneckcopy_428", {1, 5, 9, 13}},
                               {"mc_duckbaby_rubneckcopy4_429", {5, 9, 13}},
                               {"mc_duckbaby_rubneck_427", {1, 14, 20}},
                               {"mc_duckbaby_rubhead2_433", {1, 9, 13}},
                               {"mc_duckbaby_rubhead2copy_434", {9, 13}},
                               {"mc_duckbaby_rubhead_432", {14, 19}}})
        c.push_back(scripted(cls, "a brushing scene", frames, {"loop", "cont"}));
    c.push_back(scripted("mc_duckbaby_swiming_twinkle_423", "the ducks sparkling", {9}));
    // Two splashing clips exist and their scripted frames differ by one, 12 here and 13 in the
    // next, so the numbers cannot be shared.
    c.push_back(scripted("mc_duckbaby_slpashing_water1_544", "a duckling splashing", {12}));
    c.push_back(scripted("mc_duckbaby_slpashing_water_370", "a duckling splashing", {13}));

    // --- food -----------------------------------------------------------------------------------------
    for (auto [cls, last] : {std::pair{"mc_duckbaby_eating_letus_1_455", 43}, {"mc_duckbaby_eating_letus_2_456", 43},
                             {"mc_duckbaby_eating_letus_3_457", 37}, {"mc_duckbaby_eating_carrot_472", 21},
                             {"mc_duckbaby_eating_carrot2_473", 21}, {"mc_duckbaby_eating_carrot_3_474", 22},
                             {"mc_duckbaby_feeding_beans_458", 37}, {"mc_duckbaby_feeding_beanscopy_464", 30},
                             {"mc_duckbaby_eating_beans_beans_465", 25}, {"mc_duckbaby_tomato_475", 17},
                             {"mc_duckbaby_eating_brocoli_480", 72}, {"mc_duckbaby_eating_brocoli2_482", 19},
                             {"mc_duckbaby_eating_brocoli3_483", 19}, {"mc_duckbaby_feeding_seed_466", 34},
                             {"mc_duckbaby_feeding_seeds2_470", 32}, {"mc_duckbaby_eating_beans_seed_471", 25}})
        c.push_back(scripted(cls, "a feeding scene", {last}));
    c.push_back(scripted("mc_duck_alleatinganicopy_398", "the family eating", {9}));
    c.push_back(scripted("jump_1_388", "the duckling's jump onto the elephant", {28}));
    // The way down has two scripted frames, 21 and 28, where the jump up has only 28. The
    // ducklings' class separately expects the labels "jumpelephant" and "jumpelephantdown".
    c.push_back(scripted("return_389", "the duckling's jump down", {21, 28}));

    // --- toys -------------------------------------------------------------------------------------------
    c.push_back(scripted("mc_duckbaby_swiming_back3_435", "the family swimming off", {5}));
    c.push_back(scripted("mc_duckbaby_swiming_back5_436", "the family swimming back", {6}));
    c.push_back(scripted("mc_duckbabycaring_ducktoy_437", "the toy duck", {1, 19, 33}, {"loop", "cont"}));
    // Seven scripted frames make this one of the most tightly timed toy clips, together with the
    // passing toy, which has eight. Inserting or removing a frame in the art shifts every later
    // number in the list.
    c.push_back(scripted("mc_duckbaby_ballpassing_440", "the ball", {1, 4, 12, 14, 22, 24, 35}));
    c.push_back(scripted("mc_duckbaby_eating_fish_442", "the fish", {1, 37}));
    c.push_back(scripted("mc_duckbaby_scared_446", "the crab's fright", {1, 20}));
    c.push_back(scripted("mc_duckbaby_scared1_449", "the crab's fright", {9}));
    c.push_back(scripted("suikey_toy_disAppear_447", "the crab", {1, 2, 15}));
    c.push_back(scripted("mc_duckbaby_scared_goback_452", "the mother back from the crab", {17}));
    c.push_back(scripted("mc_duckbaby_toypassing_453", "the passing toy", {1, 5, 13, 14, 23, 25, 32, 33}));
    // Written out in full because the whale is checked for a child and not for frames, which
    // scripted cannot express. The step also names the same child by its path, "toy1/toy11", so a
    // rename touches both entries.
    c.push_back({.className = "toy_whale_step3", .usedBy = "the whale", .instances = {"toy11"}});
    c.push_back({.className = "fountain_step3", .usedBy = "the whale's fountain", .labels = {"on", "off"}});

    // --- sponge, shelf, towel, elephant ---------------------------------------------------------------------
    for (auto [cls, flies, last] : {std::tuple{"mc_duckbaby_foam_shakeoff_496", 11, 26},
                                    {"mc_duckbaby_foam_shakeoff2_505", 8, 25},
                                    {"mc_duckbaby_foam_shakeoff3_515", 9, 24},
                                    {"mc_duckbaby_foam_shakeoff4_522", 10, 25},
                                    {"mc_duckbaby_foam_shakeoff5_531", 7, 23},
                                    {"mc_duckbaby_foam_shakeoff6_537", 1, 26}})
        c.push_back({.className = cls, .usedBy = "the foam shake-off", .instances = {"foam3"}, .frames = {flies, last}});
    // The growing layer needs both kinds of anchor: scripts on its first two frames and a label
    // "full" that code can name without knowing the frame number.
    c.push_back({.className = "foam_grow_step3", .usedBy = "a growing foam layer", .labels = {"full"}, .frames = {1, 2}});
    c.push_back({.className = "duckling_sponge_pose_step3", .usedBy = "a duckling being foamed", .instances = {"foam3"}});
    // The slash leads from a child to its own child: the resting duckling must hold "foam3", and
    // that in turn must hold "foam". The pose above asks only for the outer one.
    c.push_back({.className = "duckling_foam_rest_step3", .usedBy = "a foamed duckling", .instances = {"foam3/foam"}});
    // The foam has one label per care item, taken from the same list as the items, so the six
    // names stay equal on both sides.
    c.push_back({.className = "duckling_foam3_step3", .usedBy = "a foamed duckling's foam", .labels = kItems});
    c.push_back({.className = "wipe_duck_step3", .usedBy = "a wet duck's water", .instances = {"water1", "water2", "water3"}});
    c.push_back(scripted("mc_duckbaby_shaking_out_water_541", "the family shaking off water", {19, 28}));
    c.push_back(scripted("mc_duckbaby_Normal_momDucksWings_542", "the mother spreading her wings", {7}));
    c.push_back({.className = "elephant_state_step3", .usedBy = "the elephant's state", .labels = {"on", "off"}});
    c.push_back({.className = "waterfall_step3", .usedBy = "the elephant's water", .frames = {1, 2}});
    // This is the basket's second role, with the family inside. The entry for the basket on the
    // floor, in level3ArtExpectation, covers the other scripted frames.
    c.push_back({.className = "basket_step3", .usedBy = "the basket with the family", .frames = {2}});
    // The carried wet family has one scripted frame more than the carried dry ducks below, 2 and 3
    // against 2, so the two similar clips are not interchangeable.
    c.push_back({.className = "DbothDucksWet_step3", .usedBy = "the carried wet family", .frames = {2, 3}});
    c.push_back({.className = "DbothDucks_step3", .usedBy = "the carried ducks", .frames = {2}});
    c.push_back({.className = "Dtowel_step3", .usedBy = "the carried towel", .frames = {1, 2}});
    c.push_back({.className = "care_proxy_step3", .usedBy = "a carried care item", .labels = kItems});

    // --- the care options panel ---------------------------------------------------------------------------------
    c.push_back({.className = "item_shelf1_608",
                 .usedBy = "the care options panel",
                 .instances = {"option1", "option1/opt11", "option1/opt22", "option1/opt33", "option1/opt44",
                               "option1/opt55", "option1/brushChk", "option1/toyChk", "option1/spongeChk",
                               "option1/foodChk", "option1/pomsyfoodChk", "btnNextActivity"},
                 .labels = {"one", "nextSubOptns", "goBack", "optDisappear", "endOfUserActivity"},
                 .frames = {1, 2, 5, 6, 10, 15, 19, 23}});
    // The five labels repeat the names of the panel's children "option1/opt11" to "option1/opt55"
    // above, and each of the six items is a child of this page. A renamed option has to be changed
    // in both entries.
    c.push_back({.className = "care_items_step3", .usedBy = "the panel's items page",
                 .instances = kItems, .labels = {"opt11", "opt22", "opt33", "opt44", "opt55"}});
    c.push_back({.className = "care_tick_step3", .usedBy = "a tick on the panel", .frames = {2}});
}

}  // namespace

// Builds a new list on each call and only describes what is expected; nothing is loaded or
// compared here. Class names, labels and child names have to match the art letter for letter,
// unusual spellings included, so tidying a name here alone would make it point at nothing.
platform::ArtExpectation level3ArtExpectation() {
    using platform::ClassExpectation;
    std::vector<ClassExpectation> c;

    // The step's own children, with slashes leading into nested ones:
    // "tub/tubWater/tubColoredWater/foam1" lies four levels deep, and renaming any clip on the way
    // breaks the path. The back foam hangs under "tub" and the other two layers under "tub1", so
    // the two prefixes are not interchangeable.
    c.push_back({.className = "Step3_Marshlet",
                 .usedBy = "the bathroom's step",
                 .instances = {"pomsy1", "pomsy2", "MDuck1", "MDuck3", "MDuck4", "ADuck1", "ADuck3", "ADuck4", "BDuck1",
                               "BDuck3", "BDuck4", "basket", "soapBottle", "soapBottleAnim", "soapBottleAnim/soapBottle",
                               "dropSoap", "dropSoap/drop", "tub", "tub/tubWater", "tub/tubWater/tubColoredWater/foam1",
                               "tub/tubWater/tubColoredWater/foam2", "tub1", "tub1/tubColoredWater/foam3",
                               "tub1/tubColoredWater/foam4", "door", "handshower", "bubble", "hitpickbasket",
                               "hitpickbasket2", "hitDropAllDucks", "hitKeepBasket", "hitDuck", "hitDoor", "hitPomsyTub",
                               "hitBathTub", "hitSoap", "hitshowerduck", "hitKeepAllDuck", "freeUserHit", "hitTap",
                               "hitElephShower", "shelfhit", "DallDuck", "Dbaskt", "Dduck1", "Dpomsy", "Dsoap",
                               "Dhandshower", "bubbleH", "bubbleH/hint", "hand", "bigHand", "soapOptions", "options",
                               "BtnHome", "MDuck2",
                               "ADuck2", "BDuck2", "toy1", "toy1/toy11", "toy2", "toy3", "toy4", "toy5", "toy6",
                               "foodBowl", "elephShower", "elephShower/elephShowerOne", "waterfall", "towel1",
                               "towel2", "rndmHint", "rndmHint/hint", "DbothDucks", "DbothDucksWet", "Dtowel",
                               "Dsponge", "Dbrush", "Dtoy", "Dfood"}});

    // --- Pomsy ------------------------------------------------------------------------------------
    c.push_back({.className = "Mc_Babystnd_Step_02bathroom_168", .usedBy = "Pomsy in the bathroom",
                 .instances = {"baby/basket"},
                 .labels = plus(plus(plus(plus(kMoods, family("basket")), family("Cream")), family("Duck")),
                                {"shocked", "injured", "thinkingAgain", "applyCream", "getFirstAid", "laughWithDucks",
                                 "laugh100", "clap100", "endLaugh", "surprised", "shakeBody", "lookAtDucksActivities",
                                 "moveFingerOnNose", "sad", "jumpClap", "duckShocked", "lookDucksHappily",
                                 "flatteringHands", "goodDuckys", "laughelephantduck", "playtalk", "needFirstAid",
                                 "pamperDuck", "laugh", "waterFun", "lookAtShelf", "laughHoldingHand"})});
    // At the door Pomsy needs far fewer poses than in the room: the three cream poses and four
    // plain moods, which she shares with the room's figure, plus "blank", "goOut" and "comeIn".
    c.push_back({.className = "Mc_Babystnd_Step_03_drag_729", .usedBy = "Pomsy at the door",
                 .labels = plus(plus({"blank", "goOut", "comeIn"}, family("Cream")), kMoods)});
    c.push_back({.className = "basketcopy3_733", .usedBy = "the basket in Pomsy's hands", .frames = {1, 2}});
    // The basket is a child inside this pose, so it is expected on the pose's own class. The room
    // figure reaches a basket through "baby/basket", which is a separate demand.
    c.push_back({.className = "Babystnd3_4norma_withduckbasketgetshocked_328", .usedBy = "Pomsy's basket shock",
                 .instances = {"basket"}, .frames = {9}});
    c.push_back({.className = "Babystnd3_4talk_2ohthisduckinjured_331", .usedBy = "the hurt-duckling talk",
                 .frames = {3, 42, 44}});
    c.push_back({.className = "Babystnd3_4_Thinking_Ani2copy2_272", .usedBy = "Pomsy thinking", .frames = {26}});
    // The cream scene must contain "DlegTube" as well as its script on frame 13; a redrawn scene
    // that keeps the timing but loses that child would no longer meet the entry.
    c.push_back({.className = "Babystnd3_4norma_creamaply_283", .usedBy = "the cream", .instances = {"DlegTube"},
                 .frames = {13}});
    c.push_back({.className = "Babystnd3_4talk1_2_288", .usedBy = "the first-aid talk", .frames = {3, 33, 35}});
    // Going out is scripted in three places, coming back in only one, so the return is not simply
    // this list reversed.
    c.push_back({.className = "going_out_277", .usedBy = "Pomsy going out", .frames = {2, 10, 18}});
    c.push_back({.className = "going_camein_334", .usedBy = "Pomsy coming back", .frames = {12}});

    // --- the ducks ------------------------------------------------------------------------------------
    c.push_back({.className = "Mc_Ducking_step2bathroom_403", .usedBy = "the mother duck",
                 .labels = plus({"blank", "normal", "mudInWater", "happyQuack", "blowbubble", "burstBubble", "mudDuck",
                                 "dunk", "cleanDuck", "twinkle", "laugh", "laughOne", "laughTwo", "laughThree",
                                 "laughFour", "laughFive", "eatLoop", "goAway", "comeClose", "enjoyWhale", "crabAnim",
                                 "duckGoBack", "wetDuck", "wetDuckShake", "wetDuckShelf", "momDucksWings", "BDuck_p1",
                                 "BDuck_p2", "momDuck_p3", "momDuck_p4", "momDuck_p5", "momDuck_p6"},
                                motherCareLabels())});
    // Both ducklings use this one class. Where they act differently the labels come in pairs
    // ending in A and B, such as "comeCloseA" and "comeCloseB"; the others, such as "wetDuck",
    // have no such pair. Removing one half of a pair would leave only one duckling with that pose.
    c.push_back({.className = "Mc_Ducking_step2bathroomsmal_injured_555", .usedBy = "the ducklings",
                 .labels = {"blank", "normal", "mudInWater", "flatter", "happyQuack3", "mudDuck", "dunk", "cleanDuck",
                            "spongeL", "twinkle", "laugh", "laughTomato", "splashWater", "comeCloseA", "comeCloseB",
                            "goAwayA", "goAwayB", "enjoyWhaleA", "enjoyWhaleB", "eatLoop", "jumpelephant",
                            "jumpelephantdown", "foamLaugh", "cleanDuckFoam", "wetDuck", "wetDuckShake",
                            "wetDuckShelf"}});
    c.push_back({.className = "mc_duckbaby_flattringwings_566", .usedBy = "the hurt duckling", .frames = {1, 9}});
    // Blowing and popping are two clips, each with two scripted frames, and the mother's class has
    // a label for either: "blowbubble" and "burstBubble".
    c.push_back({.className = "mc_duckbaby_buble_blow_545", .usedBy = "the mother blowing bubbles", .frames = {8, 30}});
    c.push_back({.className = "mc_duckpopthebuble_553", .usedBy = "the mother popping the red bubble",
                 .frames = {16, 31}});
    c.push_back({.className = "mc_duckbaby_Quack_Wid_Mud_1copy_357", .usedBy = "the muddy duckling's quack",
                 .frames = {11}});
    c.push_back({.className = "mc_duckbaby_swimingmud_554", .usedBy = "the mud swimming off", .frames = {19}});
    c.push_back({.className = "mc_duckbaby_swimingmudcopy2_359", .usedBy = "the mud swimming off", .frames = {9}});
    c.push_back({.className = "mc_duckbaby_dunkinwater_1_411", .usedBy = "the dunk", .frames = {22}});
    c.push_back({.className = "mc_duckbaby_dunkinwater_2_367", .usedBy = "the dunk", .frames = {21}});

    // --- props ------------------------------------------------------------------------------------------------
    c.push_back({.className = "basket_step3", .usedBy = "the basket on the floor", .frames = {1, 3}});
    // The door is anchored by four scripted frames and one label, "close". The other positions
    // have no label here, so they are held by number alone.
    c.push_back({.className = "bathrromdoor_164", .usedBy = "the door", .labels = {"close"}, .frames = {1, 2, 4, 7}});
    c.push_back({.className = "tub01copy_342", .usedBy = "the tub water", .labels = {"end"}});
    // The front foam and the foam layers are separate classes with equal timing, frames 2 and 10.
    // If one is retimed, the other's entry does not follow by itself.
    c.push_back({.className = "bublesfoamcopy7_584", .usedBy = "the front foam", .frames = {2, 10}});
    c.push_back({.className = "foam_layer_step3", .usedBy = "the foam layers", .frames = {2, 10}});
    c.push_back({.className = "hand_shower_596", .usedBy = "the hand shower", .frames = {1, 2}});
    // The child list is empty because the buttons belong to the inner class in the next entry;
    // this outer clip only carries the frames and labels of the panel's movement.
    c.push_back({.className = "bublessoap_1_671", .usedBy = "the soap panel", .instances = {},
                 .labels = {"stop", "goBack"}, .frames = {1, 2, 3, 4}});
    // Seven children are expected: one button per soap name plus the closing button.
    c.push_back({.className = "soap_panel_step3", .usedBy = "the soap panel's buttons",
                 .instances = plus(kSoaps, {"buyPopUpClose"})});
    c.push_back({.className = "soap_button_step3", .usedBy = "a soap button", .frames = {1, 2, 3, 4, 5, 6}});
    // The standing bottle and the carried one are held to the same six labels, so a soap name that
    // fits one fits the other too.
    c.push_back({.className = "soap_bottle_step3", .usedBy = "the soap bottle", .labels = kSoaps});
    c.push_back({.className = "Dsoap_step3", .usedBy = "the carried bottle", .labels = kSoaps});
    c.push_back({.className = "bubles_soap_1_351", .usedBy = "the soap's sparkle", .frames = {2, 5}});
    // The falling drop is layered: this clip holds a child "drop", and the colour class below
    // holds a child of the same name as well as the six soap labels. The two entries look alike
    // but describe different levels.
    c.push_back({.className = "foam_dorop_578", .usedBy = "the soap drop", .instances = {"drop"},
                 .labels = {"blank"}, .frames = {1, 2, 14}});
    c.push_back({.className = "soap_drop_colours_step3", .usedBy = "the soap drop's colours", .instances = {"drop"},
                 .labels = kSoaps});
    c.push_back({.className = "soap_drop_580", .usedBy = "the dripping soap", .frames = {2, 5, 9}});
    c.push_back({.className = "Dduck1_step3", .usedBy = "the carried duckling", .labels = {"tense"}, .frames = {2}});
    c.push_back({.className = "Dpomsy_step3", .usedBy = "the carried Pomsy", .frames = {1, 2}});

    // --- bubbles and coins -------------------------------------------------------------------------------------
    c.push_back({.className = "bubble_set_step3", .usedBy = "the mother's bubbles",
                 .instances = {"green/bubbleIn", "magenta1/bubbleIn", "aqua/bubbleIn", "red/bubbleIn", "Dgreen/duck",
                               "Dmagenta/duck", "Daqua/duck"},
                 .labels = {"whole", "blank"},
                 .frames = {1}});
    // These three bursts share frames 2 and 7, while the red bubble's burst is scripted at 2 and 6
    // and therefore has an entry of its own.
    for (const char* inner : {"color_bubeles_2copy7_550", "color_bubeles_2copy8_549", "color_bubeles_2copy9_548"})
        c.push_back({.className = inner, .usedBy = "a bubble's burst", .labels = {"start"}, .frames = {2, 7}});
    c.push_back({.className = "color_bubeles_2copy6_551", .usedBy = "the red bubble's burst", .labels = {"start"},
                 .frames = {2, 6}});
    // There are three coin holders for four bubbles, which agrees with the bubble set above: it
    // lists Dgreen, Dmagenta and Daqua but no such child for red.
    for (const char* holder : {"coin_holder_Dgreen", "coin_holder_Dmagenta", "coin_holder_Daqua"})
        c.push_back({.className = holder, .usedBy = "a bubble's coin", .frames = {2}});
    c.push_back({.className = "Symbol14copy5_715", .usedBy = "a bubble's coin", .frames = {2, 10}});
    c.push_back({.className = "Symbol14copy7_717", .usedBy = "a bubble's coin", .frames = {2, 10}});
    // This coin's second scripted frame is 11, one later than the 10 of the two before it, so the
    // three cannot share one frame list.
    c.push_back({.className = "Symbol14copy8_719", .usedBy = "a bubble's coin", .frames = {2, 11}});

    // --- bubble, hand, panel, top bar --------------------------------------------------------------------------
    c.push_back({.className = "HintBubble_Pomsy_step2_screen2_648", .usedBy = "the demand bubble",
                 .instances = {"hint"}, .labels = {"canAct"}, .frames = {1, 2, 3}});
    // Joins 22 named pictures, the six soap names and the 30 suggestions into 58 labels. Because
    // the last two groups come from the shared lists, a new soap or suggestion prefix also needs
    // its picture in this clip.
    c.push_back({.className = "MC_bubble_pomsy_step2_screen2_649", .usedBy = "the demand pictures",
                 .labels = plus(plus({"h_basket", "h_basket2", "h_injuredduck", "askDoor", "pomsyWithCream",
                                      "askInjuredDuck", "injuredDuckInTub", "soapBottle", "handshower", "h_dunk",
                                      "sponge", "brush", "food", "toy", "crabClick", "freeToUserEnd", "elephantShower",
                                      "putDuckOnMumma", "clickShower", "duckOnShelf", "wipeAllDucks", "ducksonbasket"},
                                     kSoaps),
                                suggestionLabels())});
    // The numbers are not continuous: 8, 10 to 13 and 19 are left out, so nothing is expected of
    // those frames. The list is written out for that reason and should not be replaced by a plain
    // range from 1 to 32.
    c.push_back({.className = "hand_step3", .usedBy = "the guiding hand",
                 .frames = {1, 2, 3, 4, 5, 6, 7, 9, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
                            31, 32}});
    // The care turns' entries join the same list, so the result covers the arrival, the bath and
    // the care turns together. Leaving out this call would silently drop all of those
    // expectations.
    addCareExpectations(c);
    c.push_back({.className = "settings_button_step3", .usedBy = "the settings button", .frames = {1, 2}});
    c.push_back({.className = "coin_counter_step3", .usedBy = "the coin counter", .frames = {2}});
    return {c};
}

}  // namespace activities::level3
