// The rack's scene, its goods and their flight into the trolley.

#include "activities/level5/step11_marshlet.hpp"

#include <algorithm>
#include <utility>

#include "activities/engine/flight.hpp"
#include "activities/level5/level5_sounds.hpp"
#include "activities/level5/level5_controller.hpp"
#include "platform/runtime.hpp"

namespace activities::level5 {

using platform::Clip;
using S = audio::SoundController_Level5;
using Board = level::Level5Board;

namespace {

// A wish for "something else": the one extra good it enables, the trolley
// slot that shows it and where the billing counter finds it again.
struct RandomWish {
    // The name that stands in the section's wishes, such as random11; no good on the shelf carries
    // it.
    const char* wish;
    // Child of the rack that takes the tap for this wish. It must also be among the section's
    // extras, or it gets no tap case.
    const char* good;
    const char* slot;
    std::string Board::*product;  // null: the billing counter does not show it
};

// One shelf's whole script. The code below works from these rows, and board fields are reached
// through member pointers so that dog, cat and bird share the same steps.
struct Section {
    const char* name;
    std::vector<std::string> wishes;  // itemArray
    const char* duckGood;             // the good the duckling hides behind
    const CueKey Step11Cues::*squeak;
    // Marks the section being visited; setScreen clears the three flags first, so at most one is
    // set.
    bool Board::*done;
    bool Board::*duckling;
    std::vector<RandomWish> randoms;
    std::vector<std::string> extras;
};

// Makes the names of a shelf's spare goods: extras('D', 9) gives wrng1D to wrng9D. A count below 1
// gives an empty list.
std::vector<std::string> extras(char section, int count) {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i) out.push_back("wrng" + std::to_string(i) + section);
    return out;
}

// Built once and not changed afterwards, so pointers to its rows stay good. The tap cases rely on
// this when they capture a Section pointer.
const std::vector<Section>& sections() {
    static const std::vector<Section> kSections{
        {"dog", {"random11", "random22"}, "foodDogMc", &Step11Cues::duckfunny2, &Board::dogObjDone, &Board::isSmallDuck1,
         {{"random11", "wrng9D", "beltMc", nullptr}, {"random22", "wrng8D", "plateMc", &Board::dogProduct2}},
         extras('D', 9)},
        {"cat", {"brushMc", "bowlPinkMc", "random33"}, "brushMc", &Step11Cues::duckfunny1, &Board::catObjDone,
         &Board::isSmallDuck2, {{"random33", "wrng1C", "nailCutterMc", &Board::catProduct}}, extras('C', 8)},
        {"bird", {"food", "pinjara", "random44"}, "food", &Step11Cues::duckfunny3, &Board::birdObjDone, &Board::isBigDuck,
         {{"random44", "wrng1B", "cherryDabba", &Board::birdProduct}}, extras('B', 7)},
    };
    return kSections;
}

// Null for an unknown name, and so for an empty section too; callers must test it.
const Section* sectionNamed(const std::string& name) {
    for (const Section& s : sections())
        if (name == s.name) return &s;
    return nullptr;
}

// Null means the wish is for a plain, named good. A null section is accepted, which lets callers
// pass the result of sectionNamed straight in.
const RandomWish* randomWish(const Section* s, const std::string& wish) {
    if (!s) return nullptr;
    for (const RandomWish& r : s->randoms)
        if (wish == r.wish) return &r;
    return nullptr;
}

// What a section's earlier visit left in the trolley.
const std::vector<std::pair<const char*, std::vector<const char*>>> kTrollyGoods{
    {"dog", {"foodDogMc", "beltMc", "plateMc"}},
    {"cat", {"nailCutterMc", "bowlPinkMc", "brushMc"}},
    {"bird", {"food", "cherryDabba", "pinjara"}},
};

// The names hidden before the earlier sections' goods are shown again. A slot missing here would
// keep whatever visibility it had.
const char* const kTrollyArray[] = {"foodDogMc", "beltMc", "plateMc", "nailCutterMc", "bowlPinkMc",
                                    "brushMc",   "food",   "cherryDabba", "pinjara", "fugaMc",
                                    "feedMc",    "homeMc", "bookMc"};

// Pomsy's impatience at the rack: she looks at the shelf while she waits.
const MoodLadder& rackImpatience() {
    static const MoodLadder kLadder =
        joined({{LabelTest::Is, {"lookAtShef"}, MoodMove::ToLabel, "watch", "watch"}}, heroineLaterImpatience());
    return kLadder;
}

ChannelSetup heroine() {
    // The stage cycle runs whenever she waits, live bubble or not.
    return heroineChannel(rackImpatience(), {{"", S::SOUND_CRY, {"crying"}},
                                             {"", S::SOUND_SOB, {"sobbing", "ExpSobbing"}},
                                             {"", S::SOUND_WATCH, {"watch"}},
                                             {"", S::SOUND_TENSED, {"tense", "ExpTense", "headinHat"}}})
        .impatientWhileWaiting();
}

constexpr double kFlightSeconds = 0.4;
constexpr double kCopyParkedX = -3000;

}  // namespace

