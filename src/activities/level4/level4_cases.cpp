// Every tap, pick and drop of the level, demand by demand. A demand's tap
// counts only while its bubble shows "canAct", except the door (the hand at
// frame 16), the first-aid tools (the zoom at "treatment") and the mother
// duck (the hand at frame 12).

#include "activities/level4/step4_marshlet.hpp"
#include "activities/level4/level4_sounds.hpp"
#include "shell/swc_class.hpp"

namespace activities::level4 {

using S = audio::SoundController_Level4;

namespace {

const char* const kBandages[] = {"b1", "b2", "b3", "b4", "b5", "b6"};
const char* const kFoods[] = {"food1", "food2", "food3", "food4", "food5", "food6"};

}  // namespace

void Step4_Marshlet::buildTapCases() {
    auto handAt = [this](int frame) { return [this, frame] { return part("hand").currentFrame() == frame; }; };
    auto inZoom = [this] { return zoomAtTreatment(); };
    tapCases = {
        // --- door and drying ------------------------------------------------------------
        {.on = "hitDoor", .demand = {&H, {N.clickDoor}}, .when = handAt(16), .then = [this] {
             stopSound(S::SOUND_KNOCK_ANIM);
             playEffects("dooropen");
             to("door", 2);
             to("knock", 1);
             pointHand(1);
             setFigure(H, "pomsy1");
             to("pomsy1", "ExpNormalDuckBasket");
             to("bubbleH", 1);
             ask(H, N.pickPomsyFromDoor, {.at = {490, 126, true}});
         }},
        {.on = "hitDoor", .demand = {&H, {N.pickPomsyFromDoor}, true}, .proxy = "Dpomsy", .then = [this] {
             hush();
             hide("hitDoor");
             to("pomsy1", "blank");
             pointHand(17);
             on("pomsyHit");
             playEffects("doorclose");
             to("door", 1);
         }},
        {.on = "dryer", .demand = {&H, {N.dryer}, true}, .proxy = "Ddryer", .then = [this] { hide("dryer"); }},
        {.on = "MDuck2", .demand = {&H, {N.mammaduck1}, true}, .proxy = "Dmammaduck", .then = [this] {
             to("basket/MDuck2", "blank");
             pointHand(20);
         }},
        {.on = "MDuck1", .demand = {&H, {N.placemammaduck1}, true}, .proxy = "Dmammaduck", .then = [this] {
             pointHand(22);
             hide("MDuck1");
         }},
        {.on = "ADuck2", .demand = {&H, {N.chotaduck1}, true}, .proxy = "Dchotaduck", .then = [this] {
             to("basket/ADuck2", "blank");
             pointHand(20);
         }},
        {.on = "ADuck1", .demand = {&H, {N.placechotaduck1}, true}, .proxy = "Dchotaduck", .then = [this] {
             pointHand(22);
             hide("ADuck1");
         }},
        {.on = "BDuck2", .demand = {&H, {N.injuredduck}, true}, .proxy = "DInjDuck", .then = [this] {
             to("basket/BDuck2", "blank");
             pointHand(20);
         }},
        {.on = "BDuck1", .demand = {&H, {N.giveInjDuck}, true}, .proxy = "DInjDuck", .then = [this] {
             stopSound(S::SOUND_DUCK_CRY);
             hide("BDuck1");
             pointHand(1);
         }},
        {.on = "firstAidKit1", .demand = {&H, {N.firstAidKit}, true}, .proxy = "DfirstAidKit", .then = [this] {
             // The kit flies back into the shelf, which stands at the origin.
             returnTo(part("shelf/firstAidKit1"));
             hide("shelf/firstAidKit1");
             pointHand(6);
         }},
        {.on = "firstAidKitHit", .demand = {&H, {N.treatDuck}, true}, .then = [this] {
             off("firstAidKitHit");
             hush();
             to("pomsy", "ExpNormalDuckOne");
             show("duckZoom");
             H.wish(N.startTreatment);
             gotoAndStop(2);
             to("duckZoom", 2);
             off("duckZoom/cottonHit");
         }},

        // --- the zoomed first aid ---------------------------------------------------------
        {.on = "opt1", .demand = {&H, {N.iodineBottle}}, .when = inZoom, .proxy = "Ddropper", .then = [this] {
             to("Ddropper", 2);
             playEffects("click");
             glowOff();
             pointHand(7);
             to("duckZoom/opt1/bottle", "two");
         }},
        {.on = "opt2", .demand = {&H, {N.cottonBall}}, .when = inZoom, .proxy = "Dcotton", .then = [this] {
             playEffects("click");
             if (auto* hint = partIf("duckZoom/legMc/cottonHint")) hint->gotoAndPlay(2);
             glowOff();
             pointHand(8);
             to("duckZoom/opt2/cotton", "two");
             part("duckZoom/cottonHit").mouseEnabled = true;
             to("duckZoom/moveBar", 1);
         }},
        {.on = "opt3", .demand = {&H, {N.ointment}}, .when = inZoom, .proxy = "Dointment", .then = [this] {
             playEffects("click");
             glowOff();
             hide("duckZoom/opt3/cream");
             off("duckZoom/opt3");
             on("duckZoom/opt4");
             blink("duckZoom/opt4");
             pointHand(29);
         }},
        {.on = "opt4", .demand = {&H, {N.swabsPick}}, .when = inZoom, .proxy = "Dswab", .then = [this] {
             to("Dswab", 1);
             playEffects("click");
             glowOff();
             pointHand(8);
             if (auto* hint = partIf("duckZoom/legMc/earBudHint")) hint->gotoAndPlay(2);
             part("duckZoom/cottonHit").mouseEnabled = true;
             show("duckZoom/opt3/cream");
             off("duckZoom/opt3");
             on("duckZoom/opt4");
             hide("duckZoom/opt4/swab");
             to("duckZoom/moveBar", 1);
         }},
        // The roll's second tap, once a look is chosen, carries the bandage.
        {.on = "opt5",
         .demand = {&H, {N.bandage}},
         .when = [this] { return zoomAtTreatment() && clickCntr == 1 && isSelected; },
         .proxy = "Dbandage",
         .then = [this] {
             clickCntr = 0;
             glowOff();
             playEffects("click");
             to("Dbandage", labelOf("duckZoom/opt5/bandage"));
             pointHand(8);
             to("duckZoom/opt5", "two");
             off("duckZoom/opt5");
         }},
        // Its first tap opens the panel (which then covers the roll).
        {.on = "opt5", .demand = {&H, {N.bandage}}, .when = inZoom, .then = [this] {
             clickCntr = 1;
             show("bandageOptns");
             playFrom("bandageOptns", 2);
             for (int i = 0; i < 6; ++i) to(std::string("bandageOptns/optPanel/") + kBandages[i], i + 1);
             glowOff();
         }},
        {.on = "opt6", .demand = {&H, {N.cutBandage}}, .when = inZoom, .proxy = "Dscissor", .then = [this] {
             to("duckZoom/opt6", "two");
             off("duckZoom/opt6");
             playEffects("click");
             glowOff();
             pointHand(8);
         }},

        // --- feeding and the mother's visit --------------------------------------------------
        {.on = "hitPomsy", .demand = {&H, {N.pomsyKitchen}, true}, .then = [this] {
             to("pomsy", "gotoKitchen");
             hush();
         }},
        {.on = "hitPomsy", .demand = {&H, {N.putFood}, true}, .proxy = "Dfood", .then = [this] {
             playEffects("click");
             to("pomsy", "normal");
             on("firstAidKitHit");
             pointHand(6);
         }},
        {.on = "BDuck5", .demand = {&H, {N.h_hungryduck}, true}, .proxy = "DInjDuck", .then = [this] {
             stopSound(S::SOUND_EAT_PILLOW);
             pointHand(9);
             to("BDuck5", "blank");
             on("pillowHit");
         }},
        {.on = "basketHit", .demand = {&H, {N.basketDucks}, true}, .proxy = "Dducks", .then = [this] {
             hide("basketHit");
             off("basketHit");
             pointHand(9);
             to("basket/MDuck2", "blank");
             to("basket/ADuck2", "blank");
             to("BDuck5", "blank");
             on("pillowHit");
         }},
        {.on = "foodBox", .demand = {&H, {N.selectFood}, true}, .then = [this] {
             hush();
             to("pomsy", "normal");
             H.wish(N.foodSelectionActivity);
             show("foodOptns");
             playFrom("foodOptns", 2);
             for (const char* f : kFoods) to(std::string("foodOptns/foodPanel/") + f, f);
             off("pillowHit");
         }},
        {.on = "foodBox", .demand = {&H, {N.fillBowl}, true}, .proxy = "DfoodBox", .then = [this] {
             // The box flies back into the tray, which stands at the origin.
             returnTo(part("tray/foodBox"));
             to("DfoodBox", fBox);
             pointHand(18);
             off("tray/foodA");
             part("tray/foodBox").nextFrame();
         }},
        {.on = "foodA", .demand = {&H, {N.food1}, true}, .proxy = "Dfood1", .then = [this] {
             returnTo(part("tray/foodA"));
             to("Dfood1", fBox);
             hide("tray/foodA");
             pointHand(10);
         }},
        {.on = "water1", .demand = {&H, {N.water1}, true}, .proxy = "Dwater1", .then = [this] {
             returnTo(part("tray/water1"));
             hide("tray/water1");
             pointHand(11);
             on("pillowHit");
         }},
        {.on = "MDuck3", .demand = {&H, {N.clickDuck}}, .when = handAt(12), .then = [this] {
             stopSound(S::SOUND_DUCKEAT);
             to("MDuck3", "waterThrow");
             if (shell::SWCClass* h = host()) to("MDuck3/duck/foodB", h->currentFoodColor);
             hide("foodB");
             to("ADuck3", "blank");
             to("BDuck3", "blank");
             pointHand(1);
         }},
        {.on = "hitPomsy", .demand = {&H, {N.callMom}, true}, .then = [this] {
             to("pomsy", "callMom");
             hush();
             H.serve();
         }},
    };
    for (const char* b : kBandages) {
        tapCases.push_back({.on = b, .demand = {&H, {N.bandage}}, .when = inZoom, .then = [this, b] {
                                to("duckZoom/opt5/bandage", b);
                                playFrom("bandageOptns", "goBack");
                                bandageOpt = b;
                                blink("duckZoom/opt5");
                                isSelected = true;
                            }});
    }
    for (const char* f : kFoods) {
        tapCases.push_back({.on = f,
                            .demand = {&H, {N.foodSelectionActivity}},
                            .when = [this] { return labelOf("foodOptns") == N.selectFood; },
                            .then = [this, f] {
                                to("tray/foodBox", f);
                                playFrom("foodOptns", "goBack");
                                hide("foodOptns");
                                fBox = f;
                                isSelected = true;
                            }});
    }
}

void Step4_Marshlet::buildDropCases() {
    // Drying: a duck onto the pillow, the dryer's loop counts the passes.
    auto dryOnPillow = [this](const std::string& figure, const std::string& next) {
        return [this, figure, next] {
            hush();
            pointHand(1);
            playEffects("hairDryer");
            to("pomsy", "dryDucks");
            to(figure, "dryer");
            H.wish(next);
        };
    };
    auto backInBasket = [this](const std::string& duck, const std::string& next) {
        return [this, duck, next] {
            updateScore();
            pointHand(1);
            H.wish(next);
            to("pomsy", "Expnormaldryer");
            to(duck, "normal");
            ask(H, next, {.fromRest = true});
        };
    };
    dropCases = {
        // The undipped dropper touching the iodine bottle is filled, and
        // stays on the finger for the leg.
        {.proxies = {"Ddropper"}, .demand = {&H, {N.iodineBottle}},
         .when = [this] { return part("Ddropper").currentFrame() == 2; }, .area = "duckZoom/opt1", .keepsCarrying = true,
         .then = [this] {
             to("Ddropper", 1);
             pointHand(8);
             H.wish(N.addIodine);
         }},
        {.proxies = {"Dpomsy"}, .demand = {&H, {N.pickPomsyFromDoor}}, .area = "pomsyHit", .then = [this] {
             to("pomsy", "normal");
             show("basket");
             for (const char* d : {"basket/MDuck2", "basket/ADuck2", "basket/BDuck2"}) to(d, "normal");
             setFigure(H, "pomsy");
             ask(H, N.dryer, {.fromRest = true});
             // From here on her bubble stays at this place.
             placeBubble(H, {533, 150, false});
             pointHand(1);
             off("pomsyHit");
         }},
        {.proxies = {"Ddryer"}, .demand = {&H, {N.dryer}}, .area = "pomsy/hitPomsy", .then = [this] {
             updateScore();
             to("pomsy", "Expnormaldryer");
             ask(H, N.mammaduck1, {.fromRest = true});
         }},
        {.proxies = {"Dmammaduck"}, .demand = {&H, {N.mammaduck1}}, .area = "pillowHit", .then = [this, dryOnPillow] {
             updateScore();
             dryOnPillow("MDuck1", "placemammaduck1")();
         }},
        {.proxies = {"Dmammaduck"},
         .demand = {&H, {N.placemammaduck1}},
         .area = "basket",
         .then = backInBasket("basket/MDuck2", "chotaduck1")},
        {.proxies = {"Dchotaduck"}, .demand = {&H, {N.chotaduck1}}, .area = "pillowHit", .then = [this, dryOnPillow] {
             updateScore();
             dryOnPillow("ADuck1", "placechotaduck1")();
         }},
        {.proxies = {"Dchotaduck"},
         .demand = {&H, {N.placechotaduck1}},
         .area = "basket",
         .then = backInBasket("basket/ADuck2", "injuredduck")},
        {.proxies = {"DInjDuck"}, .demand = {&H, {N.injuredduck}}, .area = "pillowHit", .then = [this] {
             updateScore();
             hush();
             pointHand(1);
             playEffects("duckCry");
             playEffects("hairDryer");
             to("pomsy", "dryDucks");
             to("BDuck1", "sayno");
             H.wish(N.giveInjDuck);
         }},
        {.proxies = {"DInjDuck"}, .demand = {&H, {N.giveInjDuck}}, .area = "pomsy/hitPomsy", .then = [this] {
             updateScore();
             hush();
             pointHand(1);
             H.wish(N.removebandage);
             to("pomsy", "removeBandage");
         }},
        {.proxies = {"DfirstAidKit"}, .demand = {&H, {N.firstAidKit}}, .area = "firstAidKitHit", .then = [this] {
             updateScore();
             to("firstAidKit2", "open");
             pointHand(1);
             to("pomsy", "ExpNormalDuckOne");
             ask(H, N.treatDuck, {.fromRest = true});
         }},

        // --- the zoomed first aid ---------------------------------------------------------
        {.proxies = {"Ddropper"}, .demand = {&H, {N.addIodine}}, .area = "duckZoom/legMc/hitLeg", .then = [this] {
             updateScore();
             to("duckZoom/legMc", "opt1");
             pointHand(1);
             H.wish(N.cottonBall);
         }},
        {.proxies = {"Dointment"}, .demand = {&H, {N.ointment}}, .area = "duckZoom/opt4", .then = [this] {
             pointHand(1);
             updateScore();
             glowOff();
             to("duckZoom/opt4", "addCream");
             // No tap case knows this demand, so this very tap picks nothing.
             H.wish(N.swabs);
         }},
        {.proxies = {"Dbandage"}, .demand = {&H, {N.bandage}}, .area = "duckZoom/legMc/hitLeg", .then = [this] {
             updateScore();
             pointHand(1);
             to("duckZoom/legMc", bandageOpt);
         }},
        {.proxies = {"Dscissor"}, .demand = {&H, {N.cutBandage}}, .area = "duckZoom/legMc/hitLeg", .then = [this] {
             updateScore();
             pointHand(1);
             playEffects("scissor");
             part("duckZoom/legMc/cutIt").gotoAndPlay("cut");
         }},

        // --- feeding ---------------------------------------------------------------------------
        {.proxies = {"Dfood"}, .demand = {&H, {N.putFood}}, .area = "firstAidKitHit", .then = [this] {
             updateScore();
             to("pomsy", "normal");
             off("firstAidKitHit");
             show("tray");
             ask(H, N.h_hungryduck, {.fromRest = true});
             to("hand", "rubberWalaDuck");
         }},
        {.proxies = {"DInjDuck"}, .demand = {&H, {N.h_hungryduck}}, .area = "pillowHit", .then = [this] {
             updateScore();
             to("hand", "2Ducks");
             to("BDuck3", "normal");
             to("pomsy", "normal");
             ask(H, N.basketDucks, {.fromRest = true});
         }},
        {.proxies = {"Dducks"}, .demand = {&H, {N.basketDucks}}, .area = "pillowHit", .then = [this] {
             updateScore();
             pointHand(1);
             for (const char* d : {"MDuck3", "ADuck3", "BDuck3"}) to(d, "normal");
             ask(H, N.selectFood, {.fromRest = true});
             to("pomsy", "normal");
         }},
        {.proxies = {"DfoodBox"}, .demand = {&H, {N.fillBowl}}, .area = "tray/foodA", .then = [this] {
             updateScore();
             hush();
             pointHand(1);
             to("pomsy", "normal");
             playEffects("foodpour");
             to("tray/foodA", fBox);
             part("tray").mouseChildren = true;
             on("tray/foodA");
         }},
        {.proxies = {"Dfood1"}, .demand = {&H, {N.food1}}, .area = "pillowHit", .then = [this] {
             updateScore();
             to("ADuck3", "eatFood");
             to("BDuck3", "eatFood");
             to("ADuck3/duck/foodB", fBox);
             to("foodB", fBox);
             to("pomsy", "lookAtDuckOnClick1");
             pointHand(1);
             off("pillowHit");
             ask(H, N.water1, {.fromRest = true});
         }},
        {.proxies = {"Dwater1"}, .demand = {&H, {N.water1}}, .area = "pillowHit", .then = [this] {
             updateScore();
             to("MDuck3", "drinkWater");
             to("pomsy", "pomsySmile");
             pointHand(1);
             hush();
             off("pillowHit");
             H.wish(N.clickDuck);
         }},
        // Any other drop of a prop that flies back: the guiding hand hides as
        // the prop leaves the finger. (Tests nothing, takes no drop.)
        {.proxies = {"Ddryer", "DfirstAidKit", "DfoodBox", "Dfood1", "Dwater1"}, .when = [this] {
             pointHand(1);
             return false;
         }},
    };
}

}  // namespace activities::level4
