// What the first-aid room's code names in its art, class by class, so that
// a test can hold the art file against it.

#include <string>
#include <vector>

#include "activities/level4/level4_binders.hpp"

namespace activities::level4 {

namespace {

// Counts from 1 and includes n, so numbered("b", 3) gives b1, b2, b3. The digits are not padded,
// and an n of zero or less gives an empty list. The order is the counting order.
std::vector<std::string> numbered(const std::string& prefix, int n) {
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

// The first list is taken by value, so the append works on a private copy and a list such as foods
// can be passed without being changed. The result holds a's names, then b's, in their given order;
// a name found in both stays twice.
std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

// Builds the whole table afresh at each call, one entry per art class, and touches no scene or
// shared state. Names are plain strings that the compiler can't check against the art, so a clip,
// label or frame renamed in the room's code has to be changed here by hand. A field left out of an
// entry keeps its default, and the fields that are given must follow the struct's declared order,
// as designated initialisers require.
platform::ArtExpectation level4ArtExpectation() {
    using platform::ClassExpectation;
    std::vector<ClassExpectation> c;
    // Six entries below share this list: the chosen food, the bowl, the box, the carried proxy and
    // the food items use it as frame labels, while the food panel uses it as child names. Changing
    // the 6 therefore changes what is expected of all of them at once.
    const auto foods = numbered("food", 6);
    // Labels for the carried bandage, the chosen look and the leg, and child names for the bandage
    // panel. The bandage looks are listed by frame number instead, so a change of this count has
    // to be repeated there.
    const auto bandages = numbered("b", 6);

    // A slash leads from a child to a clip inside it: "tray/foodA" is foodA within the child tray.
    // Each parent on such a path is also listed by itself.
    c.push_back({.className = "Step4_Marshlet",
                 .usedBy = "the first-aid room's step",
                 .instances = {"pomsy", "pomsy/hitPomsy", "pomsy1", "pomsyHit", "mom", "MDuck1", "ADuck1", "BDuck1",
                               "basket", "basket/MDuck2", "basket/ADuck2", "basket/BDuck2", "basket/basket2",
                               "basketHit", "MDuck3", "ADuck3", "BDuck3", "ADuck4", "BDuck4", "BDuck5", "door",
                               "knock", "hitDoor", "dryer", "pillow", "pillowHit", "tableCover", "shelf",
                               "shelf/firstAidKit1", "firstAidKit2", "firstAidKitHit", "tray", "tray/foodA",
                               "tray/foodBox", "tray/water1", "foodB", "water2", "water3", "duckZoom",
                               "bandageOptns", "foodOptns", "bubbleH", "bubbleH/hint", "hand", "bigHand",
                               "BtnHome", "btnhit",
                               "Dpomsy", "Ddryer", "Dmammaduck", "Dchotaduck", "DInjDuck", "Dducks", "DfirstAidKit",
                               "Ddropper", "Dcotton", "Dointment", "Dswab", "Dbandage", "Dscissor", "Dfood",
                               "DfoodBox", "Dfood1", "Dwater1"},
                 .frames = {1, 2}});

    // Figures and their poses.
    c.push_back({.className = "Mc_Babystep3firstaid_270",
                 .usedBy = "Pomsy's poses",
                 .labels = {"blank", "normal", "watch", "tense", "sobbing", "Expnormaldryer", "ExpNormalDuckOne",
                            "ExpNormalFood", "dryDucks", "removeBandage", "shock", "giveFirstAid", "pamperTwo",
                            "putDuckOnPillow", "pomsySmile", "thinkfood", "gotoKitchen", "comeBackKitchen",
                            "lookAtDuckOnClick1", "lookwaterduck", "thinkDunkPond", "loveswimming", "callMom",
                            "lookMom", "shopping", "hurray", "endLaugh"}});
    c.push_back({.className = "pomsy_door_step4", .usedBy = "Pomsy in the doorway",
                 .labels = {"blank", "ExpNormalDuckBasket"}});
    c.push_back({.className = "duck_pillow_step4", .usedBy = "the drying", .labels = {"blank", "normal", "dryer"}});
    c.push_back({.className = "duck_basket_step4", .usedBy = "the basket", .labels = {"blank", "normal"}});
    c.push_back({.className = "duck_injured_step4", .usedBy = "the injured duckling",
                 .labels = {"blank", "normal", "dryer", "sayno", "falldown", "fallnormal", "runherethere"}});
    c.push_back({.className = "Mc_Ducking_step3firstaidsmall_220",
                 .usedBy = "the feeding",
                 .labels = {"blank", "normal", "drinkWater", "withSipper", "waterThrow", "quack", "eatFood", "jumpwater",
                            "enjoywater", "enjoywater1"}});
    // This foodB and those of the next two classes are children of the eating clips, listed apart
    // from the foodB directly under the step. Renaming one of the four does not cover the others.
    c.push_back({.className = "mc_duckbaby_snachingwater_208", .usedBy = "the mother duck's food", .instances = {"foodB"}});
    c.push_back({.className = "mc_duckbaby_eating_seedcopy_244", .usedBy = "the ducklings' food", .instances = {"foodB"}});
    c.push_back({.className = "jump_230", .usedBy = "the jumping duckling's food", .instances = {"foodB"}});
    c.push_back({.className = "duck_eating_pillow_step4", .usedBy = "the pillow eater", .labels = {"blank", "eatpillow"}});
    c.push_back({.className = "water_splash_step4", .usedBy = "the splash", .labels = {"blank"}, .frames = {1}});
    c.push_back({.className = "kit_table_step4", .usedBy = "the kit on the table", .labels = {"blank", "open"}});
    c.push_back({.className = "mom_step4", .usedBy = "the mother's visit",
                 .labels = {"comeIn", "whatHappened", "normalLookAtPomsy", "okGetBag", "laugh"}});
    c.push_back({.className = "door_164", .usedBy = "the door", .frames = {1, 2}});
    // Bare frame numbers are more fragile than labels: a frame inserted early in the timeline
    // shifts what 9 and 38 show, while a label moves along with its frame. To have frame 38 at
    // all, the clip must be at least that long.
    c.push_back({.className = "knock_165", .usedBy = "the knocking", .labels = {"knockAnim"}, .frames = {1, 2, 9, 38}});
    c.push_back({.className = "food_picture_step4", .usedBy = "the chosen food", .labels = foods});
    // The step's entry names the same three clips as tray/foodA, tray/foodBox and tray/water1, so
    // a rename in the tray touches both entries.
    c.push_back({.className = "trayback_408", .usedBy = "the tray", .instances = {"foodA", "foodBox", "water1"}});
    c.push_back({.className = "bowl_step4", .usedBy = "the bowl's pouring", .labels = foods});
    c.push_back({.className = "food_box_step4", .usedBy = "the food box", .labels = foods});
    // The two pourings need separate entries because their frames differ: 13 for this one, 12 for
    // the next.
    c.push_back({.className = "Symbol15copy3_419", .usedBy = "a pouring", .frames = {13}});
    c.push_back({.className = "Symbol15copy7_413", .usedBy = "a pouring", .frames = {12}});
    c.push_back({.className = "food_proxy_step4", .usedBy = "the carried box and bowl", .labels = foods});
    c.push_back({.className = "bandage_proxy_step4", .usedBy = "the carried bandage", .labels = bandages});
    c.push_back({.className = "dropper_proxy_step4", .usedBy = "the dropper", .frames = {1, 2}});
    c.push_back({.className = "swab_proxy_step4", .usedBy = "the swab's rub steps", .frames = {1, 7}});

    // The zoom.
    c.push_back({.className = "first_aid_leg_453",
                 .usedBy = "the zoomed first aid",
                 .instances = {"opt1", "opt1/bottle", "opt2", "opt2/cotton", "opt3", "opt3/cream", "opt4", "opt4/swab",
                               "opt5", "opt5/bandage", "opt6", "legMc", "legMc/hitLeg", "moveBar", "cottonHit"},
                 .labels = {"treatment", "treatmentDone"},
                 .frames = {1, 2, 3}});
    c.push_back({.className = "zoom_bottle_step4", .usedBy = "the iodine bottle", .labels = {"two", "three"}});
    c.push_back({.className = "zoom_cotton_step4", .usedBy = "the cotton", .labels = {"two"}});
    c.push_back({.className = "zoom_opt4_step4", .usedBy = "the swabs", .labels = {"addCream", "addCreamDone"},
                 .frames = {1}});
    c.push_back({.className = "fist_aid_leg_1copy6_468", .usedBy = "the bandage roll", .labels = {"one", "two"}});
    c.push_back({.className = "zoom_opt6_step4", .usedBy = "the scissors", .labels = {"one", "two"}});
    c.push_back({.className = "bandage_look_step4", .usedBy = "the chosen bandage", .labels = bandages});
    // Six treatment labels with b1 to b6 appended give twelve labels on one timeline, so no
    // bandage may share a name with a treatment stage.
    c.push_back({.className = "leg_step4",
                 .usedBy = "the leg",
                 .labels = plus({"opt1", "shake", "afterIodine", "afterCotton", "afterSwab", "bandageDone"}, bandages)});
    c.push_back({.className = "rub_step4", .usedBy = "the rubs", .labels = {"end"}});
    c.push_back({.className = "rub_hint_step4", .usedBy = "the rub hints", .labels = {"blank"}, .frames = {2}});
    c.push_back({.className = "rub_bar_step4", .usedBy = "the rub bar", .labels = {"blank"}, .frames = {1, 7}});
    c.push_back({.className = "mc_dropercopy2_477", .usedBy = "the iodine drops", .frames = {2, 4, 7, 11}});
    c.push_back({.className = "mc_ducklegredshake_482", .usedBy = "the shaking leg", .frames = {4}});
    c.push_back({.className = "Mc_ear_budscopy_465", .usedBy = "the ointment on the swabs", .frames = {15}});
    c.push_back({.className = "mc_ducklegredshakecopy5_531", .usedBy = "the finished leg", .instances = {"bandage"},
                 .frames = {19}});
    // These five classes differ in name only and all need the label "cut". Their names follow no
    // single prefix and count, so numbered() can't produce them and they are spelled out.
    for (const char* w : {"mc_ducklegredshake2_497", "mc_ducklegredshake3_504", "mc_ducklegredshakecopy6_511",
                          "mc_ducklegredshakecopy7_518", "mc_ducklegredshakecopy8_524"})
        c.push_back({.className = w, .usedBy = "a bandage's wrapping", .labels = {"cut"}});

    // Panels, bubble, hand.
    c.push_back({.className = "bandageop1_539", .usedBy = "the bandage panel", .instances = plus({"optPanel"}, {}),
                 .labels = {"end", "goBack"}, .frames = {1, 2, 5}});
    // Here b1 to b6 are child clips of the panel, not frame labels as on the leg.
    c.push_back({.className = "bandage_panel_step4", .usedBy = "the bandage panel", .instances = bandages});
    // The looks are reached by number, one frame for each of the six, and this list does not grow
    // with bandages.
    c.push_back({.className = "bandage_item_step4", .usedBy = "the bandage looks", .frames = {1, 2, 3, 4, 5, 6}});
    c.push_back({.className = "food_selection_panel_553", .usedBy = "the food panel", .instances = {"foodPanel"},
                 .labels = {"selectFood", "goBack"}, .frames = {1, 2, 4}});
    // The close button joins the six foods, which makes seven children.
    c.push_back({.className = "foodoptions_554", .usedBy = "the food panel", .instances = plus(foods, {"buyPopUpClose"})});
    c.push_back({.className = "food_item_step4", .usedBy = "the food items", .labels = foods});
    c.push_back({.className = "Pomsyhintbubble_stp3_firstaid_450", .usedBy = "Pomsy's bubble", .instances = {"hint"},
                 .labels = {"canAct"}, .frames = {1, 2}});
    // "food1" and "water1" are written by hand here, so the bubble's pictures stay as they are
    // when the number of foods changes.
    c.push_back({.className = "Mc_Pomsyhintbubble_stp3firstaid_451",
                 .usedBy = "the bubble's pictures",
                 .labels = {"pickPomsyFromDoor", "dryer", "mammaduck1", "placemammaduck1", "chotaduck1",
                            "placechotaduck1", "injuredduck", "giveInjDuck", "firstAidKit", "treatDuck", "pomsyKitchen",
                            "putFood", "h_hungryduck", "basketDucks", "selectFood", "fillBowl", "food1", "water1",
                            "callMom"}});
    // Twenty single frames are listed besides the two labels: 1, 5 to 12, 16 to 25, and 29. The
    // gaps are not covered, so pointing the hand at a frame such as 13 calls for a new number
    // here.
    c.push_back({.className = "hand_step4", .usedBy = "the guiding hand", .labels = {"rubberWalaDuck", "2Ducks"},
                 .frames = {1, 5, 6, 7, 8, 9, 10, 11, 12, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 29}});
    c.push_back({.className = "settings_button_step4", .usedBy = "the top bar", .frames = {1, 2}});
    c.push_back({.className = "coin_counter_step4", .usedBy = "the coin counter", .frames = {2}});
    // The braces build the result from the finished list, in the order the entries were pushed;
    // nothing is sorted or merged.
    return {c};
}

}  // namespace activities::level4