StepParams Step11_Marshlet::stepParams() {
    StepParams p;
    // The first good is asked on the 10th frame, its bubble 5 frames later.
    p.startDelay = 10;
    p.startDelayAfterBubbles = true;
    // Pomsy's loop sounds stop after her stage cycle: the sob ends on the
    // frame she goes back to tense.
    p.loopSoundsAfterImpatience = true;
    p.pickKey = "";
    p.wrongDropKey = "";
    p.selectionSound = S::SOUND_SELECTION;
    // hand1 guides by its labels; there is no numbered hand.
    p.guidingHand = "";
    p.characterProxies = {"Dsmall"};
    return p;
}

Step11_Marshlet::Step11_Marshlet(Board& board) : ActivityStep(stepParams()), H(addChannel(heroine())), b5_(board) {
    setSoundCues(soundCueTable());
    useNames(N);
    useCueKeys(C);
}

// Order matters here: the section is read first, then its flags are set, then the trolley is
// filled from those flags, and the cases come last because they are built from the section.
void Step11_Marshlet::setScreen() {
    gameScore = b5_.L5Score;
    for (const StepName& n : {N.quackAnim, N.duck1, N.duck2, N.duck3, N.duck4, N.jumpingDuck}) {
        if (Clip* c = partIf(n)) {
            c->gotoAndStop("blank");
            c->mouseEnabled = false;
            c->mouseChildren = false;
        }
    }
    for (const StepName& n : {N.pomsyHandHit, N.duckHit, N.pomsyHit, N.floorHit, N.btnhit})
        if (Clip* c = partIf(n)) c->mouseEnabled = false;
    if (Clip* d = partIf(N.duckHit)) d->x = -1000;
    to(N.pomsy, N.lookAtShef);
    // Clearing the three flags before setting one keeps a section visited earlier from counting as
    // the current one, which would hide its goods in the trolley.
    b5_.dogObjDone = b5_.catObjDone = b5_.birdObjDone = false;
    section = b5_.currentRack;
    if (!section.empty()) to(N.rack, section);
    if (const Section* s = sectionNamed(section)) {
        itemArray = s->wishes;
        b5_.*s->done = true;
        b5_.animArray.push_back(s->name);
        b5_.*s->duckling = true;
        // The spare goods start deaf to the pointer. A random wish later wakes just its own: for
        // random11 that is wrng9D.
        for (const std::string& e : s->extras) {
            if (Clip* c = partIf("rack/" + e)) {
                c->mouseEnabled = false;
                c->mouseChildren = false;
            }
        }
    }
    setTrollyVisibility();
    buildCases();
}

// Hides the slots first, then shows what earlier visits brought. With dog and cat in animArray and
// cat being visited, foodDogMc, beltMc and plateMc appear and the cat's goods stay hidden. A
// section listed twice just shows the same goods again.
void Step11_Marshlet::setTrollyVisibility() {
    Clip& trolley = part(N.trollyMc);
    for (const char* n : kTrollyArray)
        if (platform::Node* c = trolley.childByName(n)) c->visible = false;
    for (const std::string& visited : b5_.animArray) {
        const Section* s = sectionNamed(visited);
        // The section being visited has its flag set: its goods are not in yet.
        if (!s || b5_.*s->done) continue;
        for (const auto& [name, goods] : kTrollyGoods)
            if (visited == name)
                for (const char* g : goods)
                    if (platform::Node* c = trolley.childByName(g)) c->visible = true;
    }
}

void Step11_Marshlet::setUpScene() {
    if (auto* b = board()) b->isLevelUp = false;
    setFigure(H, N.pomsy);
}

