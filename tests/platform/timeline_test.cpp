// The timeline rules the whole game leans on: frame counts, label spans,
// jumps and where frame scripts run within a tick.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime.hpp"
#include "support/art_builder.hpp"

using namespace platform;
using testart::ClassBuilder;

namespace {

// Runs small made-up art classes through a real Runtime and checks what shows on the stage and
// which scripts ran. The usual test defines its classes, binds scripts to them, puts clips on the
// stage and then drives them with ticks, jumps or handlers. Scripts and test code write to the
// same log, so comparing it checks order as well as presence. Binding comes before the clips are
// made, since a clip does not pick up scripts bound later. The tree owns the clips, so tests keep
// raw pointers and take a NodeRef where they ask whether a clip is gone.
struct Timeline : ::testing::Test {
    Runtime rt;
    std::vector<std::string> log;

    // The text is captured by value because the action is kept and run long after this call has
    // returned.
    ScriptAction note(std::string what) {
        return [this, what](Clip&) { log.push_back(what); };
    }
    // Makes a clip of a defined class and hangs it under the given parent, or the stage when there
    // is none. The Handler is open over creation, naming and adding, so the name is in place
    // before the clip's scripts get their turn. The parent owns the result; the returned pointer
    // dangles once the clip is removed and destroyed.
    Clip* put(const std::string& cls, const std::string& name, Node* parent = nullptr) {
        Node& p = parent ? *parent : rt.stage();
        Runtime::Handler h(rt);
        auto c = rt.create(cls);
        c->name = name;
        return static_cast<Clip*>(p.addChild(std::move(c)));
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) rt.tick();
    }
};

TEST_F(Timeline, IntroLeavesOnItsFrame68AndStartsTheOthersOnTheNextTicks) {
    rt.classes().define(testart::file("Host", {ClassBuilder("Intro", 90), ClassBuilder("Preloader", 60),
                                               ClassBuilder("Bar", 60)}));
    rt.classes().bindScripts("Preloader", {{1, {stop()}}});
    rt.classes().bindScripts("Bar", {{1, {stop()}}});
    // The stage is fetched before the removal, because the intro has no parent to look its
    // siblings up through afterwards.
    rt.classes().bindScripts("Intro", {{68, {run([this](Clip& intro) {
                                                 log.push_back("intro 68 on tick " + std::to_string(rt.ticks()));
                                                 Node* stage = intro.parent();
                                                 intro.removeFromParent();
                                                 static_cast<Clip*>(stage->childByName("preloader"))->gotoAndPlay(2);
                                                 static_cast<Clip*>(stage->childByName("bar"))->play();
                                             })}}});
    Clip* pre = put("Preloader", "preloader");
    Clip* bar = put("Bar", "bar");
    Clip* intro = put("Intro", "intro");
    NodeRef introRef = intro->ref();

    // A clip starts at frame 1 and moves one frame a tick, so 66 ticks show frame 67 and the
    // script on 68 runs on tick 67.
    ticks(66);
    EXPECT_EQ(intro->currentFrame(), 67);
    EXPECT_TRUE(log.empty());
    ticks(1);
    EXPECT_EQ(log, std::vector<std::string>{"intro 68 on tick 67"});
    EXPECT_FALSE(introRef.alive()) << "removed clips are destroyed at the end of the tick";
    // Frame scripts run after the clips have moved, so neither clip advances again in this tick:
    // the jump shows frame 2 at once, while play() leaves the bar on 1 until the next tick.
    EXPECT_EQ(pre->currentFrame(), 2);
    EXPECT_EQ(bar->currentFrame(), 1);
    ticks(1);
    EXPECT_EQ(pre->currentFrame(), 3);
    EXPECT_EQ(bar->currentFrame(), 2);
}

