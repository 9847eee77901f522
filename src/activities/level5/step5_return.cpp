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
    const char* hub;  // the duckling in the room, also its place in the basket
    bool level::Level5Board::*found;
    bool level::Level5Board::*justVisited;
    const char* key;  // its squeak
};

const Duckling kDucklings[] = {
    {"duck5", &level::Level5Board::isSmallDuck1, &level::Level5Board::dogObjDone, "smallDuckSqueak"},
    {"duck6", &level::Level5Board::isSmallDuck2, &level::Level5Board::catObjDone, "smallDuckSqueak"},
    {"duck4", &level::Level5Board::isBigDuck, &level::Level5Board::birdObjDone, "bigDuck"},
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
        const std::string inBasket = std::string("basketMc/") + d.hub;
        if (visited && b5_.*d.justVisited) {
            // The one just found walks in later.
            to(d.hub, "blank");
            to(inBasket, "blank");
        } else if (*chosen[i] == N.done) {
            to(inBasket, "normal");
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
        {.on = "duck4", .when = [this] { return labelOf("hand1") == N.clickBigDuck; }, .then = [this] {
             to("hand1", 1);
             to("pomsy6", "lookAtDownAtDuck");
             to("duck4", "dance");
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
                  .when = [this] { return labelOf("hand1") == N.toBasket; },
                  .area = "basketMc",
                  .then = [this] {
                      to("pomsy6", "normal");
                      to("hand1", 1);
                      if (const platform::Node* d = currentDuck.get()) to(std::string("basketMc/") + d->name, "normal");
                      closeBubble(H, true);
                      later(N.callchain);
                  }}};
}

void Step5_Marshlet::pickDuckling(const std::string& duck, const std::string& proxy) {
    to(duck, "blank");
    pickFigure(proxy, 1);
    to("hand1", "toBasket");
}

void Step5_Marshlet::returnScene(const std::string& scene) {
    Clip* duck = currentDuck.as<Clip>();
    if (scene == N.comeWithTrolly) {
        setFigure(H, "pomsy6");
        to("pomsy6", "comeWithTrolly");
        playFrom("pomsy6/baby", "comeInside");
        to("pomsy6/baby/pomsy/trollyMc", 2);
        useTrolly("pomsy6/baby/pomsy/trollyMc");
    } else if (scene == N.duckQuack && duck) {
        to("pomsy6", "lookAtDownAtDuck");
        duck->gotoAndStop("quackAnim11");
        playEffects(duck->name == N.duck4 ? "bigDuck" : "smallDuckSqueak");
        quackCnt = 0;
        isQuack = true;
    } else if (scene == N.roaming) {
        genCnt = 0;
        to("duck5", "roaming");
    } else if (scene == N.clickOnDuckForDance) {
        on("duck4");
        hand1Position("clickBigDuck");
    } else if (scene == N.pomsyDancing) {
        genCnt = 0;
        to("pomsy6", "dance");
        playEffects("laugh");
    } else if (scene == N.duckPutInBasket && duck) {
        to("pomsy6", "normal");
        show("trollyMc2");
        duck->gotoAndStop("normal");
        part("bubbleH").scaleY = 1;
        ask(H, duck->name == N.duck4 ? "pickDuck2" : "pickDuck", {.at = kByBasket});
    } else if (scene == N.callchain) {
        if (b5_.currentLevel1 != 3) {
            playFrom("panel/panel", 2);
            setPanelVisibility();
        } else {
            playEffects("laugh");
            to("pomsy6", "taskuplaugh");
        }
    }
}

bool Step5_Marshlet::afterReturnPose(const std::string& label) {
    if (label == N.comeWithTrolly) {
        to("pomsy6", "normal");
        show("trollyMc2");
        useTrolly("trollyMc2");
        // The duckling of the rack just visited follows her in.
        for (const Duckling& d : kDucklings) {
            if (!(b5_.*d.found && b5_.*d.justVisited)) continue;
            Clip& duck = part(d.hub);
            duck.gotoAndStop("entreInRoom");
            currentDuck = duck.ref();
            playEffects(d.key);
            break;
        }
        return true;
    }
    if (label == N.waitToRoamingDuck) {
        to("trollyMc2", 1);
        show("trollyMc2");
        to("pomsy6", "normal");
        return true;
    }
    if (label == N.dance) {
        playEffects("stopLaugh");
        to("pomsy6", "normal");
        on("duck4");
        later(N.duckPutInBasket);
        return true;
    }
    return false;
}

void Step5_Marshlet::afterEnterInRoom() {
    to("pomsy6", "lookAtDownAtDuck");
    if (Clip* d = currentDuck.as<Clip>()) d->gotoAndStop("normal");
    later(N.duckQuack);
}

void Step5_Marshlet::afterQuack() {
    isQuack = false;
    quackCnt = 0;
    Clip* d = currentDuck.as<Clip>();
    if (d) d->gotoAndStop("normal");
    setTrollyVisibility();
    show("trollyMc2");
    to("pomsy6", "lookAtDownAtDuck");
    if (!d) return;
    if (d->name == N.duck6) later(N.duckPutInBasket);
    if (d->name == N.duck5) later(N.roaming);
    if (d->name == N.duck4) later(N.clickOnDuckForDance);
}

void Step5_Marshlet::whileRoaming() {
    to("pomsy6", "waitToRoamingDuck");
    hide("trollyMc2");
    useTrolly("pomsy6/baby/trollyMc");
}

void Step5_Marshlet::afterRoaming() {
    to("duck5", "normal");
    later(N.duckPutInBasket);
}

}  // namespace activities::level5