bool Step11_Marshlet::isRandom(const std::string& d) const {
    return randomWish(sectionNamed(section), d) != nullptr;
}

// --- the wishes ------------------------------------------------------------------------

void Step11_Marshlet::decideFirstAction() {
    // Picks stay held until the new wish opens them again, in actHintH or orderBow.
    holdPicks();
    if (itemArray.empty()) {
        later(N.callScr);
        return;
    }
    // The cat's wishes go in a fixed order and are counted by p instead of being erased. Her bow
    // is dropped in by hand and does not raise rightObjectCnt, so the count of three cannot end
    // this section. Instead, a call that finds p at 3 is past the three wishes, leaves the wish
    // empty, brings p to 4 and schedules the hand-over.
    if (section == N.cat) {
        // Past the end of the list there is nothing more to ask.
        const std::size_t at = static_cast<std::size_t>(p++);
        H.wish(at < itemArray.size() ? itemArray[at] : "");
        if (p == 4) later(N.callScr);
        if (H.demand().empty()) return;
        if (H.is(N.bowlPinkMc)) {
            // She thinks first; her wish follows from the thinking pose.
            to(N.pomsy, N.cattyInHint);
            return;
        }
        ask(H, H.demand(), {.calmUntilLive = true});
        return;
    }
    // foodDogMc is not in the dog's list, so asking for it removes nothing and both random wishes
    // are still to come.
    if (section == N.dog && labelOf(N.rack_duck) != N.blank) {
        // The duckling hides behind the dog food: it is always asked first.
        H.wish(N.foodDogMc);
    } else {
        // The clamp covers a chance() of exactly 1: with three wishes, 0.5 picks index 1, while
        // 1.0 would give 3 and is cut to 2. The list is not empty here, so size() - 1 does not
        // wrap round.
        const std::size_t at = std::min(itemArray.size() - 1, static_cast<std::size_t>(chance() * itemArray.size()));
        H.wish(itemArray[at]);
        // Taken out so that the same wish is not drawn twice.
        itemArray.erase(itemArray.begin() + static_cast<std::ptrdiff_t>(at));
    }
    // No bubble yet: orderCage, called from a clip script, raises it once she has finished the
    // pose.
    if (H.is(N.pinjara)) {
        to(N.pomsy, N.ekDonTin);
        return;
    }
    part(N.bubbleH).scaleX = 1;
    part(N.bubbleH).scaleY = 1;
    ask(H, H.demand(), {.calmUntilLive = true});
}

// Opens the one hit area a duckling demand needs, or readies the shelf when the demand is for a
// good. Without this step the areas that setScreen switched off would ignore the child.
void Step11_Marshlet::actHintH() {
    const std::string& d = H.demand();
    if (d == N.pickDuckFromRack) {
        Clip& hit = part(N.duckHit);
        // The hit area waits at x -1000, and its tap case hides it again, so both place and
        // visibility have to be restored.
        hit.x = 527.05;
        hit.visible = true;
        on(N.duckHit);
    } else if (d == N.pickDuckHer) {
        on(N.pomsyHit);
    } else if (d == N.pickDuck) {
        on(N.pomsyHandHit);
    } else {
        isWaitExp = true;
        canSelect = true;
        // For random33 this switches on rack/wrng1C and nothing else among the spares.
        if (const RandomWish* r = randomWish(sectionNamed(section), d)) {
            on("rack/" + std::string(r->good));
            H.startWaiting();
        }
        allowPicks();
        return;
    }
    allowPicks();
    H.startWaiting();
}

// --- taps ---------------------------------------------------------------------------------

