// The activities' names tables: a name the art lacks is caught when the
// activity starts, naming itself, and every level's tables hold against the
// level's own art files.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "activities/level1/level1_names.hpp"
#include "activities/level2/level2_names.hpp"
#include "activities/level3/level3_names.hpp"
#include "activities/level4/level4_names.hpp"
#include "activities/level5/level5_names.hpp"
#include "activities/level6/level6_names.hpp"
#include "activities/level7/level7_names.hpp"
#include "activities/level8/level8_names.hpp"
#include "activities/level9/level9_names.hpp"
#include "platform/class_space.hpp"
#include "shell/module_file_reader.hpp"
#include "support/art_builder.hpp"

namespace {

using activities::StepName;
using activities::StepNames;

// The art from sampleArt has only wash, sponge and duck. The other three show which kinds pass
// without a match: a scene and a wish may be missing from the art, and an absent label must be.
struct Sample : StepNames {
    const StepName wash = label("wash");
    const StepName sponge = demand("sponge");
    const StepName duck = instance("duck");
    const StepName later = scene("later");  // the story's own: not in the art
    const StepName waits = wish("waits");
    const StepName hatless = absentLabel("hatless");  // named by a rule, never in the art
};

// Six entries give five problems, reported in the order of declaration. The first "wash" is a real
// label and passes; only the second one counts as a repeat. The last entry fails the other way
// round, because the art does have a "sponge" label.
struct Misspelt : StepNames {
    const StepName wash = label("wsah");
    const StepName sponge = demand("spnge");
    const StepName duck = instance("dukc");
    const StepName again = label("wash");
    const StepName twice = label("wash");
    const StepName sponge2 = absentLabel("sponge");
};

// The labels sit on Duck_sample and Hint_sample, not on Step_sample, so a name passes when any
// loaded class has it. Each call builds a fresh space, which lets a test define more classes
// without touching the others.
platform::ClassSpace sampleArt() {
    platform::ClassSpace space;
    space.define(testart::file("Sample", {testart::ClassBuilder("Duck_sample", 2).label("wash", 2),
                                          testart::ClassBuilder("Hint_sample", 2).label("sponge", 2),
                                          testart::ClassBuilder("Step_sample").child("duck", "Duck_sample", 1, 1)}));
    return space;
}

TEST(NamesTable, NamesThatTheArtHasPassAndTheStorysOwnScenesAreNotLookedFor) {
    Sample names;
    // The last argument is not looked up as a table; it is the name that opens each message, as in
    // "Step_sample: the label ...".
    EXPECT_EQ(activities::missingNames(names, sampleArt(), "Step_sample"), std::vector<std::string>{});
    // A name compares with the strings the runtime gives, on either side.
    EXPECT_TRUE(std::string("wash") == names.wash);
    EXPECT_TRUE(names.sponge != std::string("wash"));
    // Joining a name to text must give its plain spelling, because stories build instance paths
    // this way.
    EXPECT_EQ("ducks/" + names.duck, "ducks/duck");
}

TEST(NamesTable, EveryNameTheArtLacksAndEveryRepeatIsNamed) {
    Misspelt names;
    auto problems = activities::missingNames(names, sampleArt(), "Step_sample");
    // The count is asserted, not just expected, so that the indexing below never runs past a
    // shorter list.
    ASSERT_EQ(problems.size(), 5u);
    EXPECT_EQ(problems[0],
              "Step_sample: the label \"wsah\" of its names table is no label of any loaded clip class (mend the "
              "spelling, or add the label to the art)");
    EXPECT_NE(problems[1].find("the demand \"spnge\""), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find("the instance \"dukc\" of its names table is placed by no loaded clip class"),
              std::string::npos)
        << problems[2];
    // This is the `twice` member. `again` has the same text but was declared first, so it yields
    // no problem of its own.
    EXPECT_NE(problems[3].find("the label \"wash\" of its names table is declared twice"), std::string::npos)
        << problems[3];
    EXPECT_NE(problems[4].find("the absent label \"sponge\" of its names table is a label of the loaded art after all"),
              std::string::npos)
        << problems[4];
}

// One path that holds, one that breaks at its second step and one that breaks at its first.
struct Paths : StepNames {
    const StepName duckWing = path("duck/wing");
    const StepName duckFin = path("duck/fin");
    const StepName dukcWing = path("dukc/wing");
};

TEST(NamesTable, APathIsHeldStepByStepAndTheFirstStepTheArtLacksIsNamed) {
    platform::ClassSpace space = sampleArt();
    // The wing is placed by Bird_sample, not by the duck's own class, and "duck/wing" still
    // passes. Each step only has to be placed by some loaded class; the nesting itself is not
    // checked.
    space.define(testart::file("Wing", {testart::ClassBuilder("Wing_sample", 1),
                                        testart::ClassBuilder("Bird_sample").child("wing", "Wing_sample", 1, 1)}));
    auto problems = activities::missingNames(Paths(), space, "Step_sample");
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0],
              "Step_sample: the path \"duck/fin\" of its names table passes \"fin\", which no loaded clip class "
              "places (mend the spelling, or add the instance to the art)");
    // Here "wing" is known, but the walk stops at "dukc", so the message names that step.
    EXPECT_NE(problems[1].find("the path \"dukc/wing\" of its names table passes \"dukc\""), std::string::npos)
        << problems[1];
}

