// What the level's activity code names in its art, class by class, so that a
// test can hold the art file against it.

#include <string>
#include <vector>

#include "activities/level5/level5_module.hpp"

namespace activities::level5 {

platform::ArtExpectation level5ArtExpectation() {
    using platform::ClassExpectation;
    std::vector<ClassExpectation> c;
    c.push_back({.className = "Step5_Marshlet", .usedBy = "the shop hub",
                 .instances = {"pomsy", "pomsy1", "pomsy2", "pomsy3", "pomsy4", "pomsy5", "pomsy6", "mom", "mom1",
                               "glassDoor", "ladyMc", "duck4", "duck5", "duck6", "duck41", "duck51", "duck61",
                               "basketMc1", "basketMc1/duck4", "basketMc1/duck5", "basketMc1/duck6",
                               "basketMc1/quack1Anim", "basketMc1/basketMC", "basketMc", "basketMc/duck4",
                               "basketMc/duck5", "basketMc/duck6", "basketMc/quack1Anim", "trollyMc", "trollyMc2",
                               "trollyMc3", "book", "hitBook", "bagMc", "feedMc", "homeMc", "fugaMc", "dishMc",
                               "tableMc", "table", "tool", "hitPomsyPlace", "hitPomsy1Place", "hitPomsyNearRec",
                               "hitMiddle", "hitMom", "hitTrolly", "hitBasket", "hitPicMom", "hitNearBasket",
                               "hitNearMom", "btnhit", "DPomsy", "DMom", "bubbleH", "bubbleH/hint", "bubbleM",
                               "bubbleM/hint", "hand1", "hand", "bigHand", "BtnSetting", "BtnSetting/BtnSetting",
                               "BtnSetting/inbtns", "BtnSetting/inbtns/musicBnEffects",
                               "BtnSetting/inbtns/soundBnEffects", "BtnHome", "diamondMc", "circleLogo"},
                 .textFields = {"diamondMc/txtDiamonds"}});
    c.push_back({.className = "GlassDoor_step5", .usedBy = "the entrance", .instances = {"pomsyWithMom"},
                 .labels = {"midStop", "midLevel"}, .frames = {2, 5, 8, 12, 16}});
    c.push_back({.className = "PomsyWithMom_step5", .usedBy = "the mother's first wish", .labels = {"normal", "tense"}});
    c.push_back({.className = "Pomsy_step5", .usedBy = "the hub's set-ups",
                 .labels = {"blank", "normal", "watch", "tense", "sobbing", "walkingAnim", "lookAtPomsyBack"}});
    c.push_back({.className = "Pomsy1_step5", .usedBy = "the entrance",
                 .labels = {"blank", "normal", "looking", "lookAtMom", "okMomNew", "lookherethere", "getsad", "callmom",
                            "duckhasgone", "lookatmomsad"}});
    c.push_back({.className = "Mom_step5", .usedBy = "the entrance",
                 .labels = {"blank", "normal", "tense", "ExpNormalmomMobile", "takeOutPhone", "dearUContShopping",
                            "lookAtPomsyNB1", "Expnormalphone", "dontworry"}});
    c.push_back({.className = "Mom1_step5", .usedBy = "the hub's set-ups", .labels = {"blank", "normal", "onPhone", "ExpnormalphoneOne"}});
    c.push_back({.className = "Lady_step5", .usedBy = "the entrance", .labels = {"typingAnim"}});
    c.push_back({.className = "Basket1_step5", .usedBy = "the entrance", .labels = {"blank"}, .frames = {1, 2}});
    c.push_back({.className = "BasketDuck_step5", .usedBy = "the phone clip", .labels = {"basketJump", "blank"}});
    c.push_back({.className = "RunDuck_step5", .usedBy = "the ducklings' run", .labels = {"blank", "round", "goOut"}});
    c.push_back({.className = "Trolly_step5", .usedBy = "the hub's set-ups", .labels = {"blank"}, .frames = {1, 3}});
    c.push_back({.className = "TrollyEnd_step5", .usedBy = "the farewell", .instances = {"trolly"}, .frames = {2}});
    c.push_back({.className = "TrollyInner_step5", .usedBy = "the farewell", .labels = {"end"}});
    c.push_back({.className = "DPomsy_step5", .usedBy = "the carried Pomsy", .frames = {2}});
    c.push_back({.className = "DMom_step5", .usedBy = "the carried mother", .frames = {3}});
    c.push_back({.className = "BubbleM_step5", .usedBy = "the mother's wishes", .instances = {"hint"},
                 .labels = {"canAct"}});
    c.push_back({.className = "BubbleHint_step5", .usedBy = "the mother's wishes",
                 .labels = {"pickMeNMom", "clickMom", "talkPick", "callmom", "againclickMom"}});
    c.push_back({.className = "Hand1_step5", .usedBy = "the guiding hand", .labels = {"blank", "pomsy1Lbl", "phnTalk", "babyFlipLbl"}});
    return {std::move(c)};
}

}  // namespace activities::level5
