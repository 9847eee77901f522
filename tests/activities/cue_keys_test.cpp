// The sound keys the levels' stories play by name: each activity declares
// them in its keys table, and the table holds against the activity's cue
// table, so a key without a row is named before the moment it sounds. The
// clips' keys are checked as the module binds them.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "activities/level1/step1_marshlet.hpp"
#include "activities/level2/step2_marshlet.hpp"
#include "activities/level3/step3_marshlet.hpp"
#include "activities/level4/step4_marshlet.hpp"
#include "activities/level5/step11_marshlet.hpp"
#include "activities/level5/step5_marshlet.hpp"
#include "activities/level5/step6_marshlet.hpp"
#include "activities/level6/step7_marshlet.hpp"
#include "activities/level7/step8_marshlet.hpp"
#include "activities/level7/step9_marshlet.hpp"
#include "activities/level8/step10_marshlet.hpp"
#include "activities/level8/step12_marshlet.hpp"
#include "activities/level9/step13_marshlet.hpp"
#include "activities/level9/step14_marshlet.hpp"
#include "activities/level9/step15_marshlet.hpp"

namespace {

namespace a = activities;
using activities::CueKey;
using activities::CueKeys;
using activities::SoundCueTable;

// A story cannot hand a bare literal where a key, a name or an activity id
// is taken: it names a table's member, or a value the game holds.
static_assert(!std::is_convertible_v<const char*, a::Cue>);
// is_convertible looks at implicit conversion alone, so these checks hold even if the types can be
// built explicitly from a string. Making one of those constructors implicit stops this file from
// compiling.
static_assert(!std::is_convertible_v<const char*, a::Named>);
static_assert(!std::is_convertible_v<const char*, level::ActivityId>);

// Holds both mistakes the check reports: clpa matches no row of the table below, and again
// declares click a second time. The table's own extra row, quiet, has no key here.
struct Sample : CueKeys {
    const CueKey click = key("click");
    const CueKey clpa = key("clpa");
    const CueKey again = key("click");
};

// The extra row quiet must not be reported: the check runs from keys to rows, so two problems are
// expected, not three. The missing row comes first in the list and the repeated key second.
TEST(CueKeys, AKeyWithoutARowAndAKeyDeclaredTwiceAreNamed) {
    const SoundCueTable table{{"click", a::playCue(1)}, {"quiet", a::silentCue()}};
    const std::vector<std::string> problems = a::keysWithoutRows(Sample(), table, "Step_sample");
    // Fatal on purpose, since the lines below index both entries and would read past the end of a
    // shorter list.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0],
              "Step_sample: the sound key \"clpa\" of its keys table has no row in its cue table (mend the spelling, "
              "or list it, silent if it plays nothing)");
    EXPECT_NE(problems[1].find("the sound key \"click\" of its keys table is declared twice"), std::string::npos)
        << problems[1];
}

// One activity as a test parameter. The table is held as a function and built when the test calls
// it, while the keys are held by reference, so the object behind them must outlive the parameter
// list.
struct ActivityKeys {
    const char* activity;
    SoundCueTable (*cues)();
    const CueKeys& keys;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of ActivityKeys.
// Without it a failing parameter would be printed as raw bytes instead of the activity's name.
void PrintTo(const ActivityKeys& k, std::ostream* os) { *os << k.activity; }

// An activity is checked only if it is listed here; a new one needs its include, its cue table
// function and its keys type added by hand. The string is used both in the problem text and as the
// test's name.
std::vector<ActivityKeys> everyActivity() {
    using a::namesOf;
    return {
        {"Step1_Marshlet", &a::level1::Step1_Marshlet::soundCueTable, namesOf<a::level1::Step1Cues>()},
        {"Step2_Marshlet", &a::level2::Step2_Marshlet::soundCueTable, namesOf<a::level2::Step2Cues>()},
        {"Step3_Marshlet", &a::level3::Step3_Marshlet::soundCueTable, namesOf<a::level3::Step3Cues>()},
        {"Step4_Marshlet", &a::level4::Step4_Marshlet::soundCueTable, namesOf<a::level4::Step4Cues>()},
        {"Step5_Marshlet", &a::level5::Step5_Marshlet::soundCueTable, namesOf<a::level5::Step5Cues>()},
        {"Step11_Marshlet", &a::level5::Step11_Marshlet::soundCueTable, namesOf<a::level5::Step11Cues>()},
        {"Step6_Marshlet", &a::level5::Step6_Marshlet::soundCueTable, namesOf<a::level5::Step6Cues>()},
        {"Step7_Marshlet", &a::level6::Step7_Marshlet::soundCueTable, namesOf<a::level6::Step7Cues>()},
        {"Step8_Marshlet", &a::level7::Step8_Marshlet::soundCueTable, namesOf<a::level7::Step8Cues>()},
        {"Step9_Marshlet", &a::level7::Step9_Marshlet::soundCueTable, namesOf<a::level7::Step9Cues>()},
        {"Step10_Marshlet", &a::level8::Step10_Marshlet::soundCueTable, namesOf<a::level8::Step10Cues>()},
        {"Step12_Marshlet", &a::level8::Step12_Marshlet::soundCueTable, namesOf<a::level8::Step12Cues>()},
        {"Step13_Marshlet", &a::level9::Step13_Marshlet::soundCueTable, namesOf<a::level9::Step13Cues>()},
        {"Step14_Marshlet", &a::level9::Step14_Marshlet::soundCueTable, namesOf<a::level9::Step14Cues>()},
        {"Step15_Marshlet", &a::level9::Step15_Marshlet::soundCueTable, namesOf<a::level9::Step15Cues>()},
    };
}

// Needs no state of its own: the parameter carries all that a check uses.
class ActivityCueKeys : public ::testing::TestWithParam<ActivityKeys> {};

TEST_P(ActivityCueKeys, EveryDeclaredKeyHasARowInTheActivitysCueTable) {
    const ActivityKeys& k = GetParam();
    // ADD_FAILURE does not end the test, so one run lists all the bad keys of an activity rather
    // than stopping at the first.
    for (const std::string& problem : a::keysWithoutRows(k.keys, k.cues(), k.activity)) ADD_FAILURE() << problem;
}

// The last argument names each test after its activity instead of an index. GoogleTest wants these
// names unique and made of letters, digits and underscores, so the strings in the list above must
// keep to that.
INSTANTIATE_TEST_SUITE_P(Activities, ActivityCueKeys, ::testing::ValuesIn(everyActivity()),
                         [](const auto& info) { return std::string(info.param.activity); });

}  // namespace
