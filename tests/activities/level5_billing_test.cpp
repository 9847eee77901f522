// The billing counter on a bare runtime, with the level's art: the scanner
// and the five-frame hover, the goods the racks left, the card's way to the
// machine and back, the pause button and the hand-back to the hub.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/level5/level5_binders.hpp"
#include "activities/level_modules.hpp"
#include "activities/level5/step5_marshlet.hpp"
#include "activities/level5/step6_marshlet.hpp"
#include "activities/support/activity_run.hpp"
#include "activities/level5/level5_sounds.hpp"
#include "activities/level5/level5_controller.hpp"
#include "platform/art/art_check.hpp"
#include "platform/art/art_loader.hpp"

using namespace activitytest;
using activities::level5::Step6_Marshlet;

namespace {

// Plays the billing counter from the scanner prompt to the hand-back by moving the pointer,
// tapping and ticking frames, then reads clip frames, labels and counter fields. BillingRun
// supplies the steps, and they build on each other: open the counter, pick up the scanner, scan
// the products, wait for the card prompt, then pay. The chance given to the run fixes which
// product each draw takes, so the expected names can be written out. The last test lets a real
// level object build the counter and the hub instead of starting the counter directly.
constexpr int kHoverFrames = 5;

// Two boards are in play: b5 holds the level's own state, such as the rack goods and the request
// for the next activity, while Paused and GameState are read from the inherited board. The helpers
// dereference counter, so open() has to come first, or a test sets counter itself as the last one
// does.
struct BillingRun : ActivityRun {
    level::Level5Board b5;
    Step6_Marshlet* counter = nullptr;