TEST_F(Timeline, SpanChildrenAreBuiltAtFrameOneKeptInsideTheSpanAndDroppedOutside) {
    // Two spans use the same child name, 1 to 2 and 3 to 4. The name alone must not keep the old
    // pose when the play head crosses from 2 to 3.
    rt.classes().define(testart::file("M", {ClassBuilder("Holder", 4)
                                                .label("sit", 1)
                                                .label("hungry", 3)
                                                .child("pose", "Pose", 1, 2)
                                                .child("pose", "Pose", 3, 4),
                                            ClassBuilder("Pose", 10)}));
    Clip* holder = put("Holder", "holder");
    rt.safePoint();
    Node* first = holder->childByName("pose");
    ASSERT_NE(first, nullptr);
    // Taken while the pose is alive, since the raw pointer cannot tell later whether it was
    // destroyed.
    NodeRef firstRef = first->ref();

    ticks(1);  // holder 2: same span, same instance, which played on
    EXPECT_EQ(holder->childByName("pose"), first);
    EXPECT_EQ(static_cast<Clip*>(first)->currentFrame(), 2);

    ticks(1);  // holder 3: a new pose at its frame 1, not advanced in the tick that built it
    auto* second = static_cast<Clip*>(holder->childByName("pose"));
    ASSERT_NE(second, nullptr);
    // The addresses can be compared because the old pose is destroyed only at the end of the tick,
    // so the new one was built while it still held its memory.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->currentFrame(), 1);
    EXPECT_FALSE(firstRef.alive());
    // The old pose has to leave the child list too; a lookup by name would not show a leftover
    // one.
    EXPECT_EQ(holder->numChildren(), 1u);

    ticks(1);
    EXPECT_EQ(second->currentFrame(), 2);
    EXPECT_EQ(holder->currentLabel(), "hungry");
    ticks(1);  // wraps to 1: the first span is entered again from outside it
    EXPECT_EQ(holder->currentFrame(), 1);
    EXPECT_EQ(holder->currentLabel(), "sit");
    auto* again = static_cast<Clip*>(holder->childByName("pose"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->currentFrame(), 1);
}

TEST_F(Timeline, ManyChildrenComingAndGoingKeepTheArtsOrderBelowWhatCodeAdded) {
    // Enough children that a frame change moves them all at once: steps,
    // the wrap and jumps each leave exactly the frame's children, in art
    // order, with the child code put on top still on top.
    ClassBuilder blink("Blink", 4);
    struct Span {
        int first, last;
    };
    std::vector<Span> spans;
    for (int i = 0; i < 60; ++i) {
        // Starts cycle through 1 to 4 and lengths through one to three frames: child 5 spans 2 to
        // 3, child 7 spans 4 to 5. Spans that run past frame 4 must still end at the wrap. This
        // gives 15, 25, 30 and 30 children on frames 1 to 4.
        Span sp{1 + i % 4, 1 + i % 4 + (i / 4) % 3};
        spans.push_back(sp);
        blink.child(std::to_string(i).insert(0, 1, 'c'), "Leaf", sp.first, sp.last);
    }
    rt.classes().define(testart::file("M", {blink, ClassBuilder("Leaf", 1)}));
    Clip* holder = put("Blink", "holder");
    // Held still so that the play head moves only where the loop below moves it.
    holder->stop();
    holder->addChild(std::make_unique<Node>())->name = "top";
    // Works out the children of a frame from the spans alone, in the order they were declared,
    // which is the art's order. "top" belongs to no span, so it is expected last on every frame.
    auto expected = [&](int frame) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < spans.size(); ++i)
            if (frame >= spans[i].first && frame <= spans[i].last) names.push_back("c" + std::to_string(i));
        names.push_back("top");
        return names;
    };
    auto shown = [&] {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < holder->numChildren(); ++i) names.push_back(holder->childAt(i)->name);
        return names;
    };
    EXPECT_EQ(shown(), expected(1));
    // From frame 1 this takes three steps and a wrap, then jumps to 3, 2, 1 and 4, and ends with
    // another wrap and a step. Children are so added and dropped going both ways.
    for (int frame : {2, 3, 4, 1, 3, 2, 1, 4, 1, 2}) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        // True when the wanted frame is the one playing would reach next: from 2 it is 3, and from
        // 4 it is 4 % 4 + 1 = 1.
        if (frame == holder->currentFrame() % 4 + 1) {
            holder->play();
            ticks(1);  // a step of the play head (from 4: the wrap)
            holder->stop();
        } else {
            holder->gotoAndStop(frame);
        }
        // Stops here on a wrong frame, since comparing the children would then tell nothing.
        ASSERT_EQ(holder->currentFrame(), frame);
        EXPECT_EQ(shown(), expected(frame));
    }
}

