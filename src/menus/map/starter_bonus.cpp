// The starter bonus on the map screen: 100 coins once per installation.

#include "menus/map/map_clips.hpp"
#include "menus/map/selection.hpp"
#include "menus/map/selection_screen.hpp"
#include "platform/runtime.hpp"
#include "shell/swc_class.hpp"

namespace menus {

StarterBonus* SelectionScreen::bonus() const {
    auto* panel = bonus_.as<StarterBonus>();
    return panel && panel->parent() == this ? panel : nullptr;
}

bool SelectionScreen::bonusWaiting() const {
    StarterBonus* panel = bonus();
    return panel && panel->waiting();
}

void SelectionScreen::addBonusScreen() {
    Selection::statics(runtime()->classes()).GameState = "bonus";
    StarterBonus* panel = add(runtime()->create<StarterBonus>(mapclass::kBonus));
    bonus_ = panel->ref();
    // It grants nothing and saves nothing until the child acts.
    panel->gotoAndPlay(2);
}

void SelectionScreen::updateBonus() {
    shell::SWCClass* h = host();
    if (!h) return;
    h->gameData.addDiamonds(100);
    if (Selection* m = module()) {
        m->updateScore();
        // The record gets the cleared bonus flag with the new total.
        m->updateSharedObject();
    }
}

void SelectionScreen::removeBonusScreen() {
    StarterBonus* panel = bonus();
    if (!panel) return;
    // A coin animation still running goes with the panel and grants nothing.
    removeChild(panel);
    bonus_ = platform::NodeRef();
    SelectionShared& s = Selection::statics(runtime()->classes());
    s.GameState = "selection";
    canClick = false;
    // She walks in where she stands and greets the child.
    walkClip().gotoAndPlay(2);
    s.isStart = true;
}

}  // namespace menus
