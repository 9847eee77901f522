// Steps 1 to 4: the pets to the see-saw, Pomsy rides in and plays on her two
// toys in a random order, then she is carried to the floor and gets hungry.

#include "activities/level1/step1_marshlet.hpp"

namespace activities::level1 {

// 1. "pickBothPets" (P): the pets to the see-saw.
void Step1_Marshlet::decideFirstAction() {
    petsAskSeasaw();
    placeBubble(P, {350, 250, true});
}

void Step1_Marshlet::petsAskSeasaw() {
    P.wish(N.pickBothPets);
    // A marker: no bubble shows it and no tap tests it.
    H.wish(N.petsAskSeasaw);
    setFigure(P, N.rabbit1, "bunny");
    ask(P, N.pickBothPets);
    on(N.hitPickBoth);
}

// 2. and 3. The toys, then 4. the floor. Called by the ride-in and after
// each toy's last pass.
void Step1_Marshlet::askRockerOrTrampo() {
    if (toyArr.size() >= 2) {
        // The level's only chance: either toy first, with even odds.
        auto index = static_cast<std::size_t>(chance() * static_cast<double>(toyArr.size()));
        if (index >= toyArr.size()) index = toyArr.size() - 1;
        const std::string toy = toyArr[index];
        toyArr.erase(toyArr.begin() + static_cast<std::ptrdiff_t>(index));
        // Pomsy is still on the bike, which takes the tap as a whole.
        ask(H, toy, {.at = {199, 155, true}});
        on(N.kidbike);
        return;
    }
    if (toyArr.size() == 1) {
        const std::string toy = toyArr.front();
        toyArr.clear();
        if (toy == N.trampo1) {
            // After the rocker: she waits on it.
            ask(H, toy, {.at = {365, 250, true}});
            on(N.rocker);
        } else {
            askFromWhereSheIs(toy);
        }
        return;
    }
    if (onTheRocker()) ask(H, N.h_floor, {.at = {365, 250, true}});
    else askFromWhereSheIs("h_floor");
}

// She stands and waits on the trampoline.
void Step1_Marshlet::askFromWhereSheIs(const std::string& demand) {
    ask(H, demand, {.at = {555, 225, true}});
    to(N.trampolin_trampoAnim, N.stop);
    to(N.trampolin_pomsy, N.normal);
}

// 4. The hungry pose calls this at the end of every pass.
void Step1_Marshlet::afterHungry() {
    if (++hungryCount < 4) return;
    hungryCount = 0;
    to(N.pomsy2, N.foodthink);
}

void Step1_Marshlet::afterFoodThink() { pomsyAskFood(); }

}  // namespace activities::level1
