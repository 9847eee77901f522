// Which instance a NAME means: path ends, @Class elements, and the rules for
// several matches, on the pond fixture:
//   Pond: duck, bank{duck, ghost(hidden)}, cover (over bank/duck),
//         ghost(hidden), Nest{egg} at x 600, Nest{egg} at x 700 (hidden), txtScore

#include <gtest/gtest.h>

#include "app/driver/name_resolver.hpp"
#include "app/driver/number_format.hpp"
#include "app/driver/scene.hpp"
#include "platform/runtime.hpp"

using namespace app;

namespace {

// gtest builds this fixture anew for each test, so every test has its own runtime and freshly
// loaded pond. That is why a test may hide nodes without putting them back.
struct PondScene : ::testing::Test {
    platform::Runtime rt;

    PondScene() {
        auto problems = loadScene(rt, FEATHERLY_TEST_DIR "/fixtures/driver_pond.json", "Pond");
        // A constructor cannot hold an ASSERT, which returns from its function. A failed load is
        // noted here and the test body still runs.
        EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
    }
    // The picked node's path and stage x, or the error.
    std::string pick(const std::string& name, Pick how) {
        Resolution r = resolveName(rt.stage(), rt.pointer(), name, how);
        if (!r.node) return "error: " + r.error;
        // The path alone does not identify a node: the nests have an empty element in it, so an
        // egg reads Pond//egg whichever nest holds it. The stage x of the node's own origin tells
        // them apart, 610 being the egg in the nest at 600.
        return r.node->path() + " x=" + formatNumber(r.node->localToStage({0, 0}).x);
    }
};

}  // namespace

TEST_F(PondScene, NamesPathsAndClassesPickByTheSeveralMatchesRules) {
    struct Case {
        const char* name;
        Pick how;
        const char* picked;
    };
    // Looking and tapping can pick different nodes for one name. For "duck" a look takes bank/duck
    // at 400, the topmost visible one, while a tap passes over it because of the cover and takes
    // the duck at 100.
    const Case cases[] = {
        {"duck", Pick::ForLook, "Pond/bank/duck x=400"},  // the topmost visible
        {"duck", Pick::ForTap, "Pond/duck x=100"},        // bank/duck lies under the cover
        {"bank/duck", Pick::ForLook, "Pond/bank/duck x=400"},
        {"Pond/bank/duck", Pick::ForLook, "Pond/bank/duck x=400"},
        {"@Bank/duck", Pick::ForLook, "Pond/bank/duck x=400"},
        {"@Pond/duck", Pick::ForLook, "Pond/duck x=100"},
        {"@Pond", Pick::ForLook, "Pond x=0"},
        {"@Nest/egg", Pick::ForLook, "Pond//egg x=610"},  // the later nest is hidden
        {"@Nest/egg", Pick::ForTap, "Pond//egg x=610"},
        {"@Egg", Pick::ForLook, "Pond//egg x=610"},
        {"ghost", Pick::ForLook, "Pond/ghost x=600"},  // none visible: the topmost
        {"txtScore", Pick::ForLook, "Pond/txtScore x=20"},
    };
    for (const auto& c : cases) EXPECT_EQ(pick(c.name, c.how), c.picked) << c.name;
}

TEST_F(PondScene, NamesThatMatchNothingOrCannotBeTappedAreErrors) {
    struct Case {
        const char* name;
        Pick how;
        const char* says;
    };
    // Each text is only a fragment of the error, so the rest of the wording may change. The last
    // three names do match something, and their errors must give the reason no tap gets through;
    // "none of 2 matches" counts both ghosts.
    const Case cases[] = {
        {"heron", Pick::ForLook, "no instance \"heron\" on the stage"},
        {"ank/duck", Pick::ForLook, "no instance"},        // whole names only
        {"bank/Pond/duck", Pick::ForLook, "no instance"},  // in order
        {"duck/bank", Pick::ForLook, "no instance"},
        {"@Duck/egg", Pick::ForLook, "no instance"},
        {"@TextField", Pick::ForLook, "no instance"},  // @ is for clip classes
        {"bank/duck", Pick::ForTap, "covered (a tap at its centre lands on Pond/cover)"},
        {"ghost", Pick::ForTap, "none of 2 matches): it is hidden"},
        {"txtScore", Pick::ForTap, "takes no presses"},
    };
    for (const auto& c : cases) {
        std::string got = pick(c.name, c.how);
        EXPECT_NE(got.find(c.says), std::string::npos) << c.name << " -> " << got;
    }
}

TEST_F(PondScene, ATapTakesTheTopmostMatchItCanReach) {
    rt.stage().findPath("Pond/cover")->visible = false;
    EXPECT_EQ(pick("duck", Pick::ForTap), "Pond/bank/duck x=400");
    // The cover is still hidden from the step above, so only the hidden bank can send the tap back
    // to the duck at 100.
    rt.stage().findPath("Pond/bank")->visible = false;
    EXPECT_EQ(pick("duck", Pick::ForTap), "Pond/duck x=100");
    EXPECT_EQ(pick("duck", Pick::ForLook), "Pond/duck x=100") << "a hidden parent hides the match";
}

TEST(Scene, ArtProblemsAndUnknownClassesAreReported) {
    platform::Runtime rt;
    auto missing = loadScene(rt, FEATHERLY_TEST_DIR "/fixtures/no_such_file.json", "Pond");
    // This has to be fatal, since front() on an empty vector is undefined.
    ASSERT_FALSE(missing.empty());
    EXPECT_NE(missing.front().find("no_such_file.json"), std::string::npos) << missing.front();

    auto unknown = loadScene(rt, FEATHERLY_TEST_DIR "/fixtures/driver_pond.json", "Heron");
    ASSERT_EQ(unknown.size(), 1u);
    EXPECT_NE(unknown.front().find("defines no class \"Heron\""), std::string::npos) << unknown.front();
    // The art file itself could be read here, yet a class it does not define must leave the stage
    // empty.
    EXPECT_EQ(rt.stage().numChildren(), 0u);
}
