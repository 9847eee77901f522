// Steps 5 to 8: Pomsy to the table, the food panel, the treat, and her
// hand-held game with the zoomed cannon game.

#include "activities/level1/step1_marshlet.hpp"
#include "activities/level1/level1_sounds.hpp"
#include "level/level_board.hpp"

namespace activities::level1 {

using S = audio::SoundController_Level1;

// 5. "table1" (H): she thinks of food and asks to go to the table.
void Step1_Marshlet::pomsyAskFood() {
    setFigure(H, "pomsy2");
    to("pomsy2", "normal");
    ask(H, N.table1, {.at = {600, 145, false}});
}

// 6. and 7. The food panel has closed: with a treat chosen it lies on the
// plate; closed by its button the panel rests again; closed by the back key
// nothing happens and the panel stays at its end.
void Step1_Marshlet::appearFoodOnTable() {
    if (foodItem == kClosedUnanswered) {
        foodItem.clear();
        to("foodPanel", 1);
        to("foodbasket", "close");
        return;
    }
    if (foodItem.empty()) return;
    playEffects("star");
    closeBubble(H);
    to("pomsy1", "normal");
    off("foodbasket");
    allowPicks();
    show("foodPlate");
    to("foodPlate", foodItem);
    P.serve();
    // Each treat has its own picture in the bubble.
    ask(H, "ask" + foodItem, {.at = {300, 95, false}});
}

// 7. The eating animation has made its passes.
void Step1_Marshlet::giveVideoGameAfterFood() {
    playEffects("wow");
    to("pomsy1", "gamewow");
}

// 8. "videogame" (H).
void Step1_Marshlet::afterWow() {
    stopSound(S::SOUND_WOW);
    to("pomsy1", "normal");
    ask(H, N.videogame, {.at = {300, 95, false}});
}

void Step1_Marshlet::zoomCanonGame() {
    to("canonGameInZoom", "play");
    to("pomsy1", "normal");
    gameZoom = true;
}

void Step1_Marshlet::gameZoomDone() {
    to("pomsy1", "playGameZoom2");
    playEffects("pomsyGrrr");
}

}  // namespace activities::level1
