/*
 * Turns a level's profile into the list of art names its frame depends on. Names shared by the
 * levels are literals here, and those that vary come from the profile. Parts a level may lack are
 * listed only when its profile has them, so their absence from the art is not reported. A name
 * that the frame's code starts or stops using has to be changed here as well.
 */
#include "level/level_art.hpp"

#include <string>

#include "level/level_up_screen.hpp"
#include "links/circle_logo.hpp"

namespace level {

platform::ArtExpectation levelFrameArt(const LevelProfile& p) {
    const LevelUpClips& k = p.clips;
    std::vector<std::string> coins;
    // Names count from 1 and include the last: dl1, dl2 and so on up to kCoinCount.
    for (int i = 1; i <= kCoinCount; ++i) coins.push_back("dl" + std::to_string(i));

    std::vector<std::string> pauseButtons{"btnPlay", p.pause.homeButton, "musicBnEffects", "soundBnEffects",
                                          "circleLogo"};
    if (p.pause.hasBigHand) pauseButtons.push_back("bigHand");
    std::vector<std::string> panelParts{"btnHome", "btnReplay", "btnNext", "diamondMc/diamondAdd",
                                        "duck/lvlpomsy1/lvlpomsy2"};
    // The same test decides below whether the collect clip's class is listed, so the panel's
    // instance and that class are expected together or not at all.
    if (!k.coinCollect.empty()) panelParts.push_back("diamondsAdded");

    platform::ArtExpectation e;
    // Holds e by reference, so entries land in the list that is returned, in call order.
    auto add = [&e](platform::ClassExpectation c) { e.classes.push_back(std::move(c)); };
    add({.className = p.mainClass, .usedBy = "the host, which creates the level's main class"});
    add({.className = p.intro.className,
         .usedBy = "the intro screen",
         .instances = {"btnStart", "circleLogo"},
         .textFields = {"diamondMc/txtDiamonds"}});
    // Frame 2 is where IntroScreen::updateScore stops the counter after writing its text.
    add({.className = p.art("CoinCounter"), .usedBy = "the coin counters", .textFields = {"txtDiamonds"}, .frames = {1, 2}});
    add({.className = p.pause.className, .usedBy = "the pause screen", .instances = pauseButtons});
    add({.className = p.art("PauseMusicToggle"), .usedBy = "the pause screen's music toggle",
         .instances = {"s1", "s2"}, .frames = {1, 2}});
    add({.className = p.art("PauseSoundToggle"), .usedBy = "the pause screen's effects toggle",
         .instances = {"s3", "s4"}, .frames = {1, 2}});
    // A slash steps into a child: the screen has one counter of its own and another inside
    // levelUp.
    add({.className = p.levelUp.className,
         .usedBy = "the level-complete screen",
         .instances = {"blackpatch", "levelUp", "hand", "circleLogo"},
         .textFields = {"diamondMc/txtDiamonds", "levelUp/diamondMc/txtDiamonds"}});
    add({.className = p.art("HintHand"), .usedBy = "the level-complete screen's hint", .labels = {"diamond"}, .frames = {1}});
    add({.className = k.panel, .usedBy = "the level-complete panel", .instances = panelParts, .frames = {1}});
    add({.className = p.art("LevelUpCounter"), .usedBy = "the panel's coin counter",
         .instances = {"diamondAdd"}, .textFields = {"txtDiamonds"}, .frames = {1, 2}});
    add({.className = p.art("LevelUpPomsy"), .usedBy = "the cheer and the coin throw",
         .instances = {"lvlDiamond"}, .labels = {p.levelUp.cheerLabel, "throwdiamonds", "normal"}, .frames = {1}});
    add({.className = p.art("CoinTray"), .usedBy = "the coin throw", .instances = coins, .labels = {"diamond"}, .frames = {1}});
    add({.className = k.cheer, .usedBy = "the cheer's script", .frames = {k.cheerLastFrame}});
    // Both frame numbers come from the profile, so a level with a differently timed throw needs no
    // change here.
    add({.className = k.coinThrow, .usedBy = "the coin throw's script", .frames = {k.throwCoinFrame, k.throwLastFrame}});
    add({.className = k.coin, .usedBy = "the coins", .frames = {1, 2}});
    add({.className = k.coinDrop, .usedBy = "the coin drop's script", .frames = {1, 2, k.coinDropLastFrame}});
    add({.className = k.endGame, .usedBy = "the end-game clip", .frames = {1, 2}});
    if (!k.coinCollect.empty()) add({.className = k.coinCollect, .usedBy = "the coin collect clip", .frames = {1}});
    // An empty class name means the level has no such clip, and listing it would demand a class
    // without a name.
    if (!k.playButton.empty()) add({.className = k.playButton, .usedBy = "the play-button clip", .frames = {1}});
    add(links::circleLogoExpectation());
    return e;
}

}  // namespace level
