// A frame script's owner guard that the art can never satisfy is reported;
// one that some placement satisfies, or that code decides, is not.

#include <gtest/gtest.h>

#include <string>

#include "platform/owner_check.hpp"
#include "platform/runtime.hpp"
#include "support/art_builder.hpp"

using namespace platform;
using testart::ClassBuilder;

namespace {

// Each test defines a few art classes, binds one guarded action to a frame script and asks
// checkOwnerGuards() for its list of problems; no clip is created and no frame is played. The
// guard's number counts parents up from the clip that owns the script, so in the first test's
// nesting of Pose in Figure in Step, 1 means Figure and 2 means Step. The later tests change how a
// clip comes to be placed: by no art at all, or by code that may or may not be declared.
struct Step : Clip {
    int loops = 0;
    void done() {}
};
// Bound to no art class here, so a Pose can never be one.
struct Bubble : Clip {
    void pop() {}
};

TEST(OwnerGuards, OnlyGuardsNoPlacementCanSatisfyAreReported) {
    struct Case {
        const char* what;
        ScriptAction action;
        const char* reported;  // "" when the guard can match
    };
    // Where an action is nested in a countedLoop, an inOwner or the other branch of a countTo, the
    // outer owner is the matching 2 up. The single problem expected then has to come from the
    // inner action, which shows that the check walks into them.
    const Case cases[] = {
        {"the pose finds the step two up", callOwner<Step>(2, &Step::done), ""},
        {"one up is only the figure", callOwner<Step>(1, &Step::done), "looks for Step 1 parent up, but the art puts only Figure there"},
        {"three up lies beyond the step", callOwner<Step>(3, &Step::done), "looks for Step 3 parents up"},
        {"inside a loop's ending", countedLoop<Step>(2, &Step::loops, 2, 0, {callOwner<Step>(1, &Step::done)}),
         "looks for Step 1 parent up"},
        {"in either branch", ifHolderLabel("x", {}, {callOwner<Step>(3, &Step::done)}), "looks for Step 3 parents up"},
        {"a count's own owner", countTo<Step>(1, &Step::loops, 2, {}), "looks for Step 1 parent up"},
        {"in a count's other branch", countTo<Step>(2, &Step::loops, 2, {}, {callOwner<Step>(3, &Step::done)}),
         "looks for Step 3 parents up"},
        {"inside actions kept to their owner", inOwner<Step>(2, {callOwner<Step>(1, &Step::done)}),
         "looks for Step 1 parent up"},
        {"an owner the clip's own code looks for", looksFor<Step>(3, run([](Clip&) {})), "looks for Step 3 parents up"},
        {"the art gives that owner", looksFor<Step>(2, callOwner<Step>(2, &Step::done)), ""},
        {"the pose is no bubble", callSelf<Bubble>(&Bubble::pop), "calls the clip itself as Bubble"},
        {"code that says nothing of its owner", run([](Clip&) {}), ""},
    };
    for (const Case& c : cases) {
        // A fresh runtime for each case keeps one case's bindings out of the next one's problems.
        Runtime rt;
        rt.classes().define(testart::file("Level4", {ClassBuilder("Step", 2).child("figure", "Figure", 1, 2),
                                                     ClassBuilder("Figure", 2).child("pose", "Pose", 2, 2),
                                                     ClassBuilder("Pose", 5)}));
        rt.classes().bindClass<Step>("Step");
        // The script sits on frame 3 of Pose, which the expected message must name along with the
        // art file.
        rt.classes().bindScripts("Pose", {{3, {c.action}}});
        auto problems = checkOwnerGuards(rt.classes());
        if (std::string(c.reported).empty()) {
            EXPECT_TRUE(problems.empty()) << c.what << ": " << (problems.empty() ? "" : problems.front());
        } else {
            // Stops the test here unless there is exactly one problem, since problems[0] is read
            // next.
            ASSERT_EQ(problems.size(), 1u) << c.what;
            EXPECT_NE(problems[0].find("art: Level4.json: class Pose, frame 3: "), std::string::npos) << problems[0];
            EXPECT_NE(problems[0].find(c.reported), std::string::npos) << c.what << ": " << problems[0];
        }
    }
}

TEST(OwnerGuards, AClipOnlyCodePlacesMayStandAnywhere) {
    Runtime rt;
    rt.classes().define(testart::file("Level4", {ClassBuilder("Step", 1), ClassBuilder("Coin", 3)}));
    rt.classes().bindClass<Step>("Step");
    // Coin appears as a child of no class, so the art gives no parent that could contradict the
    // guard.
    rt.classes().bindScripts("Coin", {{2, {callOwner<Step>(1, &Step::done)}}});
    EXPECT_TRUE(checkOwnerGuards(rt.classes()).empty());
}

// A popup the step adds by code holds a pose that calls the step through it:
// only once the code's placement is known does the chain reach the step.
TEST(OwnerGuards, APopupCodePutsIntoTheStepCarriesTheChainUp) {
    for (bool declared : {false, true}) {
        Runtime rt;
        rt.classes().define(testart::file("Level5", {ClassBuilder("Step", 1),
                                                     ClassBuilder("Popup", 2).child("pose", "Pose", 1, 2),
                                                     ClassBuilder("Pose", 3)}));
        rt.classes().bindClass<Step>("Step");
        rt.classes().bindScripts("Pose", {{2, {callOwner<Step>(2, &Step::done)}}});
        // Undeclared, the known chain ends at Popup, one up from Pose, and the guard for 2 up is
        // reported. Declaring that code puts Popup into Step supplies the missing link.
        if (declared) rt.classes().placesByCode("Popup", "Step");
        EXPECT_EQ(checkOwnerGuards(rt.classes()).empty(), declared);
    }
}

}  // namespace
