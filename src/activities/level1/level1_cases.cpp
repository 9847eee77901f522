// The garden's taps, picks and drops, step by step. Picking Pomsy, the pets
// or the ducklings closes the asking channel's bubble; the props (the treat,
// the game, the balls) leave it up, since their drops need it live.

#include "activities/level1/step1_marshlet.hpp"
#include "activities/level1/level1_sounds.hpp"
#include "level/level_board.hpp"

namespace activities::level1 {

using S = audio::SoundController_Level1;

namespace {

const char* const kFoods[] = {"food1", "food2", "food3", "food4", "food5", "food6"};

}  // namespace

void Step1_Marshlet::buildTapCases() {
    tapCases = {
        // 1. Both pets at once, from where they sit at the start.
        {.on = "hitPickBoth", .demand = {&P, {N.pickBothPets}}, .proxy = "Dpets", .then = [this] {
             hide(N.katy1);
             hide(N.rabbit1);
             off(N.hitPickBoth);
             part(N.hitPickBoth).x = -500;
             pickedFrom(P);
             pointHand(6);
             on(N.petSeasawHit);
         }},
        // 2. Pomsy off her bike, for her first toy.
        {.on = "kidbike", .demand = {&H, {N.rocker, N.trampo1}, true}, .proxy = "Dpomsy1", .then = [this] {
             to(N.kidbike, N.normal);
             off(N.kidbike);
             pickedFrom(H);
             if (H.is(N.rocker)) {
                 pointHand(2);
             } else {
                 pointHand(5);
                 on(N.pomsyTrampoHit);
             }
         }},
        // 3. and 4. Off the rocker (only while she is on it).
        {.on = "rocker",
         .demand = {&H, {N.trampo1, N.h_floor}, true},
         .when = [this] { return labelOf(N.rocker) != N.rockerNormal; },
         .proxy = "Dpomsy2",
         .then = [this] {
             to(N.rocker, N.rockerNormal);
             pickedFrom(H);
             if (H.is(N.trampo1)) {
                 pointHand(5);
                 on(N.pomsyTrampoHit);
             } else {
                 pointHand(22);
                 on(N.pomsy2hit);
             }
         }},
        // 3. and 4. Off the trampoline.
        {.on = "trampolin",
         .demand = {&H, {N.rocker, N.h_floor}, true},
         .when = [this] { return onTheTrampoline(); },
         .proxy = "Dpomsy2",
         .then = [this] {
             to(N.trampolin_pomsy, N.normal);
             to(N.trampolin, 1);
             pickedFrom(H);
             if (H.is(N.rocker)) {
                 pointHand(2);
             } else {
                 pointHand(22);
                 on(N.pomsy2hit);
             }
         }},
        // 5. Pomsy from the floor to the table.
        {.on = "hitPomsy", .demand = {&H, {N.table1}, true}, .proxy = "Dpomsy2", .then = [this] {
             pickedFrom(H);
             pointHand(4);
             on(N.pomsyTableHit);
             to(N.pomsy2, N.blank);
         }},
        // 6. The basket opens the food panel, also before its bubble shows.
        {.on = "foodbasket", .demand = {&H, {N.askFoodBasket}}, .then = [this] {
             to(N.foodbasket, N.open);
             playFrom(N.foodPanel, 2);
             if (level::LevelBoard* b = board()) b->GameState = "popup";
             showFoodPanel = true;
             to(N.pomsy1, N.normal);
             off(N.videogame);
         }},
    };

    // 6. One of the six treats.
    for (const char* food : kFoods) {
        tapCases.push_back({.on = food,
                            .demand = {&H, {N.askFoodBasket}},
                            .when = [this] { return showFoodPanel && labelOf(N.foodPanel) == N.showPanel; },
                            .then = [this] {
                                showFoodPanel = false;
                                if (level::LevelBoard* b = board()) b->GameState = "game";
                                closeBubble(H);
                                playFrom(N.foodPanel, N.foodPanelDisappear);
                                foodItem = pressedName();
                                to(N.foodbasket, N.close);
                            }});
    }

    std::vector<TapCase> rest = {
        // 7. The treat from the plate.
        {.on = "foodPlate",
         .demand = {&H},
         .when = [this] { return !foodItem.empty() && H.is("ask" + foodItem); },
         .proxy = "Dfood",
         .then = [this] {
             to(N.Dfood, foodItem);
             part(N.foodPlate).clip(foodItem).gotoAndStop(2);
         }},
        // 8. The game from the table (it takes taps from its bubble's stop).
        {.on = "videogame", .demand = {&H, {N.videogame}}, .proxy = "Dvideogame", .then = [this] { hide(N.videogame); }},
        // 9. The pets off the see-saw.
        {.on = "seasaw", .demand = {&P, {N.petsAskPomsy}}, .proxy = "Dpets", .then = [this] {
             pickedFrom(P);
             pointHand(7);
             on(N.tableHit);
             to(N.seasaw, N.normalWithoutPets);
         }},
        // 11. The bunny at the table jumps down, also before the bubble shows.
        {.on = "rabbit3", .demand = {&P, {N.petAskFloor}}, .then = [this] {
             to(N.katy4, N.ExpNormalTurn);
             to(N.rabbit3, N.jump);
             closeBubble(P);
             pointHand(1);
         }},
        // 12. A red ball from the basket.
        {.on = "basket1", .demand = {&P, {N.katyAskBall}, true}, .proxy = "Dred", .then = [this] {
             to(N.basket1, N.red);
             pointHand(1);
         }},
        // 13. The cannon.
        {.on = "canon2", .demand = {&P, {N.katyBallOnHead}, true}, .then = [this] {
             to(N.rabbit2, N.playCanonOne);
             hide(N.canon2);
             hide(N.katy4);
             closeBubble(P);
             pointHand(1);
         }},
        // 14. The red ball the shot threw out.
        {.on = "redBall1", .demand = {&P, {N.katyAskRedBall}, true}, .proxy = "Dred", .then = [this] {
             pointHand(1);
             on(N.katyHit);
             hide(N.redBall1);
         }},
        // 15. The bunny pulls the string again: only the hand asks for it.
        {.on = "rabbit2", .demand = {&P, {N.bunnyClickPlayTwo}}, .then = [this] {
             playEffects(C.duckentry);
             to(N.rabbit2, N.duckEntry);
             hide(N.canon2);
             pointHand(1);
             P.wish(N.bunnyCallKaty);
         }},
        // 16. Pomsy from the table to the pets.
        {.on = "hitPomsy", .demand = {&H, {N.gotoPets}, true}, .proxy = "Dpomsy2", .then = [this] {
             pickedFrom(H);
             pointHand(14);
             on(N.pomsyPetsHit);
             hide(N.pomsy1);
             to(N.pomsy1, N.blank);
         }},
        // 17. The muddy ducklings.
        {.on = "dirtyduckhit", .demand = {&H, {N.dirtyducks}, true}, .proxy = "Ddirtyduck", .then = [this] {
             pickedFrom(H);
             to(N.duck1, N.blank);
             to(N.duck2, N.blank);
             pointHand(25);
             on(N.placedirtyduck);
         }},
        // 18. The duckling on the floor.
        {.on = "duck4", .demand = {&H, {N.askDucks}, true}, .proxy = "Dduck", .then = [this] {
             pickedFrom(H);
             hide(N.duck4);
             to(N.duck4, N.blank);
             pointHand(1);
         }},
    };
    tapCases.insert(tapCases.end(), rest.begin(), rest.end());
}

void Step1_Marshlet::buildDropCases() {
    dropCases = {
        // On Pomsy herself at the table: the treat and the game.
        {.proxies = {"Dfood"},
         .demand = {&H, {}, true},
         .when = [this] { return !foodItem.empty() && H.is("ask" + foodItem); },
         .pressedOn = "hitPomsy",
         .area = "pomsy1/hitPomsy",
         .then = [this] {
             H.serve();
             to(N.pomsy1, "eat" + foodItem);
             closeBubble(H, true);
         }},
        {.proxies = {"Dvideogame"},
         .demand = {&H, {N.videogame}, true},
         .pressedOn = "hitPomsy",
         .area = "pomsy1/hitPomsy",
         .then = [this] {
             closeBubble(H, true);
             playEffects(C.laugh);
             to(N.pomsy1, N.gamelaugh);
         }},

        // Pomsy's other demands.
        // 2. and 3. On the rocker itself.
        {.proxies = {"Dpomsy1", "Dpomsy2"}, .demand = {&H, {N.rocker}}, .area = "rocker", .then = [this] {
             stopSound(S::SOUND_SEASAW);
             rockerDone = true;
             to(N.rocker, N.playRocker);
             setFigure(H, N.rocker);
             // A marker while she rocks.
             H.wish(N.trampo);
         }},
        // 2. and 3. On the trampoline.
        {.proxies = {"Dpomsy1", "Dpomsy2"}, .demand = {&H, {N.trampo1}}, .area = "pomsyTrampoHit", .then = [this] {
             stopSound(S::SOUND_SEASAW);
             to(N.trampolin, N.play);
             to(N.trampolin_pomsy, N.playTrampo);
             playFrom(N.trampolin_trampoAnim, 1);
             off(N.pomsyTrampoHit);
             // The rocker is next: its bubble waits for the end of the jumping.
             if (!rockerDone) H.wish(N.rocker);
             setFigure(H, trampolinePomsy());
         }},
        // 4. On the floor.
        {.proxies = {"Dpomsy2"}, .demand = {&H, {N.h_floor}}, .area = "pomsy2hit", .then = [this] {
             off(N.pomsy2hit);
             rockerDone = false;
             setFigure(H, N.pomsy2);
             part(N.bubbleH).scaleX = 1;
             to(N.pomsy2, N.hungry);
             playEffects(C.hungry);
         }},
        // 5. At the table.
        {.proxies = {"Dpomsy2"}, .demand = {&H, {N.table1}}, .area = "pomsyTableHit", .then = [this] {
             off(N.pomsyTableHit);
             rockerDone = false;
             setFigure(H, N.pomsy1);
             to(N.pomsy1, N.normal);
             ask(H, N.askFoodBasket, {.at = {300, 95, false}});
             on(N.foodbasket);
         }},
        // 16. Beside the pets.
        {.proxies = {"Dpomsy2"}, .demand = {&H, {N.gotoPets}}, .area = "pomsyPetsHit", .then = [this] {
             show(N.pomsy3);
             to(N.pomsy3, N.pomsyDontHurt);
             off(N.pomsyPetsHit);
             closeBubble(H);
             pointHand(1);
             platform::Clip& bubble = part(N.bubbleH);
             bubble.x = 475;
             bubble.y = 90;
         }},
        // 17. The muddy ducklings to their place.
        {.proxies = {"Ddirtyduck"}, .demand = {&H, {N.dirtyducks}}, .area = "placedirtyduck", .then = [this] {
             off(N.placedirtyduck);
             closeBubble(H);
             setFigure(H, N.pomsy3);
             to(N.pomsy3, N.normal);
             ask(H, N.askDucks, {.at = {475, 90, false}});
             to(N.duck11, N.normal);
             to(N.duck22, N.normal);
         }},
        // 18. A duckling to Pomsy.
        {.proxies = {"Dduck"}, .demand = {&H, {N.askDucks}}, .area = "pomsyPetsHit", .then = [this] {
             to(N.pomsy3, N.pamperDuck);
             setFigure(H, N.pomsy3);
             H.wish(N.duckKissPomsy);
             closeBubble(H, true);
         }},

        // The pets' demands.
        // 1. On the see-saw.
        {.proxies = {"Dpets"}, .demand = {&P, {N.pickBothPets}}, .area = "petSeasawHit", .then = [this] {
             off(N.petSeasawHit);
             P.serve();
             playEffects(C.seasaw);
             to(N.seasaw, N.petsPlay);
             to(N.kidbike, N.pomsyEnter);
             playEffects(C.pomsyKidBike);
         }},
        // 9. At the table.
        {.proxies = {"Dpets"}, .demand = {&P, {N.petsAskPomsy}}, .area = "tableHit", .then = [this] {
             off(N.tableHit);
             P.serve();
             playSound(S::SOUND_CATLAUGH);
             playEffects(C.bunnylaugh);
             to(N.rabbit3, N.cheeringPomsy);
             to(N.katy3, N.cheeringPomsy);
         }},
        // 12. On the cat itself: the ball on her head.
        {.proxies = {"Dred"}, .demand = {&P, {N.katyAskBall}}, .area = "katy4", .then = [this] {
             to(N.katy4, N.ExpNormalballOnHead);
             pointHand(1);
             closeBubble(P);
             for (int id : {S::SOUND_BUNNY_WATCH, S::SOUND_CAT_WATCH, S::SOUND_BUNNY_TENSE, S::SOUND_CAT_TENSE})
                 stopSound(id);
             P.wish(N.katyBallOnHead);
             setFigure(P, N.rabbit2, "bunny");
             H.serve();
             ask(P, N.katyBallOnHead, {.at = {520.05, 130.35, true}});
         }},
        // 14. To the cat by the cannon.
        {.proxies = {"Dred"}, .demand = {&P, {N.katyAskRedBall}}, .area = "katyHit", .then = [this] {
             off(N.katyHit);
             to(N.katy4, N.ExpNormalballOnHead);
             for (int id : {S::SOUND_BUNNY_WATCH, S::SOUND_CAT_WATCH, S::SOUND_BUNNY_TENSE, S::SOUND_CAT_TENSE})
                 stopSound(id);
             P.wish(N.bunnyClickPlayTwo);
             H.serve();
             // No bubble: the hand alone asks for the second shot.
             closeBubble(P);
             pointHand(12);
         }},
    };
}

}  // namespace activities::level1
