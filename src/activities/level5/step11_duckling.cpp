// The duckling of each section. The dog's is called out of the rack and
// carried to Pomsy, who pampers it; the cat's flies into her arms and gets a
// kiss; both are then set down on the floor. The bird's big duckling flies
// down by itself, frightens Pomsy and dances. Then the rack's goods go on,
// and at its end the rack hands back to the hub ("callScr").

#include "activities/level5/step11_marshlet.hpp"

#include "activities/level5/level5_controller.hpp"
#include "platform/runtime.hpp"

namespace activities::level5 {

using platform::Clip;

namespace {
constexpr double kCopyParkedX = -3000;
}

void Step11_Marshlet::revealDuck() {
    genCnt = 0;
    to(N.rack_duck, N.jump);
    if (section == N.dog) {
        to(N.pomsy, N.ohDuckTalk);
    } else if (section == N.cat) {
        to(N.pomsy, N.talk2);
    } else if (section == N.bird) {
        to(N.pomsy, N.shelflaugh);
        playEffects(C.laugh);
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
    to(N.rack_duck, N.blank);
}

void Step11_Marshlet::addDucklingCases() {
    auto dogRack = [this] { return part(N.rack).currentFrame() == 1; };
    // The dog's duckling is taken off the rack ...
    tapCases.push_back({.on = "duckHit", .demand = {&H, {N.pickDuckFromRack}, true},
                        .when = [this, dogRack] { return duckFound && dogRack(); }, .proxy = "Dsmall",
                        .then = [this] {
                            carryDuckling();
                            on(N.pomsyHit);
                            Clip& hit = part(N.duckHit);
                            hit.mouseEnabled = false;
                            hit.visible = false;
                            hit.x = -1000;
                        }});
    dropCases.push_back({.proxies = {"Dsmall"}, .demand = {&H, {N.pickDuckFromRack}}, .when = dogRack,
                         .area = "pomsyHit", .then = [this] {
                             // ... and given to Pomsy, who pampers it.
                             loopCntH = 0;
                             part(N.Dsmall).x = kCopyParkedX;
                             to(N.pomsy, N.pamperDuckAnimFirst);
                             to(N.bubbleH, 1);
                             off(N.pomsyHit);
                         }});
    // The cat's duckling in her arms: a tap and she kisses it.
    tapCases.push_back({.on = "pomsyHit", .demand = {&H, {N.pickDuckHer}, true}, .then = [this] {
                            to(N.pomsy, N.cheeckkiss);
                            off(N.pomsyHit);
                            to(N.bubbleH, 1);
                            H.serve();
                            H.cancelBubble();
                        }});
    // Either small duckling is set down on the floor.
    tapCases.push_back({.on = "pomsyHandHit", .demand = {&H, {N.pickDuck}, true}, .when = [this] { return duckFound; },
                        .proxy = "Dsmall", .then = [this] {
                            carryDuckling();
                            to(N.pomsy, N.normal);
                            to(N.hand1, N.onFloor);
                            off(N.pomsyHandHit);
                            on(N.floorHit);
                        }});
    dropCases.push_back({.proxies = {"Dsmall"}, .demand = {&H, {N.pickDuck}},
                         .when = [this] { return labelOf(N.hand1) == N.onFloor; }, .area = "floorHit",
                         .then = [this] {
                             to(N.hand1, 1);
                             part(N.Dsmall).x = kCopyParkedX;
                             to(N.bubbleH, 1);
                             loopCntH = 0;
                             off(N.floorHit);
                             duckFound = false;
                             if (labelOf(N.duck1) == N.blank) {
                                 to(N.duck1, N.normal);
                                 to(N.pomsy, N.normal);
                             }
                             if (section == N.dog || section == N.cat) decideFirstAction();
                         }});
}

void Step11_Marshlet::playComeAnim() {
    const std::string label = labelOf(N.pomsy);
    if (label == N.ohDuckTalk) {
        to(N.pomsy, N.comeDuck);
    } else if (label == N.comeDuck) {
        to(N.pomsy, N.normal);
        ask(H, N.pickDuckFromRack, {.calmUntilLive = true});
    }
}

void Step11_Marshlet::pamperDuckAnimFirstDone() {
    to(N.pomsy, N.ExpNormalDuck);
    ask(H, N.pickDuck, {.calmUntilLive = true});
}

void Step11_Marshlet::afterShocked() {
    to(N.pomsy, N.duckfly);
    to(N.rack_duck, N.blank);
}

void Step11_Marshlet::afterDuckJump() {
    to(N.pomsy, N.ExpNormalDuck);
    ask(H, N.pickDuckHer, {.calmUntilLive = true});
}

void Step11_Marshlet::afterKissAnim() {
    to(N.pomsy, N.ExpNormalDuck);
    ask(H, N.pickDuck, {.calmUntilLive = true});
}

void Step11_Marshlet::afterDuckJumpOnFloor() {
    to(N.duck4, N.lookAtDH);
    later(N.H_scared);
}

void Step11_Marshlet::dntScareMeDone() {
    to(N.pomsy, N.lookAtBigDuckSad);
    later(N.dance);
}

void Step11_Marshlet::afterDance() {
    playEffects(C.stopclap);
    to(N.duck4, N.normal);
    genCnt = 0;
    b5_.isBigDuck = true;
    duckFound = false;
    canSelect = true;
    if (rightObjectCnt != 3) {
        to(N.pomsy, N.lookAtShef);
        decideFirstAction();
    } else {
        to(N.pomsy, N.normal);
        later(N.callScr);
    }
}

void Step11_Marshlet::nextActivity() {
    if (currentDemand == N.jumpFloor) {
        to(N.rack_duck, N.blank);
        playEffects(C.funnyfly);
        to(N.jumpingDuck, N.flyOn);
        playFrom(N.jumpingDuck_duck, 2);
        to(N.pomsy, N.lookAtBigDuckSad);
        playEffects(C.stopLaugh);
    } else if (currentDemand == N.H_scared) {
        to(N.pomsy, N.dntScareMe);
    } else if (currentDemand == N.dance) {
        genCnt = 0;
        to(N.duck4, N.dance);
    } else if (currentDemand == N.callScr) {
        if (auto* s = sounds()) s->stopAllSoundEffects();
        b5_.currentLevel = level::kShopHub;
        b5_.levelChanged = true;
        handOn();
        if (level::LevelController* level = controller()) level->requestActivity(level::kShopHub);
    }
}

}  // namespace activities::level5