TEST_F(Timeline, AJumpToTheFrameShownChangesNothing) {
    rt.classes().define(testart::file("M", {ClassBuilder("Holder", 4).label("normal", 2).child("pose", "Pose", 2, 4),
                                            ClassBuilder("Pose", 5)}));
    int runs = 0;
    rt.classes().bindScripts("Holder", {{"normal", {run([&](Clip&) { ++runs; })}}});
    Clip* holder = put("Holder", "holder");
    holder->gotoAndStop("normal");
    EXPECT_EQ(runs, 1);
    Node* pose = holder->childByName("pose");
    // Parked away from frame 1, so that a pose built anew by the jumps below would give itself
    // away by its frame.
    static_cast<Clip*>(pose)->gotoAndStop(3);

    // Asked by label and by number, as both name frame 2, which is already shown: the script must
    // not run a second time.
    holder->gotoAndStop("normal");
    holder->gotoAndStop(2);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(holder->childByName("pose"), pose);
    EXPECT_EQ(static_cast<Clip*>(pose)->currentFrame(), 3);

    holder->gotoAndStop(4);  // another frame of the same span keeps the child
    EXPECT_EQ(holder->childByName("pose"), pose);
}

// A step forward or back is one frame and stops there; it stays inside the
// timeline at either end.
TEST_F(Timeline, NextAndPrevFrameStepOneFrameAndStopAtTheEnds) {
    rt.classes().define(testart::file("M", {ClassBuilder("Box", 4)}));
    Clip* box = put("Box", "box");
    box->nextFrame();
    EXPECT_EQ(box->currentFrame(), 2);
    EXPECT_FALSE(box->isPlaying());
    // From 2 these go to 3 and 4, and the third has nowhere to go: unlike playing, a step does not
    // wrap to frame 1.
    box->nextFrame();
    box->nextFrame();
    box->nextFrame();
    EXPECT_EQ(box->currentFrame(), 4);
    box->prevFrame();
    EXPECT_EQ(box->currentFrame(), 3);
    box->prevFrame();
    box->prevFrame();
    box->prevFrame();
    EXPECT_EQ(box->currentFrame(), 1);
}

TEST_F(Timeline, AJumpBuildsItsChildrenAndRunsTheirScriptsBeforeItReturns) {
    rt.classes().define(testart::file("M", {ClassBuilder("Figure", 3).label("blank", 1).label("wash", 2)
                                                .child("anim", "Anim", 2, 2),
                                            ClassBuilder("Anim", 8)}));
    rt.classes().bindScripts("Figure", {{1, {stop()}}, {"wash", {stop(), note("figure wash")}}});
    rt.classes().bindScripts("Anim", {{1, {note("anim 1")}}, {4, {note("anim 4")}}});
    Clip* fig = put("Figure", "fig");
    rt.safePoint();

    fig->gotoAndStop("wash");
    log.push_back("returned");
    // The figure's own frame script runs before that of the child the jump built, and both are
    // done before the caller's next line.
    EXPECT_EQ(log, (std::vector<std::string>{"figure wash", "anim 1", "returned"}));
    auto& anim = fig->clip("anim");
    anim.gotoAndStop(4);  // code after the jump wins over the child's frame-1 script
    EXPECT_EQ(anim.currentFrame(), 4);
    EXPECT_FALSE(anim.isPlaying());
}

TEST_F(Timeline, AJumpAClipMakesOnItselfInItsOwnScriptWaitsForTheScriptToReturn) {
    rt.classes().define(testart::file("M", {ClassBuilder("Bubble", 6)}));
    rt.classes().bindScripts("Bubble", {{2, {run([this](Clip& c) {
                                                 // The frame does not change while the script runs,
                                                 // which is why "still 2" is logged after both calls.
                                                 // Only the last request is kept, so frame 5 is never
                                                 // entered and "five" is not logged.
                                                 c.gotoAndStop(5);
                                                 c.gotoAndStop(6);  // the last one wins
                                                 log.push_back("still " + std::to_string(c.currentFrame()));
                                             })}},
                                        {5, {note("five")}},
                                        {6, {note("six")}}});
    Clip* b = put("Bubble", "b");
    ticks(1);
    EXPECT_EQ(log, (std::vector<std::string>{"still 2", "six"}));
    EXPECT_EQ(b->currentFrame(), 6);
    EXPECT_FALSE(b->isPlaying());
}

