// The return from a rack: Pomsy pushes the trolley back in, the duckling she
// found walks in after her and quacks; the dog's duckling runs about first,
// the bird's big duckling dances with her at a tap; then the child puts it
// into the basket. After the first and second rack the section chain comes
// back; after the third Pomsy laughs and the task-complete popup follows.
// Every scene here starts 10 frames after it is set.

#include "activities/level5/step5_marshlet.hpp"

#include <algorithm>

#include "activities/level5/level5_controller.hpp"

namespace activities::level5 {

using platform::Clip;

namespace {

struct Duckling {
    const StepName Step5Names::*hub;  // the duckling in the room, also its place in the basket
    bool level::Level5Board::*found;
    bool level::Level5Board::*justVisited;
    const CueKey Step5Cues::*key;  // its squeak
};

const Duckling kDucklings[] = {
    {&Step5Names::duck5, &level::Level5Board::isSmallDuck1, &level::Level5Board::dogObjDone,
     &Step5Cues::smallDuckSqueak},
    {&Step5Names::duck6, &level::Level5Board::isSmallDuck2, &level::Level5Board::catObjDone,
     &Step5Cues::smallDuckSqueak},
    {&Step5Names::duck4, &level::Level5Board::isBigDuck, &level::Level5Board::birdObjDone, &Step5Cues::bigDuck},
};

const char* const kSectionNames[] = {"dog", "cat", "bird"};

constexpr BubblePlace kByBasket{325, 195, false};

}  // namespace

void Step5_Marshlet::setDuckVisibility() {
    const std::string* chosen[] = {&b5_.dogSeObject, &b5_.catSeObject, &b5_.birdSeObject};
    for (int i = 0; i < 3; ++i) {
        const Duckling& d = kDucklings[i];
        const bool visited = std::find(b5_.animArray.begin(), b5_.animArray.end(), kSectionNames[i]) !=
                             b5_.animArray.end();
        const std::string inBasket = N.basketMc + "/" + N.*d.hub;
        if (visited && b5_.*d.justVisited) {
            // The one just found walks in later.
            to(N.*d.hub, N.blank);
            to(inBasket, N.blank);
        } else if (*chosen[i] == N.done) {
            to(inBasket, N.normal);
        }
    }
}

void Step5_Marshlet::buildReturnCases() {
    auto duckIs = [this](const char* name) {
        return [this, name] {
            const platform::Node* d = currentDuck.get();
            return d && d->name == name;
        };
    };
    tapCases = {
        // The big duckling waits for a tap to dance; only the hand asks.
        {.on = "duck4", .when = [this] { return labelOf(N.hand1) == N.clickBigDuck; }, .then = [this] {
             to(N.hand1, 1);
             to(N.pomsy6, N.lookAtDownAtDuck);
             to(N.duck4, N.dance);
             later(N.pomsyDancing);
         }},
        {.on = "duck5", .demand = {&H, {N.pickDuck}, true}, .when = duckIs("duck5"), .proxy = "DduckSmallMc",
         .then = [this] { pickDuckling("duck5", "DduckSmallMc"); }},
        {.on = "duck6", .demand = {&H, {N.pickDuck}, true}, .when = duckIs("duck6"), .proxy = "DduckSmallMc",
         .then = [this] { pickDuckling("duck6", "DduckSmallMc"); }},
        {.on = "duck4", .demand = {&H, {N.pickDuck2}, true}, .when = duckIs("duck4"), .proxy = "DduckMc",
         .then = [this] { pickDuckling("duck4", "DduckMc"); }},
    };
    // The bubble stays live while she carries it; only the basket takes it.
    dropCases = {{.proxies = {"DduckSmallMc", "DduckMc"},
                  .when = [this] { return labelOf(N.hand1) == N.toBasket; },
                  .area = "basketMc",
                  .then = [this] {
                      to(N.pomsy6, N.normal);
                      to(N.hand1, 1);
                      if (const platform::Node* d = currentDuck.get()) to(std::string("basketMc/") + d->name, N.normal);
                      closeBubble(H, true);
                      later(N.callchain);
                  }}};
}

void Step5_Marshlet::pickDuckling(const std::string& duck, const std::string& proxy) {
    to(duck, N.blank);
    pickFigure(proxy, 1);
    to(N.hand1, N.toBasket);
}

void Step5_Marshlet::returnScene(const std::string& scene) {
    Clip* duck = currentDuck.as<Clip>();
    if (scene == N.comeWithTrolly) {
        setFigure(H, N.pomsy6);
        to(N.pomsy6, N.comeWithTrolly);
        playFrom(N.pomsy6_baby, N.comeInside);
        to(N.pomsy6_baby_pomsy_trollyMc, 2);
        useTrolly("pomsy6/baby/pomsy/trollyMc");
    } else if (scene == N.duckQuack && duck) {
        to(N.pomsy6, N.lookAtDownAtDuck);
        duck->gotoAndStop("quackAnim11");
        playEffects(duck->name == N.duck4 ? C.bigDuck : C.smallDuckSqueak);
        quackCnt = 0;
        isQuack = true;
    } else if (scene == N.roaming) {
        genCnt = 0;
        to(N.duck5, N.roaming);
    } else if (scene == N.clickOnDuckForDance) {
        on(N.duck4);
        hand1Position(N.clickBigDuck);
    } else if (scene == N.pomsyDancing) {
        genCnt = 0;
        to(N.pomsy6, N.dance);
        playEffects(C.laugh);
    } else if (scene == N.duckPutInBasket && duck) {
        to(N.pomsy6, N.normal);
        show(N.trollyMc2);
        duck->gotoAndStop("normal");
        part(N.bubbleH).scaleY = 1;
        ask(H, duck->name == N.duck4 ? "pickDuck2" : "pickDuck", {.at = kByBasket});
    } else if (scene == N.callchain) {
        if (b5_.currentLevel1 != 3) {
            playFrom(N.panel_panel, 2);
            setPanelVisibility();
        } else {
            playEffects(C.laugh);
            to(N.pomsy6, N.taskuplaugh);
        }
    }
}

bool Step5_Marshlet::afterReturnPose(const std::string& label) {
    if (label == N.comeWithTrolly) {
        to(N.pomsy6, N.normal);
        show(N.trollyMc2);
        useTrolly("trollyMc2");
        // The duckling of the rack just visited follows her in.
        for (const Duckling& d : kDucklings) {
            if (!(b5_.*d.found && b5_.*d.justVisited)) continue;
            Clip& duck = part(N.*d.hub);
            duck.gotoAndStop("entreInRoom");
            currentDuck = duck.ref();
            playEffects(C.*d.key);
            break;
        }
        return true;
    }
    if (label == N.waitToRoamingDuck) {
        to(N.trollyMc2, 1);
        show(N.trollyMc2);
        to(N.pomsy6, N.normal);
        return true;
    }
    if (label == N.dance) {
        playEffects(C.stopLaugh);
        to(N.pomsy6, N.normal);
        on(N.duck4);
        later(N.duckPutInBasket);
        return true;
    }
    return false;
}

void Step5_Marshlet::afterEnterInRoom() {
    to(N.pomsy6, N.lookAtDownAtDuck);
    if (Clip* d = currentDuck.as<Clip>()) d->gotoAndStop("normal");
    later(N.duckQuack);
}

void Step5_Marshlet::afterQuack() {
    isQuack = false;
    quackCnt = 0;
    Clip* d = currentDuck.as<Clip>();
    if (d) d->gotoAndStop("normal");
    setTrollyVisibility();
    show(N.trollyMc2);
    to(N.pomsy6, N.lookAtDownAtDuck);
    if (!d) return;
    if (d->name == N.duck6) later(N.duckPutInBasket);
    if (d->name == N.duck5) later(N.roaming);
    if (d->name == N.duck4) later(N.clickOnDuckForDance);
}

void Step5_Marshlet::whileRoaming() {
    to(N.pomsy6, N.waitToRoamingDuck);
    hide(N.trollyMc2);
    useTrolly("pomsy6/baby/trollyMc");
}

void Step5_Marshlet::afterRoaming() {
    to(N.duck5, N.normal);
    later(N.duckPutInBasket);
}

}  // namespace activities::level5