    // The art goes in before the scripts are bound, and the billing file goes last because it
    // builds on the other two. A test that follows the hand-back passes withHub, so that the hub's
    // scripts and the level's activity list are there when the hub has to be built.
    explicit BillingRun(double chance = 0, bool withHub = false) {
        loadArt(modulesFolder() / "Level5.json");
        loadArt(modulesFolder() / "Level5.activity.json");
        loadArt(modulesFolder() / "Level5.billing.json");
        if (withHub) {
            activities::level5::bindStep5(rt.classes(), b5);
            activities::level5::bindStep5FigureClips(rt.classes(), b5);
            levelActivities = activities::level5Module().activities;
        }
        activities::level5::bindStep6(rt.classes(), b5);
        // One fixed value serves every draw: 0 takes the first product left, 0.999 the last.
        random.value = chance;
        board.soundController = std::make_unique<audio::SoundController_Level5>(mixer);
        board.soundController->setSoundVolume(100);
    }
    Step6_Marshlet* open() {
        counter = start<Step6_Marshlet>("Step6_Marshlet");
        return counter;
    }
    // The scanner asked for and picked up.
    void pickScanner() {
        // The prompt comes on the fifth frame and a tap before it has no effect, so the tap waits
        // for it; ten ticks leave room.
        ASSERT_TRUE(tickUntil([&] { return counter->nextActionH == "scanProduct"; }, 10));
        tapIn("hitScanner");
        ASSERT_TRUE(counter->carrying("DscanMachineMc"));
    }
    // Bounds are read at the moment of the call, so the point is right for a product that is still
    // sliding too. The served product has to be on the stage.
    platform::Point served() const { return find(counter->currentCommingObject)->stageBounds().centre(); }
    // The pointer comes over the served product from the free counter top.
    void comeOver() {
        // Going to the free spot first makes the second move a fresh arrival, even if the pointer
        // was already over the product. Without it a repeated call would not restart the hover
        // count.
        rt.pointer().move(150, 440);
        const platform::Point p = served();
        rt.pointer().move(p.x, p.y);
    }
    // isScan comes on with the end of the slide. Straight after a scan it has to be off again, or
    // scanAll would get the same product twice. The limit of 40 ticks covers the rest of a packing
    // and the next ten-frame slide.
    void waitForProduct() { ASSERT_TRUE(tickUntil([&] { return counter->isScan; }, 40)); }
    // Scans the served product; notes what a packing display shows of a rack good.
    std::string scanOne() {
        waitForProduct();
        // The name is kept before the scan, because currentCommingObject moves on to the next
        // product once the packing ends.
        const std::string product = counter->currentCommingObject;
        comeOver();
        tick(kHoverFrames);
        // EXPECT is used here because gtest's ASSERT macros need a function that returns void.
        // Frame 2 of a product is its packed state.
        EXPECT_EQ(clip("container/" + product)->currentFrame(), 2) << product << " is packed once scanned";
        // Products without a rack good have no obj1 clip, so they leave no entry in packedGood.
        if (platform::Clip* shown = clip("container/" + product + "/ob2/obj1")) packedGood[product] = shown->currentLabel();
        return product;
    }
    std::map<std::string, std::string> packedGood;
    std::vector<std::string> scanAll() {
        std::vector<std::string> order;
        // Fifteen is the full count of products. A further scanOne would wait for a product that
        // does not come.
        for (int i = 0; i < 15; ++i) order.push_back(scanOne());
        return order;
    }
    // Until the last packing has called back and the card is asked for.
    void untilCardAsked() { ASSERT_TRUE(tickUntil([&] { return counter->nextActionH == "wantCardInPock"; }, 40)); }
};

TEST(BillingArt, TheBillingFileReadsAfterTheLevelsAndHoldsEverythingTheCodeNames) {
    std::vector<platform::ArtFile> files;
    // The lambda holds files by reference, so each load sees the classes of the files read before
    // it. The billing file is thus checked against both earlier ones, and the order of the names
    // below matters.
    auto known = [&](const std::string& c) {
        for (const auto& f : files)
            for (const auto& k : f.classes)
                if (k.name == c) return true;
        return false;
    };
    for (const char* name : {"Level5.json", "Level5.activity.json", "Level5.billing.json"}) {
        platform::ArtLoadResult r = platform::loadArtFile(modulesFolder() / name, known);
        ASSERT_TRUE(r.ok()) << name << ": " << (r.errors.empty() ? "" : r.errors.front());
        files.push_back(*r.file);
    }
    for (const auto& p : platform::checkArt(files, activities::level5::step6ArtExpectation())) ADD_FAILURE() << p;

    // Every clip of the file can be made with its scripts bound, wherever it stands.
    BillingRun run;
    // files.back() is the billing file, the last one read in the loop above.
    for (const auto& c : files.back().classes) run.rt.runHandler([&] { run.rt.create(c.name); });
    run.rt.safePoint();
    run.tick(40);
    for (const auto& e : run.rt.takeErrors()) ADD_FAILURE() << e;
}

TEST(Billing, TheScannerIsAskedForOnTheFifthFrameAndOneTapPicksItUp) {
    BillingRun run;
    run.open();
    // Three frames here and two below make the five after which the prompt appears.
    run.tick(3);
    run.tapIn("hitScanner");
    EXPECT_FALSE(run.counter->carried()) << "no tap counts before the prompt";
    run.tick(2);
    EXPECT_EQ(run.counter->nextActionH, "scanProduct");
    EXPECT_DOUBLE_EQ(run.clip("tapHand1")->x, 512.65);
    EXPECT_DOUBLE_EQ(run.clip("tapHand1")->y, 281.15);
    EXPECT_GE(run.clip("tapHand1")->currentFrame(), 2);
    // The sounds so far are dropped, so that the click found below can only come from the tap.
    run.sounds();

    run.tapIn("hitScanner");
    EXPECT_TRUE(run.counter->carrying("DscanMachineMc"));
    EXPECT_EQ(run.clip("DscanMachineMc")->currentFrame(), 1);
    EXPECT_FALSE(run.find("scanMachineMc")->visible);
    EXPECT_EQ(run.label("tapHand1"), "blank");
    EXPECT_EQ(run.counter->nextActionH, "scanningProduct");
    EXPECT_TRUE(ActivityRun::has(run.sounds(), "play:ClickSound"));
    EXPECT_EQ(run.counter->moveItem, "dogEat") << "the first product starts its slide";
}

// Each product left is equally likely: the draw is the chance times the
// number left, rounded down.
TEST(Billing, TheDrawTakesTheProductTheChanceFallsOn) {
    // With 15 products left, 0.5 gives 7.5, rounded down to index 7. The list starts at dogEat for
    // index 0, so index 7 is dogEat8. In the same way 0.999 gives 14.985, index 14 and dogEat15,
    // which shows the draw stays inside the list near the top of the range.
    const std::pair<double, const char*> rows[] = {{0.0, "dogEat"}, {0.5, "dogEat8"}, {0.999, "dogEat15"}};
    for (auto [chance, first] : rows) {
        SCOPED_TRACE(first);
        BillingRun run(chance);
        run.open();
        run.pickScanner();
        EXPECT_EQ(run.counter->currentCommingObject, first);
    }
}

TEST(Billing, AProductSlidesInForTenFramesAndOnlyTheFirstGetsThePointer) {
    BillingRun run;
    run.open();
    run.pickScanner();
    platform::Clip* first = run.clip("dogEat");
    // The start is read before any tick has moved the product, so the distances below are exact:
    // 35 a frame, 315 after nine frames and 350 after ten.
    const double start = first->x;
    run.tick(9);
    EXPECT_DOUBLE_EQ(first->x, start - 9 * 35);
    // Hovering while it slides starts nothing.
    run.comeOver();
    EXPECT_FALSE(run.counter->isScanning);
    run.tick(1);
    EXPECT_DOUBLE_EQ(first->x, start - 350);
    EXPECT_TRUE(run.counter->isScan);
    EXPECT_EQ(run.label("hand"), "dogEat");

    // The pointer has been over the product since the slide, and that arrival started nothing.
    // comeOver leaves and returns, which gives the arrival that starts the scan.
    run.comeOver();
    run.tick(kHoverFrames);
    EXPECT_EQ(run.clip("hand")->currentFrame(), 1) << "the pointer goes at the scan";
    // The wait runs through the first packing and the second slide, so a pointer shown for the
    // second product would be visible by now.
    run.waitForProduct();
    EXPECT_EQ(run.clip("hand")->currentFrame(), 1) << "the second product gets no pointer";
}

// The scan completes on the fifth frame after the pointer came over the
// product; leaving it cancels, and a new arrival counts from the start.
TEST(Billing, TheScanCompletesOnTheFifthHoverFrameOnly) {
    // Each row hovers for some frames, may move the pointer, then hovers on. A product on frame 2
    // was scanned, one on frame 1 was not. The row with four frames, a fresh arrival and four more
    // adds up to eight and still gives no scan, which shows that the frames are not summed across
    // arrivals.
    struct Row {
        const char* what;
        int before;     // frames over the product before the move
        bool leave;     // the move goes off the product (else off and straight back on)
        int after;      // frames after the move
        bool scanned;
    };
    const Row rows[] = {
        {"five frames over it", kHoverFrames, false, 0, true},
        {"four frames over it", kHoverFrames - 1, false, 0, false},
        {"left on the fourth frame", kHoverFrames - 1, true, 1, false},
        {"back over it after four frames counts anew", kHoverFrames - 1, false, kHoverFrames - 1, false},
        {"back over it and five frames more", kHoverFrames - 1, false, kHoverFrames, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        BillingRun run;
        run.open();
        run.pickScanner();
        run.waitForProduct();
        run.comeOver();
        run.tick(row.before);
        // Rows with no frames after the move skip the move altogether, so their leave value has no
        // effect.
        if (row.after > 0) {
            if (row.leave) {
                run.rt.pointer().move(150, 440);
                EXPECT_EQ(run.clip("DscanMachineMc")->currentFrame(), 1) << "the scanner stops scanning at once";
            } else {
                run.comeOver();
            }
            // For the row that leaves, this one tick would have been the fifth hover frame. The
            // product staying on frame 1 shows that the count was cancelled and not merely paused.
            run.tick(row.after);
        }
        EXPECT_EQ(run.clip("dogEat")->currentFrame(), row.scanned ? 2 : 1);
    }
}

TEST(Billing, AScanShowsTheProductOnTheScreenPacksItAndDrawsTheNextWhenThePackingEnds) {
    BillingRun run;
    run.open();
    run.pickScanner();
    run.waitForProduct();
    run.comeOver();
    // Stops one frame short, so that the single tick below is the one that completes the scan and
    // its sound can be told apart.
    run.tick(kHoverFrames - 1);
    EXPECT_EQ(run.clip("DscanMachineMc")->currentFrame(), 2) << "scanning from the second frame";
    run.sounds();
    run.tick(1);
    EXPECT_EQ(run.clip("DscanMachineMc")->currentFrame(), 3);
    EXPECT_TRUE(ActivityRun::has(run.sounds(), "play:ScanComplete_Level5"));
    EXPECT_EQ(run.clip("counterTv")->currentFrame(), 2);
    EXPECT_EQ(run.label("counterTv/tvObjectMc/objMc"), "dogEat");
    // The product leaves the list at the scan, 15 down to 14, while the next draw waits for the
    // packing.
    EXPECT_EQ(run.counter->itemArray1.size(), 14u);
    EXPECT_EQ(run.counter->currentCommingObject, "dogEat") << "nothing drawn before the packing ends";
    run.tick(1);
    EXPECT_EQ(run.clip("DscanMachineMc")->currentFrame(), 3);
    run.tick(1);
    EXPECT_EQ(run.clip("DscanMachineMc")->currentFrame(), 1) << "ready again two frames after the scan";

    // With a chance of 0 the draw takes the first of those left, which is dogEat2 now that dogEat
    // is gone.
    ASSERT_TRUE(run.tickUntil([&] { return run.counter->currentCommingObject == "dogEat2"; }, 20));
    EXPECT_TRUE(run.counter->carrying("DscanMachineMc")) << "the scanner stays in hand";
    ASSERT_TRUE(run.tickUntil([&] { return run.clip("counterTv")->currentFrame() == 1; }, 20));
    EXPECT_EQ(run.label("scanMachineMc"), "normal");
}

// A packing animation outside the counter only stops; the counter's own
// calls the next product.
TEST(Billing, APackingAnimationElsewhereOnlyStops) {
    BillingRun run;
    platform::Clip* loose = nullptr;
    // This packing clip is placed on the level and not inside a product of the counter, so its end
    // must not reach the counter.
    run.rt.runHandler([&] { loose = run.level->add(run.rt.create("gooutblow_803")); });
    run.open();
    run.tick(10);
    // Ten ticks have passed, yet the clip stands on frame 7, so it has stopped and does not loop.
    EXPECT_EQ(loose->currentFrame(), 7);
    // The full list and the empty moveItem show that no product was drawn or started sliding.
    EXPECT_TRUE(run.counter->itemArray1.size() == 15u && run.counter->moveItem.empty());
}

// The rack goods come back on the four products that show them, in the
// order the chance gives; every product comes exactly once.
TEST(Billing, AllFifteenComeOnceAndTheVariantProductsShowTheRackGoods) {
    struct Row {
        double chance;
        std::string cat, bird, dog;
    };
    // The two chances serve the products in opposite orders, first to last and last to first. The
    // goods differ as well, so a label that came from fixed art instead of the board would fail in
    // one of the rows.
    const Row rows[] = {{0.0, "wrng2C", "wrng2B", "wrng2D"}, {0.999, "wrng1C", "wrng1B", "wrng8D"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.chance);
        BillingRun run(row.chance);
        // The goods are set before the counter opens, as they would be when the player comes from
        // the racks.
        run.b5.catProduct = row.cat;
        run.b5.birdProduct = row.bird;
        run.b5.dogProduct2 = row.dog;
        run.open();
        run.pickScanner();
        const std::vector<std::string> order = run.scanAll();
        // A set drops duplicates, so 15 entries from 15 scans mean that no product came twice.
        EXPECT_EQ(std::set<std::string>(order.begin(), order.end()).size(), 15u);
        EXPECT_EQ(order.front(), row.chance == 0 ? "dogEat" : "dogEat15");
        // The bird good appears on two products, so three board fields cover four entries.
        // Comparing whole maps also checks that the other eleven products showed no good.
        const std::map<std::string, std::string> expected{
            {"dogEat4", row.cat}, {"dogEat10", row.bird}, {"dogEat11", row.bird}, {"dogEat12", row.dog}};
        EXPECT_EQ(run.packedGood, expected);

        // Once every packing has stopped on its last frame, each product
        // still shows its parcel, and the four their rack good.
        run.untilCardAsked();
        for (const std::string& product : order) {
            platform::Clip* packing = run.clip("container/" + product + "/ob2");
            ASSERT_NE(packing, nullptr) << product;
            EXPECT_EQ(packing->currentFrame(), packing->totalFrames()) << product;
            EXPECT_NE(run.find("container/" + product + "/ob2/art"), nullptr) << product << " lost its parcel";
        }
        for (const auto& [product, good] : expected) {
            platform::Clip* shown = run.clip("container/" + product + "/ob2/obj1");
            ASSERT_NE(shown, nullptr) << product << " lost its good when its packing stopped";
            EXPECT_EQ(shown->currentLabel(), good) << product;
        }
    }
}

TEST(Billing, AfterTheLastScanTheScannerLiesOnTheCounterAndTheCardIsAskedForAfterThePacking) {
    BillingRun run;
    run.open();
    run.pickScanner();
    run.scanAll();
    EXPECT_FALSE(run.counter->carried());
    EXPECT_TRUE(run.find("scanMachineMc")->visible);
    // The carried clip is moved far off the stage, and the scanner seen on the counter is the
    // separate scanMachineMc.
    EXPECT_LT(run.clip("DscanMachineMc")->x, -1000) << "put away out of sight";
    // The last scan has already put the scanner down, but nextActionH changes only when the
    // packing calls back.
    EXPECT_EQ(run.counter->nextActionH, "scanningProduct") << "the card waits for the last packing";
    run.tapIn("hitScanner");
    EXPECT_FALSE(run.counter->carried()) << "the scanner no longer reacts";
    run.untilCardAsked();
    EXPECT_EQ(run.label("hand1"), "pomsyLbl");
}

// The payment by the guiding hand's labels, with the taps that must not count.
TEST(Billing, TheCardGoesFromTheBagToTheMachineAndBackThenTheHubIsAskedFor) {
    // The hub is included because the test ends with the level building it.
    BillingRun run(0, true);
    run.open();
    run.pickScanner();
    run.scanAll();
    run.untilCardAsked();

    run.tapIn("hitPomsyPlace");
    EXPECT_EQ(run.label("hand1"), "blank");
    EXPECT_EQ(run.clip("pomsy")->currentFrame(), 3);
    // The hand's label is the cue that the card can be taken; the tap on the purse waits for it.
    ASSERT_TRUE(run.tickUntil([&] { return run.label("hand1") == "purseLbl"; }, 25));
    EXPECT_EQ(run.label("pomsy"), "normalHoldingCard");
    EXPECT_EQ(run.counter->nextActionH, "wantCard");

    run.tapIn("hitpurse");
    EXPECT_TRUE(run.counter->carrying("dragMc"));
    EXPECT_EQ(run.label("dragMc"), "cardAnim");
    EXPECT_EQ(run.label("hand1"), "machineLbl");
    EXPECT_EQ(run.label("pomsy"), "lookAtMachine");
    // The arrow loops, one cue a pass, until the card is in the machine.
    run.sounds();
    run.tick(64);
    const std::vector<std::string> heard = run.sounds();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "play:arrowShow_Level5"), 2);
    EXPECT_GE(run.clip("swipeArrow")->currentFrame(), 2);
    // Pomsy accepts the card on the way back only. The same tap succeeds further down, after the
    // machine has been used.
    run.tapIn("hitPomsyPlace");
    EXPECT_TRUE(run.counter->carrying("dragMc")) << "over Pomsy the card stays in hand on its way out";
    run.tapIn("BtnHome");
    EXPECT_TRUE(run.level->left.empty()) << "Home is not taken while the card is carried";

