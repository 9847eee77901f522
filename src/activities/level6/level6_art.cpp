// What the shelves-and-tools code names in its art, class by class, so that
// a test can hold the art file against it.

#include <string>
#include <vector>

#include "activities/level6/level6_binders.hpp"
#include "activities/level6/step7_marshlet.hpp"

namespace activities::level6 {

namespace {

// Builds the numbered names from 1 to 6: keys("col") gives "col1" to "col6". Every wood and colour
// list below comes from here, so changing the count changes what is expected of all those classes
// at once.
std::vector<std::string> keys(const std::string& stem) {
    std::vector<std::string> out;
    for (int i = 1; i <= 6; ++i) out.push_back(stem + std::to_string(i));
    return out;
}

// Turns names into paths to clips inside a parent, in the slash form also used for "Dobj/obj1":
// under("subPanel", keys("wood")) gives "subPanel/wood1" to "subPanel/wood6".
std::vector<std::string> under(const std::string& parent, const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const auto& n : names) out.push_back(parent + "/" + n);
    return out;
}

// The first list is taken by value, so appending to it leaves shared lists such as kBag and kLoose
// unchanged. Order is kept and doubles are not removed.
std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Thirteen names in the same order as kBag, each with a digit added. The digit varies: "cat2"
// pairs with "cat22", but "homeMc" with "homeMc1", so one fixed suffix could not derive this list
// from the other.
const std::vector<std::string> kSlots{"cat11", "cat22", "cat33", "dog11", "dog22", "dog33", "bird11",
                                      "bird22", "bird33", "homeMc1", "plateMc1", "tableMc1", "fugaMc1"};
// Used in two roles below: as labels of the carried item and as instances of the shopping in the
// trolley. A name changed here must change in both places in the art.
const std::vector<std::string> kBag{"cat1", "cat2", "cat3", "dog1", "dog2", "dog3", "bird1",
                                    "bird2", "bird3", "homeMc", "plateMc", "tableMc", "fugaMc"};
// Also used twice, as instances on the step and as labels of the carried tool.
const std::vector<std::string> kLoose{"nailingMc", "wrong1", "wrong2", "wrong3"};

}  // namespace

