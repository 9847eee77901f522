// Steps 5 to 8: Pomsy to the table, the food panel, the treat, and her
// hand-held game with the zoomed cannon game.

#include "activities/level1/step1_marshlet.hpp"
#include "activities/level1/level1_sounds.hpp"
#include "level/level_board.hpp"

namespace activities::level1 {

using S = audio::SoundController_Level1;

// 5. "table1" (H): she thinks of food and asks to go to the table.
void Step1_Marshlet::pomsyAskFood() {
    setFigure(H, N.pomsy2);
    to(N.pomsy2, N.normal);
    ask(H, N.table1, {.at = {600, 145, false}});
}

// 6. and 7. The food panel has closed: with a treat chosen it lies on the
// plate; closed by its button the panel rests again; closed by the back key
// nothing happens and the panel stays at its end.
void Step1_Marshlet::appearFoodOnTable() {
    if (foodItem == kClosedUnanswered) {
        foodItem.clear();
        to(N.foodPanel, 1);
        to(N.foodbasket, N.close);
        return;
    }
    if (foodItem.empty()) return;
    playEffects(C.star);
    closeBubble(H);
    to(N.pomsy1, N.normal);
    off(N.foodbasket);
    allowPicks();
    show(N.foodPlate);
    to(N.foodPlate, foodItem);
    P.serve();
    // Each treat has its own picture in the bubble.
    ask(H, "ask" + foodItem, {.at = {300, 95, false}});
}

// 7. The eating animation has made its passes.
void Step1_Marshlet::giveVideoGameAfterFood() {
    playEffects(C.wow);
    to(N.pomsy1, N.gamewow);
}

// 8. "videogame" (H).
void Step1_Marshlet::afterWow() {
    stopSound(S::SOUND_WOW);
    to(N.pomsy1, N.normal);
    ask(H, N.videogame, {.at = {300, 95, false}});
}

void Step1_Marshlet::zoomCanonGame() {
    to(N.canonGameInZoom, N.play);
    to(N.pomsy1, N.normal);
    gameZoom = true;
}

void Step1_Marshlet::gameZoomDone() {
    to(N.pomsy1, N.playGameZoom2);
    playEffects(C.pomsyGrrr);
}

}  // namespace activities::level1