    run.tapIn("hitMoneyBoxPlace");
    EXPECT_FALSE(run.counter->carried());
    EXPECT_EQ(run.label("hand1"), "blank");
    EXPECT_FALSE(run.find("swipeArrow")->visible);
    EXPECT_TRUE(ActivityRun::has(run.sounds(), "stop:arrowShow_Level5"));
    EXPECT_FALSE(run.clip("btnPause")->mouseEnabled);
    EXPECT_EQ(run.label("moneyMachin"), "payMoney");
    // The card comes back into the hand by itself after the payment, without another tap.
    ASSERT_TRUE(run.tickUntil([&] { return run.counter->carrying("dragMc"); }, 10));
    EXPECT_EQ(run.label("moneyMachin"), "normal");
    EXPECT_EQ(run.label("hand1"), "pomsyLbl");
    EXPECT_FALSE(run.counter->picksAllowed());
    // The mirror of the earlier check: once paid, the machine no longer takes the card.
    run.tapIn("hitMoneyBoxPlace");
    EXPECT_TRUE(run.counter->carrying("dragMc")) << "over the machine the card stays in hand on its way back";

    run.tapIn("hitPomsyPlace");
    EXPECT_FALSE(run.counter->carried());
    EXPECT_EQ(run.label("pomsy"), "normalHoldingCard");
    // The count waits while the level is paused; taps do not shorten it.
    run.tick(2);
    run.board.Paused = true;
    // These ten ticks must not count. Two before the pause, two after it and the last one make
    // five running frames, out of fifteen ticks in all.
    run.tick(10);
    run.board.Paused = false;
    run.tapIn("hitPomsyPlace");
    run.tick(2);
    EXPECT_FALSE(run.b5.returnFronStep2);
    run.tick(1);
    EXPECT_TRUE(run.b5.returnFronStep2) << "the hand-back on the fifth running frame";
    // The hand-back is a request on the board: the next activity's number together with
    // levelChanged, which the level then acts on.
    EXPECT_EQ(run.b5.currentLevel, level::kShopHub);
    EXPECT_TRUE(run.b5.levelChanged);
    run.rt.safePoint();
    // The hub is recognised by its type among the level's children, after the safe point has let
    // the change take place.
    bool hubShown = false;
    for (std::size_t i = 0; i < run.level->numChildren(); ++i)
        if (dynamic_cast<activities::level5::Step5_Marshlet*>(run.level->childAt(i))) hubShown = true;
    EXPECT_TRUE(hubShown) << "the level built the hub";
}

