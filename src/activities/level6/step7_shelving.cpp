// The shelving: Pomsy comes home, the trolley brings the shopping, the child
// puts the thirteen items on their shelves and Pomsy praises each; then the
// trolley leaves and Pomsy reads her tool list.

#include <cmath>

#include "activities/level6/step7_marshlet.hpp"
#include "activities/level6/level6_sounds.hpp"
#include "platform/runtime.hpp"
#include "shell/swc_class.hpp"

namespace activities::level6 {

using platform::Clip;
using S = audio::SoundController_Level6;

namespace {

// lightGhosts looks for these words inside an item's name, and slotsOf builds slot names from
// them, so a word must fit both.
const char* const kKinds[] = {"cat", "dog", "bird"};

// The doubled digit marks a shared slot: "cat" gives cat11, cat22 and cat33, while single slots
// such as homeMc1 end in one digit. slotFits and shelve rely on this.
std::vector<std::string> slotsOf(const std::string& kind) {
    return {kind + "11", kind + "22", kind + "33"};
}

// The single slot of a duck-home item, or "".
std::string singleSlot(const std::string& item) {
    for (const char* s : {"homeMc", "plateMc", "tableMc", "fugaMc"})
        if (item == s) return item + "1";
    return "";
}

// With n = 3, a chance of 0.5 gives index 1; the cap turns a chance of 1.0 into 2 instead of 3.
// The pool must not be empty, because n - 1 would wrap, so both callers refill theirs first.
std::size_t draw(double chance, std::size_t n) {
    return std::min(n - 1, static_cast<std::size_t>(std::floor(chance * static_cast<double>(n))));
}

}  // namespace

void Step7_Marshlet::putItemsOnShelf() { to(N.pomsy, N.putItemsOnShelf); }

void Step7_Marshlet::trollyEnter() {
    ask(H, N.shopping, {.at = kBubbleAt, .impatience = &impatienceFor("shopping")});
    to(N.pomsy, N.normal);
    show(N.trollyMc);
    to(N.trollyMc, N.shopping);
    playFrom(N.trollyMc_mc, 2);
}

// Bound to frames 2 and 7 of one trolley drive, so it can run twice in one entry and must bear
// repeating.
void Step7_Marshlet::setShoppingTrolly() {
    if (shell::SWCClass* h = host()) {
        to(N.fugaMc1, h->currentSliderColor);
        to(N.homeMc1, h->currentHomeColor);
        to(N.plateMc1, h->currentPlateColor);
        to(N.tableMc1, h->currentTableColor);
    }
    to(N.trollyMc, N.pickItems);
    part(N.trollyMc).mouseChildren = true;
    to(N.trollyMc_bag_cat1, N.brushMc);
    to(N.trollyMc_bag_cat2, N.bowlPinkMc);
    to(N.trollyMc_bag_dog1, N.foodDogMc);
    to(N.trollyMc_bag_bird1, N.food);
    to(N.trollyMc_bag_bird2, N.pinjara);
    allowPicks();
}

// --- pick and drop -------------------------------------------------------------------------

const std::vector<std::string>& Step7_Marshlet::shelfSlots() {
    // Nine shared slots and four single ones. clearGhosts walks this list, so a slot left out
    // would keep its ghost.
    static const std::vector<std::string> kSlots{"cat11",   "cat22",   "cat33",   "bird11",  "bird22",
                                                 "bird33",  "dog11",   "dog22",   "dog33",   "homeMc1",
                                                 "plateMc1", "fugaMc1", "tableMc1"};
    return kSlots;
}

void Step7_Marshlet::pickShopping() {
    // The bag's item is no child of the step: name it as the way back.
    Clip& item = part("trollyMc/bag/" + pressedName());
    returnTo(item);
    to(N.Dobj, pressedName());
    obj1Label = item.currentLabel();
    to(N.Dobj_obj1, obj1Label);
    item.visible = false;
    // Comes after obj1Label is set, because the shared ghosts are put on that label to match the
    // carried item.
    lightGhosts();
}

// A slot's alpha is its state: 0 is empty, 0.5 a lit ghost, 1 a shelved item. With cat11 filled,
// picking cat2 lights cat22 and cat33 only.
void Step7_Marshlet::lightGhosts() {
    for (const char* kind : kKinds) {
        if (pressedName().find(kind) == std::string::npos) continue;
        for (const auto& slot : slotsOf(kind)) {
            Clip& s = part(slot);
            if (s.alpha != 0) continue;
            s.alpha = 0.5;
            s.gotoAndStop(obj1Label);
        }
    }
    if (std::string single = singleSlot(pressedName()); !single.empty()) part(single).alpha = 0.5;
}

// The exact comparison works because 0.5 is assigned as such and has an exact binary form; slots
// at 1 keep their items.
void Step7_Marshlet::clearGhosts() {
    for (const auto& slot : shelfSlots())
        if (Clip& s = part(slot); s.alpha == 0.5) s.alpha = 0;
}

// bird22 asks for a lit ghost and "bird" within the carried name; homeMc1 ends in a lone 1, so the
// carried name must equal homeMc. The slot's name needs at least two characters.
bool Step7_Marshlet::slotFits(const Clip& s) const {
    const std::string& name = s.name;
    const std::string carriedName = labelOf(N.Dobj);
    const std::string kind = name.substr(0, name.size() - 2);
    const bool single = name.back() == '1' && name[name.size() - 2] != '1';
    return single ? carriedName == name.substr(0, name.size() - 1)
                  : (s.alpha == 0.5 && carriedName.find(kind) != std::string::npos);
}

void Step7_Marshlet::shelve(Clip& s) {
    const std::string& name = s.name;
    const std::string kind = name.substr(0, name.size() - 2);
    const bool single = name.back() == '1' && name[name.size() - 2] != '1';
    showSparkles(s);
    returnNowhere();
    closeBubble(H, true);
    ++shopCnt;
    giveExpressions();
    // Must precede the loop, which visits this slot too and clears whatever is still at 0.5.
    s.alpha = 1;
    if (!single)
        for (const auto& other : slotsOf(kind))
            if (Clip& o = part(other); o.alpha == 0.5) o.alpha = 0;
}

// --- sparkles and praise ----------------------------------------------------------------------

void Step7_Marshlet::showSparkles(platform::Node& at) {
    // A drawn sparkle leaves the pool, so three calls in a row from a full pool use three
    // different clips.
    if (sparklesAnimArr.empty()) sparklesAnimArr = {"sparkle1", "sparkle2", "sparkle3"};
    const std::size_t i = draw(chance(), sparklesAnimArr.size());
    Clip& sparkle = part(sparklesAnimArr[i]);
    sparklesAnimArr.erase(sparklesAnimArr.begin() + static_cast<std::ptrdiff_t>(i));
    if (sparklesAnimArr.empty()) sparklesAnimArr = {"sparkle1", "sparkle2", "sparkle3"};
    // Placed where the decorated clip stands on the stage, above the scene.
    const platform::Point p = stageToLocal(at.localToStage({0, 0}));
    sparkle.x = p.x;
    sparkle.y = p.y;
    bringToFront(&sparkle);
    sparkle.gotoAndPlay(2);
    playEffects(C.sparkle);
}

void Step7_Marshlet::giveExpressions() {
    Clip* figure = H.figureClip();
    if (!figure) return;
    if (positiveExpArr.empty()) positiveExpArr = {"laugh", "clap", "thumbsUp"};
    const std::size_t i = draw(chance(), positiveExpArr.size());
    figure->gotoAndStop(positiveExpArr[i]);
    positiveExpArr.erase(positiveExpArr.begin() + static_cast<std::ptrdiff_t>(i));
    if (positiveExpArr.empty()) positiveExpArr = {"laugh", "clap", "thumbsUp"};
}

// taskUpOn makes the next afterExpression send the trolley away instead of repeating the demand.
void Step7_Marshlet::endOfShelving() {
    shopCnt = 0;
    taskUpOn = true;
    closeBubble(H, true);
    giveExpressions();
}

// taskUpOn is tested before taskUpOn1, the flag dropTool raises at the seventh tool. Each is
// cleared in its own branch, so that ending runs once for each time the flag is raised.
void Step7_Marshlet::afterExpression() {
    to(N.pomsy, N.normal);
    stopSound(S::SOUND_CLAP);
    stopSound(S::SOUND_LAUGH);
    if (taskUpOn) {
        taskUpOn = false;
        H.wish(N.inBetweenAct);
        to(N.trollyMc, N.trollyGoBack);
        playFrom(N.trollyMc_mc, 2);
    } else if (taskUpOn1) {
        afterTaskUp2();
        taskUpOn1 = false;
    } else {
        ask(H, H.demand(), {.at = kBubbleAt, .impatience = &impatienceFor(H.demand())});
        if (shelf2Activity && panelClosed()) restartShakeClock();
    }
}

// --- the trolley leaves, the list -------------------------------------------------------------

void Step7_Marshlet::finished1Part() {
    if (shelf1Activity) to(N.pomsy, N.letsCollect);
}

void Step7_Marshlet::letsCollectDone() {
    to(N.pomsy, N.normal);
    allowPicks();
    ask(H, N.clickMeFrList, {.at = kBubbleAt, .calmUntilLive = true, .impatience = &heroineLaterImpatience()});
}

// Starts a chain that goes on in productListAnimDone; frame 4 of the check list then calls
// productListZoomDone, and the trolley's return ends in trollyComeInAnim.
void Step7_Marshlet::readList() {
    H.calm();
    hand1Position(N.blank);
    to(N.bubbleH, 1);
    to(N.pomsy, N.productListAnim);
    H.wish(N.shelfPick);
}

void Step7_Marshlet::productListAnimDone() {
    to(N.pomsy, N.normal);
    playFrom(N.productList, 1);
}

void Step7_Marshlet::productListZoomDone() {
    to(N.trollyMc, 1);
    playFrom(N.trollyMc_mc, 2);
}

}  // namespace activities::level6