void Step11_Marshlet::buildCases() {
    const Section* s = sectionNamed(section);
    // Evaluated at tap time, not when the cases are built. The substring test shuts the goods off
    // during any demand whose text contains pickDuck.
    auto free = [this] { return !carried() && canSelect && H.demand().find("pickDuck") == std::string::npos; };
    if (s) {
        std::vector<std::string> named = s->wishes;
        // The dog's food is missing from its wishes, so without this line it would have no tap
        // case.
        named.push_back(s->duckGood);
        for (const std::string& n : named) {
            // A random wish has no good of that name; the extras loop below handles it.
            if (n.rfind("random", 0) == 0) continue;
            tapCases.push_back({.on = n, .when = [this, n, free] { return free() && H.is(n); },
                                .then = [this, n] { takeGood(n); }});
        }
        for (const std::string& e : s->extras) {
            tapCases.push_back({.on = e, .when = free, .then = [this, e, s] {
                                    if (isRandom(H.demand())) {
                                        H.cancelBubble();
                                        holdPicks();
                                        to(N.bubbleH, 1);
                                        startFlight(e);
                                    } else if (H.is(s->duckGood)) {
                                        wrongGood();
                                    }
                                }});
        }
    }
    // The pink bow is carried to the trolley.
    tapCases.push_back({.on = "bowlPinkMc", .demand = {&H, {N.bowlPinkMc1}}, .proxy = "Dbow", .then = [this] {
                            pickCopy("Dbow");
                            hide(N.rack_bowlPinkMc);
                            to(N.hand1, N.bow);
                            playEffects(C.click);
                        }});
    dropCases.push_back({.proxies = {"Dbow"}, .demand = {&H, {N.bowlPinkMc1}, true}, .area = "trollyhit",
                         .then = [this] {
                             part(N.Dbow).x = kCopyParkedX;
                             show(N.trollyMc_bowlPinkMc);
                             to(N.pomsy, N.normal);
                             to(N.hand1, 1);
                             to(N.bubbleH, 1);
                             H.serve();
                             H.cancelBubble();
                             decideFirstAction();
                         }});
    addDucklingCases();
}

// The flags are set before the flight starts because landed() reads duckFound to choose between a
// look into the trolley and the duckling's scene. canSelect stays false until the next wish is
// ready, so a second good cannot be taken meanwhile.
void Step11_Marshlet::takeGood(const std::string& item) {
    to(N.pomsy, N.lookAtShef);
    const Section* s = sectionNamed(section);
    if (s && item == s->duckGood) {
        duckFound = true;
        isQuack = true;
        playEffects(C.*s->squeak);
    }
    if (item == N.pinjara) {
        if (Clip* t = partIf(N.tool)) t->x = -1000;
    }
    holdPicks();
    canSelect = false;
    startFlight(item);
    H.cancelBubble();
    H.serve();
    to(N.bubbleH, 1);
}

// The three replies take turns: the counter goes 1, 2, 3, giving indexes 0, 1, 2, and then returns
// to 0. Picks and the waiting poses stay off until wrongReactionDone.
void Step11_Marshlet::wrongGood() {
    holdPicks();
    isWaitExp = false;
    waitExpTime = 0;
    wrngTalkCnt += 1;
    const StepName* const say[] = {&N.noSay, &N.wrongSay, &N.focusSay};
    to(N.pomsy, *say[(wrngTalkCnt - 1) % 3]);
    if (wrngTalkCnt >= 3) wrngTalkCnt = 0;
}

// The good itself does not move: it is hidden and a copy flies from its place, converted through
// stage coordinates because the rack has its own. The copy is put at the label named after the
// item, and landed() reads that label to learn what arrived.
void Step11_Marshlet::startFlight(const std::string& item) {
    flying = true;
    Clip& copy = part(N.sectionDrag);
    copy.gotoAndStop(item);
    Clip& good = part("rack/" + item);
    const platform::Point from = stageToLocal(good.localToStage({0, 0}));
    const Clip& trolley = part(N.trollyMc);
    playEffects(C.objectPurchase);
    good.visible = false;
    flyTo(*this, copy, from, {trolley.x - 15, trolley.y - 15}, kFlightSeconds,
          [](ActivityStep& s) { static_cast<Step11_Marshlet&>(s).landed(); });
}

// Relies on the demand still naming the random wish if there was one. For random33 the slot
// nailCutterMc is turned to wrng1C and the board's catProduct keeps that label; for random11
// beltMc shows wrng9D and nothing is stored. A plain good shows the slot of its own name.
void Step11_Marshlet::landed() {
    Clip& copy = part(N.sectionDrag);
    const std::string label = copy.currentLabel();
    to("rack/" + label, 2);
    playEffects(C.rightClick);
    copy.x = -500;
    flying = false;
    if (const RandomWish* r = randomWish(sectionNamed(section), H.demand())) {
        Clip& slot = part(std::string("trollyMc/") + r->slot);
        slot.gotoAndStop(label);
        slot.visible = true;
        playEffects(C.sparkles);
        if (r->product) b5_.*r->product = slot.currentLabel();
    } else {
        show("trollyMc/" + label);
        playEffects(C.sparkles);
    }
    rightObjectCnt += 1;
    // The pose that looks into the trolley counts its passes in genCnt, so a leftover count would
    // upset when it calls back.
    genCnt = 0;
    if (!duckFound) {
        to(N.pomsy, N.normalLookInTrolly);
    } else {
        revealDuck();
    }
}

