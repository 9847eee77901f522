// Pomsy, the guide of the map: her calls, her arrival and leaving, the
// choice of her hint and Skip.

#include "menus/map/selection.hpp"
#include "menus/map/selection_screen.hpp"
#include "platform/runtime.hpp"
#include "shell/swc_class.hpp"

namespace menus {

namespace {

// Where she stands for a hint: by the buttons of levels 7 and 8, or in the
// middle of the map.
constexpr double kLeftX = 98.65;
constexpr double kMiddleX = 430.65;
constexpr double kFeetY = 636.8;

}  // namespace

void SelectionScreen::callPomsy() {
    platform::Clip& walk = walkClip();
    // A call while she is walking or standing is dropped.
    if (walk.currentFrame() != 1) return;
    if (selDiag) {
        walk.x = (*selDiag == "Level7" || *selDiag == "Level8") ? kLeftX : kMiddleX;
        walk.y = kFeetY;
    }
    clip("tutorial").gotoAndStop(2);
    walk.gotoAndPlay(2);
    clip("hand").gotoAndStop(1);
}

void SelectionScreen::callRandomLevelExp() {
    shell::SWCClass* h = host();
    if (!h) return;
    for (int n = 1; n <= 9; ++n) {
        if (!h->gameData.levelDone(n)) {
            selDiag = "Level" + std::to_string(n);
            return;
        }
    }
    // All nine done: any level.
    int index = static_cast<int>(h->services().random.uniform() * 9);
    selDiag = "Level" + std::to_string(std::min(index, 8) + 1);
}

void SelectionScreen::afterPomsyCome() {
    need("btnSkip").visible = true;
    SelectionShared& s = Selection::statics(runtime()->classes());
    platform::Clip* speech = speechClip();
    if (s.isStart) {
        s.isStart = false;
        if (speech) speech->gotoAndStop("hi");
    } else if (isWait) {
        isWait = false;
        callRandomLevelExp();
        if (selDiag) {
            if (speech) speech->gotoAndStop(*selDiag);
            clip("hand").gotoAndStop(*selDiag);
        }
        clip("tutorial").gotoAndStop(2);
    }
}

void SelectionScreen::afterPomsyGone() {
    clip("tutorial").gotoAndStop("blank");
    need("hand").visible = true;
    canClick = true;
    shell::SWCClass* h = host();
    isWait = !(h && h->gameData.isSkip);
}

void SelectionScreen::endOfHint() {
    isWait = true;
    timeCounter1 = 0;
    walkClip().gotoAndPlay("goback");
    if (platform::Clip* speech = speechClip()) speech->gotoAndStop("normal");
}

void SelectionScreen::skip() {
    if (shell::SWCClass* h = host()) h->gameData.isSkip = true;
    isWait = false;
    need("btnSkip").visible = false;
    clip("hand").gotoAndStop(1);
    // A line she is saying is not cut short.
    walkClip().gotoAndPlay("goback");
    if (platform::Clip* speech = speechClip()) speech->gotoAndStop("normal");
    playSound(audio::SoundController_Selection::SOUND_CLICK);
}

}  // namespace menus
