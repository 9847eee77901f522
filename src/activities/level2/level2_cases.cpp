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
             playEffects("shower");
             to("pomsy1", "lookatduck");
             to("pomsy1/pomsyIn/basket/ADuck2", 2);
             to("bathTub/tap", 2);
             playFrom("bathTub/tub", 2);
             to("duck1", "flyOnTub");
         }},
        // The soap, while the duckling's bubble asks for it.
        {.on = "hitTubDuck", .demand = {&P, {N.eatSoap}, true}, .then = [this] {
             to("duck2", "eatSoap");
             to("pomsy1", "sayno");
             to("MDuck1", "eating");
             playEffects("pomsyNo");
             closeBubble(P, true);
             P.serve();
             off("hitTubDuck");
         }},
        // The hand shower.
        {.on = "handShower", .when = [this] { return hintLive("shower"); }, .then = [this] {
             resetHint();
             to("handShower", 2);
             to("pomsy1", "lookatduck");
             playEffects("shower");
             to("duck2", "takesShower");
         }},
        // The dustbin the mother fell into.
        {.on = "hitDustbin", .when = [this] { return hintLive("clickDustBin"); }, .then = [this] {
             resetHint();
             playEffects("dustbin");
             to("dustbin", "duckComeOut");
             off("hitDustbin");
             // Nothing tests it: the dustbin's animation moves the story on.
             P.wish(N.duckCapLaugh);
         }},
        // The lid off the mother's head.
        {.on = "hitMummaDuck", .demand = {&P, {N.clickDustBinDuckCap}}, .then = [this] {
             pointHand(1);
             to("dustbin", "capFallDown");
             off("hitMummaDuck");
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
                            to("dustbin", "normal");
                            to("duck2", "blank");
                            on("hitMummaDuck");
                            hide("hitMummaDuck");
                            // A character clicks too in this level.
                            playEffects("click");
                            if (P.is(N.ducksDance)) {
                                pointHand(7);
                                to("bubbleP", 1);
                                show("hitDance");
                                on("hitDance");
                                closeBubble(P, true);
                                hide("MDuck3");
                                hide("duck2");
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
             show("MDuck1");
             show("duck1");
             to("MDuck1", "ExpNormalMud");
             to("duck1", "ExpNormalDance");
             to("pomsy1", "Expnormalduck");
             off("hitDance");
         }},
    };
}

}  // namespace activities::level2
