/*
 * Ties the title menu's art to its code and states what that art must contain. bindWelcome gives
 * class names in the art a C++ class, frame scripts or both; welcomeArtExpectation lists the
 * instances, labels and frames expected under those names. Both take the names from titleclass,
 * apart from the two sound symbols. The handlers compare instance names as plain strings, so a
 * rename has to be made in the art, in the handler and here.
 */
#include "menus/title/bind_welcome.hpp"

#include "shell/sound_toggle.hpp"
#include "menus/title/sub_screens.hpp"
#include "menus/title/title_clips.hpp"
#include "menus/title/welcome.hpp"
#include "menus/title/welcome_screen.hpp"

namespace menus {

void bindWelcome(platform::ClassSpace& space) {
    using namespace platform;
    using namespace titleclass;
    // Welcome creates its screens by these same names and as these same types, so name and type
    // must change together in both places.
    space.bindClass<Welcome>(kModule);
    space.bindClass<WelcomeScreen>(kScreen);
    space.bindClass<Instruction_Featherly>(kInstruction);
    space.bindClass<CreditScreen_Featherly>(kCredit);
    space.bindClass<RateScreen_Featherly>(kRate, FrameScripts{{1, {stop()}}});

    // The panel stops at its frame 1 and arms the title screen it sits on.
    space.bindScripts(kPanel, FrameScripts{{1, {stop(), callOwner<WelcomeScreen>(1, &WelcomeScreen::armButtons)}}});
    // The stop keeps the clip on frame 1, so playback does not come round and call listen again.
    space.bindClass<mc_moreGamesF_90>(kMoreGames, FrameScripts{{1, {stop(), callSelf(&mc_moreGamesF_90::listen)}}});
    space.bindClass<ZandorEntertainment_8>(kMakerLogo, FrameScripts{{1, {callSelf(&ZandorEntertainment_8::showAsButton)}}});
    // Pomsy's intro ends at her pose at rest.
    space.bindScripts(kPomsy, FrameScripts{{"stop", {stop()}}});
    // The settings button rests closed until tapped; its drop-down waits at
    // frame 1 and stops at the end of its opening.
    space.bindScripts(kSettings, FrameScripts{{1, {stop()}}});
    space.bindScripts(kDropDown, FrameScripts{{1, {stop()}}, {"open", {stop()}}});

    // The toggles reach the mute flags through the class space, where WelcomeShared outlives a
    // single visit.
    shell::bindSoundToggles(space, kModule, shell::reachStatics<WelcomeShared>());
}

// A slash steps into a child, starting from the entry's own class: welBtns/BtnSetting/BtnSetting
// is a BtnSetting inside the BtnSetting of welBtns. The panel's labels "stop" and "end" are the
// two that WelcomeScreen::panelAtRest accepts; without them the panel would never count as at rest
// and only Play would respond.
platform::ArtExpectation welcomeArtExpectation() {
    using namespace titleclass;
    return {{
        {.className = kModule, .usedBy = "the title menu"},
        {.className = kScreen,
         .usedBy = "the title screen",
         .instances = {"pomsy", "welBtns", "hitAll", "welBtns/btnPlay", "welBtns/BtnRate", "welBtns/BtnSetting",
                       "welBtns/BtnSetting/BtnSetting", "welBtns/BtnSetting/inbtns/musicBnEffects",
                       "welBtns/BtnSetting/inbtns/soundBnEffects", "welBtns/QVKestrelbay", "welBtns/BtnInstruction",
                       "welBtns/BtnCredit", "welBtns/BtnFacebook", "welBtns/BtnMoreGame"}},
        {.className = kPanel, .usedBy = "the title's button panel", .labels = {"stop", "end"}, .frames = {1}},
        {.className = kPomsy, .usedBy = "the title's Pomsy", .labels = {"stop"}},
        {.className = kSettings, .usedBy = "the title's settings button", .instances = {"BtnSetting", "inbtns"},
         .frames = {1, 2}},
        {.className = kDropDown, .usedBy = "the title's drop-down", .instances = {"musicBnEffects", "soundBnEffects"},
         .labels = {"open"}, .frames = {1, 2}},
        {.className = "SoundSymbol_Featherly", .usedBy = "the title's music toggle", .instances = {"s1", "s2"},
         .frames = {1, 2}},
        {.className = "SoundSymbol1_Featherly", .usedBy = "the title's effects toggle", .instances = {"s3", "s4"},
         .frames = {1, 2}},
        {.className = kInstruction, .usedBy = "the instructions screen", .instances = {"BtnBack"},
         .textFields = {"currState", "prevGState"}},
        {.className = kCredit, .usedBy = "the credits screen",
         .instances = {"BtnBack", "ourURL", "btnQVGUrl", "btnKMRUrl", "btnUrl"}},
        {.className = kRate, .usedBy = "the rate screen",
         .instances = {"BtnYes1", "BtnYes2", "BtnBack", "BtnNo", "bigHand", "blackPatch"}, .frames = {1}},
        {.className = kMoreGames, .usedBy = "the more-games button", .frames = {1}},
        {.className = kMakerLogo, .usedBy = "the maker's logo", .frames = {1}},
    }};
}

}  // namespace menus
