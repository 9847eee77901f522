// What the patient and the interrupted replays make of a script: waits before
// the moves the story waits for, none inside a drag or where the script says
// a move is made at once, and no checks the waits would change.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/lenient_replay.hpp"

namespace {

using testplay::Leniency;

std::vector<std::string> commands(const std::string& script, Leniency how) {
    std::vector<std::string> out;
    for (const auto& s : testplay::lenientReplay(script, how))
        out.push_back(s.command + (s.resumeIfPaused ? " +play" : ""));
    return out;
}

TEST(LenientReplayText, WaitsBeforeEveryMoveButNeverInsideADragOrAMarkedSequence) {
    const std::string script =
        "until 5 show b => label=canAct\n"
        "expect show b/hint => label=x\n"
        "tap a\n"
        "press d\n"
        "move 1 2\n"
        "release d\n"
        "#lenient: at once\n"
        "tapin e\n"
        "#lenient: timed\n"
        "tap f\n"
        "tapat 3 4\n"
        "#lenient: end\n"
        "absent g\n"
        "expect sounds => play:S\n"
        "expect state => coins=3\n"
        "tapin h\n";
    EXPECT_EQ(commands(script, {Leniency::Kind::Wait, 51}),
              (std::vector<std::string>{"until 5 show b => label=canAct", "tick 51", "tap a", "tick 51", "press d",
                                        "move 1 2", "release d", "tapin e", "tap f", "tapat 3 4",
                                        "expect state => coins=3", "tick 51", "tapin h"}));
    EXPECT_EQ(commands("tap a\n", {Leniency::Kind::Interrupt, 30}),
              (std::vector<std::string>{"background", "tick 30", "foreground +play", "tap a"}));
    // The prompt replay is the script as it stands, checks and all.
    EXPECT_EQ(commands(script, {}).size(), 13u);
}

TEST(LenientReplayText, AnExactWaitBecomesABoundOnlyWhereTheReplayWaits) {
    const std::string script = "tap a\nuntil =33 show b => label=canAct\nuntil\t=0 sounds => play:S=0.50\n";
    EXPECT_EQ(commands(script, {Leniency::Kind::Wait, 400}),
              (std::vector<std::string>{"tick 400", "tap a", "until 433 show b => label=canAct",
                                        "until\t400 sounds => play:S=0.50"}));
    EXPECT_EQ(commands(script, {Leniency::Kind::Interrupt, 30})[4], "until 63 show b => label=canAct");
    EXPECT_EQ(commands(script, {}),
              (std::vector<std::string>{"tap a", "until =33 show b => label=canAct", "until\t=0 sounds => play:S=0.50"}));
}

}  // namespace