// --- Pomsy's poses ------------------------------------------------------------------------

void Step11_Marshlet::rightObjectTalkngDone() {
    // Three flown goods finish the section: for the dog, the food and two random goods.
    // rightReactionDone then hands over.
    if (rightObjectCnt == 3) {
        to(N.pomsy, N.goodAnim);
        return;
    }
    to(N.pomsy, N.lookAtShef);
    decideFirstAction();
}

void Step11_Marshlet::rightReactionDone() {
    to(N.pomsy, N.normal);
    later(N.callScr);
}

void Step11_Marshlet::orderCage() {
    H.wish(N.pinjara);
    to(N.pomsy, N.normal);
    H.raiseBubble();
    H.startWaiting();
}

// pinkBowInHand is not cleared in these methods, so from here on waitingAnimations returns at its
// first test.
void Step11_Marshlet::orderBow() {
    H.wish(N.bowlPinkMc1);
    allowPicks();
    pinkBowInHand = true;
    to(N.pomsy, N.normal);
    dropBowInCart();
}

void Step11_Marshlet::dropBowInCart() {
    H.wish(N.bowlPinkMc1);
    isWaitExp = false;
    to(N.pomsy, N.normal);
    H.raiseBubble();
    H.startWaiting();
}

// The wait starts again from zero, so a wrong tap gives the child the full 40 counts before she
// shows her waiting pose.
void Step11_Marshlet::wrongReactionDone() {
    waitExpTime = 0;
    isWaitExp = true;
    to(N.pomsy, N.lookAtShef);
    allowPicks();
}

void Step11_Marshlet::endOfWait() {
    // Read before the pose is changed below; afterwards both tests would see the shelf pose.
    const std::string label = labelOf(N.pomsy);
    if (label == N.waitingAnim1) waitExpTime = 81;
    if (label == N.waitingAnim2) waitExpTime = 0;
    to(N.pomsy, N.lookAtShef);
    isWaitExp = false;
    H.resumeWaiting();
    expCnt = expCnt2 = 0;
}

// --- the frame ----------------------------------------------------------------------------

void Step11_Marshlet::timersAfterDemands() {
    // A scene without this text field is skipped. The cast drops the fraction, so 12.7 shows as
    // 12.
    if (auto* t = dynamic_cast<platform::TextField*>(childByName("scoreText")))
        t->text = std::to_string(static_cast<long long>(gameScore));
    waitingAnimations();
    // A found duckling's squeak: a key without a sound, every 20 frames.
    if (isQuack && ++quackCnt % 20 == 0) playEffects(C.smallDuck);
    if (nextAct && ++loopCnt >= 5) {
        // Cleared before the call, so that a later() made from within nextActivity would not be
        // wiped out.
        loopCnt = 0;
        nextAct = false;
        nextActivity();
    }
}

void Step11_Marshlet::waitingAnimations() {
    // Once the bow has been asked for, only the impatience of every wish is left.
    if (!(isWaitExp && H.isCalm()) || pinkBowInHand) return;
    if (!live(H) || H.demand().find("pickDuck") != std::string::npos) return;
    ++waitExpTime;
    // expCnt is zeroed so the pose gets its full five passes before it calls endOfWait. Dropping
    // isWaitExp stops the count while the pose plays.
    if (waitExpTime == 40) {
        expCnt = 0;
        isWaitExp = false;
        to(N.pomsy, N.waitingAnim1);
    } else if (waitExpTime == 80) {
        expCnt2 = 0;
        isWaitExp = false;
        to(N.pomsy, N.waitingAnim2);
    }
}

void Step11_Marshlet::onMove(platform::Event& e) {
    // Just the first move gets past this until moved is cleared elsewhere, so the hover sound does
    // not repeat with each pointer event.
    if (std::exchange(moved, true)) return;
    if (e.targetName == N.btnNext) playSound(S::SOUND_MOUSEOVER);
}

// Holds a single scene, run on the fifth timer pass after the call. A second call before then
// replaces the first and restarts the count.
void Step11_Marshlet::later(const StepName& scene) {
    currentDemand = scene;
    loopCnt = 0;
    nextAct = true;
}

}  // namespace activities::level5