TEST_F(Timeline, AScriptThatRemovesItsOwnHolderIsSafe) {
    rt.classes().define(testart::file("M", {ClassBuilder("Holder", 2).child("anim", "Anim", 1, 2),
                                            ClassBuilder("Anim", 3)}));
    rt.classes().bindScripts("Holder", {{1, {stop()}}});
    // Removing the holder does not cut the frame's list of actions short, so the ones after it run
    // on a clip whose holder is off the stage. Both must stay alive until the list is done; the
    // last action still finds the holder as its parent, but the holder has none, hence "detached".
    rt.classes().bindScripts("Anim", {{3, {run([](Clip& c) { c.parent()->removeFromParent(); }), stop(),
                                           holderTo("x"), run([this](Clip& c) {
                                               log.push_back(c.parent() && c.parent()->parent() ? "attached"
                                                                                                : "detached");
                                           })}}});
    Clip* holder = put("Holder", "holder");
    NodeRef ref = holder->ref();
    // The holder stops on frame 1, but its child has its own play head and reaches frame 3 in two
    // ticks.
    ticks(2);
    EXPECT_EQ(log, std::vector<std::string>{"detached"});
    EXPECT_FALSE(ref.alive());
    EXPECT_EQ(rt.stage().numChildren(), 0u);
    // Goes on ticking after the clips were destroyed, to show that nothing still reaches for them.
    ticks(3);
}

TEST_F(Timeline, AClipMadeByCodeStartsItsScriptWhenTheHandlerReturnsOrWhenFirstOnStage) {
    rt.classes().define(testart::file("M", {ClassBuilder("Popup", 3).child("coin", "Coin", 1, 3),
                                            ClassBuilder("Coin", 2)}));
    rt.classes().bindScripts("Popup", {{1, {stop(), note("popup 1")}}});
    rt.classes().bindScripts("Coin", {{1, {note("coin 1")}}});

    rt.runHandler([&] {
        rt.stage().addChild(rt.create("Popup"));
        log.push_back("handler returns");
    });
    // Adding the popup runs nothing by itself. Its scripts wait for the handler's end, and then
    // the popup's goes before that of the coin inside it.
    EXPECT_EQ(log, (std::vector<std::string>{"handler returns", "popup 1", "coin 1"}));

    log.clear();
    std::unique_ptr<Clip> offStage;
    // Held by the test and not by the stage: neither the end of this handler nor a tick starts its
    // scripts. They start once it is moved into the tree below.
    rt.runHandler([&] { offStage = rt.create("Popup"); });
    rt.tick();
    EXPECT_TRUE(log.empty());
    rt.runHandler([&] { rt.stage().addChild(std::move(offStage)); });
    EXPECT_EQ(log, (std::vector<std::string>{"popup 1", "coin 1"}));

    log.clear();
    rt.runHandler([&] {
        auto* p = static_cast<Clip*>(rt.stage().addChild(rt.create("Popup")));
        p->gotoAndStop(3);  // sent on before it could start: its frame 1 never runs
    });
    // The coin spans the whole popup, so it is still the fresh one and starts.
    EXPECT_EQ(log, std::vector<std::string>{"coin 1"});
}

TEST_F(Timeline, WithinATickClipsMoveThenHandlersRunThenFrameScripts) {
    rt.classes().define(testart::file("M", {ClassBuilder("A", 5)}));
    Clip* a = put("A", "a");
    rt.classes().bindScripts("A", {{2, {run([this](Clip& c) {
                                        log.push_back("script sees " + std::to_string(c.currentFrame()));
                                    })}}});
    // Scripts bound after creation are picked up by clips made afterwards only.
    a->removeFromParent();
    a = put("A", "a");
    // Serves only as an address for the listener keys; the numbers tell its two handlers apart.
    Node owner;
    struct Counter {
        int n = 0;
    } late;
    // Changes the list of handlers while it is being run: it adds one and takes away one that has
    // not had its turn yet. The removed handler was added after this one, so it would otherwise
    // run later in the same tick.
    rt.addEnterFrame(rt.stage(), ListenerKey::tagged(&owner, 1), [&] {
        log.push_back("handler sees " + std::to_string(a->currentFrame()));
        rt.addEnterFrame(rt.stage(), ListenerKey::tagged(&late, 1), [&] { ++late.n; });
        rt.removeEnterFrame(ListenerKey::tagged(&owner, 2));
    });
    rt.addEnterFrame(rt.stage(), ListenerKey::tagged(&owner, 2), [&] { log.push_back("removed one ran"); });
    rt.tick();
    // The clip has already moved from 1 to 2 when the handler looks, and its script for frame 2
    // comes last.
    EXPECT_EQ(log, (std::vector<std::string>{"handler sees 2", "script sees 2"}));
    EXPECT_EQ(late.n, 0) << "a handler added during a tick first runs in the next";
    rt.tick();
    EXPECT_EQ(late.n, 1);
}

