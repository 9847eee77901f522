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
                 off("hitpickbasket");
                 on("hitDropAllDucks");
                 if (level::Level3Board* b = level3()) b->removeDuck = true;
                 show("DallDuck");
                 to("pomsy1/baby/basket", 2);
                 to("pomsy1", "ExpNormalbasket");
                 pointHand(24);
                 H.restartWait();
                 hide("hitpickbasket");
             }},
        // 2. The empty basket down onto the floor.
        {.on = "hitpickbasket2", .demand = {&H, {N.h_basket2}, true}, .proxy = "Dbaskt",
         .then =
             [this] {
                 off("hitpickbasket2");
                 playEffects("click");
                 to("pomsy1", "normal");
                 pointHand(28);
                 on("hitKeepBasket");
                 hide("hitpickbasket2");
             }},
        // 3. The hurt duckling out of the water.
        {.on = "BDuck3", .demand = {&H, {N.h_injuredduck}, true}, .proxy = "Dduck1",
         .then =
             [this] {
                 stopSound(S::SOUND_INJURED_DUCK_IN_WATER);
                 to("Dduck1", "tense");
                 to("BDuck3", "blank");
                 pointHand(25);
                 on("hitKeepBasket");
             }},
        // 4. Pomsy herself to the door; she waits no more once in hand.
        {.on = "pomsy1", .demand = {&H, {N.askDoor}, true}, .proxy = "Dpomsy",
         .then =
             [this] {
                 to("Dpomsy", 1);
                 hide("pomsy1");
                 pointHand(6);
                 show("hitDoor");
                 on("hitDoor");
                 to("pomsy1", "normal");
                 serve();
             }},
        // 5. The door, once she has gone out: she comes back with the cream.
        {.on = "hitDoor", .demand = {&H, {N.clickDoor}, false},
         .then =
             [this] {
                 pointHand(1);
                 playFrom("door", 2);
                 playEffects("doorOpen");
                 to("pomsy2", "comeIn");
                 H.wish(N.pickPomsyWithCream);
             }},
        // 6. Pomsy with the cream, from the door to the tub.
        {.on = "hitDoor", .demand = {&H, {N.pomsyWithCream}, true}, .proxy = "Dpomsy",
         .then =
             [this] {
                 to("Dpomsy", 2);
                 hide("hitDoor");
                 pointHand(7);
                 off("hitDoor");
                 show("hitPomsyTub");
                 on("hitPomsyTub");
                 to("pomsy2", "blank");
                 hide("pomsy2");
                 serve();
             }},
        // 7. The duckling out of the basket to Pomsy and her cream.
        {.on = "hitDuck", .demand = {&H, {N.askInjuredDuck}, true}, .proxy = "Dduck1",
         .then =
             [this] {
                 stopSound(S::SOUND_INJURED_DUCK_IN_WATER);
                 off("hitDuck");
                 pointHand(4);
                 to("basket", 1);
             }},
        // 8. The treated duckling from Pomsy's arms into the tub.
        {.on = "pomsy1", .demand = {&H, {N.injuredDuckInTub}, true}, .proxy = "Dduck1",
         .then =
             [this] {
                 to("Dduck1", 2);
                 pointHand(5);
                 on("hitBathTub");
                 show("pomsy1");
                 to("pomsy1", "normal");
             }},
        // 9. The soap bottle: first the panel, then, once chosen, the bottle itself.
        {.on = "soapBottle", .demand = {&H, {N.soapBottle}, true},
         .then =
             [this] {
                 to("pomsy1", "normal");
                 H.calm();
                 playFrom("soapOptions", 2);
                 for (int i = 0; i < 6; ++i)
                     if (Clip* b = partIf(std::string("soapOptions/soapPanel/") + kSoaps[i])) b->gotoAndStop(i + 1);
                 H.wish(N.chooseSoap);
             }},
        {.on = "soapBottle", .when = [this] { return !soapLabel.empty() && H.is(soapLabel) && live(H); },
         .proxy = "Dsoap",
         .then =
             [this] {
                 to("Dsoap", soapLabel);
                 hide("soapBottle");
                 pointHand(2);
                 show("hitSoap");
                 on("hitSoap");
             }},
        // 12. The hand shower over the muddy ducks (the rub is onMove's).
        {.on = "handshower", .demand = {&H, {N.handshower}, true}, .proxy = "Dhandshower",
         .then =
             [this] {
                 playEffects("click");
                 to("handshower", 2);
                 show("handshower");
                 pointHand(29);
                 playEffects("handshower");
             }},
        // 13. The dunk.
        {.on = "hitshowerduck", .demand = {&H, {N.h_dunk}, true},
         .then =
             [this] {
                 serve();
                 to("pomsy1", "normal");
                 off("hitshowerduck");
                 playEffects("waterSplashOnMumma");
                 to("MDuck3", "dunk");
                 to("ADuck3", "dunk");
             }},
    };
    // The care turns and the closing scenes.
    buildCareCases();
    const std::vector<TapCase> closing = {
        // The foamed mother at rest shakes the foam off.
        {.on = "MDuck3", .demand = {&H, {N.sponge}, false},
         .when = [this] { return spongeOn && labelOf("MDuck3").find("_foam_normal") != std::string::npos; },
         .then =
             [this] {
                 to("MDuck3", "duck_" + spongeLabel + "_foam_shake");
                 pointHand(1);
                 tintSponge("innerDuck2", {"foam1", "foam2", "foam3"}, {}, -33);
             }},
        // Free play's end: the duckling to Pomsy for a cuddle.
        {.on = "BDuck3", .demand = {&H, {N.freeToUserEnd}, true}, .proxy = "Dduck1",
         .then =
             [this] {
                 pointHand(16);
                 hide("BDuck3");
             }},
        // The mother and her elder duckling to the elephant shower.
        {.on = "MDuck3", .demand = {&H, {N.elephantShower}, true}, .proxy = "DbothDucks",
         .then =
             [this] {
                 to("DbothDucks", 2);
                 hide("MDuck3");
                 pointHand(17);
                 hide("ADuck3");
                 serve();
                 on("hitElephShower");
             }},
        // The hurt duckling onto its mother under the shower.
        {.on = "BDuck3", .demand = {&H, {N.putDuckOnMumma}, true}, .proxy = "Dduck1",
         .then =
             [this] {
                 to("BDuck3", "blank");
                 pointHand(18);
                 show("pomsy1");
                 to("pomsy1", "normal");
             }},
        // The elephant's water runs for a second.
        {.on = "elephShower", .demand = {&H, {N.clickShower}, true},
         .then =
             [this] {
                 playEffects("handshower");
                 to("waterfall", 2);
                 playEffects("ducklaugh");
                 pointHand(1);
                 serve();
                 to("pomsy1", "normal");
                 H.serve();
                 canShower = true;
             }},
        // The wet family up onto the shelf.
        {.on = "MDuck4", .demand = {&H, {N.duckOnShelf}, true}, .proxy = "DbothDucksWet",
         .then =
             [this] {
                 to("DbothDucksWet", 2);
                 stopSound(S::SOUND_SPLASH);
                 hide("MDuck4");
                 pointHand(21);
                 for (const char* d : {"MDuck4", "ADuck4", "BDuck4"}) to(d, "blank");
                 on("hitKeepAllDuck");
             }},
    };
    tapCases.insert(tapCases.end(), closing.begin(), closing.end());
    // Either towel dries the family.
    for (auto [towel, frame] : {std::pair{"towel1", 1}, {"towel2", 2}}) {
        tapCases.push_back({.on = towel, .demand = {&H, {N.wipeAllDucks}, true}, .proxy = "Dtowel",
                            .then = [this, towel, frame] {
                                playEffects("click");
                                to("Dtowel", frame);
                                hide(towel);
                                pointHand(22);
                            }});
    }
    // The six soaps of the open panel; the first tap closes it.
    for (const char* soap : kSoaps) {
        tapCases.push_back({.on = soap, .demand = {&H, {N.chooseSoap}, false},
                            .when = [this] { return labelOf("soapOptions") == N.stop; },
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
                 to("pomsy1", "shocked");
                 playEffects("shocked");
                 serve();
                 pointHand(1);
                 playEffects("injuredduckquack");
                 to("MDuck3", "mudInWater");
                 to("ADuck3", "mudInWater");
                 to("BDuck3", "flatter");
                 off("hitDropAllDucks");
             }},
        {.proxies = {"Dbaskt"}, .demand = {&H, {N.h_basket2}}, .area = "hitKeepBasket", .overlap = true,
         .then =
             [this] {
                 off("hitKeepBasket");
                 to("pomsy1", "injured");
                 serve();
                 pointHand(1);
                 show("basket");
                 H.serve();
             }},
        {.proxies = {"Dduck1"}, .demand = {&H, {N.h_injuredduck}}, .area = "hitKeepBasket", .overlap = true,
         .then =
             [this] {
                 off("hitKeepBasket");
                 serve();
                 pointHand(1);
                 to("basket", 3);
                 to("pomsy1", "thinkingAgain");
             }},
        // The last drop of the level.
        {.proxies = {"DbothDucksWet"}, .demand = {&H, {N.ducksonbasket}}, .area = "basket", .overlap = true,
         .then =
             [this] {
                 pointHand(1);
                 part("bubbleH").gotoAndStop(1);
                 endLaughDucksPomsy();
             }},
        {.proxies = {"Dsoap"}, .when = [this] { return !soapLabel.empty() && H.is(soapLabel); }, .area = "hitSoap",
         .then =
             [this] {
                 to("dropSoap", 1);
                 to("dropSoap/drop", soapLabel);
                 playFrom("dropSoap", 2);
                 playFrom("dropSoap/drop/drop", 2);
                 to("pomsy1", "normal");
                 pointHand(1);
                 serve();
                 off("hitSoap");
                 H.wish(N.pomsySoabbubble);
             }},
        {.proxies = {"Dduck1"}, .demand = {&H, {N.askInjuredDuck}}, .area = "pomsy1",
         .then =
             [this] {
                 pointHand(1);
                 to("pomsy1", "applyCream");
                 serve();
                 H.wish(N.applyCream);
             }},
        {.proxies = {"Dduck1"}, .demand = {&H, {N.injuredDuckInTub}}, .area = "hitBathTub",
         .then =
             [this] {
                 to("pomsy1", "normal");
                 pointHand(1);
                 to("BDuck3", "cleanDuck");
                 part("bubbleH").gotoAndStop(1);
                 ask(H, N.soapBottle);
                 off("hitBathTub");
             }},
        {.proxies = {"Dpomsy"}, .demand = {&H, {N.askDoor}}, .area = "hitDoor",
         .then =
             [this] {
                 show("pomsy2");
                 to("pomsy2", "goOut");
                 pointHand(1);
                 serve();
                 H.wish(N.getCream);
             }},
        {.proxies = {"Dpomsy"}, .demand = {&H, {N.pomsyWithCream}}, .area = "hitPomsyTub",
         .then =
             [this] {
                 show("pomsy1");
                 pointHand(1);
                 serve();
                 askForDuck();
                 off("hitPomsyTub");
             }},
        {.proxies = {"Dduck1"}, .demand = {&H, {N.freeToUserEnd}}, .area = "pomsy1",
         .then =
             [this] {
                 to("pomsy1", "pamperDuck");
                 pointHand(1);
                 serve();
                 H.serve();
             }},
        {.proxies = {"Dduck1"}, .demand = {&H, {N.putDuckOnMumma}}, .area = "MDuck4",
         .then =
             [this] {
                 to("pomsy1", "normal");
                 serve();
                 pointHand(1);
                 to("BDuck4", "cleanDuck");
                 ask(H, N.clickShower);
             }},
        {.proxies = {"DbothDucksWet"}, .demand = {&H, {N.duckOnShelf}}, .area = "hitKeepAllDuck",
         .then =
             [this] {
                 off("hitKeepAllDuck");
                 playEffects("laugh");
                 to("pomsy1", "laugh");
                 playEffects("ducklaugh");
                 serve();
                 pointHand(1);
                 for (const char* d : {"MDuck1", "ADuck1", "BDuck1"}) {
                     show(d);
                     to(d, "wetDuckShake");
                 }
                 H.serve();
             }},
        {.proxies = {"DbothDucks"}, .demand = {&H, {N.elephantShower}}, .area = "hitElephShower",
         .then =
             [this] {
                 pointHand(1);
                 off("hitElephShower");
                 for (const char* d : {"MDuck4", "ADuck4"}) {
                     show(d);
                     to(d, "cleanDuck");
                 }
                 setFigure(H, "pomsy1");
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
        Clip* area = partIf("hitSoap");
        const bool lands = rt && area && H.is(soapLabel) && area->hitTestPoint(rt->pointer().position());
        if (!lands) pointHand(1);
    }
}

}  // namespace activities::level3
