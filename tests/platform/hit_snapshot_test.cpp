// The stage held still for many hit tests must answer as the live tree does:
// the same target at every point, the same reachable point for every node,
// whichever shortcut it takes (a box over all a node draws, a node that
// can take no press, a container that is only ever reached through a child).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/hit_snapshot.hpp"
#include "platform/runtime.hpp"
#include "support/art_builder.hpp"
#include "support/plain_reach.hpp"

using namespace platform;
using testart::ClassBuilder;

namespace {

// Turns a point into text so that a missing point can be compared too, and a failure prints both
// coordinates.
std::string describe(const std::optional<Point>& p) {
    return p ? std::to_string(p->x) + "," + std::to_string(p->y) : "none";
}

// A figure with a child face, a cover over it and an empty group holding a
// button; each case rearranges them.
struct Scene {
    Runtime rt;

    // The figure and the cover both fill 100 to 200 on each axis, and the cover is drawn later, so
    // it hides the figure completely. The group draws nothing itself; its button sits at 550,150
    // and reaches to 650,250.
    Scene() {
        rt.classes().define(testart::file(
            "M", {ClassBuilder("Screen", 1)
                      .drawn(800, 480)
                      .child("figure", "Figure", 1, 1, 100, 100)
                      .child("cover", "Box", 1, 1, 100, 100)
                      .child("group", "Group", 1, 1, 500, 100),
                  ClassBuilder("Figure", 1).drawn(100, 100).child("face", "Face", 1, 1, 20, 20),
                  ClassBuilder("Face", 1).drawn(50, 50),
                  ClassBuilder("Box", 1).drawn(100, 100),
                  ClassBuilder("Group", 1).child("button", "Box", 1, 1, 50, 50)}));
        rt.runHandler([&] {
            auto s = rt.create("Screen");
            s->name = "screen";
            rt.stage().addChild(std::move(s));
        });
    }
    Clip& screen() { return static_cast<Clip&>(*rt.stage().childByName("screen")); }
    // The path must exist: the result is dereferenced without a check.
    Node& need(const char* path) { return *rt.stage().findPath(std::string("screen/") + path); }
};

// Compares three ways of finding a reachable point: the plain search as the reference, the
// snapshot, and the live pointer's own method.
TEST(HitSnapshot, ReachablePointsMatchThePlainSearchWhateverCoversWhat) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> arrange;
        const char* probed;
        bool reachable;
    };
    const Case cases[] = {
        {"a cover over all the figure draws", [](Scene&) {}, "figure", false},
        {"a cover over half the figure", [](Scene& s) { s.need("cover").x = 150; }, "figure", true},
        {"a cover turned so its corners leave the figure's",
         [](Scene& s) {
             // The bounds of the turned cover run from about 65 to 235 across and 90 to 260 down,
             // which encloses the figure's square. Its slanted edge still leaves the corner at
             // 100,100 free, so comparing bounds alone would wrongly call the figure hidden.
             Node& c = s.need("cover");
             c.scaleX = c.scaleY = 1.2;
             c.x = 150;
             c.y = 90;
             c.rotation = 45;
         },
         "figure", true},
        {"a bigger box drawn below the figure",
         [](Scene& s) {
             // At three times its size the box spans the whole figure, but it now lies beneath.
             // Only what is drawn above a node may hide it.
             Node& c = s.need("cover");
             s.screen().sendToBack(&c);
             c.scaleX = c.scaleY = 3;
         },
         "figure", true},
        {"a cover that takes no presses", [](Scene& s) { s.need("cover").mouseEnabled = false; }, "figure", true},
        {"a figure that reports its face as itself",
         [](Scene& s) {
             // With mouseChildren off, a press on the face is reported as the figure, so the face
             // itself is never a target.
             s.need("cover").visible = false;
             s.need("figure").mouseChildren = false;
         },
         "figure/face", false},
        {"a figure taking no presses itself, only its face",
         [](Scene& s) {
             // A press that lands on a descendant counts as reaching the node, so the face alone
             // keeps the figure reachable.
             s.need("cover").visible = false;
             s.need("figure").mouseEnabled = false;
         },
         "figure", true},
        {"a group drawing nothing of its own", [](Scene&) {}, "group", true},
        {"a button whose group takes presses as a whole",
         [](Scene& s) { s.need("group").mouseChildren = false; }, "group/button", false},
        {"a button off the stage's edge", [](Scene& s) { s.need("group").x = 780; }, "group/button", false},
        {"a button under a flattened cover",
         [](Scene& s) {
             // The cover has no height left and lies along the button's top edge, so it must not
             // count as hiding the button.
             Node& c = s.need("cover");
             c.x = 550;
             c.y = 150;
             c.scaleY = 0;
         },
         "group/button", true},
    };
    for (const Case& c : cases) {
        // A fresh scene for each case, since arrange changes the tree for good.
        Scene s;
        c.arrange(s);
        Node& probed = s.need(c.probed);
        const auto plain = testreach::plainReachablePoint(s.rt.pointer(), probed);
        // The snapshot is taken after arrange, because it answers for the stage as it stood when
        // it was built.
        const auto held = HitSnapshot(s.rt.stage()).reachablePoint(probed);
        EXPECT_EQ(plain.has_value(), c.reachable) << c.what;
        EXPECT_EQ(describe(held), describe(plain)) << c.what;
        if (held) {
            // Agreement between the searches is not enough: the point must really land on the
            // probed node or on something inside it.
            EXPECT_TRUE(probed.contains(s.rt.pointer().hitTest(*held))) << c.what;
        }
        EXPECT_EQ(describe(s.rt.pointer().reachablePoint(probed)), describe(plain)) << c.what;
    }
}

TEST(HitSnapshot, EveryPointHasTheLiveTestsTarget) {
    Scene s;
    Node& cover = s.need("cover");
    cover.rotation = 30;
    cover.x = 160;
    s.need("group").mouseChildren = false;
    s.need("figure/face").scaleX = 0.5;
    Runtime& rt = s.rt;
    HitSnapshot held(rt.stage());
    // The sweep starts and ends outside the 800 by 480 stage, so misses are compared too. It steps
    // from 545 to 552.5 and passes over the button's left edge, which is why the rim is checked
    // separately below.
    for (double x = -10; x <= 810; x += 7.5)
        for (double y = -10; y <= 490; y += 7.5)
            ASSERT_EQ(held.hitTest({x, y}), rt.pointer().hitTest({x, y})) << x << "," << y;
    // The box's rim belongs to the box.
    EXPECT_EQ(held.hitTest({500 + 50, 100 + 50}), &s.need("group"));
    // The far corner belongs to the box just as the near one does. The group answers instead of
    // the button because its mouseChildren is off.
    EXPECT_EQ(held.hitTest({500 + 150, 100 + 150}), &s.need("group"));
}

}  // namespace