TEST_F(Timeline, CountedLoopsKeepTheirCountOnTheOwner) {
    struct Owner : Clip {
        int loops = 0;
        int done = 0;
        void finished() { ++done; }
    };
    rt.classes().define(testart::file("M", {ClassBuilder("Owner", 1).child("laugh", "Laugh", 1, 1),
                                            ClassBuilder("Laugh", 4)}));
    // Makes create() build an Owner for this class, which the cast below and the member pointers
    // in the script depend on.
    rt.classes().bindClass<Owner>("Owner");
    // At frame 4 the owner's count goes up by one. Below 3 the clip goes back to frame 2; at 3 the
    // count returns to 0 and the listed actions run. The first pass takes three ticks from frame
    // 1, the later ones two from frame 2, so the loop ends on tick 7.
    rt.classes().bindScripts("Laugh", {{4, {countedLoop<Owner>(1, &Owner::loops, 3, 2,
                                                               {stop(), callOwner<Owner>(1, &Owner::finished)})}}});
    auto* owner = static_cast<Owner*>(put("Owner", "owner"));
    auto& laugh = owner->clip("laugh");
    ticks(3);  // frame 4, first pass
    EXPECT_EQ(owner->loops, 1);
    EXPECT_EQ(laugh.currentFrame(), 2);
    ticks(2);
    EXPECT_EQ(owner->loops, 2);
    ticks(2);
    EXPECT_EQ(owner->loops, 0);
    EXPECT_EQ(owner->done, 1);
    EXPECT_EQ(laugh.currentFrame(), 4);
    EXPECT_FALSE(laugh.isPlaying());
}

// Several clips share one counter: only the pass that makes it equal the
// count goes on, and a counter pushed past it by another clip never matches.
TEST_F(Timeline, CountsToOnlyMoveOnAtTheExactNumberAndOnlyUnderTheirOwner) {
    struct Owner : Clip {
        int passes = 0;
    };
    rt.classes().define(testart::file("M", {ClassBuilder("Owner", 1).child("laugh", "Laugh", 1, 1),
                                            ClassBuilder("Laugh", 4)}));
    rt.classes().bindClass<Owner>("Owner");
    auto* owner = static_cast<Owner*>(put("Owner", "owner"));
    Clip& laugh = owner->clip("laugh");
    // This log and the note below hide the fixture's, so what the actions push lands here.
    std::vector<std::string> log;
    auto note = [&log](const char* what) { return run([&log, what](Clip&) { log.push_back(what); }); };
    ScriptAction pass = countTo<Owner>(1, &Owner::passes, 2, {note("done")}, {note("again")});
    // The action is called on the clip directly, with no tick: the first call makes the count 1
    // and takes the "again" branch, the second makes it 2, takes "done" and sets it back to 0.
    pass(laugh);
    pass(laugh);
    EXPECT_EQ(log, (std::vector<std::string>{"again", "done"}));
    EXPECT_EQ(owner->passes, 0);
    // Already past 2, so the next pass makes it 6. The test is for equality, not for at least, so
    // it does not finish and the count is not reset.
    owner->passes = 5;
    pass(laugh);
    EXPECT_EQ(owner->passes, 6);
    EXPECT_EQ(log.back(), "again");
    // Away from its owner the count and both branches stay still.
    Clip* loose = put("Laugh", "loose");
    log.clear();
    pass(*loose);
    // The loose clip hangs on the stage and not under an Owner, so this does nothing; the same
    // action on the owned clip logs the only "in".
    inOwner<Owner>(1, {note("in")})(*loose);
    inOwner<Owner>(1, {note("in")})(laugh);
    EXPECT_EQ(log, (std::vector<std::string>{"in"}));
    EXPECT_EQ(owner->passes, 6);
}

