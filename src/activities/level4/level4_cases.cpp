// Every tap, pick and drop of the level, demand by demand. A demand's tap
// counts only while its bubble shows "canAct", except the door (the hand at
// frame 16), the first-aid tools (the zoom at "treatment") and the mother
// duck (the hand at frame 12).

#include "activities/level4/step4_marshlet.hpp"
#include "activities/level4/level4_sounds.hpp"
#include "shell/swc_class.hpp"

namespace activities::level4 {

using S = audio::SoundController_Level4;

// Fills tapCases with one row for each part that can be tapped under a given demand: the
// condition, the proxy to carry if the tap picks something up, and the steps to run. Rows with
// `true` after the demand wait for the bubble's canAct, and rows without it bring their own
// `when`, so a new row needs one of the two. A tap that lifts a prop mostly hides the prop at its
// old place and points the hand at the next goal; the matching row in buildDropCases moves the
// demand on.
void Step4_Marshlet::buildTapCases() {
    // Gives back a condition rather than an answer. The frame number is copied into it, and the
    // hand is looked up at each test, so what counts is where the hand stands at the tap, not when
    // the table was built.
    auto handAt = [this](int frame) { return [this, frame] { return part(N.hand).currentFrame() == frame; }; };
    auto inZoom = [this] { return zoomAtTreatment(); };
    tapCases = {
        // --- door and drying ------------------------------------------------------------
        {.on = "hitDoor", .demand = {&H, {N.clickDoor}}, .when = handAt(16), .then = [this] {
             // This tap only opens the door: the row has no proxy, so nothing is lifted. Asking
             // for pickPomsyFromDoor passes the next tap on hitDoor to the row below. H is set to
             // pomsy1 here and stays so until the drop on pomsyHit sets it to pomsy.
             stopSound(S::SOUND_KNOCK_ANIM);
             playEffects(C.dooropen);
             to(N.door, 2);
             to(N.knock, 1);
             pointHand(1);
             setFigure(H, N.pomsy1);
             to(N.pomsy1, N.ExpNormalDuckBasket);
             to(N.bubbleH, 1);
             ask(H, N.pickPomsyFromDoor, {.at = {490, 126, true}});
         }},
        {.on = "hitDoor", .demand = {&H, {N.pickPomsyFromDoor}, true}, .proxy = "Dpomsy", .then = [this] {
             // The carried Dpomsy stands in for her, so the figure at the door goes blank.
             // pomsyHit is turned on for this one drop, and the drop turns it off again.
             hush();
             hide(N.hitDoor);
             to(N.pomsy1, N.blank);
             pointHand(17);
             on(N.pomsyHit);
             playEffects(C.doorclose);
             to(N.door, 1);
         }},
        {.on = "dryer", .demand = {&H, {N.dryer}, true}, .proxy = "Ddryer", .then = [this] { hide(N.dryer); }},
        {.on = "MDuck2", .demand = {&H, {N.mammaduck1}, true}, .proxy = "Dmammaduck", .then = [this] {
             // A basket duck makes a round trip through two copies: MDuck2 in the basket goes
             // blank here, MDuck1 on the pillow is shown by the drop and hidden when it is picked
             // up, and the second drop sets MDuck2 back to normal. ADuck2 and ADuck1 work the same
             // way.
             to(N.basket_MDuck2, N.blank);
             pointHand(20);
         }},
        {.on = "MDuck1", .demand = {&H, {N.placemammaduck1}, true}, .proxy = "Dmammaduck", .then = [this] {
             pointHand(22);
             hide(N.MDuck1);
         }},
        {.on = "ADuck2", .demand = {&H, {N.chotaduck1}, true}, .proxy = "Dchotaduck", .then = [this] {
             to(N.basket_ADuck2, N.blank);
             pointHand(20);
         }},
        {.on = "ADuck1", .demand = {&H, {N.placechotaduck1}, true}, .proxy = "Dchotaduck", .then = [this] {
             pointHand(22);
             hide(N.ADuck1);
         }},
        {.on = "BDuck2", .demand = {&H, {N.injuredduck}, true}, .proxy = "DInjDuck", .then = [this] {
             to(N.basket_BDuck2, N.blank);
             pointHand(20);
         }},
        {.on = "BDuck1", .demand = {&H, {N.giveInjDuck}, true}, .proxy = "DInjDuck", .then = [this] {
             // The cry was started by the drop on the pillow, so picking the duck up again has to
             // end it.
             stopSound(S::SOUND_DUCK_CRY);
             hide(N.BDuck1);
             pointHand(1);
         }},
        {.on = "firstAidKit1", .demand = {&H, {N.firstAidKit}, true}, .proxy = "DfirstAidKit", .then = [this] {
             // The kit flies back into the shelf, which stands at the origin.
             returnTo(part(N.shelf_firstAidKit1));
             hide(N.shelf_firstAidKit1);
             pointHand(6);
         }},
        {.on = "firstAidKitHit", .demand = {&H, {N.treatDuck}, true}, .then = [this] {
             // firstAidKitHit has three uses: landing place for the kit, tap target here, and
             // landing place for the food later. It is turned off now and on again when the food
             // is picked up.
             off(N.firstAidKitHit);
             hush();
             to(N.pomsy, N.ExpNormalDuckOne);
             show(N.duckZoom);
             // The demand moves on before the zoom opens, so a second tap cannot answer treatDuck
             // again. No tap or drop row answers startTreatment, so nothing can be picked up under
             // it.
             H.wish(N.startTreatment);
             gotoAndStop(2);
             to(N.duckZoom, 2);
             // The cotton area starts disabled; picking up the cotton ball or the swab enables it.
             off(N.duckZoom_cottonHit);
         }},

        // --- the zoomed first aid ---------------------------------------------------------
        {.on = "opt1", .demand = {&H, {N.iodineBottle}}, .when = inZoom, .proxy = "Ddropper", .then = [this] {
             // The drop row at the iodine bottle accepts the dropper only at frame 2, and filling
             // it sets frame 1. Setting the frame at each pick-up lets a dropper that was already
             // filled be dipped again.
             to(N.Ddropper, 2);
             playEffects(C.click);
             glowOff();
             pointHand(7);
             to(N.duckZoom_opt1_bottle, N.two);
         }},
        {.on = "opt2", .demand = {&H, {N.cottonBall}}, .when = inZoom, .proxy = "Dcotton", .then = [this] {
             playEffects(C.click);
             // The hint is looked up with partIf because it may be absent from the leg's clip at
             // this moment; the pick-up then goes on without it.
             if (auto* hint = partIf(N.duckZoom_legMc_cottonHint)) hint->gotoAndPlay(2);
             glowOff();
             pointHand(8);
             to(N.duckZoom_opt2_cotton, N.two);
             part(N.duckZoom_cottonHit).mouseEnabled = true;
             to(N.duckZoom_moveBar, 1);
         }},
        {.on = "opt3", .demand = {&H, {N.ointment}}, .when = inZoom, .proxy = "Dointment", .then = [this] {
             playEffects(C.click);
             glowOff();
             // The tube is in the hand now, so its copy on the shelf is hidden and opt3 is turned
             // off. opt4 is turned on and blinks because the ointment is dropped there and not on
             // the leg.
             hide(N.duckZoom_opt3_cream);
             off(N.duckZoom_opt3);
             on(N.duckZoom_opt4);
             blink("duckZoom/opt4");
             pointHand(29);
         }},
        {.on = "opt4", .demand = {&H, {N.swabsPick}}, .when = inZoom, .proxy = "Dswab", .then = [this] {
             to(N.Dswab, 1);
             playEffects(C.click);
             glowOff();
             pointHand(8);
             if (auto* hint = partIf(N.duckZoom_legMc_earBudHint)) hint->gotoAndPlay(2);
             part(N.duckZoom_cottonHit).mouseEnabled = true;
             // Undoes what picking up the ointment did: the cream is shown again, while opt3 stays
             // off. From here the swab is the carried tool, so its copy in opt4 is hidden.
             show(N.duckZoom_opt3_cream);
             off(N.duckZoom_opt3);
             on(N.duckZoom_opt4);
             hide(N.duckZoom_opt4_swab);
             to(N.duckZoom_moveBar, 1);
         }},
        // The roll's second tap, once a look is chosen, carries the bandage.
        {.on = "opt5",
         .demand = {&H, {N.bandage}},
         .when = [this] { return zoomAtTreatment() && clickCntr == 1 && isSelected; },
         .proxy = "Dbandage",
         .then = [this] {
             // Both opt5 rows share a demand, and the plain one's condition holds here too, so
             // this narrower row has to stand first. Clearing the counter ends the two-tap
             // sequence.
             clickCntr = 0;
             glowOff();
             playEffects(C.click);
             // The roll already shows the chosen look, set by the tap in the panel, so its current
             // label is enough to give the carried bandage the same look.
             to(N.Dbandage, labelOf(N.duckZoom_opt5_bandage));
             pointHand(8);
             to(N.duckZoom_opt5, N.two);
             off(N.duckZoom_opt5);
         }},
        // Its first tap opens the panel (which then covers the roll).
        {.on = "opt5", .demand = {&H, {N.bandage}}, .when = inZoom, .then = [this] {
             clickCntr = 1;
             show(N.bandageOptns);
             playFrom(N.bandageOptns, 2);
             // Puts each icon at the frame one above its index: bandages[0] at frame 1, up to
             // bandages[5] at frame 6. The bound is fixed at six, whereas the loop that adds the
             // icons' tap rows walks the whole list, so the two must be changed together.
             for (int i = 0; i < 6; ++i) to(N.bandageOptns_optPanel + "/" + N.bandages[i], i + 1);
             glowOff();
         }},
        {.on = "opt6", .demand = {&H, {N.cutBandage}}, .when = inZoom, .proxy = "Dscissor", .then = [this] {
             to(N.duckZoom_opt6, N.two);
             off(N.duckZoom_opt6);
             playEffects(C.click);
             glowOff();
             pointHand(8);
         }},

        // --- feeding and the mother's visit --------------------------------------------------
        {.on = "hitPomsy", .demand = {&H, {N.pomsyKitchen}, true}, .then = [this] {
             to(N.pomsy, N.gotoKitchen);
             hush();
         }},
        {.on = "hitPomsy", .demand = {&H, {N.putFood}, true}, .proxy = "Dfood", .then = [this] {
             playEffects(C.click);
             to(N.pomsy, N.normal);
             on(N.firstAidKitHit);
             pointHand(6);
         }},
        {.on = "BDuck5", .demand = {&H, {N.h_hungryduck}, true}, .proxy = "DInjDuck", .then = [this] {
             // The eating sound is stopped by its own id as the duck leaves, and pillowHit is
             // turned on for the drop that follows.
             stopSound(S::SOUND_EAT_PILLOW);
             pointHand(9);
             to(N.BDuck5, N.blank);
             on(N.pillowHit);
         }},
        {.on = "basketHit", .demand = {&H, {N.basketDucks}, true}, .proxy = "Dducks", .then = [this] {
             // The basket is carried with its ducks, so the copies left in the scene go blank
             // together. Blanking only some of them would show a duck twice during the carry.
             hide(N.basketHit);
             off(N.basketHit);
             pointHand(9);
             to(N.basket_MDuck2, N.blank);
             to(N.basket_ADuck2, N.blank);
             to(N.BDuck5, N.blank);
             on(N.pillowHit);
         }},
        {.on = "foodBox", .demand = {&H, {N.selectFood}, true}, .then = [this] {
             hush();
             to(N.pomsy, N.normal);
             // This demand is what the food icons' rows wait for. They also need the panel to
             // stand at its selectFood label, so a tap while it is still opening chooses nothing.
             H.wish(N.foodSelectionActivity);
             show(N.foodOptns);
             playFrom(N.foodOptns, 2);
             for (const StepName& f : N.foods) to(N.foodOptns_foodPanel + "/" + f, f);
             off(N.pillowHit);
         }},
        {.on = "foodBox", .demand = {&H, {N.fillBowl}, true}, .proxy = "DfoodBox", .then = [this] {
             // The box flies back into the tray, which stands at the origin.
             returnTo(part(N.tray_foodBox));
             // fBox holds the food chosen in the panel. The carried box, the bowl, the carried
             // bowl and the ducks' food all take their frame from it, so each food name must be a
             // frame label in all of those clips.
             to(N.DfoodBox, fBox);
             pointHand(18);
             // The bowl is the landing place for the box, so it is turned off while the box is
             // carried; the drop fills it and turns it on for the next tap.
             off(N.tray_foodA);
             // Steps on from the frame that the food choice set, so the choice must have been made
             // first.
             part(N.tray_foodBox).nextFrame();
         }},
        {.on = "foodA", .demand = {&H, {N.food1}, true}, .proxy = "Dfood1", .then = [this] {
             returnTo(part(N.tray_foodA));
             to(N.Dfood1, fBox);
             hide(N.tray_foodA);
             pointHand(10);
         }},
        {.on = "water1", .demand = {&H, {N.water1}, true}, .proxy = "Dwater1", .then = [this] {
             returnTo(part(N.tray_water1));
             hide(N.tray_water1);
             pointHand(11);
             // Dropping the food turned pillowHit off, so it has to be turned on again for the
             // water.
             on(N.pillowHit);
         }},
        {.on = "MDuck3", .demand = {&H, {N.clickDuck}}, .when = handAt(12), .then = [this] {
             stopSound(S::SOUND_DUCKEAT);
             to(N.MDuck3, N.waterThrow);
             // The colour comes from the host, not from fBox. With no host the step is skipped and
             // the food keeps its frame. It follows the change to waterThrow because the food sits
             // inside that duck's clip.
             if (shell::SWCClass* h = host()) to(N.MDuck3_duck_foodB, h->currentFoodColor);
             hide(N.foodB);
             to(N.ADuck3, N.blank);
             to(N.BDuck3, N.blank);
             pointHand(1);
         }},
        {.on = "hitPomsy", .demand = {&H, {N.callMom}, true}, .then = [this] {
             to(N.pomsy, N.callMom);
             hush();
             H.serve();
         }},
    };
    // Adds one row per look. The name is copied into the row, since the loop variable is gone by
    // the time of the tap. Choosing a look sets the roll's frame, sends the panel back and sets
    // isSelected, which the roll's second tap requires; bandageOpt keeps the name for the drop on
    // the leg.
    for (const StepName& b : N.bandages) {
        tapCases.push_back({.on = b, .demand = {&H, {N.bandage}}, .when = inZoom, .then = [this, b] {
                                to(N.duckZoom_opt5_bandage, b);
                                playFrom(N.bandageOptns, N.goBack);
                                bandageOpt = b;
                                blink("duckZoom/opt5");
                                isSelected = true;
                            }});
    }
    // Adds one row per food. Sending the panel to goBack moves it off selectFood, so a second tap
    // on an icon no longer passes the condition and cannot change the choice.
    for (const StepName& f : N.foods) {
        tapCases.push_back({.on = f,
                            .demand = {&H, {N.foodSelectionActivity}},
                            .when = [this] { return labelOf(N.foodOptns) == N.selectFood; },
                            .then = [this, f] {
                                to(N.tray_foodBox, f);
                                playFrom(N.foodOptns, N.goBack);
                                hide(N.foodOptns);
                                fBox = f;
                                isSelected = true;
                            }});
    }
}

// Fills dropCases, the counterpart of tapCases: a row names the carried proxy, the demand, the
// area it must land on and the steps that follow. Most rows add to the score, then move to the
// next demand with wish or ask. The two helpers build the steps that the mother duck and the small
// duck share.
void Step4_Marshlet::buildDropCases() {
    // Drying: a duck onto the pillow, the dryer's loop counts the passes.
    auto dryOnPillow = [this](const std::string& figure, const std::string& next) {
        // Both names are copied, because the returned steps run after the helper's arguments are
        // gone. For the mother duck, MDuck1 goes to its dryer frame and the demand becomes
        // placemammaduck1, which the tap on MDuck1 answers.
        return [this, figure, next] {
            hush();
            pointHand(1);
            playEffects(C.hairDryer);
            to(N.pomsy, N.dryDucks);
            to(figure, N.dryer);
            H.wish(next);
        };
    };
    auto backInBasket = [this](const std::string& duck, const std::string& next) {
        // Returned as the row's steps and run at the drop. For "basket/MDuck2" and "chotaduck1",
        // the mother duck is shown in the basket again and the small duck is asked for next; for
        // "basket/ADuck2" the next demand is injuredduck.
        return [this, duck, next] {
            updateScore();
            pointHand(1);
            H.wish(next);
            to(N.pomsy, N.Expnormaldryer);
            to(duck, N.normal);
            ask(H, next, {.fromRest = true});
        };
    };
    dropCases = {
        // The undipped dropper touching the iodine bottle is filled, and
        // stays on the finger for the leg.
        {.proxies = {"Ddropper"}, .demand = {&H, {N.iodineBottle}},
         .when = [this] { return part(N.Ddropper).currentFrame() == 2; }, .area = "duckZoom/opt1", .keepsCarrying = true,
         .then = [this] {
             // Leaving frame 2 makes this row's condition false, and the new demand lets the same
             // carry be matched by the addIodine row at the leg. Both changes are needed because
             // the dropper is not let go in between.
             to(N.Ddropper, 1);
             pointHand(8);
             H.wish(N.addIodine);
         }},
        {.proxies = {"Dpomsy"}, .demand = {&H, {N.pickPomsyFromDoor}}, .area = "pomsyHit", .then = [this] {
             to(N.pomsy, N.normal);
             show(N.basket);
             // The basket appears with all three ducks at normal, whatever frames an earlier run
             // left them in.
             for (const StepName& d : {N.basket_MDuck2, N.basket_ADuck2, N.basket_BDuck2}) to(d, N.normal);
             setFigure(H, N.pomsy);
             ask(H, N.dryer, {.fromRest = true});
             // From here on her bubble stays at this place.
             placeBubble(H, {533, 150, false});
             pointHand(1);
             off(N.pomsyHit);
         }},
        {.proxies = {"Ddryer"}, .demand = {&H, {N.dryer}}, .area = "pomsy/hitPomsy", .then = [this] {
             updateScore();
             to(N.pomsy, N.Expnormaldryer);
             ask(H, N.mammaduck1, {.fromRest = true});
         }},
        {.proxies = {"Dmammaduck"}, .demand = {&H, {N.mammaduck1}}, .area = "pillowHit", .then = [this, dryOnPillow] {
             updateScore();
             // The second pair of brackets runs the steps at once; without it they would only be
             // built and thrown away. The score is added here because dryOnPillow does not do it,
             // while backInBasket does.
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
             // The injured duck does not use dryOnPillow: it refuses the dryer with its sayno
             // frame and cries over the dryer's sound. hush comes first, so that it does not cut
             // off the two sounds started here.
             updateScore();
             hush();
             pointHand(1);
             playEffects(C.duckCry);
             playEffects(C.hairDryer);
             to(N.pomsy, N.dryDucks);
             to(N.BDuck1, N.sayno);
             H.wish(N.giveInjDuck);
         }},
        {.proxies = {"DInjDuck"}, .demand = {&H, {N.giveInjDuck}}, .area = "pomsy/hitPomsy", .then = [this] {
             updateScore();
             hush();
             pointHand(1);
             // No tap or drop row answers removebandage, so the player can do nothing while she
             // takes the bandage off.
             H.wish(N.removebandage);
             to(N.pomsy, N.removeBandage);
         }},
        {.proxies = {"DfirstAidKit"}, .demand = {&H, {N.firstAidKit}}, .area = "firstAidKitHit", .then = [this] {
             updateScore();
             to(N.firstAidKit2, N.open);
             pointHand(1);
             to(N.pomsy, N.ExpNormalDuckOne);
             ask(H, N.treatDuck, {.fromRest = true});
         }},

        // --- the zoomed first aid ---------------------------------------------------------
        {.proxies = {"Ddropper"}, .demand = {&H, {N.addIodine}}, .area = "duckZoom/legMc/hitLeg", .then = [this] {
             updateScore();
             to(N.duckZoom_legMc, N.opt1);
             pointHand(1);
             H.wish(N.cottonBall);
         }},
        {.proxies = {"Dointment"}, .demand = {&H, {N.ointment}}, .area = "duckZoom/opt4", .then = [this] {
             pointHand(1);
             updateScore();
             glowOff();
             to(N.duckZoom_opt4, N.addCream);
             // No tap case knows this demand, so this very tap picks nothing.
             H.wish(N.swabs);
         }},
        {.proxies = {"Dbandage"}, .demand = {&H, {N.bandage}}, .area = "duckZoom/legMc/hitLeg", .then = [this] {
             updateScore();
             pointHand(1);
             // The leg goes to the frame named after the chosen look, so it needs a label for each
             // name in the bandages list.
             to(N.duckZoom_legMc, bandageOpt);
         }},
        {.proxies = {"Dscissor"}, .demand = {&H, {N.cutBandage}}, .area = "duckZoom/legMc/hitLeg", .then = [this] {
             updateScore();
             pointHand(1);
             playEffects(C.scissor);
             part(N.duckZoom_legMc_cutIt).gotoAndPlay("cut");
         }},

        // --- feeding ---------------------------------------------------------------------------
        {.proxies = {"Dfood"}, .demand = {&H, {N.putFood}}, .area = "firstAidKitHit", .then = [this] {
             // The same area took the first-aid kit earlier. It was turned on when the food was
             // picked up and is closed again now that the food has landed.
             updateScore();
             to(N.pomsy, N.normal);
             off(N.firstAidKitHit);
             show(N.tray);
             ask(H, N.h_hungryduck, {.fromRest = true});
             to(N.hand, N.rubberWalaDuck);
         }},
        {.proxies = {"DInjDuck"}, .demand = {&H, {N.h_hungryduck}}, .area = "pillowHit", .then = [this] {
             updateScore();
             to(N.hand, N.n2Ducks);
             to(N.BDuck3, N.normal);
             to(N.pomsy, N.normal);
             ask(H, N.basketDucks, {.fromRest = true});
         }},
        {.proxies = {"Dducks"}, .demand = {&H, {N.basketDucks}}, .area = "pillowHit", .then = [this] {
             updateScore();
             pointHand(1);
             // The ducks in the basket and on the pillow went blank when the basket was lifted;
             // this third set of copies takes over for the meal.
             for (const StepName& d : {N.MDuck3, N.ADuck3, N.BDuck3}) to(d, N.normal);
             ask(H, N.selectFood, {.fromRest = true});
             to(N.pomsy, N.normal);
         }},
        {.proxies = {"DfoodBox"}, .demand = {&H, {N.fillBowl}}, .area = "tray/foodA", .then = [this] {
             updateScore();
             hush();
             pointHand(1);
             to(N.pomsy, N.normal);
             playEffects(C.foodpour);
             // The bowl is filled with the food that was chosen for the box. The tray's children
             // must take the mouse again, and the bowl itself be on, before food1 can be answered
             // by a tap.
             to(N.tray_foodA, fBox);
             part(N.tray).mouseChildren = true;
             on(N.tray_foodA);
         }},
        {.proxies = {"Dfood1"}, .demand = {&H, {N.food1}}, .area = "pillowHit", .then = [this] {
             updateScore();
             to(N.ADuck3, N.eatFood);
             to(N.BDuck3, N.eatFood);
             // The food inside the duck's clip is set after the duck has changed to eatFood, and
             // foodB gets the same frame, so both show the chosen food.
             to(N.ADuck3_duck_foodB, fBox);
             to(N.foodB, fBox);
             to(N.pomsy, N.lookAtDuckOnClick1);
             pointHand(1);
             off(N.pillowHit);
             ask(H, N.water1, {.fromRest = true});
         }},
        {.proxies = {"Dwater1"}, .demand = {&H, {N.water1}}, .area = "pillowHit", .then = [this] {
             updateScore();
             to(N.MDuck3, N.drinkWater);
             to(N.pomsy, N.pomsySmile);
             pointHand(1);
             hush();
             off(N.pillowHit);
             // clickDuck is answered by the tap row on MDuck3, which waits for the hand at frame
             // 12 and not for the bubble.
             H.wish(N.clickDuck);
         }},
        // Any other drop of a prop that flies back: the guiding hand hides as
        // the prop leaves the finger. (Tests nothing, takes no drop.)
        {.proxies = {"Ddryer", "DfirstAidKit", "DfoodBox", "Dfood1", "Dwater1"}, .when = [this] {
             // The work is done inside the condition because a row that answers false never runs
             // its steps. It stands last so that the rows which do take a drop are tried first.
             pointHand(1);
             return false;
         }},
    };
}

}  // namespace activities::level4
