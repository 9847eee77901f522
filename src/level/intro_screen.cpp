/*
 * Shows the coin total on the intro and turns a press or click on Start into a switch request to
 * the controller. init and remove derive the event type from the same profile setting, so the
 * listener that was added is the one taken off. The controller is looked up through the parent at
 * each use, so a detached screen finds none.
 */
#include "level/intro_screen.hpp"

#include "level/level_controller.hpp"
#include "platform/runtime.hpp"
#include "shell/swc_class.hpp"

namespace level {

namespace {

platform::EventType startEvent(StartOn on) {
    return on == StartOn::Press ? platform::EventType::MouseDown : platform::EventType::Click;
}

}  // namespace

LevelController* IntroScreen::controller() const { return dynamic_cast<LevelController*>(parent()); }

void IntroScreen::init() {
    platform::Runtime& rt = *runtime();
    rt.stage().pointerShown = true;
    // Adding a listener twice changes nothing.
    addEventListener(startEvent(profile_.intro.startOn), this, &IntroScreen::onClick);
    if (profile_.intro.counterEveryFrame) rt.addEnterFrame(this, &IntroScreen::onEveryFrame);
    updateScore();
}

void IntroScreen::remove() {
    removeEventListener(startEvent(profile_.intro.startOn), this, &IntroScreen::onClick);
    // The screen may have no runtime by now, so the lookup is tested first.
    if (platform::Runtime* rt = runtime()) rt->removeEnterFrame(this, &IntroScreen::onEveryFrame);
}

void IntroScreen::updateScore() {
    LevelController* level = controller();
    shell::SWCClass* host = level ? level->host() : nullptr;
    if (!host) return;
    platform::Clip& counter = clip("diamondMc");
    counter.text("txtDiamonds").text = std::to_string(host->gameData.TotalDiamonds);
    counter.gotoAndStop(2);
}

void IntroScreen::onClick(platform::Event& e) {
    if (e.targetName != "btnStart") return;
    // Start takes this screen away and builds the activity; the Start sound
    // follows through the level's catalogue, then the screen stops listening.
    auto afterwards = [self = ref(), sound = soundOf(board_, profile_.sounds.selection)] {
        // The switch has normally removed this screen already, so it is reached through a node
        // reference that may have become empty.
        sound();
        if (auto* intro = self.as<IntroScreen>()) intro->remove();
    };
    if (LevelController* level = controller())
        level->requestStart(std::move(afterwards));
    else
        afterwards();
}

}  // namespace level