// The pause button pauses only when nothing is in hand; a press with the
// scanner in hand leaves the counter running.
TEST(Billing, ThePauseButtonPausesOnlyWithNothingInHand) {
    // Both cases tap the same buttons, so the one difference between them is what the hand holds.
    for (bool scannerInHand : {false, true}) {
        SCOPED_TRACE(scannerInHand ? "scanner in hand" : "nothing in hand");
        BillingRun run;
        run.open();
        if (scannerInHand) run.pickScanner();
        else ASSERT_TRUE(run.tickUntil([&] { return run.counter->nextActionH == "scanProduct"; }, 10));
        // xInt counts the frames of the slide. It is noted before the press, so that three ticks
        // later it shows whether the counter kept running.
        const int slid = run.counter->xInt;
        run.tapIn("btnPause");
        EXPECT_EQ(run.board.Paused, !scannerInHand);
        EXPECT_EQ(run.board.GameState, scannerInHand ? "game" : "pause");
        run.tick(3);
        EXPECT_EQ(run.clip("btnPause")->currentFrame(), scannerInHand ? 1 : 2) << "pressed until the level resumes";
        if (scannerInHand) {
            EXPECT_EQ(run.counter->xInt, slid + 3) << "the slide runs on";
            run.tapIn("BtnSetting");
            EXPECT_EQ(run.clip("BtnSetting")->currentFrame(), 1) << "the drop-down stays shut";
            run.tapIn("BtnHome");
            EXPECT_TRUE(run.level->left.empty()) << "Home is not taken";
        } else {
            // While paused the big hand is parked at kPausedHandX; after the level resumes it
            // follows the cursor again.
            EXPECT_DOUBLE_EQ(run.clip("bigHand")->x, activities::kPausedHandX);
            run.board.Paused = false;
            run.tick(1);
            EXPECT_EQ(run.clip("btnPause")->currentFrame(), 1);
            EXPECT_TRUE(run.counter->cursorHandFollows());
        }
    }
}

}  // namespace

