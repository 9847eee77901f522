// What the bathroom's code names in its art, class by class, so that a test
// can hold the art file against it.

#include <string>
#include <vector>

#include "activities/level3/step3_clips.hpp"

namespace activities::level3 {

namespace {

// Joins two name lists, a first and then b. The first list is taken by value, so appending changes
// a copy and shared lists such as kSoaps stay as they are. Repeated names are kept, not merged.
std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// These lists are filled while the program starts, so step3ArtExpectation() must not be called
// from another file's static initialiser, which could run before them.
const std::vector<std::string> kMoods{"normal", "watch", "tense", "sobbing"};
// Used in five places below: as child names in the soap panel, and as labels of the bottle, the
// carried bottle, the drop's colours and the demand pictures. A seventh colour would therefore be
// expected of all five classes at once.
const std::vector<std::string> kSoaps{"brown", "magenta", "purple", "blue", "red", "orange"};
// A pose family: normal, tense and sobbing on three frames in a row.
std::vector<std::string> family(const std::string& what) {
    // The ending is joined on as given, with its case kept: "Cream" gives ExpNormalCream,
    // ExpTenseCream and ExpSobbingCream, but "basket" gives ExpNormalbasket, just as Step3Names
    // spells it. The watch mood has no member in a family.
    return {"ExpNormal" + what, "ExpTense" + what, "ExpSobbing" + what};
}

}  // namespace

// Adds one entry for each class of art the bathroom touches, with the children, labels, text
// fields and frame numbers that the code counts on. The lists are written by hand and not gathered
// from the code, so a new name used by the step isn't held against the art until it is added here.
// The usedBy words are for people, telling them which part of the scene an entry belongs to.
platform::ArtExpectation step3ArtExpectation() {
    using platform::ClassExpectation;
    // Fields an entry leaves out take their defaults, so an entry states just what the code needs
    // of that class.
    std::vector<ClassExpectation> c;

    // The step itself, the root that the paths start from. A path with slashes expects every
    // picture along the way, so "tub/tubWater/tubColoredWater/foam1" needs all four levels. This
    // isn't a copy of the instances in Step3Names: set 2 of the ducks and the toys, for example,
    // are named there but not here.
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
                               "BtnSetting", "BtnSetting/inbtns", "BtnSetting/inbtns/musicBnEffects",
                               "BtnSetting/inbtns/soundBnEffects", "BtnHome", "diamondMc", "circleLogo"},
                 .textFields = {"diamondMc/txtDiamonds"}});

    // --- Pomsy ------------------------------------------------------------------------------------
    c.push_back({.className = "Mc_Babystnd_Step_02bathroom_168", .usedBy = "Pomsy in the bathroom",
                 .instances = {"baby/basket"},
                 .labels = plus(plus(plus(plus(kMoods, family("basket")), family("Cream")), family("Duck")),
                                {"shocked", "injured", "thinkingAgain", "applyCream", "getFirstAid", "laughWithDucks",
                                 "laugh100"})});
    // Ten labels in all: three of its own, the three Cream poses and the four moods. It has a
    // blank pose, which the entry for Pomsy in the bathroom doesn't list, and it lacks the basket
    // and Duck families, so those poses can't be asked of this figure.
    c.push_back({.className = "Mc_Babystnd_Step_03_drag_729", .usedBy = "Pomsy at the door",
                 .labels = plus(plus({"blank", "goOut", "comeIn"}, family("Cream")), kMoods)});
    c.push_back({.className = "basketcopy3_733", .usedBy = "the basket in Pomsy's hands", .frames = {1, 2}});
    // The clip must have a child called basket as well as a frame 9. Frame numbers depend on the
    // clip's timeline, so retiming a clip in the art means changing them here and in the code that
    // uses them.
    c.push_back({.className = "Babystnd3_4norma_withduckbasketgetshocked_328", .usedBy = "Pomsy's basket shock",
                 .instances = {"basket"}, .frames = {9}});
    c.push_back({.className = "Babystnd3_4talk_2ohthisduckinjured_331", .usedBy = "the hurt-duckling talk",
                 .frames = {3, 42, 44}});
    c.push_back({.className = "Babystnd3_4_Thinking_Ani2copy2_272", .usedBy = "Pomsy thinking", .frames = {26}});
    // DlegTube is a child of this clip and not of the step, so the step's own list doesn't name
    // it.
    c.push_back({.className = "Babystnd3_4norma_creamaply_283", .usedBy = "the cream", .instances = {"DlegTube"},
                 .frames = {13}});
    c.push_back({.className = "Babystnd3_4talk1_2_288", .usedBy = "the first-aid talk", .frames = {3, 33, 35}});
    c.push_back({.className = "going_out_277", .usedBy = "Pomsy going out", .frames = {2, 10, 18}});
    c.push_back({.className = "going_camein_334", .usedBy = "Pomsy coming back", .frames = {12}});

    // --- the ducks ------------------------------------------------------------------------------------
    c.push_back({.className = "Mc_Ducking_step2bathroom_403", .usedBy = "the mother duck",
                 .labels = {"blank", "mudInWater", "happyQuack", "blowbubble", "burstBubble", "mudDuck", "dunk",
                            "cleanDuck"}});
    // Shares five labels with the mother: blank, mudInWater, mudDuck, dunk and cleanDuck. The
    // others differ, so a pose meant for the whole family has to be one of the five. The happy
    // quack, for instance, is happyQuack for the mother but happyQuack3 here.
    c.push_back({.className = "Mc_Ducking_step2bathroomsmal_injured_555", .usedBy = "the ducklings",
                 .labels = {"blank", "mudInWater", "flatter", "happyQuack3", "mudDuck", "dunk", "cleanDuck", "spongeL"}});
    c.push_back({.className = "mc_duckbaby_flattringwings_566", .usedBy = "the hurt duckling", .frames = {1, 9}});
    c.push_back({.className = "mc_duckbaby_buble_blow_545", .usedBy = "the mother blowing bubbles", .frames = {8, 30}});
    c.push_back({.className = "mc_duckpopthebuble_553", .usedBy = "the mother popping the red bubble",
                 .frames = {16, 31}});
    c.push_back({.className = "mc_duckbaby_Quack_Wid_Mud_1copy_357", .usedBy = "the muddy duckling's quack",
                 .frames = {11}});
    // The mud swims off in two separate clips of different timing, this one with frame 19 and the
    // next with frame 9, so their frames can't be swapped.
    c.push_back({.className = "mc_duckbaby_swimingmud_554", .usedBy = "the mud swimming off", .frames = {19}});
    c.push_back({.className = "mc_duckbaby_swimingmudcopy2_359", .usedBy = "the mud swimming off", .frames = {9}});
    // The dunk is also split over two clips, with frame 22 here and frame 21 in the next.
    c.push_back({.className = "mc_duckbaby_dunkinwater_1_411", .usedBy = "the dunk", .frames = {22}});
    c.push_back({.className = "mc_duckbaby_dunkinwater_2_367", .usedBy = "the dunk", .frames = {21}});

    // --- props ------------------------------------------------------------------------------------------------
    c.push_back({.className = "basket_step3", .usedBy = "the basket on the floor", .frames = {1, 3}});
    // The door is reached both by the label close and by plain frame numbers, so moving frames in
    // the art can break the numbers even when the label still fits.
    c.push_back({.className = "bathrromdoor_164", .usedBy = "the door", .labels = {"close"}, .frames = {1, 2, 4, 7}});
    c.push_back({.className = "tub01copy_342", .usedBy = "the tub water", .labels = {"end"}});
    // The front foam and the foam layers are different classes but are expected to have the same
    // two frames, 2 and 10.
    c.push_back({.className = "bublesfoamcopy7_584", .usedBy = "the front foam", .frames = {2, 10}});
    c.push_back({.className = "foam_layer_step3", .usedBy = "the foam layers", .frames = {2, 10}});
    c.push_back({.className = "hand_shower_596", .usedBy = "the hand shower", .frames = {1, 2}});
    // The colour buttons aren't children of this class but of the inner panel in the next entry,
    // so the instance list is empty on purpose. The label stop is the one level3Profile() pairs
    // with soapOptions.
    c.push_back({.className = "bublessoap_1_671", .usedBy = "the soap panel", .instances = {},
                 .labels = {"stop", "goBack"}, .frames = {1, 2, 3, 4}});
    // Here the six colours are names of buttons and not labels, and the closing button makes seven
    // children.
    c.push_back({.className = "soap_panel_step3", .usedBy = "the soap panel's buttons",
                 .instances = plus(kSoaps, {"buyPopUpClose"})});
    c.push_back({.className = "soap_button_step3", .usedBy = "a soap button", .frames = {1, 2, 3, 4, 5, 6}});
    c.push_back({.className = "soap_bottle_step3", .usedBy = "the soap bottle", .labels = kSoaps});
    c.push_back({.className = "Dsoap_step3", .usedBy = "the carried bottle", .labels = kSoaps});
    c.push_back({.className = "bubles_soap_1_351", .usedBy = "the soap's sparkle", .frames = {2, 5}});
    // The drop is nested: this outer clip holds a child called drop, and the colours class below
    // holds another of the same name. That is why Step3Names has both dropSoap/drop and
    // dropSoap/drop/drop.
    c.push_back({.className = "foam_dorop_578", .usedBy = "the soap drop", .instances = {"drop"},
                 .labels = {"blank"}, .frames = {1, 2, 14}});
    // The colour is a label at this middle level, apart from the falling and dripping frames of
    // the clips around it.
    c.push_back({.className = "soap_drop_colours_step3", .usedBy = "the soap drop's colours", .instances = {"drop"},
                 .labels = kSoaps});
    c.push_back({.className = "soap_drop_580", .usedBy = "the dripping soap", .frames = {2, 5, 9}});
    // Expects a label and a frame number side by side; the carried Pomsy in the next entry has
    // frame numbers alone.
    c.push_back({.className = "Dduck1_step3", .usedBy = "the carried duckling", .labels = {"tense"}, .frames = {2}});
    c.push_back({.className = "Dpomsy_step3", .usedBy = "the carried Pomsy", .frames = {1, 2}});

    // --- bubbles and coins -------------------------------------------------------------------------------------
    c.push_back({.className = "bubble_set_step3", .usedBy = "the mother's bubbles",
                 .instances = {"green/bubbleIn", "magenta1/bubbleIn", "aqua/bubbleIn", "red/bubbleIn", "Dgreen/duck",
                               "Dmagenta/duck", "Daqua/duck"},
                 .labels = {"whole", "blank"},
                 .frames = {1}});
    // Three burst clips with the same needs get one entry each from this loop. The red bubble's
    // clip is kept out because its second frame is 6 and not 7.
    for (const char* inner : {"color_bubeles_2copy7_550", "color_bubeles_2copy8_549", "color_bubeles_2copy9_548"})
        c.push_back({.className = inner, .usedBy = "a bubble's burst", .labels = {"start"}, .frames = {2, 7}});
    c.push_back({.className = "color_bubeles_2copy6_551", .usedBy = "the red bubble's burst", .labels = {"start"},
                 .frames = {2, 6}});
    // Three holders, matching Dgreen, Dmagenta and Daqua in the bubble set. The set expects no
    // such holder for red.
    for (const char* holder : {"coin_holder_Dgreen", "coin_holder_Dmagenta", "coin_holder_Daqua"})
        c.push_back({.className = holder, .usedBy = "a bubble's coin", .frames = {2}});
    c.push_back({.className = "Symbol14copy5_715", .usedBy = "a bubble's coin", .frames = {2, 10}});
    c.push_back({.className = "Symbol14copy7_717", .usedBy = "a bubble's coin", .frames = {2, 10}});
    // The second frame here is 11, while the other two coin clips have 10, so the three entries
    // can't be folded into one loop with shared frames.
    c.push_back({.className = "Symbol14copy8_719", .usedBy = "a bubble's coin", .frames = {2, 11}});

    // --- bubble, hand, panel, top bar --------------------------------------------------------------------------
    c.push_back({.className = "HintBubble_Pomsy_step2_screen2_648", .usedBy = "the demand bubble",
                 .instances = {"hint"}, .labels = {"canAct"}, .frames = {1, 2, 3}});
    // Seventeen labels: eleven spelled as in the demand group of Step3Names, then the six soap
    // colours, which let the bubble ask for a certain soap.
    c.push_back({.className = "MC_bubble_pomsy_step2_screen2_649", .usedBy = "the demand pictures",
                 .labels = plus({"h_basket", "h_basket2", "h_injuredduck", "askDoor", "pomsyWithCream",
                                 "askInjuredDuck", "injuredDuckInTub", "soapBottle", "handshower", "h_dunk", "sponge"},
                                kSoaps)});
    // Frames 8 to 22 and frame 27 aren't expected, so the gaps in this list are meant to be there.
    c.push_back({.className = "hand_step3", .usedBy = "the guiding hand",
                 .frames = {1, 2, 3, 4, 5, 6, 7, 23, 24, 25, 26, 28, 29}});
    c.push_back({.className = "care_options_step3", .usedBy = "the care options panel", .frames = {1, 2}});
    c.push_back({.className = "settings_button_step3", .usedBy = "the settings button", .frames = {1, 2}});
    c.push_back({.className = "coin_counter_step3", .usedBy = "the coin counter", .frames = {2}});
    // The braces build the ArtExpectation around the finished class list.
    return {c};
}

}  // namespace activities::level3
