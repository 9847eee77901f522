/*
 * Connects class names from the map's art to C++ types and frame scripts, and lists the instances,
 * text fields, labels and frames that code expects to find. Binding covers the module and the
 * screen directly, then hands the timeline clips to bindMapClips and the sound toggles to the
 * shell. The expectation is plain data, built afresh on each call without touching the class
 * space. Both sides must stay in step: a script moved to another frame in map_clips.cpp needs its
 * row here changed too.
 */
#include "menus/map/bind_selection.hpp"

#include <string>

#include "shell/sound_toggle.hpp"
#include "menus/map/map_clips.hpp"
#include "menus/map/selection.hpp"
#include "menus/map/selection_screen.hpp"

namespace menus {

void bindSelection(platform::ClassSpace& space) {
    using namespace mapclass;
    space.bindClass<Selection>(kModule);
    space.bindClass<SelectionScreen>(kScreen);
    bindMapClips(space);
    shell::bindSoundToggles(space, kModule, shell::reachStatics<SelectionShared>());
}

platform::ArtExpectation selectionArtExpectation() {
    using namespace mapclass;
    std::vector<std::string> screen{"level1",   "diamondMc",  "diamondMc/txtDiamonds", "BtnSetting",
                                    "BtnSetting/BtnSetting", "BtnSetting/inbtns/musicBnEffects",
                                    "BtnSetting/inbtns/soundBnEffects", "BtnHome", "btnSkip", "pomsy",
                                    "pomsy/inpomsy", "hand", "tutorial"};
    // Level 2 adds "Level2", "Level2_Lck" and "Level2_Tag", and so on up to 9, 24 names in all.
    // Level 1 is listed above as "level1", in lower case and without a lock or tag, and the
    // screen's own loops over covers start at 2 as well.
    for (int n = 2; n <= 9; ++n)
        for (const char* suffix : {"", "_Lck", "_Tag"}) screen.push_back("Level" + std::to_string(n) + suffix);
    // Here level 1 does have a capital: callRandomLevelExp builds "Level1" for selDiag, and
    // afterPomsyCome uses that string as a label on both the hand and the speech clip.
    std::vector<std::string> handLabels;
    for (int n = 1; n <= 9; ++n) handLabels.push_back("Level" + std::to_string(n));
    std::vector<std::string> speechLabels{"normal", "hi", "comealong"};
    speechLabels.insert(speechLabels.end(), handLabels.begin(), handLabels.end());

    // The frames include those that carry a script and those that code jumps to. The coin
    // animation, for example, has scripts on 1, 4 and 10, and the Collect button starts it at 2.
    std::vector<platform::ClassExpectation> classes{
        {.className = kModule, .usedBy = "the level map"},
        {.className = kScreen, .usedBy = "the map screen", .instances = screen, .textFields = {"diamondMc/txtDiamonds"}},
        {.className = kBonus, .usedBy = "the starter bonus",
         .instances = {"pannelMC", "pannelMC/btnCollect", "pannelMC/btnClose", "pannelMC/diamondMc",
                       "pannelMC/diamondAnim"},
         .textFields = {"pannelMC/diamondMc/txtDiamonds"},
         .labels = {"ani1", "ani2"},
         .frames = {1, 2, 3, 5}},
        {.className = kCoinDrop, .usedBy = "the bonus coins", .frames = {1, 2, 4, 10}},
        {.className = kWalk, .usedBy = "Pomsy's walk", .instances = {"inpomsy"}, .labels = {"goback"},
         .frames = {1, 2, 3, 5}},
        {.className = kSpeech, .usedBy = "Pomsy's speech", .labels = speechLabels, .frames = {1}},
        {.className = kStanding, .usedBy = "Pomsy's standing pose", .frames = {13}},
        {.className = kLock, .usedBy = "the level locks", .labels = {"blank"}, .frames = {1}},
        {.className = kTag, .usedBy = "the level tags", .labels = {"blank"}, .frames = {1}},
        {.className = kLevel1Button, .usedBy = "the level 1 button", .labels = {"anim"}, .frames = {1}},
        {.className = kLevelButton, .usedBy = "the level buttons", .labels = {"unlock"}, .frames = {1}},
        {.className = kHand, .usedBy = "the guide's hand", .labels = handLabels, .frames = {1, 2}},
        {.className = kTutorial, .usedBy = "the hint overlay", .labels = {"blank"}, .frames = {1, 2}},
        {.className = kCounter, .usedBy = "the coin counter", .textFields = {"txtDiamonds"}, .frames = {1, 2}},
        {.className = kSettings, .usedBy = "the map's settings button", .instances = {"BtnSetting", "inbtns"},
         .frames = {1, 2}},
        {.className = kDropDown, .usedBy = "the map's drop-down", .instances = {"musicBnEffects", "soundBnEffects"},
         .labels = {"open"}, .frames = {1, 2}},
        {.className = "SoundSymbol_Selection", .usedBy = "the map's music toggle", .instances = {"s1", "s2"},
         .frames = {1, 2}},
        {.className = "SoundSymbol1_Selection", .usedBy = "the map's effects toggle", .instances = {"s3", "s4"},
         .frames = {1, 2}},
    };
    // The spoken poses: each line's frames.
    const std::vector<std::pair<const char*, int>> poses{
        {"Babyfront_Stadnd_d1_215", 55},  {"Babyfront_Stadnd_d2_218", 55},  {"Babyfront_Stadnd_d1l_227", 50},
        {"Babyfront_Stadnd_d22_219", 50}, {"Babyfront_Stadnd_d3l_220", 50}, {"Babyfront_Stadnd_d4l_221", 55},
        {"Babyfront_Stadnd_d5l_222", 54}, {"Babyfront_Stadnd_d6l_223", 50}, {"Babyfront_Stadnd_d7l_224", 53},
        {"Babyfront_Stadnd_d8l_225", 54}, {"Babyfront_Stadnd_d9l_226", 55},
    };
    // The second number is the frame that holds the pose's closing script, so the 55 of the
    // greeting has to equal lastFrame in the matching row of speechPoses.
    for (auto [cls, last] : poses)
        classes.push_back({.className = cls, .usedBy = "Pomsy's spoken pose", .frames = {1, last}});
    return {classes};
}

}  // namespace menus