// Builds one entry per art class. An entry fills in only the kinds of name it needs, and a field
// left out stays at its default. The fields must be written in the order className, usedBy,
// instances, labels, frames, since C++ takes designated initializers only in the order of
// declaration.
platform::ArtExpectation level6ArtExpectation() {
    using platform::ClassExpectation;
    // Taken from the step itself, not repeated here, so a tool added there is at once expected on
    // the step, in the carried tool, in the trolley and in the check list.
    const auto& tools = Step7_Marshlet::tools();
    std::vector<ClassExpectation> c;

    // The nested calls join four lists into one: slots, tools, loose pieces and then the single
    // clips. Names with a slash reach a clip inside another one.
    c.push_back({.className = "Step7_Marshlet",
                 .usedBy = "the shelves-and-tools step",
                 .instances = plus(plus(plus(kSlots, tools), kLoose),
                                   {"pomsy", "pomsy1", "DPomsy", "Dobj", "Dobj/obj1", "dragMc", "bubbleH",
                                    "bubbleH/hint", "hand1", "bigHand", "trollyMc", "productList",
                                    "hitDropTrolly", "hitPomsy1Place", "duckHomeOptions", "sparkle1", "sparkle2",
                                    "sparkle3", "starSparkle", "lightFocus", "BtnSetting/BtnSetting",
                                    "BtnHome"})});

    c.push_back({.className = "Mc_pomsy_step7", .usedBy = "Pomsy's figure",
                 .labels = {"blank", "comeInGarg", "putItemsOnShelf", "normal", "letsCollect", "productListAnim",
                            "laugh", "clap", "thumbsUp", "hurray", "noSay", "watch", "tense", "sobbing"}});
    c.push_back({.className = "Mc_pomsy1_step7", .usedBy = "Pomsy at her place", .labels = {"blank", "happy"}});
    c.push_back({.className = "Mc_Dobj_step7", .usedBy = "the carried shopping item", .labels = kBag});
    // Eight item names followed by "col1" to "col6", fourteen labels on one clip. The item names
    // include those expected of the cat, dog and bird clips further down, so a rename has to reach
    // both.
    c.push_back({.className = "Mc_Dobj_look_step7", .usedBy = "the carried item's look",
                 .labels = plus({"nailCutterMc", "brushMc", "bowlPinkMc", "beltMc", "foodDogMc", "cherryDabba",
                                 "food", "pinjara"},
                                keys("col"))});
    // The same names that are instances on the step are labels here, so one name serves for the
    // tool and for its picture in the hand.
    c.push_back({.className = "Mc_All_Programmer_Step_02_317", .usedBy = "the carried tool",
                 .labels = plus(tools, kLoose)});
    c.push_back({.className = "Pomsyhintbubble_stp2_310", .usedBy = "Pomsy's bubble", .labels = {"canAct"},
                 .frames = {1, 2, 3}});
    c.push_back({.className = "Mc_hint_step7", .usedBy = "the bubble's pictures",
                 .labels = {"shopping", "inBetweenAct", "clickMeFrList", "shelfPick", "pickMeFrTrolly"}});
    // Labels and frame numbers can stand side by side: the hand is reached by name in some places
    // and by number in others, and both kinds must exist in the art.
    c.push_back({.className = "Mc_hand1_step7", .usedBy = "the guiding hand",
                 .labels = {"blank", "trollyDropLbl", "pomsyLbl", "pomsy1Lbl"}, .frames = {1, 5}});
    c.push_back({.className = "Mc_All_Trolly_Ani_262", .usedBy = "the trolley",
                 .labels = {"shopping", "pickItems", "trollyGoBack"}, .frames = {1, 2}});
    c.push_back({.className = "Mc_bag_step7", .usedBy = "the shopping in the trolley", .instances = kBag});
    c.push_back({.className = "mc_trolly_tools_249", .usedBy = "the tools in the trolley", .instances = tools,
                 .frames = {1, 2, 3}});
    c.push_back({.className = "MC_Trolly_Zip_Anicopy_265", .usedBy = "the trolley's arrival", .frames = {1, 2, 6, 7}});
    c.push_back({.className = "MC_Trolly_Zip_Anicopy3_282", .usedBy = "the trolley leaving", .frames = {1, 2, 6, 7}});
    // The return expects frame 3 where the arrival and the leaving expect frame 2, so the three
    // lists cannot be merged.
    c.push_back({.className = "MC_Trolly_Zip_Ani_263", .usedBy = "the trolley's return", .frames = {1, 3, 6, 7}});
    // Of the loose pieces only "nailingMc" is expected in the check list, which is why it is named
    // alone and kLoose is not used.
    c.push_back({.className = "MC_Check_List_Zoom_291", .usedBy = "the tool check list",
                 .instances = plus(tools, {"nailingMc", "woodenMc/wood"}), .labels = {"2nd_Ani", "blank"},
                 .frames = {1, 2, 4, 6, 7}});
    c.push_back({.className = "tools_2copy_324", .usedBy = "the wood panel",
                 .instances = under("subPanel", keys("wood")), .labels = {"start", "selectOptions", "goBack", "end"},
                 .frames = {1, 2, 3, 4}});
    // The choices are expected by frame, 1 to 6, while the boards below are expected by the labels
    // "wood1" to "wood6".
    c.push_back({.className = "wood_choice_step7", .usedBy = "a wood of the panel", .frames = {1, 2, 3, 4, 5, 6}});
    // This label set also fits the wood fields of Level6Board, which both start at "wood1"; a wood
    // with a new name needs its label on each of the three board classes.
    c.push_back({.className = "wooden_board_step7", .usedBy = "the wooden board", .labels = keys("wood")});
    c.push_back({.className = "trolly_board_step7", .usedBy = "the board in the trolley", .labels = keys("wood")});
    c.push_back({.className = "mc_woodplate01copy_193", .usedBy = "the small boards", .labels = keys("wood")});
    // Two classes with the same labels share one entry form, so an item's look goes by the same
    // name in both; the dog and bird pairs below work alike.
    for (const char* cls : {"CALT_ALL_ITEMS_268", "CALT_ALL_ITEMScopy2_143"})
        c.push_back({.className = cls, .usedBy = "the cat items", .labels = {"brushMc", "bowlPinkMc"}});
    for (const char* cls : {"dog_all_items_276", "dog_all_items_slot_step7"})
        c.push_back({.className = cls, .usedBy = "the dog items", .labels = {"foodDogMc"}});
    for (const char* cls : {"BIRD_ALL_ITEMS_267", "BIRD_ALL_ITEMS_slot_step7"})
        c.push_back({.className = cls, .usedBy = "the bird items", .labels = {"food", "pinjara"}});
    // Sixteen classes, four in each of four families, all expected to hold the full set "col1" to
    // "col6". A class left off this list would not be checked for its colours.
    for (const char* cls : {"mc_slider_part1_137", "mc_slider_part1copy5_290", "mc_slider_part1copy4_281",
                            "mc_slider_part1copy3_316", "mc_home_140", "mc_homecopy9_289", "mc_homecopy6_278",
                            "mc_homecopy3_313", "plate_incolor_132", "plate_incolorcopy4_288", "plate_incolorcopy3_279",
                            "plate_incolorcopy2_314", "mc_brinceaecoglowcopy2_135", "mc_brinceaecoglowcopy6_287",
                            "mc_brinceaecoglowcopy5_280", "mc_brinceaecoglowcopy4_315"})
        c.push_back({.className = cls, .usedBy = "a level-5 colour", .labels = keys("col")});

    // Pomsy's animations and the frames their scripts sit on.
    c.push_back({.className = "MC_Zip_Pan__241", .usedBy = "Pomsy's entrance", .frames = {3}});
    // The numbers are tied to the length and timing of the animation: if it is redrawn with frames
    // added or removed, this list and the scripts bound to those frames must move together.
    c.push_back({.className = "Baby_putShoppedItems_245", .usedBy = "Pomsy and the shopping", .frames = {3, 39, 41}});
    c.push_back({.className = "Babystnd3_4_Hi_Frnd__243", .usedBy = "Pomsy's greeting", .frames = {2, 46, 47}});
    c.push_back({.className = "Babystnd_Removelistfrompocket_236", .usedBy = "Pomsy's list", .frames = {18}});
    // The one entry among Pomsy's animations here that also expects a named clip inside it,
    // besides its frames.
    c.push_back({.className = "Babystnd3_4_Hurry_Anistep3_253", .usedBy = "Pomsy's cheer", .instances = {"hurrayMc"},
                 .frames = {2, 10}});
    c.push_back({.className = "Babystnd3_4claping_235", .usedBy = "the clap", .frames = {2, 7}});
    c.push_back({.className = "Babystnd3_4laugh_223", .usedBy = "the laugh", .frames = {2, 7}});
    c.push_back({.className = "Babystnd3_4thumpsUp_258", .usedBy = "the thumbs-up", .frames = {1, 5, 20}});
    c.push_back({.className = "Babystnd3_4wrondayaya_240", .usedBy = "Pomsy's refusal", .frames = {5, 18}});
    c.push_back({.className = "Mc_Go_Out_Saide_246", .usedBy = "Pomsy leaving with the trolley", .frames = {12, 17}});
    c.push_back({.className = "sparkle_step7", .usedBy = "the sparkles", .labels = {"rest"}, .frames = {1, 2, 8}});
    c.push_back({.className = "settingButtons_step7", .usedBy = "the settings button", .frames = {1, 2}});
    c.push_back({.className = "SoundSymbol_Level6", .usedBy = "the music toggle", .instances = {"s1", "s2"},
                 .frames = {1, 2}});
    c.push_back({.className = "SoundSymbol1_Level6", .usedBy = "the effects toggle", .instances = {"s3", "s4"},
                 .frames = {1, 2}});
    // Moving hands over the finished vector without copying its strings; c is not used after this.
    return {std::move(c)};
}

}  // namespace activities::level6
