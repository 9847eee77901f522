// What the billing counter's code names in its art, class by class.

#include <string>
#include <vector>

#include "activities/level5/level5_binders.hpp"
#include "activities/level5/step6_marshlet.hpp"

namespace activities::level5 {

// Gathers, class by class, the instances, labels and frames expected of the art. The strings have
// to match the art letter for letter, so odd spellings such as moneyMachin, drower and dollerSign
// must stay as they are.
platform::ArtExpectation step6ArtExpectation() {
    using platform::ClassExpectation;
    // Fifteen names in the end: the first has no number, then come dogEat2 to dogEat15. There is
    // no dogEat1.
    std::vector<std::string> products{"dogEat"};
    for (int i = 2; i <= 15; ++i) products.push_back("dogEat" + std::to_string(i));
    std::vector<std::string> extras;
    // Builds 24 labels with the number before the section letter: wrng1D to wrng9D, wrng1C to
    // wrng8C and wrng1B to wrng7B.
    for (auto [section, count] : {std::pair{'D', 9}, std::pair{'C', 8}, std::pair{'B', 7}})
        for (int i = 1; i <= count; ++i) extras.push_back("wrng" + std::to_string(i) + section);

    // A slash steps into a child, so counterTv/tvObjectMc/objMc asks for three clips nested in one
    // another; the parents are listed as well.
    std::vector<std::string> scene{"pomsy", "scanMachineMc", "hitScanner", "DscanMachineMc", "tapHand1", "hand",
                                   "counterTv", "counterTv/tvObjectMc", "counterTv/tvObjectMc/objMc", "hand1",
                                   "bigHand", "soundPannel", "tableObject", "dollerSign", "moneyMachin",
                                   "moneyMachin/mc", "moneyMachin/drower", "hitMoneyBoxPlace", "hitpurse",
                                   "hitPomsyPlace", "dragMc", "swipeArrow", "BtnHome",
                                   "btnPause"};
    // The product names are instances here and labels of ProductHand_step6 and TvObject_step6
    // below, so a product added to the list is expected in all three.
    scene.insert(scene.end(), products.begin(), products.end());
    // These four products are also expected to hold a nested picture, for example
    // dogEat4/ob2/obj1.
    for (const char* p : {"dogEat4", "dogEat10", "dogEat11", "dogEat12"}) scene.push_back(std::string(p) + "/ob2/obj1");

    std::vector<ClassExpectation> c;
    c.push_back({.className = kCounterClass, .usedBy = "the billing counter", .instances = scene});
    // Fields an entry doesn't name keep their defaults. frames lists frame numbers, not a count:
    // here it is frame 3.
    c.push_back({.className = "Pomsy_step6", .usedBy = "Pomsy at the counter",
                 .labels = {"normal", "normalHoldingCard", "lookAtMachine"}, .frames = {3}});
    c.push_back({.className = "ScanMachine_step6", .usedBy = "the scanner on the counter", .labels = {"normal"}});
    c.push_back({.className = "DScanMachine_step6", .usedBy = "the scanner in hand", .frames = {1, 2, 3}});
    c.push_back({.className = "TapHand_step6", .usedBy = "the scanner's tap hint", .labels = {"blank"}, .frames = {2, 12}});
    c.push_back({.className = "ProductHand_step6", .usedBy = "the first product's pointer", .labels = products});
    c.push_back({.className = "TvObject_step6", .usedBy = "the counter screen's zoom", .labels = products});
    // tvObjectMc here and objMc in the next entry are the inner steps of the scene's
    // counterTv/tvObjectMc/objMc path, so a rename touches both places.
    c.push_back({.className = "MC_LCD_704", .usedBy = "the counter screen", .instances = {"tvObjectMc"}, .frames = {1, 2}});
    c.push_back({.className = "zoomobjecttv_705", .usedBy = "the counter screen's zoom", .instances = {"objMc"}, .frames = {7}});
    c.push_back({.className = "Variant_step6", .usedBy = "the goods taken at the racks", .labels = extras});
    c.push_back({.className = "Hand1_step6", .usedBy = "the payment's guiding hand",
                 .labels = {"blank", "pomsyLbl", "purseLbl", "machineLbl"}});
    c.push_back({.className = "Card_step6", .usedBy = "the card in hand", .labels = {"cardAnim"}});
    // The scene names drower and mc under moneyMachin too; keep the two lists in step.
    c.push_back({.className = "mc_keyboardswap_747", .usedBy = "the card machine", .instances = {"arr1", "drower", "mc"},
                 .labels = {"normal", "payMoney"}});
    c.push_back({.className = "CardSlot_step6", .usedBy = "the card slot", .frames = {2}});
    c.push_back({.className = "visa_750", .usedBy = "the swipe", .frames = {2, 6, 7}});
    c.push_back({.className = "Drawer_step6", .usedBy = "the cash drawer", .frames = {2, 6}});
    c.push_back({.className = "arow_754", .usedBy = "the arrow hint", .frames = {1, 2, 7, 33}});
    c.push_back({.className = "fthdggh_756", .usedBy = "the sign", .labels = {"blank"}, .frames = {2, 5}});
    c.push_back({.className = "TableObject_step6", .usedBy = "the table display", .labels = {"blank"}});
    c.push_back({.className = "PauseButton_step6", .usedBy = "the pause button", .frames = {1, 2}});
    c.push_back({.className = "Babystnd3_4_Remove_Card_On_Bag_701", .usedBy = "the card from the bag", .frames = {19}});
    c.push_back({.className = "Babystnd3_4_Remove_normalwithcard_702", .usedBy = "Pomsy with her card", .frames = {21}});
    // Each pair is a class and the one frame asked of it, such as 16 for xdvxcdvcxvcxvcxy_729 and
    // 8 for goouthathodi_446.
    for (auto [cls, last] : {std::pair{"allplates2_789", 7}, std::pair{"fdgfdgfdgfdg_763", 7},
                             std::pair{"gooutblow_803", 7}, std::pair{"goouthathodi_446", 8},
                             std::pair{"home_1234_786", 7}, std::pair{"xdvxcdvcxvcxvcxy_729", 16}})
        c.push_back({.className = cls, .usedBy = "a product's packing", .frames = {last}});
    // wrng1 to wrng7 carry no section letter here: these are instances, apart from the lettered
    // labels of Variant_step6.
    c.push_back({.className = "MC_All_Products_Billing_805", .usedBy = "the product art",
                 .instances = {"brush", "cherryDabba", "food", "pinjara", "wrng1", "wrng2", "wrng3", "wrng4", "wrng5",
                               "wrng6", "wrng7"}});
    return {std::move(c)};
}

}  // namespace activities::level5
