// Art that is well-formed but would take the game down when built: a chain of
// classes too deep for the stack, classes that multiply their clips, a class
// of very many children. Each is refused with an art error naming the
// classes, and the game goes on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime.hpp"
#include "support/art_builder.hpp"

using namespace platform;
using testart::ClassBuilder;

namespace {

// "c12": appended piece by piece, as GCC 12's optimiser misreads a literal
// plus a temporary as an overlapping copy.
std::string numbered(const char* stem, int i) {
    std::string name = stem;
    name += std::to_string(i);
    return name;
}

struct ArtRun {
    Runtime rt;
    ArtRun() { rt.quietErrors = true; }

    // c0 places c1 places c2 ... `copies` times each, c0 on `topFrame` and
    // the others on their frame 1; the last places nothing.
    void defineChain(int length, int copies, int topFrame = 1) {
        std::vector<ArtClass> classes;
        for (int i = 0; i < length; ++i) {
            ClassBuilder b(numbered("c", i), 2);
            if (i + 1 < length)
                for (int k = 0; k < copies; ++k) {
                    int frame = i == 0 ? topFrame : 1;
                    b.child("", numbered("c", i + 1), frame, frame);
                }
            classes.push_back(b);
        }
        rt.classes().define(testart::file("Deep", classes));
    }

    std::string createError(const std::string& cls) {
        try {
            Runtime::Handler h(rt);
            rt.stage().addChild(rt.create(cls));
        } catch (const ArtError& e) {
            return e.what();
        }
        return "";
    }
};

struct HostileArt : ::testing::Test, ArtRun {};

}  // namespace

TEST_F(HostileArt, AChainDeeperThanAnyScreenIsAnArtErrorNamingTheChain) {
    defineChain(30000, 1);
    std::string error = createError("c0");
    EXPECT_NE(error.find("Deep.json: class c0 nests its children more than"), std::string::npos) << error;
    EXPECT_NE(error.find("c0 -> c1 -> c2 -> ..."), std::string::npos) << error;
    EXPECT_NE(error.find("-> c100"), std::string::npos) << error;
    EXPECT_EQ(rt.stage().numChildren(), 0u);

    // A chain as deep as the bound allows still builds.
    ArtRun fits;
    fits.defineChain(static_cast<int>(ClassSpace::kMaxClipNesting), 1);
    EXPECT_EQ(fits.createError("c0"), "");
}

TEST_F(HostileArt, ClassesThatMultiplyTheirClipsAreStoppedAtTheBound) {
    defineChain(41, 2);  // 2^40 clips if built
    std::string error = createError("c0");
    EXPECT_NE(error.find("building class c0 makes more than " + std::to_string(ClassSpace::kMaxClipsPerBuild) +
                         " clips"),
              std::string::npos)
        << error;

    // The count is per build: the next build of a small class is not blamed.
    rt.classes().define(testart::file("Small", {ClassBuilder("leaf")}));
    EXPECT_EQ(createError("leaf"), "");
}

TEST_F(HostileArt, AFrameThatWouldBuildTooMuchLeavesThatChildOutAndTheTickGoesOn) {
    defineChain(41, 2, 2);  // the explosion waits for the top's frame 2
    ASSERT_EQ(createError("c0"), "");
    Clip* top = static_cast<Clip*>(rt.stage().childAt(0));
    rt.takeErrors();
    EXPECT_NO_THROW(rt.tick());
    EXPECT_EQ(top->currentFrame(), 2);
    auto errors = rt.takeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("makes more than"), std::string::npos) << errors[0];
}

TEST_F(HostileArt, ManyChildrenKeepTheirArtOrderBelowWhatCodeAdded) {
    // Children on spans that come and go, and a child added by code on top:
    // every rebuild puts each child back between its art neighbours.
    ClassBuilder holder("Holder", 3);
    holder.child("a", "leaf", 1, 3).child("b", "leaf", 2, 3).child("c", "leaf", 1, 1).child("d", "leaf", 1, 3);
    for (int i = 0; i < 2000; ++i) holder.child(numbered("n", i), "leaf", 1, 3);
    rt.classes().define(testart::file("Many", {holder, ClassBuilder("leaf")}));
    ASSERT_EQ(createError("Holder"), "");
    Clip* h = static_cast<Clip*>(rt.stage().childAt(0));
    h->stop();
    h->addChild(rt.create("leaf"))->name = "byCode";

    auto order = [&] {
        std::string out;
        for (std::size_t i = 0; i < h->numChildren() && out.size() < 12; ++i) out += h->childAt(i)->name + " ";
        return out + h->childAt(h->numChildren() - 1)->name;
    };
    EXPECT_EQ(order(), "a c d n0 n1 byCode");
    h->gotoAndStop(2);
    EXPECT_EQ(order(), "a b d n0 n1 byCode");
    h->gotoAndStop(1);
    EXPECT_EQ(order(), "a c d n0 n1 byCode");
    EXPECT_EQ(h->numChildren(), 2004u);
}
