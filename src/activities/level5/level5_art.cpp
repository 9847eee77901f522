// What the level's activity code names in its art, class by class, so that a
// test can hold the art file against it.

#include <string>
#include <vector>

#include "activities/level5/level5_binders.hpp"

namespace activities::level5 {

// Collects, for each art class, the child instances, frame labels, frame numbers and text fields
// that the activity code reaches by name, and hands the whole list back as one value. The names
// are plain strings, so the compiler cannot notice when one is renamed in the art or in the
// activity; an entry has to be edited together with the code that uses it. A slash leads from a
// holder to a part inside it. usedBy tells which part of the story depends on the entry, and a
// field left out of an entry keeps its default.
platform::ArtExpectation level5ArtExpectation() {
    using platform::ClassExpectation;
    std::vector<ClassExpectation> c;
    // The same child name under different holders needs a path for each: duck4 is listed on the
    // hub itself, in basketMc1 and in basketMc. BtnSetting/BtnSetting and panel/panel are a holder
    // and a child of one name, not a slip. A holder may appear only through its path, as diamondMc
    // does in diamondMc/diamondAdd.
    c.push_back({.className = kHubClass, .usedBy = "the shop hub",
                 .instances = {"pomsy", "pomsy1", "pomsy2", "pomsy3", "pomsy4", "pomsy5", "pomsy6", "mom", "mom1",
                               "glassDoor", "ladyMc", "duck4", "duck5", "duck6", "duck41", "duck51", "duck61",
                               "basketMc1", "basketMc1/duck4", "basketMc1/duck5", "basketMc1/duck6",
                               "basketMc1/quack1Anim", "basketMc1/basketMC", "basketMc", "basketMc/duck4",
                               "basketMc/duck5", "basketMc/duck6", "basketMc/quack1Anim", "trollyMc", "trollyMc2",
                               "trollyMc3", "book", "hitBook", "bagMc", "feedMc", "homeMc", "fugaMc", "dishMc",
                               "tableMc", "table", "tool", "hitPomsyPlace", "hitPomsy1Place", "hitPomsyNearRec",
                               "hitMiddle", "hitMom", "hitTrolly", "hitBasket", "hitPicMom", "hitNearBasket",
                               "hitNearMom", "btnhit", "DPomsy", "DMom", "bubbleH", "bubbleH/hint", "bubbleM",
                               "bubbleM/hint", "hand1", "bigHand", "BtnSetting/BtnSetting",
                               "BtnHome", "panel",
                               "panel/panel", "DduckSmallMc", "DduckMc", "Dtrolly", "DBook", "Dobj", "DbagMc",
                               "DBasketDuck", "duckHomeOptions", "tableMc/tablePlate", "dishMc/d1", "dishMc/d2",
                               "dishMc/d3", "diamondMc/diamondAdd", "trollyMc3/homeMc", "trollyMc3/fugaMc",
                               "trollyMc3/dishMc", "trollyMc3/tableMc/tablePlate"}});
    // Labels and frame numbers are kept apart because they break differently: a label moves along
    // when frames are inserted before it in the art, while a number such as 8 then points at
    // another picture.
    c.push_back({.className = "GlassDoor_step5", .usedBy = "the entrance", .instances = {"pomsyWithMom"},
                 .labels = {"midStop", "midLevel"}, .frames = {2, 5, 8, 12, 16}});
    c.push_back({.className = "PomsyWithMom_step5", .usedBy = "the mother's first wish", .labels = {"normal", "tense"}});
    // The Bas22 poses come in four moods, Normal, Watch, Tense and Sobbing, beside the plain
    // normal, watch, tense and sobbing. ExpNormalBas is a separate label from ExpNormalBas22, so
    // neither stands in for the other.
    c.push_back({.className = "Pomsy_step5", .usedBy = "the hub's set-ups, the section choice and the return",
                 .instances = {"baby"},
                 .labels = {"blank", "normal", "watch", "tense", "sobbing", "walkingAnim", "lookAtPomsyBack",
                            "lookPartAnim", "selectCounter", "comeWithTrolly", "lookAtDownAtDuck",
                            "waitToRoamingDuck", "dance", "taskuplaugh", "readBookAnim", "removeBook", "hurray",
                            "shoppingDone", "ExpNormalBas", "ExpNormalBas22", "ExpWatchBas22", "ExpTenseBas22",
                            "ExpSobbingBas22", "ExpNormalBN", "normalLookatBasket", "endLaugh"}});
    c.push_back({.className = "Walkcycle_508", .usedBy = "the walk out and back in", .instances = {"pomsy",
                 "pomsy/trollyMc"}, .labels = {"comeInside"}, .frames = {2, 4, 6, 9, 12, 14}});
    c.push_back({.className = "Babystnd3_4_waitwait_601", .usedBy = "the dog duckling's run",
                 .instances = {"trollyMc"}, .frames = {20}});
    // Four icons are expected here, while the rack's own entry has labels for dog, cat and bird
    // alone; mcDuck has no matching rack label.
    c.push_back({.className = "selectionchainappear_613", .usedBy = "the section choice",
                 .instances = {"mcDog", "mcCat", "mcBird", "mcDuck"}, .labels = {"end", "goOff"},
                 .frames = {2, 9, 10, 12}});
    c.push_back({.className = "SectionIcon_step5", .usedBy = "the section choice", .labels = {"normal", "done"}});
    // One class serves the trolleys of both the hub and the rack, so the list joins what the two
    // need. A name that one of them no longer uses may still be needed by the other.
    c.push_back({.className = "Trolly_step5", .usedBy = "the trolleys of the hub and the rack",
                 .instances = {"foodDogMc", "beltMc", "plateMc", "nailCutterMc", "bowlPinkMc", "brushMc", "food",
                               "cherryDabba", "pinjara", "fugaMc", "feedMc", "homeMc", "bookMc", "tableMc", "dishMc",
                               "shampoo11"},
                 .labels = {"blank"}, .frames = {1, 2, 3}});
    // These four labels come back in SectionDrag_step11, the flying copy; an extra good that is
    // renamed has to change in both entries.
    c.push_back({.className = "TrollySlot_step5", .usedBy = "the extra goods in the trolley",
                 .labels = {"wrng9D", "wrng8D", "wrng1C", "wrng1B"}});
    c.push_back({.className = "FoundDuck_step5", .usedBy = "the return with a duckling",
                 .labels = {"blank", "normal", "entreInRoom", "quackAnim11", "roaming", "dance"}});
    // The score is a text field and not a clip, which is why scoreText stands in a list of its own
    // instead of among the instances.
    c.push_back({.className = kRackClass, .usedBy = "the pet-section rack",
                 .instances = {"rack", "trollyMc", "trollyhit", "sectionDrag", "pomsy", "bubbleH", "bubbleH/hint",
                               "hand1", "bigHand", "pomsyHit", "pomsyHandHit", "duckHit", "floorHit", "btnhit",
                               "duck1", "duck2", "duck3", "duck4", "quackAnim", "jumpingDuck", "Dsmall",
                               "Dbow", "tool", "BtnHome"},
                 .textFields = {"scoreText"}});
    c.push_back({.className = "Rack_step11", .usedBy = "the rack's sections", .labels = {"dog", "cat", "bird"},
                 .frames = {1}});
    c.push_back({.className = "RackDuck_step11", .usedBy = "the hidden duckling", .labels = {"jump", "blank"}});
    c.push_back({.className = "RackItem_step11", .usedBy = "a taken good", .frames = {2}});
    // The first four labels match instance names inside Trolly_step5, the last four match labels
    // of TrollySlot_step5. A new good that flies to the trolley therefore touches this entry and
    // one of those two.
    c.push_back({.className = "SectionDrag_step11", .usedBy = "the flying copy",
                 .labels = {"foodDogMc", "brushMc", "food", "pinjara", "wrng9D", "wrng8D", "wrng1C", "wrng1B"}});
    // The moods with a duckling are three, Normal, Tense and Sobbing; unlike the plain set above
    // them, they have no Watch pose.
    c.push_back({.className = "Pomsy_step11", .usedBy = "Pomsy at the rack",
                 .labels = {"lookAtShef", "normal", "watch", "tense", "sobbing", "normalLookInTrolly", "goodAnim",
                            "ekDonTin", "cattyInHint", "noSay", "wrongSay", "focusSay", "waitingAnim1",
                            "waitingAnim2", "ohDuckTalk", "comeDuck", "pamperDuckAnimFirst", "ExpNormalDuck",
                            "ExpTenseDuck", "ExpSobbingDuck", "talk2", "duckfly", "cheeckkiss", "dntScareMe",
                            "lookAtBigDuckSad", "shelflaugh", "clapLookAtduck"}});
    // The hub and the rack each have a child called hand1, but the two are different classes with
    // their own labels; the hub's is Hand1_step5, further down.
    c.push_back({.className = "Hand1_step11", .usedBy = "the rack's guiding hand", .labels = {"bow", "onFloor"}});
    c.push_back({.className = "FloorDuck_step11", .usedBy = "the duckling set down", .labels = {"blank", "normal"}});
    c.push_back({.className = "BigDuck_step11", .usedBy = "the bird's big duckling",
                 .labels = {"blank", "lookAtDH", "dance", "normal"}});
    // The inner duck is listed besides the labels because it is a part within the clip, and a
    // label check alone would not show it missing.
    c.push_back({.className = "JumpingDuck_step11", .usedBy = "the big duckling's flight", .instances = {"duck"},
                 .labels = {"blank", "flyOn"}});
    c.push_back({.className = "Babystnd3_4waiting_1_848", .usedBy = "Pomsy's second wait", .labels = {"p1", "p2"},
                 .frames = {24, 28}});
    // Capitals vary from label to label, as in lookAtMom and lookatmomsad. Copy each as the art
    // spells it; evening them out here would make the entry name something else.
    c.push_back({.className = "Pomsy1_step5", .usedBy = "the entrance",
                 .labels = {"blank", "normal", "looking", "lookAtMom", "okMomNew", "lookherethere", "getsad", "callmom",
                            "duckhasgone", "lookatmomsad"}});
    c.push_back({.className = "Mom_step5", .usedBy = "the entrance",
                 .labels = {"blank", "normal", "tense", "ExpNormalmomMobile", "takeOutPhone", "dearUContShopping",
                            "lookAtPomsyNB1", "Expnormalphone", "dontworry"}});
    // Mom1_step5 is a class apart from Mom_step5, and near twins differ: ExpnormalphoneOne belongs
    // here, Expnormalphone to the other.
    c.push_back({.className = "Mom1_step5", .usedBy = "the hub's set-ups and the farewell",
                 .labels = {"blank", "normal", "onPhone", "ExpnormalphoneOne", "lookAtPomsyNB", "ExpNormalBag",
                            "mlookAtDuck", "laughLast"}});
    c.push_back({.className = "Lady_step5", .usedBy = "the entrance and the farewell",
                 .labels = {"typingAnim", "normal", "thankYouForShopping", "lookAtDuck", "byebye", "laugh"}});
    // The odd spelling is part of the class name, and the class is looked up by it, so it must not
    // be corrected on this side alone.
    c.push_back({.className = "mc_ticketcounterthnaksforshopping_307", .usedBy = "the cashier's thank-you",
                 .frames = {4, 25}});
    c.push_back({.className = "mc_ticketcounterbyebye_304", .usedBy = "the cashier's goodbye", .frames = {2, 7}});
    c.push_back({.className = "Babystnd3_4_Reading_Book_485", .usedBy = "Pomsy reads", .frames = {2, 7}});
    c.push_back({.className = "Babystnd3_4_Drop_Book__489", .usedBy = "the book into the trolley", .frames = {8, 11}});
    c.push_back({.className = "Babystnd3_4_Hurry_Anicopy_603", .usedBy = "the cheer", .frames = {2, 9}});
    c.push_back({.className = "Babystnd3_4_By_shoppingDone_594", .usedBy = "the shopping done", .frames = {2, 26, 28}});
    c.push_back({.className = "tools_2_649", .usedBy = "the colour panel", .instances = {"subPanel"},
                 .labels = {"selectOptions", "goBack", "end"}, .frames = {1}});
    // The six buttons are children, while the labels name the thing being coloured. Four things
    // have a label; feedMc, which Dobj_step5 does list, has none here.
    c.push_back({.className = "toolscopy_651", .usedBy = "the colour buttons",
                 .instances = {"col1", "col2", "col3", "col4", "col5", "col6"},
                 .labels = {"homeMc", "fugaMc", "dishMc", "tableMc"}});
    c.push_back({.className = "ColourButton_step5", .usedBy = "a colour button", .frames = {1, 2, 3, 4, 5, 6}});
    // All five pictures must know the same six colour labels. A seventh colour would mean col7
    // here, another button in toolscopy_651 and another frame in ColourButton_step5.
    for (const char* cls : {"mc_duckhouse_808", "mc_slidernormal_p_930", "mc_shaolowdish2copy_269",
                            "TablePlate_step5", "PlateDisc_step5"})
        c.push_back({.className = cls, .usedBy = "a picture of a chosen colour",
                     .labels = {"col1", "col2", "col3", "col4", "col5", "col6"}});
    c.push_back({.className = "mc_brinceaecoglowcopy7_744", .usedBy = "a table", .instances = {"tablePlate"}});
    // The names d1 to d3 are also reached from the hub as dishMc/d1 to dishMc/d3, so renaming a
    // plate concerns both entries.
    c.push_back({.className = "plates_675", .usedBy = "the plates on display", .instances = {"d1", "d2", "d3"}});
    // The five labels recur as wishes in BubbleHint_step5, whereas the instances are the shorter
    // home, table and dish; the two sets are not interchangeable.
    c.push_back({.className = "Dobj_step5", .usedBy = "a carried thing", .instances = {"home", "table", "dish"},
                 .labels = {"feedMc", "homeMc", "fugaMc", "dishMc", "tableMc"}});
    c.push_back({.className = "settingButtons_step5", .usedBy = "the settings drop-down", .frames = {1, 2}});
    c.push_back({.className = "settings_dropdown_step5", .usedBy = "the drop-down's opening", .labels = {"opened"},
                 .frames = {1, 2}});
    // The path panel/lvlpomsy1/lvlpomsy2 goes three levels deep, so renaming or regrouping any
    // holder along it breaks the entry even if the last part is untouched.
    c.push_back({.className = "TaskUp_Level5", .usedBy = "the task-up popup",
                 .instances = {"panel", "panel/btnNextTaskUp", "panel/taskUpBox", "panel/lvlpomsy1",
                               "panel/lvlpomsy1/lvlpomsy2", "hand1", "diamondMc", "diamondMc/diamondAdd"},
                 .frames = {2}});
    c.push_back({.className = "TaskUpPomsy_Level5", .usedBy = "Pomsy in the task-up popup", .instances = {"lvlDiamond"},
                 .labels = {"laugh", "throwdiamonds", "normal"}});
    c.push_back({.className = "Babyfront_TROWINGDIMONDScopy_695", .usedBy = "the task-up coin throw",
                 .frames = {8, 14}});
    c.push_back({.className = "coin_collecting_animation_130", .usedBy = "the coins' landing", .frames = {2, 6, 9}});
    c.push_back({.className = "Basket1_step5", .usedBy = "the entrance", .labels = {"blank"}, .frames = {1, 2}});
    // The blank label recurs in many figures of this list, but each class has its own timeline, so
    // it has to be listed and present in every one separately.
    c.push_back({.className = "BasketDuck_step5", .usedBy = "the phone clip and the cheer",
                 .labels = {"basketJump", "blank", "jumpAnim"}});
    c.push_back({.className = "RunDuck_step5", .usedBy = "the ducklings' run", .labels = {"blank", "round", "goOut"}});
    c.push_back({.className = "TrollyEnd_step5", .usedBy = "the farewell", .instances = {"trolly"}, .frames = {2}});
    c.push_back({.className = "TrollyInner_step5", .usedBy = "the farewell", .labels = {"end"}});
    c.push_back({.className = "DPomsy_step5", .usedBy = "the carried Pomsy", .frames = {2, 5}});
    c.push_back({.className = "DMom_step5", .usedBy = "the carried mother", .frames = {3}});
    c.push_back({.className = "BubbleM_step5", .usedBy = "the mother's wishes", .instances = {"hint"},
                 .labels = {"canAct"}});
    // The hub's and the rack's bubbles share this class, so the labels are the wishes of both.
    // Several, such as foodDogMc, brushMc and pinjara, are spelled like the goods in the trolley,
    // while bowlPinkMc1 differs from the trolley's bowlPinkMc by its final digit.
    c.push_back({.className = "BubbleHint_step5", .usedBy = "the wishes of the hub and the rack",
                 .labels = {"pickMeNMom", "clickMom", "talkPick", "callmom", "againclickMom", "pickDuck", "pickDuck2",
                            "foodDogMc", "random11", "random22", "brushMc", "bowlPinkMc1", "random33", "food",
                            "pinjara", "random44", "pickDuckFromRack", "pickDuckHer", "askTrolly", "pickBook",
                            "feedMc", "homeMc", "fugaMc", "dishMc", "tableMc", "bagPick", "pickBasket"}});
    // Frame 44 is listed by number besides the labels, so lengthening or shortening the hand's
    // timeline before it calls for a change here too.
    c.push_back({.className = "Hand1_step5", .usedBy = "the guiding hand",
                 .labels = {"blank", "pomsy1Lbl", "phnTalk", "babyFlipLbl", "clickBigDuck", "toBasket",
                            "dropNearBasket", "inTrolly", "pomsyNearRec"},
                 .frames = {44}});
    // The vector is moved into the result, which spares a copy of every entry with its nested
    // lists; c must not be used after this.
    return {std::move(c)};
}

}  // namespace activities::level5
