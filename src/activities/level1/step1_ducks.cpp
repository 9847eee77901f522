// Steps 16 to 19: Pomsy goes to the pets, the muddy ducklings to their
// place, a duckling to Pomsy, who pampers and kisses it and laughs.

#include "activities/level1/step1_marshlet.hpp"

namespace activities::level1 {

// 16. "gotoPets" (H). From "lookAtDucksSad" her first impatience step is
// straight to "tense".
void Step1_Marshlet::pomsyAskPets() {
    placeBubble(H, {295, 93, false});
    P.serve();
    to(N.pomsy1, N.lookAtDucksSad);
    ask(H, N.gotoPets);
}

// 17. "dirtyducks" (H). The talk to the pets has ended.
void Step1_Marshlet::petsGoAway() {
    playEffects(C.watchcat);
    playEffects(C.bunnysob1);
    to(N.katy5, N.endsob);
    to(N.rabbit4, N.endsob);
    setFigure(H, N.pomsy3);
    to(N.pomsy3, N.normal);
    H.wish(N.dirtyducks);
    P.serve();
    ask(H, N.dirtyducks, {.at = {475, 90, false}});
}

// 18. and 19. The kiss: the happy pause starts, and the engine hands the
// level on once it is over and she still laughs.
void Step1_Marshlet::pomsyHappy() {
    beginHappyPause();
    to(N.pomsy3, N.endLaugh);
    playEffects(C.laugh);
}

}  // namespace activities::level1
