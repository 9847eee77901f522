#include "level/level_up_clips.hpp"

#include "level/level_controller.hpp"
#include "level/level_up_screen.hpp"
#include "platform/class_space.hpp"

namespace level {

namespace {

using platform::Clip;
using platform::ScriptAction;
using SoundOf = int LevelSoundIds::*;

// How far up the screen's clips find the screen: it holds its panel, the
// panel the duck, the duck Pomsy's holder, the holder Pomsy, Pomsy her
// throw and the tray of coins.
constexpr int kDropToScreen = 3;   // a coin's drop in the counter
constexpr int kEndToScreen = 4;    // the end-of-game clip
constexpr int kThrowToScreen = 5;  // Pomsy's throw
constexpr int kCoinToOwner = 6;    // a coin in her tray (the screen, or the step whose task-up throws it)

// The level's own sound for a role, through the controller above the clip.
audio::SoundCatalogue* levelSounds(const Clip& c, int& id, SoundOf which) {
    LevelController* level = levelAbove(c);
    if (!level) return nullptr;
    id = level->profile().sounds.*which;
    return id >= 0 ? level->sounds() : nullptr;
}

ScriptAction playLevelSound(SoundOf which) {
    return [which](Clip& c) {
        int id = -1;
        if (auto* s = levelSounds(c, id, which)) s->playSound(id);
    };
}

ScriptAction stopLevelSound(SoundOf which) {
    return [which](Clip& c) {
        int id = -1;
        if (auto* s = levelSounds(c, id, which)) s->stopSound(id);
    };
}

// The throw's last frame: everything after it becomes live.
ScriptAction throwEnds(bool laughs) {
    return platform::onOwner<LevelUpScreen>(kThrowToScreen, [laughs](LevelUpScreen& screen, Clip& c) {
        screen.isLevelDiamond = true;
        if (laughs) playLevelSound(&LevelSoundIds::wellaugh)(c);
        if (platform::Node* panel = c.ancestor(4))
            for (const char* b : {"btnHome", "btnReplay", "btnNext"})
                if (platform::Node* button = panel->childByName(b)) button->visible = true;
        auto* pomsy = c.ancestorAs<Clip>(1);
        if (!pomsy) return;
        // The coins come into being here and arm themselves at once.
        if (auto* tray = pomsy->childAs<Clip>("lvlDiamond")) tray->gotoAndStop("diamond");
        pomsy->gotoAndStop("normal");
    });
}

// A coin listens for clicks only when it appears with its tray at "diamond";
// a click takes it to its owner.
ScriptAction armCoin(bool servesTaskPopup) {
    ScriptAction arm = [servesTaskPopup](Clip& coin) {
        coin.mouseChildren = false;
        auto* tray = coin.ancestorAs<Clip>(1);
        if (!tray || tray->currentLabel() != "diamond") return;
        coin.addEventListener(platform::EventType::Click, platform::ListenerKey::tagged(&coin, 1),
                              [ref = coin.ref(), servesTaskPopup](platform::Event&) {
                                  auto* c = ref.as<Clip>();
                                  if (!c) return;
                                  CoinCollector* owner = nullptr;
                                  if (servesTaskPopup)
                                      owner = c->ancestorAs<CoinCollector>(kCoinToOwner);
                                  else
                                      owner = c->ancestorAs<LevelUpScreen>(kCoinToOwner);
                                  if (owner) owner->clickLevelupDiamonds(c->name);
                              });
    };
    if (servesTaskPopup) return platform::looksFor<CoinCollector>(kCoinToOwner, std::move(arm));
    return platform::looksFor<LevelUpScreen>(kCoinToOwner, std::move(arm));
}

ScriptAction endGameOnce() {
    return platform::onOwner<LevelUpScreen>(kEndToScreen, [](LevelUpScreen& screen, Clip& c) {
        if (!screen.endGame) return;
        screen.endGame = false;
        c.gotoAndStop(2);
    });
}

ScriptAction hideButtons() {
    return [](Clip& panel) {
        for (const char* b : {"btnHome", "btnReplay", "btnNext"})
            if (platform::Node* button = panel.childByName(b)) button->visible = false;
    };
}

}  // namespace

void bindLevelUpClips(platform::ClassSpace& space, const LevelProfile& p) {
    using platform::holderTo;
    using platform::stop;
    const LevelUpClips& k = p.clips;

    space.bindScripts(k.cheer, {
        {k.cheerLastFrame, {stop(), stopLevelSound(&LevelSoundIds::cheer), holderTo("throwdiamonds")}},
    });
    space.bindScripts(k.coinThrow, {
        {k.throwCoinFrame, {playLevelSound(&LevelSoundIds::coin)}},
        {k.throwLastFrame, {stop(), throwEnds(k.throwLaughs)}},
    });
    space.bindScripts(k.coin, {
        {1, {stop(), armCoin(k.coinServesTaskPopup)}},
    });
    space.bindScripts(k.coinDrop, {
        {1, {stop()}},
        {k.coinDropLastFrame, {stop(), stopLevelSound(&LevelSoundIds::coin),
                               platform::callOwner<LevelUpScreen>(kDropToScreen, &LevelUpScreen::afterLevelEnd)}},
    });
    space.bindScripts(k.endGame, {
        {1, {stop(), endGameOnce()}},
    });
    if (k.panelHidesButtons) space.bindScripts(k.panel, {{1, {stop(), hideButtons()}}});
    if (!k.coinCollect.empty()) space.bindScripts(k.coinCollect, {{1, {stop()}}});
    if (!k.playButton.empty()) {
        space.bindScripts(k.playButton, {{1, {platform::run([](Clip& c) {
                                                 c.buttonMode = true;
                                                 c.mouseChildren = false;
                                             })}}});
    }
}

}  // namespace level