namespace {

// The level's own controller builds the counter when the hub names it and
// the hub again when the counter is done.
TEST(Billing, TheLevelBuildsTheCounterAtSixAndTheHubAfterIt) {
    BillingRun run(0, true);
    // The level below is built on b5 and not on the fixture's board, so b5 gets a sound controller
    // of its own.
    run.b5.soundController = std::make_unique<audio::SoundController_Level5>(run.mixer);
    level::Level5* shop = nullptr;
    run.rt.runHandler([&] {
        // The stage takes ownership of the level, and shop is a plain pointer for looking into it.
        auto made = std::make_unique<level::Level5>(level::level5Profile(), run.b5,
                                                    activities::level5Module().activities);
        shop = run.rt.stage().add(std::move(made));
        // The request has to be on the board before startLevel, which reads it to choose what to
        // build.
        run.b5.currentLevel = level::kBillingCounter;
        run.b5.levelChanged = true;
        shop->startLevel();
    });
    run.rt.safePoint();
    Step6_Marshlet* counter = nullptr;
    // The level made the counter itself, so it is found by type; open() is not used in this test.
    for (std::size_t i = 0; i < shop->numChildren(); ++i)
        if (auto* c = dynamic_cast<Step6_Marshlet*>(shop->childAt(i))) counter = c;
    ASSERT_NE(counter, nullptr);
    // The request is cleared once served, so the same change is not carried out twice.
    EXPECT_FALSE(run.b5.levelChanged);
    counter->name = "container";  // the path the helpers find its products under
    // The fixture's helpers work through this pointer, which open() would otherwise have set.
    run.counter = counter;
    run.pickScanner();
    run.scanAll();
    run.untilCardAsked();
    run.tapIn("hitPomsyPlace");
    ASSERT_TRUE(run.tickUntil([&] { return run.label("hand1") == "purseLbl"; }, 25));
    run.tapIn("hitpurse");
    run.tapIn("hitMoneyBoxPlace");
    ASSERT_TRUE(run.tickUntil([&] { return counter->carrying("dragMc"); }, 10));
    run.tapIn("hitPomsyPlace");
    // Five running frames after the card is given back the counter asks for the hub, and the safe
    // point lets the level swap the two.
    run.tick(5);
    run.rt.safePoint();
    // Both flags are needed: the hub must have arrived and the counter must be gone, not left
    // underneath. From here the counter pointer is no longer used, as the level has dropped its
    // child.
    bool hubShown = false, counterLeft = false;
    for (std::size_t i = 0; i < shop->numChildren(); ++i) {
        if (dynamic_cast<activities::level5::Step5_Marshlet*>(shop->childAt(i))) hubShown = true;
        if (dynamic_cast<Step6_Marshlet*>(shop->childAt(i))) counterLeft = true;
    }
    EXPECT_TRUE(hubShown);
    EXPECT_FALSE(counterLeft);
    EXPECT_TRUE(run.b5.returnFronStep2);
    for (const auto& e : run.rt.takeErrors()) ADD_FAILURE() << e;
}

}  // namespace
