// The duck bath's taps, its one pick and its one drop, in story order. A tap
// that answers Pomsy's hint counts only while the hint is live with the
// picture it answers; the ducks' soap counts only while their bubble is
// live; the lid comes off at the first tap on the mother once the laugh is
// over, with neither.

#include "activities/level2/step2_marshlet.hpp"

namespace activities::level2 {

namespace {

const char* const kTunes[] = {"m1", "m2", "m3", "m4", "m5", "m6"};

}  // namespace

void Step2_Marshlet::buildTapCases() {
    tapCases = {
        // The tap: water runs, the duckling flies into the tub.
        {.on = "hittap", .when = [this] { return hintLive("h_tap"); }, .then = [this] {
             resetHint();
             playEffects(C.shower);
             to(N.pomsy1, N.lookatduck);
             to(N.pomsy1_pomsyIn_basket_ADuck2, 2);
             to(N.bathTub_tap, 2);
             playFrom(N.bathTub_tub, 2);
             to(N.duck1, N.flyOnTub);
         }},
        // The soap, while the duckling's bubble asks for it.
        {.on = "hitTubDuck", .demand = {&P, {N.eatSoap}, true}, .then = [this] {
             to(N.duck2, N.eatSoap);
             to(N.pomsy1, N.sayno);
             to(N.MDuck1, N.eating);
             playEffects(C.pomsyNo);
             closeBubble(P, true);
             P.serve();
             off(N.hitTubDuck);
         }},
        // The hand shower.
        {.on = "handShower", .when = [this] { return hintLive("shower"); }, .then = [this] {
             resetHint();
             to(N.handShower, 2);
             to(N.pomsy1, N.lookatduck);
             playEffects(C.shower);
             to(N.duck2, N.takesShower);
         }},
        // The dustbin the mother fell into.
        {.on = "hitDustbin", .when = [this] { return hintLive("clickDustBin"); }, .then = [this] {
             resetHint();
             playEffects(C.dustbin);
             to(N.dustbin, N.duckComeOut);
             off(N.hitDustbin);
             // Nothing tests it: the dustbin's animation moves the story on.
             P.wish(N.duckCapLaugh);
         }},
        // The lid off the mother's head.
        {.on = "hitMummaDuck", .demand = {&P, {N.clickDustBinDuckCap}}, .then = [this] {
             pointHand(1);
             to(N.dustbin, N.capFallDown);
             off(N.hitMummaDuck);
             P.serve();
         }},
        // The string opens the music panel.
        {.on = "musicString", .when = [this] { return hintLive("hangingString"); },
         .then = [this] { openMusicPanel(); }},
    };

    // One of the six tunes, while the panel stands open.
    for (const char* tune : kTunes) {
        tapCases.push_back({.on = tune,
                            .when = [this] {
                                platform::Clip* h = hintClip();
                                platform::Clip* picture = h ? h->childAs<platform::Clip>("hint") : nullptr;
                                return picture && picture->currentLabel() == N.hangingString && optionPanelOpen();
                            },
                            .then = [this] { chooseMusic(); }});
    }

    // Both ducks from the dustbin, for the dance floor.
    tapCases.push_back({.on = "hitMummaDuck",
                        .demand = {&P},
                        .when = [this] { return hintLive("h_ducks") && !P.is(N.clickDustBinDuckCap); },
                        .proxy = "DbothDucks",
                        .then = [this] {
                            pointHand(6);
                            to(N.dustbin, N.normal);
                            to(N.duck2, N.blank);
                            on(N.hitMummaDuck);
                            hide(N.hitMummaDuck);
                            // A character clicks too in this level.
                            playEffects(C.click);
                            if (P.is(N.ducksDance)) {
                                pointHand(7);
                                to(N.bubbleP, 1);
                                show(N.hitDance);
                                on(N.hitDance);
                                closeBubble(P, true);
                                hide(N.MDuck3);
                                hide(N.duck2);
                            }
                        }});

    // The second pull on the string starts the disco.
    tapCases.push_back({.on = "musicString",
                        .when = [this] { return hintLive("hangingString1"); },
                        .then = [this] { startDisco(); }});
}

void Step2_Marshlet::buildDropCases() {
    dropCases = {
        // On the dance floor; anywhere else the ducks stay on the finger.
        {.proxies = {"DbothDucks"}, .demand = {&P, {N.ducksDance}}, .area = "hitDance", .then = [this] {
             resetHint();
             showHint("hangingString1");
             show(N.MDuck1);
             show(N.duck1);
             to(N.MDuck1, N.ExpNormalMud);
             to(N.duck1, N.ExpNormalDance);
             to(N.pomsy1, N.Expnormalduck);
             off(N.hitDance);
         }},
    };
}

}  // namespace activities::level2
