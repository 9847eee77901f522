// The bathroom's taps, picks and drops. A pick names the proxy that follows
// the finger; the drop is the next tap. Most drops are tested at the point
// of the tap, four (the ducks into the water, the basket and the duckling
// onto the floor, the family into the basket) by the overlap of the carried
// copy with the place.

#include "activities/level3/step3_marshlet.hpp"

#include "activities/level3/level3_sounds.hpp"
#include "activities/level3/level3_controller.hpp"
#include "platform/runtime.hpp"

namespace activities::level3 {

using S = audio::SoundController_Level3;
using platform::Clip;

namespace {

const char* const kSoaps[] = {"brown", "magenta", "purple", "blue", "red", "orange"};

}  // namespace

void Step3_Marshlet::buildTapCases() {
    tapCases = {
        // 1. The ducks out of Pomsy's basket.
        {.on = "hitpickbasket", .demand = {&H, {N.h_basket}, true}, .proxy = "DallDuck",
         .then =
             [this] {
                 off(N.hitpickbasket);
                 on(N.hitDropAllDucks);
                 if (level::Level3Board* b = level3()) b->removeDuck = true;
                 show(N.DallDuck);
                 to(N.pomsy1_baby_basket, 2);
                 to(N.pomsy1, N.ExpNormalbasket);
                 pointHand(24);
                 H.restartWait();
                 hide(N.hitpickbasket);
             }},
        // 2. The empty basket down onto the floor.
        {.on = "hitpickbasket2", .demand = {&H, {N.h_basket2}, true}, .proxy = "Dbaskt",
         .then =
             [this] {
                 off(N.hitpickbasket2);
                 playEffects(C.click);
                 to(N.pomsy1, N.normal);
                 pointHand(28);
                 on(N.hitKeepBasket);
                 hide(N.hitpickbasket2);
             }},
        // 3. The hurt duckling out of the water.
        {.on = "BDuck3", .demand = {&H, {N.h_injuredduck}, true}, .proxy = "Dduck1",
         .then =
             [this] {
                 stopSound(S::SOUND_INJURED_DUCK_IN_WATER);
                 to(N.Dduck1, N.tense);
                 to(N.BDuck3, N.blank);
                 pointHand(25);
                 on(N.hitKeepBasket);
             }},
        // 4. Pomsy herself to the door; she waits no more once in hand.
        {.on = "pomsy1", .demand = {&H, {N.askDoor}, true}, .proxy = "Dpomsy",
         .then =
             [this] {
                 to(N.Dpomsy, 1);
                 hide(N.pomsy1);
                 pointHand(6);
                 show(N.hitDoor);
                 on(N.hitDoor);
                 to(N.pomsy1, N.normal);
                 serve();
             }},
        // 5. The door, once she has gone out: she comes back with the cream.
        {.on = "hitDoor", .demand = {&H, {N.clickDoor}, false},
         .then =
             [this] {
                 pointHand(1);
                 playFrom(N.door, 2);
                 playEffects(C.doorOpen);
                 to(N.pomsy2, N.comeIn);
                 H.wish(N.pickPomsyWithCream);
             }},
        // 6. Pomsy with the cream, from the door to the tub.
        {.on = "hitDoor", .demand = {&H, {N.pomsyWithCream}, true}, .proxy = "Dpomsy",
         .then =
             [this] {
                 to(N.Dpomsy, 2);
                 hide(N.hitDoor);
                 pointHand(7);
                 off(N.hitDoor);
                 show(N.hitPomsyTub);
                 on(N.hitPomsyTub);
                 to(N.pomsy2, N.blank);
                 hide(N.pomsy2);
                 serve();
             }},
        // 7. The duckling out of the basket to Pomsy and her cream.
        {.on = "hitDuck", .demand = {&H, {N.askInjuredDuck}, true}, .proxy = "Dduck1",
         .then =
             [this] {
                 stopSound(S::SOUND_INJURED_DUCK_IN_WATER);
                 off(N.hitDuck);
                 pointHand(4);
                 to(N.basket, 1);
             }},
        // 8. The treated duckling from Pomsy's arms into the tub.
        {.on = "pomsy1", .demand = {&H, {N.injuredDuckInTub}, true}, .proxy = "Dduck1",
         .then =
             [this] {
                 to(N.Dduck1, 2);
                 pointHand(5);
                 on(N.hitBathTub);
                 show(N.pomsy1);
                 to(N.pomsy1, N.normal);
             }},
        // 9. The soap bottle: first the panel, then, once chosen, the bottle itself.
        {.on = "soapBottle", .demand = {&H, {N.soapBottle}, true},
         .then =
             [this] {
                 to(N.pomsy1, N.normal);
                 H.calm();
                 playFrom(N.soapOptions, 2);
                 for (int i = 0; i < 6; ++i)
                     if (Clip* b = partIf(std::string("soapOptions/soapPanel/") + kSoaps[i])) b->gotoAndStop(i + 1);
                 H.wish(N.chooseSoap);
             }},
        {.on = "soapBottle", .when = [this] { return !soapLabel.empty() && H.is(soapLabel) && live(H); },
         .proxy = "Dsoap",
         .then =
             [this] {
                 to(N.Dsoap, soapLabel);
                 hide(N.soapBottle);
                 pointHand(2);
                 show(N.hitSoap);
                 on(N.hitSoap);
             }},
        // 12. The hand shower over the muddy ducks (the rub is onMove's).
        {.on = "handshower", .demand = {&H, {N.handshower}, true}, .proxy = "Dhandshower",
         .then =
             [this] {
                 playEffects(C.click);
                 to(N.handshower, 2);
                 show(N.handshower);
                 pointHand(29);
                 playEffects(C.handshower);
             }},
        // 13. The dunk.
        {.on = "hitshowerduck", .demand = {&H, {N.h_dunk}, true},
         .then =
             [this] {
                 serve();
                 to(N.pomsy1, N.normal);
                 off(N.hitshowerduck);
                 playEffects(C.waterSplashOnMumma);
                 to(N.MDuck3, N.dunk);
                 to(N.ADuck3, N.dunk);
             }},
    };
    // The care turns and the closing scenes.
    buildCareCases();
    const std::vector<TapCase> closing = {
        // The foamed mother at rest shakes the foam off.
        {.on = "MDuck3", .demand = {&H, {N.sponge}, false},
         .when = [this] { return spongeOn && labelOf(N.MDuck3).find("_foam_normal") != std::string::npos; },
         .then =
             [this] {
                 to(N.MDuck3, "duck_" + spongeLabel + "_foam_shake");
                 pointHand(1);
                 tintSponge("innerDuck2", {"foam1", "foam2", "foam3"}, {}, -33);
             }},
        // Free play's end: the duckling to Pomsy for a cuddle.
        {.on = "BDuck3", .demand = {&H, {N.freeToUserEnd}, true}, .proxy = "Dduck1",
         .then =
             [this] {
                 pointHand(16);
                 hide(N.BDuck3);
             }},
        // The mother and her elder duckling to the elephant shower.
        {.on = "MDuck3", .demand = {&H, {N.elephantShower}, true}, .proxy = "DbothDucks",
         .then =
             [this] {
                 to(N.DbothDucks, 2);
                 hide(N.MDuck3);
                 pointHand(17);
                 hide(N.ADuck3);
                 serve();
                 on(N.hitElephShower);
             }},
        // The hurt duckling onto its mother under the shower.
        {.on = "BDuck3", .demand = {&H, {N.putDuckOnMumma}, true}, .proxy = "Dduck1",
         .then =
             [this] {
                 to(N.BDuck3, N.blank);
                 pointHand(18);
                 show(N.pomsy1);
                 to(N.pomsy1, N.normal);
             }},
        // The elephant's water runs for a second.
        {.on = "elephShower", .demand = {&H, {N.clickShower}, true},
         .then =
             [this] {
                 playEffects(C.handshower);
                 to(N.waterfall, 2);
                 playEffects(C.ducklaugh);
                 pointHand(1);
                 serve();
                 to(N.pomsy1, N.normal);
                 H.serve();
                 canShower = true;
             }},
        // The wet family up onto the shelf.
        {.on = "MDuck4", .demand = {&H, {N.duckOnShelf}, true}, .proxy = "DbothDucksWet",
         .then =
             [this] {
                 to(N.DbothDucksWet, 2);
                 stopSound(S::SOUND_SPLASH);
                 hide(N.MDuck4);
                 pointHand(21);
                 for (const StepName& d : {N.MDuck4, N.ADuck4, N.BDuck4}) to(d, N.blank);
                 on(N.hitKeepAllDuck);
             }},
    };
    tapCases.insert(tapCases.end(), closing.begin(), closing.end());
    // Either towel dries the family.
    for (int frame = 1; frame <= 2; ++frame) {
        const StepName& towel = N.towels[frame - 1];
        tapCases.push_back({.on = towel, .demand = {&H, {N.wipeAllDucks}, true}, .proxy = "Dtowel",
                            .then = [this, towel, frame] {
                                playEffects(C.click);
                                to(N.Dtowel, frame);
                                hide(towel);
                                pointHand(22);
                            }});
    }
    // The six soaps of the open panel; the first tap closes it.
    for (const char* soap : kSoaps) {
        tapCases.push_back({.on = soap, .demand = {&H, {N.chooseSoap}, false},
                            .when = [this] { return labelOf(N.soapOptions) == N.stop; },
                            .then = [this, soap] { chooseSoap(soap); }});
    }
    // The mother's bubbles: a tap bursts one and releases its coin.
    for (auto [bubble, holder] : {std::pair{"green", "Dgreen"}, {"magenta1", "Dmagenta"}, {"aqua", "Daqua"}}) {
        tapCases.push_back({.on = bubble, .demand = {&H, {N.blastbubble}, false},
                            .then = [this, bubble, holder] { burstByTap(bubble, holder); }});
    }
}

void Step3_Marshlet::buildDropCases() {
    dropCases = {
        // The big armfuls land when their copy touches the place.
        {.proxies = {"DallDuck"}, .demand = {&H, {N.h_basket}}, .area = "hitDropAllDucks", .overlap = true,
         .then =
             [this] {
                 to(N.pomsy1, N.shocked);
                 playEffects(C.shocked);
                 serve();
                 pointHand(1);
                 playEffects(C.injuredduckquack);
                 to(N.MDuck3, N.mudInWater);
                 to(N.ADuck3, N.mudInWater);
                 to(N.BDuck3, N.flatter);
                 off(N.hitDropAllDucks);
             }},
        {.proxies = {"Dbaskt"}, .demand = {&H, {N.h_basket2}}, .area = "hitKeepBasket", .overlap = true,
         .then =
             [this] {
                 off(N.hitKeepBasket);
                 to(N.pomsy1, N.injured);
                 serve();
                 pointHand(1);
                 show(N.basket);
                 H.serve();
             }},
        {.proxies = {"Dduck1"}, .demand = {&H, {N.h_injuredduck}}, .area = "hitKeepBasket", .overlap = true,
         .then =
             [this] {
                 off(N.hitKeepBasket);
                 serve();
                 pointHand(1);
                 to(N.basket, 3);
                 to(N.pomsy1, N.thinkingAgain);
             }},
        // The last drop of the level.
        {.proxies = {"DbothDucksWet"}, .demand = {&H, {N.ducksonbasket}}, .area = "basket", .overlap = true,
         .then =
             [this] {
                 pointHand(1);
                 part(N.bubbleH).gotoAndStop(1);
                 endLaughDucksPomsy();
             }},
        {.proxies = {"Dsoap"}, .when = [this] { return !soapLabel.empty() && H.is(soapLabel); }, .area = "hitSoap",
         .then =
             [this] {
                 to(N.dropSoap, 1);
                 to(N.dropSoap_drop, soapLabel);
                 playFrom(N.dropSoap, 2);
                 playFrom(N.dropSoap_drop_drop, 2);
                 to(N.pomsy1, N.normal);
                 pointHand(1);
                 serve();
                 off(N.hitSoap);
                 H.wish(N.pomsySoabbubble);
             }},
        {.proxies = {"Dduck1"}, .demand = {&H, {N.askInjuredDuck}}, .area = "pomsy1",
         .then =
             [this] {
                 pointHand(1);
                 to(N.pomsy1, N.applyCream);
                 serve();
                 H.wish(N.applyCream);
             }},
        {.proxies = {"Dduck1"}, .demand = {&H, {N.injuredDuckInTub}}, .area = "hitBathTub",
         .then =
             [this] {
                 to(N.pomsy1, N.normal);
                 pointHand(1);
                 to(N.BDuck3, N.cleanDuck);
                 part(N.bubbleH).gotoAndStop(1);
                 ask(H, N.soapBottle);
                 off(N.hitBathTub);
             }},
        {.proxies = {"Dpomsy"}, .demand = {&H, {N.askDoor}}, .area = "hitDoor",
         .then =
             [this] {
                 show(N.pomsy2);
                 to(N.pomsy2, N.goOut);
                 pointHand(1);
                 serve();
                 H.wish(N.getCream);
             }},
        {.proxies = {"Dpomsy"}, .demand = {&H, {N.pomsyWithCream}}, .area = "hitPomsyTub",
         .then =
             [this] {
                 show(N.pomsy1);
                 pointHand(1);
                 serve();
                 askForDuck();
                 off(N.hitPomsyTub);
             }},
        {.proxies = {"Dduck1"}, .demand = {&H, {N.freeToUserEnd}}, .area = "pomsy1",
         .then =
             [this] {
                 to(N.pomsy1, N.pamperDuck);
                 pointHand(1);
                 serve();
                 H.serve();
             }},
        {.proxies = {"Dduck1"}, .demand = {&H, {N.putDuckOnMumma}}, .area = "MDuck4",
         .then =
             [this] {
                 to(N.pomsy1, N.normal);
                 serve();
                 pointHand(1);
                 to(N.BDuck4, N.cleanDuck);
                 ask(H, N.clickShower);
             }},
        {.proxies = {"DbothDucksWet"}, .demand = {&H, {N.duckOnShelf}}, .area = "hitKeepAllDuck",
         .then =
             [this] {
                 off(N.hitKeepAllDuck);
                 playEffects(C.laugh);
                 to(N.pomsy1, N.laugh);
                 playEffects(C.ducklaugh);
                 serve();
                 pointHand(1);
                 for (const StepName& d : {N.MDuck1, N.ADuck1, N.BDuck1}) {
                     show(d);
                     to(d, N.wetDuckShake);
                 }
                 H.serve();
             }},
        {.proxies = {"DbothDucks"}, .demand = {&H, {N.elephantShower}}, .area = "hitElephShower",
         .then =
             [this] {
                 pointHand(1);
                 off(N.hitElephShower);
                 for (const StepName& d : {N.MDuck4, N.ADuck4}) {
                     show(d);
                     to(d, N.cleanDuck);
                 }
                 setFigure(H, N.pomsy1);
                 ask(H, N.putDuckOnMumma);
             }},
    };
}

void Step3_Marshlet::beforeDropTests() {
    // A brush, food or toy let go over the ducks comes first.
    if (checkFreeActivity()) return;
    // A soap bottle about to miss flies back without the guiding hand.
    if (carrying("Dsoap")) {
        platform::Runtime* rt = runtime();
        Clip* area = partIf(N.hitSoap);
        const bool lands = rt && area && H.is(soapLabel) && area->hitTestPoint(rt->pointer().position());
        if (!lands) pointHand(1);
    }
}

}  // namespace activities::level3
