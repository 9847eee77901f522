// The duckling of each section. The dog's is called out of the rack and
// carried to Pomsy, who pampers it; the cat's flies into her arms and gets a
// kiss; both are then set down on the floor. The bird's big duckling flies
// down by itself, frightens Pomsy and dances. Then the rack's goods go on,
// and at its end the rack hands back to the hub ("callScr").

#include "activities/level5/step11_marshlet.hpp"

#include "activities/level5/level5_controller.hpp"
#include "activities/level5/shop_hand_over.hpp"
#include "platform/runtime.hpp"

namespace activities::level5 {

using platform::Clip;

namespace {
constexpr double kCopyParkedX = -3000;
}

void Step11_Marshlet::revealDuck() {
    genCnt = 0;
    to("rack/duck", "jump");
    if (section == N.dog) {
        to("pomsy", "ohDuckTalk");
    } else if (section == N.cat) {
        to("pomsy", "talk2");
    } else if (section == N.bird) {
        to("pomsy", "shelflaugh");
        playEffects("laugh");
        later(N.jumpFloor);
    }
}

void Step11_Marshlet::pickCopy(const std::string& proxy) {
    part(proxy).gotoAndStop(1);
    // Nothing the child carries here flies back.
    pickAtPointer(proxy);
}

void Step11_Marshlet::carryDuckling() {
    pickCopy("Dsmall");
    to("rack/duck", "blank");
}

void Step11_Marshlet::addDucklingCases() {
    auto dogRack = [this] { return part("rack").currentFrame() == 1; };
    // The dog's duckling is taken off the rack ...
    tapCases.push_back({.on = "duckHit", .demand = {&H, {N.pickDuckFromRack}, true},
                        .when = [this, dogRack] { return duckFound && dogRack(); }, .proxy = "Dsmall",
                        .then = [this] {
                            carryDuckling();
                            on("pomsyHit");
                            Clip& hit = part("duckHit");
                            hit.mouseEnabled = false;
                            hit.visible = false;
                            hit.x = -1000;
                        }});
    dropCases.push_back({.proxies = {"Dsmall"}, .demand = {&H, {N.pickDuckFromRack}}, .when = dogRack,
                         .area = "pomsyHit", .then = [this] {
                             // ... and given to Pomsy, who pampers it.
                             loopCntH = 0;
                             part("Dsmall").x = kCopyParkedX;
                             to("pomsy", "pamperDuckAnimFirst");
                             to("bubbleH", 1);
                             off("pomsyHit");
                         }});
    // The cat's duckling in her arms: a tap and she kisses it.
    tapCases.push_back({.on = "pomsyHit", .demand = {&H, {N.pickDuckHer}, true}, .then = [this] {
                            to("pomsy", "cheeckkiss");
                            off("pomsyHit");
                            to("bubbleH", 1);
                            H.serve();
                            H.cancelBubble();
                        }});
    // Either small duckling is set down on the floor.
    tapCases.push_back({.on = "pomsyHandHit", .demand = {&H, {N.pickDuck}, true}, .when = [this] { return duckFound; },
                        .proxy = "Dsmall", .then = [this] {
                            carryDuckling();
                            to("pomsy", "normal");
                            to("hand1", "onFloor");
                            off("pomsyHandHit");
                            on("floorHit");
                        }});
    dropCases.push_back({.proxies = {"Dsmall"}, .demand = {&H, {N.pickDuck}},
                         .when = [this] { return labelOf("hand1") == N.onFloor; }, .area = "floorHit",
                         .then = [this] {
                             to("hand1", 1);
                             part("Dsmall").x = kCopyParkedX;
                             to("bubbleH", 1);
                             loopCntH = 0;
                             off("floorHit");
                             duckFound = false;
                             if (labelOf("duck1") == N.blank) {
                                 to("duck1", "normal");
                                 to("pomsy", "normal");
                             }
                             if (section == N.dog || section == N.cat) decideFirstAction();
                         }});
}

void Step11_Marshlet::playComeAnim() {
    const std::string label = labelOf("pomsy");
    if (label == N.ohDuckTalk) {
        to("pomsy", "comeDuck");
    } else if (label == N.comeDuck) {
        to("pomsy", "normal");
        ask(H, N.pickDuckFromRack, {.calmUntilLive = true});
    }
}

void Step11_Marshlet::pamperDuckAnimFirstDone() {
    to("pomsy", "ExpNormalDuck");
    ask(H, N.pickDuck, {.calmUntilLive = true});
}

void Step11_Marshlet::afterShocked() {
    to("pomsy", "duckfly");
    to("rack/duck", "blank");
}

void Step11_Marshlet::afterDuckJump() {
    to("pomsy", "ExpNormalDuck");
    ask(H, N.pickDuckHer, {.calmUntilLive = true});
}

void Step11_Marshlet::afterKissAnim() {
    to("pomsy", "ExpNormalDuck");
    ask(H, N.pickDuck, {.calmUntilLive = true});
}

void Step11_Marshlet::afterDuckJumpOnFloor() {
    to("duck4", "lookAtDH");
    later(N.H_scared);
}

void Step11_Marshlet::dntScareMeDone() {
    to("pomsy", "lookAtBigDuckSad");
    later(N.dance);
}

void Step11_Marshlet::afterDance() {
    playEffects("stopclap");
    to("duck4", "normal");
    genCnt = 0;
    b5_.isBigDuck = true;
    duckFound = false;
    canSelect = true;
    if (rightObjectCnt != 3) {
        to("pomsy", "lookAtShef");
        decideFirstAction();
    } else {
        to("pomsy", "normal");
        later(N.callScr);
    }
}

void Step11_Marshlet::nextActivity() {
    if (currentDemand == N.jumpFloor) {
        to("rack/duck", "blank");
        playEffects("funnyfly");
        to("jumpingDuck", "flyOn");
        playFrom("jumpingDuck/duck", 2);
        to("pomsy", "lookAtBigDuckSad");
        playEffects("stopLaugh");
    } else if (currentDemand == N.H_scared) {
        to("pomsy", "dntScareMe");
    } else if (currentDemand == N.dance) {
        genCnt = 0;
        to("duck4", "dance");
    } else if (currentDemand == N.callScr) {
        if (auto* s = sounds()) s->stopAllSoundEffects();
        shopHandOver(*this, b5_, level::kShopHub);
    }
}

}  // namespace activities::level5