// Only pointers are kept, so the tables must outlive the test parameters that hold them.
struct LevelTables {
    std::string mainClass;
    std::vector<const StepNames*> tables;
};

void PrintTo(const LevelTables& l, std::ostream* os) { *os << l.mainClass; }

// Kept by hand: a names table that is not listed here is not checked by LevelNames. Step numbers
// do not follow level numbers, as with Step11 in Level5 and Step7 in Level6.
std::vector<LevelTables> everyLevel() {
    using namespace activities;
    return {
        {"Level1", {&namesOf<level1::Step1Names>()}},
        {"Level2", {&namesOf<level2::Step2Names>()}},
        {"Level3", {&namesOf<level3::Step3Names>()}},
        {"Level4", {&namesOf<level4::Step4Names>()}},
        {"Level5", {&namesOf<level5::Step5Names>(), &namesOf<level5::Step11Names>(), &namesOf<level5::Step6Names>()}},
        {"Level6", {&namesOf<level6::Step7Names>()}},
        {"Level7", {&namesOf<level7::Step8Names>(), &namesOf<level7::Step9Names>()}},
        {"Level8", {&namesOf<level8::Step10Names>(), &namesOf<level8::Step12Names>()}},
        {"Level9",
         {&namesOf<level9::Step13Names>(), &namesOf<level9::Step14Names>(), &namesOf<level9::Step15Names>()}},
    };
}

class LevelNames : public ::testing::TestWithParam<LevelTables> {};

TEST_P(LevelNames, EveryTableHoldsAgainstTheLevelsOwnArt) {
    shell::FolderModuleReader reader(std::filesystem::path(FEATHERLY_SOURCE_ASSETS) / "modules");
    reader.start(GetParam().mainClass, nullptr);
    auto read = reader.poll();
    ASSERT_TRUE(read && read->file);
    platform::ClassSpace space;
    // The main file and all its parts go into one space before any table is checked, since a name
    // may be found in any of them. Checking after each part would report names that a later part
    // brings.
    space.define(*read->file);
    for (const auto& part : read->parts) space.define(part);
    for (const StepNames* table : GetParam().tables)
        for (const auto& problem : activities::missingNames(*table, space, GetParam().mainClass))
            ADD_FAILURE() << problem;
}

// The main class becomes the test's name suffix, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Levels, LevelNames, ::testing::ValuesIn(everyLevel()),
                         [](const auto& info) { return info.param.mainClass; });

}  // namespace
