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
             hide("katy1");
             hide("rabbit1");
             off("hitPickBoth");
             part("hitPickBoth").x = -500;
             pickedFrom(P);
             pointHand(6);
             on("petSeasawHit");
         }},
        // 2. Pomsy off her bike, for her first toy.
        {.on = "kidbike", .demand = {&H, {N.rocker, N.trampo1}, true}, .proxy = "Dpomsy1", .then = [this] {
             to("kidbike", "normal");
             off("kidbike");
             pickedFrom(H);
             if (H.is(N.rocker)) {
                 pointHand(2);
             } else {
                 pointHand(5);
                 on("pomsyTrampoHit");
             }
         }},
        // 3. and 4. Off the rocker (only while she is on it).
        {.on = "rocker",
         .demand = {&H, {N.trampo1, N.h_floor}, true},
         .when = [this] { return labelOf("rocker") != N.rockerNormal; },
         .proxy = "Dpomsy2",
         .then = [this] {
             to("rocker", "rockerNormal");
             pickedFrom(H);
             if (H.is(N.trampo1)) {
                 pointHand(5);
                 on("pomsyTrampoHit");
             } else {
                 pointHand(22);
                 on("pomsy2hit");
             }
         }},
        // 3. and 4. Off the trampoline.
        {.on = "trampolin",
         .demand = {&H, {N.rocker, N.h_floor}, true},
         .when = [this] { return onTheTrampoline(); },
         .proxy = "Dpomsy2",
         .then = [this] {
             to("trampolin/pomsy", "normal");
             to("trampolin", 1);
             pickedFrom(H);
             if (H.is(N.rocker)) {
                 pointHand(2);
             } else {
                 pointHand(22);
                 on("pomsy2hit");
             }
         }},
        // 5. Pomsy from the floor to the table.
        {.on = "hitPomsy", .demand = {&H, {N.table1}, true}, .proxy = "Dpomsy2", .then = [this] {
             pickedFrom(H);
             pointHand(4);
             on("pomsyTableHit");
             to("pomsy2", "blank");
         }},
        // 6. The basket opens the food panel, also before its bubble shows.
        {.on = "foodbasket", .demand = {&H, {N.askFoodBasket}}, .then = [this] {
             to("foodbasket", "open");
             playFrom("foodPanel", 2);
             if (level::LevelBoard* b = board()) b->GameState = "popup";
             showFoodPanel = true;
             to("pomsy1", "normal");
             off("videogame");
         }},
    };

    // 6. One of the six treats.
    for (const char* food : kFoods) {
        tapCases.push_back({.on = food,
                            .demand = {&H, {N.askFoodBasket}},
                            .when = [this] { return showFoodPanel && labelOf("foodPanel") == N.showPanel; },
                            .then = [this] {
                                showFoodPanel = false;
                                if (level::LevelBoard* b = board()) b->GameState = "game";
                                closeBubble(H);
                                playFrom("foodPanel", "foodPanelDisappear");
                                foodItem = pressedName();
                                to("foodbasket", "close");
                            }});
    }

    std::vector<TapCase> rest = {
        // 7. The treat from the plate.
        {.on = "foodPlate",
         .demand = {&H},
         .when = [this] { return !foodItem.empty() && H.is("ask" + foodItem); },
         .proxy = "Dfood",
         .then = [this] {
             to("Dfood", foodItem);
             part("foodPlate").clip(foodItem).gotoAndStop(2);
         }},
        // 8. The game from the table (it takes taps from its bubble's stop).
        {.on = "videogame", .demand = {&H, {N.videogame}}, .proxy = "Dvideogame", .then = [this] { hide("videogame"); }},
        // 9. The pets off the see-saw.
        {.on = "seasaw", .demand = {&P, {N.petsAskPomsy}}, .proxy = "Dpets", .then = [this] {
             pickedFrom(P);
             pointHand(7);
             on("tableHit");
             to("seasaw", "normalWithoutPets");
         }},
        // 11. The bunny at the table jumps down, also before the bubble shows.
        {.on = "rabbit3", .demand = {&P, {N.petAskFloor}}, .then = [this] {
             to("katy4", "ExpNormalTurn");
             to("rabbit3", "jump");
             closeBubble(P);
             pointHand(1);
         }},
        // 12. A red ball from the basket.
        {.on = "basket1", .demand = {&P, {N.katyAskBall}, true}, .proxy = "Dred", .then = [this] {
             to("basket1", "red");
             pointHand(1);
         }},
        // 13. The cannon.
        {.on = "canon2", .demand = {&P, {N.katyBallOnHead}, true}, .then = [this] {
             to("rabbit2", "playCanonOne");
             hide("canon2");
             hide("katy4");
             closeBubble(P);
             pointHand(1);
         }},
        // 14. The red ball the shot threw out.
        {.on = "redBall1", .demand = {&P, {N.katyAskRedBall}, true}, .proxy = "Dred", .then = [this] {
             pointHand(1);
             on("katyHit");
             hide("redBall1");
         }},
        // 15. The bunny pulls the string again: only the hand asks for it.
        {.on = "rabbit2", .demand = {&P, {N.bunnyClickPlayTwo}}, .then = [this] {
             playEffects("duckentry");
             to("rabbit2", "duckEntry");
             hide("canon2");
             pointHand(1);
             P.wish(N.bunnyCallKaty);
         }},
        // 16. Pomsy from the table to the pets.
        {.on = "hitPomsy", .demand = {&H, {N.gotoPets}, true}, .proxy = "Dpomsy2", .then = [this] {
             pickedFrom(H);
             pointHand(14);
             on("pomsyPetsHit");
             hide("pomsy1");
             to("pomsy1", "blank");
         }},
        // 17. The muddy ducklings.
        {.on = "dirtyduckhit", .demand = {&H, {N.dirtyducks}, true}, .proxy = "Ddirtyduck", .then = [this] {
             pickedFrom(H);
             to("duck1", "blank");
             to("duck2", "blank");
             pointHand(25);
             on("placedirtyduck");
         }},
        // 18. The duckling on the floor.
        {.on = "duck4", .demand = {&H, {N.askDucks}, true}, .proxy = "Dduck", .then = [this] {
             pickedFrom(H);
             hide("duck4");
             to("duck4", "blank");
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
             to("pomsy1", "eat" + foodItem);
             closeBubble(H, true);
         }},
        {.proxies = {"Dvideogame"},
         .demand = {&H, {N.videogame}, true},
         .pressedOn = "hitPomsy",
         .area = "pomsy1/hitPomsy",
         .then = [this] {
             closeBubble(H, true);
             playEffects("laugh");
             to("pomsy1", "gamelaugh");
         }},

        // Pomsy's other demands.
        // 2. and 3. On the rocker itself.
        {.proxies = {"Dpomsy1", "Dpomsy2"}, .demand = {&H, {N.rocker}}, .area = "rocker", .then = [this] {
             stopSound(S::SOUND_SEASAW);
             rockerDone = true;
             to("rocker", "playRocker");
             setFigure(H, "rocker");
             // A marker while she rocks.
             H.wish(N.trampo);
         }},
        // 2. and 3. On the trampoline.
        {.proxies = {"Dpomsy1", "Dpomsy2"}, .demand = {&H, {N.trampo1}}, .area = "pomsyTrampoHit", .then = [this] {
             stopSound(S::SOUND_SEASAW);
             to("trampolin", "play");
             to("trampolin/pomsy", "playTrampo");
             playFrom("trampolin/trampoAnim", 1);
             off("pomsyTrampoHit");
             // The rocker is next: its bubble waits for the end of the jumping.
             if (!rockerDone) H.wish(N.rocker);
             setFigure(H, trampolinePomsy());
         }},
        // 4. On the floor.
        {.proxies = {"Dpomsy2"}, .demand = {&H, {N.h_floor}}, .area = "pomsy2hit", .then = [this] {
             off("pomsy2hit");
             rockerDone = false;
             setFigure(H, "pomsy2");
             part("bubbleH").scaleX = 1;
             to("pomsy2", "hungry");
             playEffects("hungry");
         }},
        // 5. At the table.
        {.proxies = {"Dpomsy2"}, .demand = {&H, {N.table1}}, .area = "pomsyTableHit", .then = [this] {
             off("pomsyTableHit");
             rockerDone = false;
             setFigure(H, "pomsy1");
             to("pomsy1", "normal");
             ask(H, N.askFoodBasket, {.at = {300, 95, false}});
             on("foodbasket");
         }},
        // 16. Beside the pets.
        {.proxies = {"Dpomsy2"}, .demand = {&H, {N.gotoPets}}, .area = "pomsyPetsHit", .then = [this] {
             show("pomsy3");
             to("pomsy3", "pomsyDontHurt");
             off("pomsyPetsHit");
             closeBubble(H);
             pointHand(1);
             platform::Clip& bubble = part("bubbleH");
             bubble.x = 475;
             bubble.y = 90;
         }},
        // 17. The muddy ducklings to their place.
        {.proxies = {"Ddirtyduck"}, .demand = {&H, {N.dirtyducks}}, .area = "placedirtyduck", .then = [this] {
             off("placedirtyduck");
             closeBubble(H);
             setFigure(H, "pomsy3");
             to("pomsy3", "normal");
             ask(H, N.askDucks, {.at = {475, 90, false}});
             to("duck11", "normal");
             to("duck22", "normal");
         }},
        // 18. A duckling to Pomsy.
        {.proxies = {"Dduck"}, .demand = {&H, {N.askDucks}}, .area = "pomsyPetsHit", .then = [this] {
             to("pomsy3", "pamperDuck");
             setFigure(H, "pomsy3");
             H.wish(N.duckKissPomsy);
             closeBubble(H, true);
         }},

        // The pets' demands.
        // 1. On the see-saw.
        {.proxies = {"Dpets"}, .demand = {&P, {N.pickBothPets}}, .area = "petSeasawHit", .then = [this] {
             off("petSeasawHit");
             P.serve();
             playEffects("seasaw");
             to("seasaw", "petsPlay");
             to("kidbike", "pomsyEnter");
             playEffects("pomsyKidBike");
         }},
        // 9. At the table.
        {.proxies = {"Dpets"}, .demand = {&P, {N.petsAskPomsy}}, .area = "tableHit", .then = [this] {
             off("tableHit");
             P.serve();
             playSound(S::SOUND_CATLAUGH);
             playEffects("bunnylaugh");
             to("rabbit3", "cheeringPomsy");
             to("katy3", "cheeringPomsy");
         }},
        // 12. On the cat itself: the ball on her head.
        {.proxies = {"Dred"}, .demand = {&P, {N.katyAskBall}}, .area = "katy4", .then = [this] {
             to("katy4", "ExpNormalballOnHead");
             pointHand(1);
             closeBubble(P);
             for (int id : {S::SOUND_BUNNY_WATCH, S::SOUND_CAT_WATCH, S::SOUND_BUNNY_TENSE, S::SOUND_CAT_TENSE})
                 stopSound(id);
             P.wish(N.katyBallOnHead);
             setFigure(P, "rabbit2", "bunny");
             H.serve();
             ask(P, N.katyBallOnHead, {.at = {520.05, 130.35, true}});
         }},
        // 14. To the cat by the cannon.
        {.proxies = {"Dred"}, .demand = {&P, {N.katyAskRedBall}}, .area = "katyHit", .then = [this] {
             off("katyHit");
             to("katy4", "ExpNormalballOnHead");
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
