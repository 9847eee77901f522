// The billing counter's scene, its frame loop, its presses and the scanning.

#include "activities/level5/step6_marshlet.hpp"

#include <algorithm>

#include "activities/level5/level5_sounds.hpp"
#include "level/level_controller.hpp"
#include "activities/level5/level5_controller.hpp"
#include "platform/runtime.hpp"

namespace activities::level5 {

using platform::Clip;
using S = audio::SoundController_Level5;

namespace {

// Must match the product names that bindStep6 gives scripts to, "dogEat" and "dogEat2" to
// "dogEat15"; productName builds the same set from this count.
constexpr int kProducts = 15;
// One slide carries a product 35 units left on each of 10 frames, 350 units in all, so its
// starting place in the art has to lie 350 to the right of where it is scanned.
constexpr double kSlideStep = 35;
constexpr int kSlideFrames = 10;
constexpr int kScanningFrom = 2;   // hover frames before the scanner shows it scans
constexpr int kScannedAt = 5;      // hover frames that scan the product
constexpr int kHoverCountLimit = 10;
// The count begins in the very frame of the scan, because storyTimers runs scannerReset after
// hoverCount; the scanner therefore leaves its frame 3 two frames after the scan.
constexpr int kScannerResetAt = 3;
constexpr int kStartDelay = 5;

// The first product carries no number: 1 gives "dogEat", 2 gives "dogEat2".
std::string productName(int i) { return i == 1 ? "dogEat" : "dogEat" + std::to_string(i); }

using ProductStatic = std::string level::Level5Board::*;

// The products whose packing shows what the child took at a rack.
ProductStatic variantOf(const std::string& product) {
    // The result points to a board field, not to its text, so completeScan reads what the board
    // holds at the moment of the scan. Null means the product has no variant to show.
    const Step6Names& N = namesOf<Step6Names>();
    if (product == N.dogEat4) return &level::Level5Board::catProduct;
    if (product == N.dogEat10 || product == N.dogEat11) return &level::Level5Board::birdProduct;
    if (product == N.dogEat12) return &level::Level5Board::dogProduct2;
    return nullptr;
}

}  // namespace

StepParams Step6_Marshlet::stepParams() {
    StepParams p;
    // The top bar and the pause button answer whatever the gate holds.
    p.gate = GateHolds::Picks;
    p.startDelay = kStartDelay;
    p.parkedX = -3000;
    p.pickKey = "";
    p.wrongDropKey = "";
    p.selectionSound = S::SOUND_SELECTION;
    p.offAtStart = {"hitScanner", "hitpurse", "hitMoneyBoxPlace"};
    return p;
}

// The base is built before N, C and b5_, which is why stepParams is static and spells its names
// out instead of using N. The board is held by reference and must outlive the step.
Step6_Marshlet::Step6_Marshlet(level::Level5Board& board) : ActivityStep(stepParams()), b5_(board) {
    setSoundCues(soundCueTable());
    useNames(N);
    useCueKeys(C);
    allowPicks();
}

void Step6_Marshlet::setScreen() {
    to(N.tableObject, N.blank);
    off(N.tableObject);
    part(N.tableObject).mouseChildren = false;
    to(N.pomsy, N.normal);
    to(N.dollerSign, N.blank);
    buildCases();
}

void Step6_Marshlet::setUpScene() {
    if (level::LevelBoard* b = board()) b->isLevelUp = false;
    // The check keeps a repeated setup from adding a second listener. The key built from this and
    // onOver stands for the lambda, and removeListeners needs the same key to take it off.
    if (!hasEventListener(platform::EventType::MouseOver))
        addEventListener(platform::EventType::MouseOver, platform::ListenerKey::of(this, &Step6_Marshlet::onOver),
                         [this](platform::Event& e) { onOver(e); });
    off(N.hitPomsyPlace);
    // Emptied before it is refilled, so a repeated setup still ends with fifteen names and no
    // doubles.
    itemArray1.clear();
    for (int i = 1; i <= kProducts; ++i) {
        const std::string name = productName(i);
        itemArray1.push_back(name);
        // Over and out come from the product itself, never from what it holds.
        Clip& product = part(name);
        product.mouseEnabled = true;
        product.mouseChildren = false;
    }
}

void Step6_Marshlet::removeListeners() {
    removeEventListener(platform::EventType::MouseOver, platform::ListenerKey::of(this, &Step6_Marshlet::onOver));
    ActivityStep::removeListeners();
}

// --- the start and the scanner -----------------------------------------------------------

void Step6_Marshlet::decideFirstAction() {
    // The gate closes only for a moment: randomOrderProduct opens it again unless the product list
    // is empty.
    holdPicks();
    randomOrderProduct();
}

// Nothing is shuffled here; the order comes from callObject, one draw at a time. This step points
// at the scanner and waits for the child to pick it up.
void Step6_Marshlet::randomOrderProduct() {
    if (itemArray1.empty()) return;
    allowPicks();
    Clip& tap = part(N.tapHand1);
    tap.x = 512.65;
    tap.y = 281.15;
    tap.gotoAndPlay(2);
    nextActionH = "scanProduct";
    on(N.hitScanner);
}

void Step6_Marshlet::pickScanner() {
    off(N.hitScanner);
    to(N.tapHand1, N.blank);
    hide(N.scanMachineMc);
    // onOver compares this with N.scanningProduct before it accepts a hover, so the two texts must
    // agree.
    nextActionH = "scanningProduct";
    playEffects(C.click);
    Clip& scanner = part(N.DscanMachineMc);
    scanner.x = 118;
    scanner.y = 289;
    scanner.gotoAndStop(1);
    // From here the scanner stays in hand until the last product is scanned.
    carry(scanner);
    callObject();
}

void Step6_Marshlet::callObject() {
    if (itemArray1.empty()) return;
    // The draw is scaled to the list and cut to a whole index: with 15 names, 0.5 gives 7.5 and so
    // index 7. The minimum keeps a draw of exactly 1 from reaching past the end. The name stays in
    // the list until completeScan removes it.
    const auto at = std::min(itemArray1.size() - 1, static_cast<std::size_t>(chance() * itemArray1.size()));
    moveItem = itemArray1[at];
    currentCommingObject = moveItem;
    xInt = 0;
    isMove = true;
}

// Reached from the last frame of a packing animation. completeScan has already taken the packed
// product off the list, so an empty list means it was the last one and the card's turn begins.
void Step6_Marshlet::callNextItem() {
    if (!itemArray1.empty()) {
        callObject();
        return;
    }
    nextActionH = "wantCardInPock";
    hand1Position(N.pomsyLbl);
    on(N.hitPomsyPlace);
}

// Clearing firstTime limits the hint to the first product that finishes its slide. The hand's
// labels are the product names, and completeScan sends it back to frame 1.
void Step6_Marshlet::showHandPointer() {
    if (!firstTime) return;
    firstTime = false;
    to(N.hand, currentCommingObject);
}

void Step6_Marshlet::tvObjectMcDone() {
    to(N.counterTv, 1);
    to(N.scanMachineMc, N.normal);
}

// --- the frame ------------------------------------------------------------------------------

void Step6_Marshlet::storyTimers() {
    // Repeated each frame, so the pressed look that pausePressed gives the button does not last.
    to(N.btnPause, 1);
    // Comes before the handedOn check because it can hand the step on itself; the check then keeps
    // the rest of this frame from touching the scene.
    returnDelay();
    if (handedOn()) return;
    Clip& panel = part(N.soundPannel);
    panel.mouseEnabled = carried() != nullptr;
    if (isMove) slide();
    if (isScanning) hoverCount();
    if (isScanComplete) scannerReset();
}

void Step6_Marshlet::slide() {
    Clip* item = partIf(moveItem);
    if (!item) {
        isMove = false;
        return;
    }
    item->x -= kSlideStep;
    // Frames one to nine leave here; the tenth closes the slide and sets isScan, without which
    // onOver refuses the product.
    if (++xInt < kSlideFrames) return;
    showHandPointer();
    isMove = false;
    xInt = 0;
    isScan = true;
}

// Counts frames since the scanner came over the product: the second turns the scanner from frame 1
// to 2, the fifth completes the scan if it is still on 2. After eleven the count rests until
// onOver sets it back to zero.
void Step6_Marshlet::hoverCount() {
    if (scannerCnt > kHoverCountLimit) return;
    ++scannerCnt;
    Clip& scanner = part(N.DscanMachineMc);
    if (scannerCnt == kScanningFrom && scanner.currentFrame() == 1) scanner.gotoAndStop(2);
    if (scannerCnt == kScannedAt && scanner.currentFrame() == 2) completeScan();
}

void Step6_Marshlet::completeScan() {
    part(N.DscanMachineMc).gotoAndStop(3);
    // Both flags fall together: the hover count ends, and no new hover counts until the next
    // product has slid in.
    isScanning = false;
    isScan = false;
    scannerCnt = 0;
    to(N.hand, 1);
    playEffects(C.scanComplete);
    const std::string product = currentCommingObject;
    to(N.counterTv, 2);
    to(N.counterTv_tvObjectMc_objMc, product);
    // Frame 2 of the product holds its packing animation, whose end calls callNextItem; this is
    // what brings the next product.
    to(product, 2);
    if (auto variant = variantOf(product)) {
        // The display can sit at either of two depths, so the deeper path is tried first and the
        // shorter one after it.
        Clip* display = partIf(product + "/ob2/obj1");
        if (!display) display = partIf(product + "/obj1");
        if (display) display->gotoAndStop(b5_.*variant);
    }
    itemArray1.erase(std::remove(itemArray1.begin(), itemArray1.end(), product), itemArray1.end());
    isScanComplete = true;
    loopCnt = 0;
    // After the last product the scanner leaves the hand and the one on the counter, hidden since
    // pickScanner, is shown again.
    if (itemArray1.empty()) {
        removeDragObject();
        show(N.scanMachineMc);
        to(N.scanMachineMc, 1);
    }
}

void Step6_Marshlet::scannerReset() {
    if (++loopCnt < kScannerResetAt) return;
    loopCnt = 0;
    isScanComplete = false;
    part(N.DscanMachineMc).gotoAndStop(1);
}

// --- the scanner over a product ----------------------------------------------------------------

void Step6_Marshlet::onOver(platform::Event& /*e*/) {
    Clip& scanner = part(N.DscanMachineMc);
    // Outside scanning, or before the product has arrived, a hover only puts the scanner back to
    // frame 1.
    if (!(carrying("DscanMachineMc") && nextActionH == N.scanningProduct && isScan)) {
        scanner.gotoAndStop(1);
        return;
    }
    Clip* product = partIf(currentCommingObject);
    platform::Runtime* rt = runtime();
    // The listener sits on the whole step, so the event may come from another clip; the pointer's
    // place decides whether it is over the product being served.
    if (!product || !rt || !product->hitTestPoint(rt->pointer().position())) return;
    // Every new arrival over the product counts from the start again.
    scannerCnt = 0;
    playEffects(C.laserScan);
    isScanning = true;
}

// Leaving early loses the progress: four frames over the product and then out means five new ones.
// With no hover running it returns at once, so the look of a finished scan stays until
// scannerReset.
void Step6_Marshlet::onOut(platform::Event& /*e*/) {
    if (!isScanning) return;
    scannerCnt = 0;
    isScanning = false;
    part(N.DscanMachineMc).gotoAndStop(1);
}

// --- the pause button --------------------------------------------------------------------------

bool Step6_Marshlet::panelButton(const std::string& name) {
    if (name != N.btnPause) return false;
    pausePressed();
    return true;
}

void Step6_Marshlet::pausePressed() {
    Clip& hand = part(N.bigHand);
    hand.visible = false;
    hand.x = kPausedHandX;
    stopCursorHand();
    level::LevelBoard* b = board();
    // With the scanner or the card in hand the press only hides the hand:
    // the counter must not stand still without a pause screen over it.
    if (carried() || (b && b->Paused)) return;
    to(N.btnPause, 2);
    if (level::LevelController* level = controller()) level->pauseGame();
    // Paused also guards the check above, so a second press while paused does not call pauseGame
    // again.
    if (b) b->Paused = true;
    letCursorHandFollow();
}

}  // namespace activities::level5
