// Taps reach the game by instance name: which node a finger lands on, how the
// event travels up, and what a carried proxy under the finger does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime.hpp"
#include "support/art_builder.hpp"

using namespace platform;
using testart::ClassBuilder;

namespace {

// The fixture builds one screen from art and the tests send it presses, releases and moves through
// the runtime's pointer, reading the result from a log or from hitTest(). Two boxes share the
// square from 100 to 200, with hitArea above figure, so (150, 150) shows which of them takes
// input. The panel spans x 400 to 600 with p1 over its left half, so x 450 meets the child and x
// 550 the panel itself. The point (700, 400) touches only the screen's own box.
struct Pointer : ::testing::Test {
    Runtime rt;
    std::vector<std::string> log;

    Pointer() {
        rt.classes().define(testart::file(
            "M", {ClassBuilder("Screen", 1)
                      .drawn(800, 480)
                      .child("figure", "Box", 1, 1, 100, 100)
                      .child("hitArea", "Box", 1, 1, 100, 100)
                      .child("panel", "Panel", 1, 1, 400, 100),
                  ClassBuilder("Box", 1).drawn(100, 100),
                  ClassBuilder("Panel", 1).drawn(200, 100).child("p1", "Box", 1, 1, 0, 0)}));
        rt.runHandler([&] {
            auto s = rt.create("Screen");
            s->name = "screen";
            rt.stage().addChild(std::move(s));
        });
    }
    // Looked up by name on each call, so it works only while the screen is still on the stage.
    Clip& screen() { return static_cast<Clip&>(*rt.stage().childByName("screen")); }
    // The entry reads tag:listening node<target, so a press on figure heard by the screen gives
    // "down:screen<figure". The key is made of node and event type, which keeps listeners for
    // different events on one node apart. The tag is captured by value because it must outlive
    // this call.
    void listen(Node& n, EventType type, const std::string& tag) {
        n.addEventListener(type, ListenerKey::tagged(&n, static_cast<int>(type)), [this, tag](Event& e) {
            log.push_back(tag + ":" + e.currentTarget->name + "<" + e.targetName);
        });
    }
};

TEST_F(Pointer, EventsBubbleNearestFirstCarryingTheTargetsName) {
    Node& fig = screen().need("figure");
    // Otherwise hitArea, lying on top, would be the target instead of figure.
    screen().clip("hitArea").visible = false;
    listen(fig, EventType::MouseDown, "down");
    listen(screen(), EventType::MouseDown, "down");
    listen(rt.stage(), EventType::MouseDown, "down");
    rt.pointer().press(150, 150);
    // The stage has no name, so nothing stands between the colon and the angle bracket in the last
    // entry.
    EXPECT_EQ(log, (std::vector<std::string>{"down:figure<figure", "down:screen<figure", "down:<figure"}));
}

TEST_F(Pointer, TargetsFollowTheTwoSwitchesAndVisibility) {
    struct Case {
        const char* what;
        std::function<void(Clip&)> setup;
        Point at;
        const char* target;
    };
    std::vector<Case> cases = {
        {"the topmost enabled node", [](Clip&) {}, {150, 150}, "hitArea"},
        {"a disabled node lets the press through", [](Clip& s) { s.need("hitArea").mouseEnabled = false; },
         {150, 150}, "figure"},
        {"alpha 0 still hits", [](Clip& s) { s.need("hitArea").alpha = 0; }, {150, 150}, "hitArea"},
        {"hidden nodes do not", [](Clip& s) { s.need("hitArea").visible = false; }, {150, 150}, "figure"},
        {"open children report themselves", [](Clip&) {}, {450, 150}, "p1"},
        {"closed children report the parent", [](Clip& s) { s.need("panel").mouseChildren = false; },
         {450, 150}, "panel"},
        {"the parent's own drawing around its children", [](Clip&) {}, {550, 150}, "panel"},
        {"empty stage area hits the screen's box", [](Clip&) {}, {700, 400}, "screen"},
    };
    for (auto& c : cases) {
        Clip& s = screen();
        // All cases share one screen, so each switch a case may have turned is set back before the
        // next setup.
        for (const char* n : {"figure", "hitArea", "panel"}) {
            Node& k = s.need(n);
            k.mouseEnabled = k.mouseChildren = k.visible = true;
            k.alpha = 1;
        }
        c.setup(s);
        Node* t = rt.pointer().hitTest(c.at);
        ASSERT_NE(t, nullptr) << c.what;
        EXPECT_EQ(t->name, c.target) << c.what;
    }
}

TEST_F(Pointer, AClickNeedsPressAndReleaseOnTheSameNode) {
    Node& hit = screen().need("hitArea");
    listen(hit, EventType::Click, "click");
    listen(hit, EventType::MouseUp, "up");
    rt.pointer().press(150, 150);
    rt.pointer().release(150, 150);
    rt.pointer().press(150, 150);
    rt.pointer().release(700, 400);  // slid off first
    // The first release gives up before click. The second lands on the screen's box, so hitArea
    // hears neither of them.
    EXPECT_EQ(log, (std::vector<std::string>{"up:hitArea<hitArea", "click:hitArea<hitArea"}));
}

TEST_F(Pointer, OverAndOutReachNodesUnderACarriedProxyThatTakesNoInput) {
    auto proxy = std::make_unique<Node>();
    proxy->name = "Dduck";
    // Centred on the proxy's origin, which follows the pointer, so the proxy always lies right
    // under the finger and would take every hit if its input were on.
    proxy->box = testart::box(60, 60, -30, -30);
    proxy->mouseEnabled = false;
    proxy->mouseChildren = false;
    Node* p = rt.stage().addChild(std::move(proxy));
    // Starts the pointer away from hitArea, so that the later move to (150, 150) is a real entry.
    rt.pointer().move(700, 400);
    rt.pointer().startDrag(*p);
    Node& hit = screen().need("hitArea");
    listen(hit, EventType::MouseOver, "over");
    listen(hit, EventType::MouseOut, "out");
    rt.pointer().move(150, 150);
    EXPECT_DOUBLE_EQ(p->x, 150);
    EXPECT_DOUBLE_EQ(p->y, 150);
    // Still inside hitArea, so no second over may be logged.
    rt.pointer().move(160, 160);
    rt.pointer().move(700, 400);
    EXPECT_EQ(log, (std::vector<std::string>{"over:hitArea<hitArea", "out:hitArea<hitArea"}));
}

TEST_F(Pointer, AHandlerMayRemoveItsOwnScreenAndListener) {
    Node& hit = screen().need("hitArea");
    // A reference that can tell whether the node still exists after the screen has been removed.
    NodeRef screenRef = screen().ref();
    // The handler drops its own listener and then the screen that holds its node, yet still reads
    // the event and its captures afterwards. Both must stay usable until it returns.
    hit.addEventListener(EventType::MouseDown, ListenerKey::tagged(this, 1), [&](Event& e) {
        e.currentTarget->removeEventListener(EventType::MouseDown, ListenerKey::tagged(this, 1));
        screen().removeFromParent();
        log.push_back("went on after removal: " + e.targetName);
    });
    rt.pointer().press(150, 150);
    EXPECT_EQ(log, std::vector<std::string>{"went on after removal: hitArea"});
    // Removed nodes are destroyed by the time the safe point has passed, not necessarily at the
    // removal.
    rt.safePoint();
    EXPECT_FALSE(screenRef.alive());
}

TEST_F(Pointer, AReachablePointLiesOnTheNodeItself) {
    Node& fig = screen().need("figure");
    // The hit area covers the figure: no point reaches it.
    EXPECT_FALSE(rt.pointer().reachable(fig));
    screen().need("hitArea").mouseEnabled = false;
    auto p = rt.pointer().reachablePoint(fig);
    ASSERT_TRUE(p.has_value());
    // The point is checked by hit testing it, not against fixed coordinates, so any point that
    // really lands on the figure will do.
    EXPECT_EQ(rt.pointer().hitTest(*p), &fig);
}

}  // namespace