TEST_F(Timeline, MissingArtIsReportedByName) {
    rt.quietErrors = true;
    rt.classes().define(testart::file("Level3", {ClassBuilder("Step", 2)}));
    Clip* s = put("Step", "step");
    // Caught by hand because the message itself is checked: it has to name the art file, the class
    // and the missing child.
    try {
        s->need("hand");
        FAIL() << "expected an error";
    } catch (const ArtError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("Level3.json"), std::string::npos) << m;
        EXPECT_NE(m.find("class Step"), std::string::npos) << m;
        EXPECT_NE(m.find("\"hand\""), std::string::npos) << m;
    }
    // A missing label does not throw as a missing child does: the error is kept for takeErrors()
    // and the clip stays on the frame it was on.
    s->gotoAndStop("canAct");
    auto errors = rt.takeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no label \"canAct\""), std::string::npos) << errors[0];
    EXPECT_EQ(s->currentFrame(), 1);
    EXPECT_THROW(rt.create("Nowhere"), ArtError);
}

}  // namespace

namespace {

TEST_F(Timeline, ARemovedClipRunsNoMoreScriptsAndTheAttemptIsCounted) {
    rt.classes().define(testart::file("M", {ClassBuilder("Button", 2).label("open", 2)}));
    rt.classes().bindScripts("Button", {{1, {stop()}}, {"open", {note("open")}}});
    Clip* b = put("Button", "b");
    rt.safePoint();
    // Inside a handler the removed clip is still alive, so the jump may be called on it; its
    // script is skipped and counted instead of run.
    rt.runHandler([&] {
        b->removeFromParent();
        b->gotoAndStop("open");  // a handler that goes on after its screen left
    });
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(rt.scriptsOnRemovedClips(), 1);

    // Taken out to be put elsewhere is not removed: its scripts run.
    Clip* c = put("Button", "c");
    rt.safePoint();
    // The returned owner keeps the clip alive off the stage. It must stay in scope while c is
    // used.
    auto owned = rt.stage().takeChild(c);
    c->gotoAndStop("open");
    EXPECT_EQ(log, std::vector<std::string>{"open"});
    EXPECT_EQ(rt.scriptsOnRemovedClips(), 1);
}

}  // namespace

namespace {

TEST_F(Timeline, AProblemIsReportedOnceAndTheKeptListHasAnEnd) {
    rt.quietErrors = true;
    rt.classes().define(testart::file("Level3", {ClassBuilder("Screen", 1), ClassBuilder("Step", 2)}));
    Clip* screen = put("Screen", "");
    Clip* step = put("Step", "", screen);
    for (int i = 0; i < 3; ++i) step->gotoAndPlay("canAct");  // a loop that keeps asking
    auto errors = rt.takeErrors();
    ASSERT_EQ(errors.size(), 1u);
    // A screen made by code has no instance name: it is named by its class.
    EXPECT_NE(errors[0].find("the instance at @Screen/@Step was sent there"), std::string::npos) << errors[0];
    step->gotoAndPlay("canAct");
    EXPECT_TRUE(rt.takeErrors().empty()) << "told once per run, also after the list was read";
    try {
        step->need("hand");
        FAIL() << "expected an error";
    } catch (const ArtError& e) {
        EXPECT_NE(std::string(e.what()).find("(path @Screen/@Step;"), std::string::npos) << e.what();
    }

    // Each text is different, so none is swallowed as a repeat and the list really fills up. The
    // five beyond the limit are counted as dropped; the repeated asks for the missing label above
    // are not in that count.
    for (std::size_t i = 0; i < Runtime::kMaxKeptErrors + 5; ++i) rt.reportError("problem " + std::to_string(i));
    EXPECT_EQ(rt.takeErrors().size(), Runtime::kMaxKeptErrors);
    EXPECT_EQ(rt.droppedErrors(), 5);
}

TEST(Runtimes, EachRunDestroysOnlyItsOwnRemovedNodes) {
    Runtime first;
    Runtime second;
    Node* node = first.stage().addChild(std::make_unique<Node>());
    NodeRef ref = node->ref();
    first.runHandler([&] { node->removeFromParent(); });
    // The end of the handler does not free the node; it waits in its own runtime's list for that
    // runtime's safe point.
    EXPECT_EQ(first.pendingDestroyCount(), 1u);
    second.safePoint();  // another game in the same process reaches its safe point
    EXPECT_TRUE(ref.alive()) << "a node of the first run is freed only at the first run's safe point";
    EXPECT_EQ(second.pendingDestroyCount(), 0u);
    first.safePoint();
    EXPECT_FALSE(ref.alive());
}

}  // namespace
