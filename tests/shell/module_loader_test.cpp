// Loading screen modules by name: the loading screen on a first visit, the
// order of the contract's calls, the second visit inside the leaving
// module's call, names outside the table, and files that cannot be used.

#include <gtest/gtest.h>

#include <fstream>

#include "shell/screen_module.hpp"
#include "shell/support/shell_run.hpp"

using namespace shelltest;
using Calls = std::vector<std::string>;

namespace {

// As a module's own button handler would.
void leave(ShellRun& run, const std::string& name) {
    // A failed assertion here returns from this helper only, not from the test that called it.
    TestModule* m = run.module();
    ASSERT_NE(m, nullptr);
    // Leaving unloads the module whose own method is still running. The call therefore goes
    // through the runtime's handler entry, and the safe point comes only after it has returned.
    run.rt->runHandler([&] { m->leaveFor(name); });
    run.rt->safePoint();
}

}  // namespace

// Follows one slow load from the tap to the running title menu, checking what is already true at
// each step.
TEST(ModuleLoader, FirstVisitWaitsOnTheLoadingScreenThenStartsTheModuleInOrder) {
    ShellRun run;
    // The file arrives on the third tick after the read starts, so two ticks still show the
    // loading screen and the third starts the module.
    run.serve = [](ScriptedReader& r) { r.serve("Welcome", moduleArt("Welcome"), 3); };
    run.start();
    run.ticks(126);
    ASSERT_TRUE(run.tap("start2"));
    run.ticks(2);
    EXPECT_EQ(run.game->hostState(), "loading");
    EXPECT_EQ(run.game->moduleName(), "none");
    ASSERT_NE(run.host().loader().loading(), nullptr);
    EXPECT_EQ(run.host().loader().loading()->currentFrame(), 2);
    // The module is not even made until its file has arrived.
    EXPECT_TRUE(run.log().calls.empty());

    run.ticks(1);
    EXPECT_EQ(run.game->moduleName(), "Welcome");
    // The portal is set before Main and while the state is still loading. The state is play when
    // Main begins, and Main then changes it to menu1. Swapping these steps would change the states
    // written in the log.
    EXPECT_EQ(run.log().calls, (Calls{"Welcome.made without owner",
                                      "Welcome.setPortal GP attached loading state=loading",
                                      "Welcome.Main attached state=play", "Welcome.checkMuteOrUnmute"}));
    EXPECT_EQ(run.game->hostState(), "menu1") << "the title menu's Main sets it";
    EXPECT_EQ(run.host().loader().loading(), nullptr);
    EXPECT_EQ(run.host().childAt(run.host().numChildren() - 1), run.module()) << "attached as the top child";
    EXPECT_EQ(run.game->moduleGameState(), "visit1");
}

TEST(ModuleLoader, LeavingUnloadsFirstAndASecondVisitStartsInsideTheLeavingCall) {
    ShellRun run;
    run.start();
    run.toTitleMenu();
    // Clears the calls of the first visit, so the comparison below holds only what leaving causes.
    run.log().calls.clear();

    leave(run, "selection");  // the map's first visit: its file is read
    // The old module is cleared and reset while it is still attached and the state is still menu1.
    // Only afterwards does the state become loading, and the map waits for a tick because its file
    // has to be read.
    EXPECT_EQ(run.log().calls, (Calls{"Welcome.leaveFor selection", "Welcome.clearGraphics attached state=menu1",
                                      "Welcome.resetAll attached state=menu1", "returned from leaveFor selection"}));
    EXPECT_EQ(run.game->hostState(), "loading");
    EXPECT_EQ(run.game->moduleName(), "none");
    run.ticks(1);
    ASSERT_EQ(run.game->moduleName(), "Selection");
    EXPECT_EQ(run.game->hostState(), "play");

    run.log().calls.clear();
    leave(run, "welcome");  // read before: made, attached and started at once
    // There is no tick between the call and this check. The new module's Main comes before the
    // "returned" entry, so the whole second start happened inside the old module's call.
    EXPECT_EQ(run.log().calls,
              (Calls{"Selection.leaveFor welcome", "Selection.clearGraphics attached state=play",
                     "Selection.resetAll attached state=play", "Welcome.made without owner",
                     "Welcome.setPortal GP attached loading state=loading", "Welcome.Main attached state=play",
                     "Welcome.checkMuteOrUnmute", "returned from leaveFor welcome"}));
    EXPECT_EQ(run.game->moduleName(), "Welcome");
    EXPECT_EQ(run.game->hostState(), "menu1");
    EXPECT_EQ(run.host().loader().loading(), nullptr);
    // Welcome was 1, Selection 2, and the second Welcome is 3: the module is made anew, not
    // reused.
    EXPECT_EQ(run.module()->serial(), 3) << "every visit makes a new main class";
    // Three visits but two reads, since the second visit to the title menu uses the file already
    // loaded.
    EXPECT_EQ(run.reader->started, (Calls{"Welcome", "Selection"})) << "each file is read once per run";
}

TEST(ModuleLoader, NamesOutsideTheTableUnloadAndStayOnTheLoadingScreen) {
    // "Welcome" differs from the known name "welcome" only in its capital, so names must match
    // exactly. "../SWCClass" is treated as an unknown name as well and does not reach the file
    // reader.
    for (const char* name : {"Level1", "Welcome", "level2", "", "../SWCClass"}) {
        SCOPED_TRACE(std::string("\"") + name + "\"");
        ShellRun run;
        run.start();
        run.toTitleMenu();
        leave(run, name);
        // The old module is unloaded once even though nothing can take its place.
        EXPECT_EQ(run.count("Welcome.clearGraphics attached state=menu1"), 1);
        EXPECT_EQ(run.count("Welcome.resetAll attached state=menu1"), 1);
        // Gives a read that was started by mistake time to show up before the list of reads is
        // checked.
        run.ticks(5);
        EXPECT_EQ(run.game->hostState(), "loading");
        EXPECT_EQ(run.game->moduleName(), "none");
        EXPECT_NE(run.host().loader().loading(), nullptr);
        EXPECT_EQ(run.reader->started, Calls{"Welcome"});
        // Compares all that was written, so the message must appear exactly once and alone.
        EXPECT_EQ(run.errors.str(), std::string("No module is named \"") + name + "\".\n");
        run.back();
        EXPECT_TRUE(run.hs->dialog.shown().empty()) << "the back key does nothing while loading";
        EXPECT_FALSE(run.hs->lifecycle.exitRequested());
    }
}

TEST(ModuleLoader, AFileThatCannotBeUsedLeavesTheGameOnTheLoadingScreenAndTheBackKeyAsks) {
    struct Case {
        const char* what;
        std::function<void(ScriptedReader&)> serve;
        const char* detail;
    };
    // The first row's read fails after two ticks. The second row's file arrives intact but defines
    // class Other, so the module cannot be made from it. Both must end in the same state, with a
    // different detail in the message.
    const std::vector<Case> cases{
        {"read error", [](ScriptedReader& r) { r.fail("Welcome", 2); }, "art: Welcome.json: no such file"},
        {"no main class",
         [](ScriptedReader& r) { r.serve("Welcome", testart::file("Welcome", {testart::ClassBuilder("Other")})); },
         "defines class Welcome"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShellRun run;
        run.serve = c.serve;
        run.start();
        run.ticks(126);
        ASSERT_TRUE(run.tap("start2"));
        // More ticks than either answer needs, so that a second attempt or a repeated message
        // would be seen.
        run.ticks(10);
        EXPECT_EQ(run.game->hostState(), "loading");
        EXPECT_EQ(run.game->moduleName(), "none");
        EXPECT_NE(run.host().loader().loading(), nullptr);
        EXPECT_TRUE(run.host().loader().failed());
        std::string err = run.errors.str();
        EXPECT_EQ(err.rfind("Cannot load the specified file.\n", 0), 0u) << err;
        // The message starts at position 0, so a search from position 1 finds only a repetition.
        EXPECT_EQ(err.find("Cannot load", 1), std::string::npos) << "written once: " << err;
        EXPECT_NE(err.find(c.detail), std::string::npos) << err;
        EXPECT_TRUE(run.rt->takeErrors().empty()) << "nothing escaped into the loop";

        // Only after a failed load does the back key offer the way out.
        run.back();
        ASSERT_TRUE(run.hs->dialog.isOpen());
        EXPECT_TRUE(run.answerDialog(true));
        EXPECT_TRUE(run.game->exited());
    }
}

// Uses real files in a folder in place of the scripted reader, so finding, reading and parsing a
// module file are covered together.
TEST(ModuleLoader, ModuleFilesComeFromTheModulesFolderAndBadOnesAreReported) {
    struct Case {
        const char* what;
        const char* welcomeJson;  // null: no file
    };
    // The malformed file is valid JSON but gives a class 0 frames, which must be refused like a
    // file that is not there.
    const std::vector<Case> cases{
        {"missing file", nullptr},
        {"malformed file", "{\"classes\": {\"Welcome\": {\"frames\": 0}}}"},
        {"good file", "{\"classes\": {\"Welcome\": {\"box\": {\"w\": 800, \"h\": 480}}}}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShellRun run;
        auto folder = run.dir / "modules";
        std::filesystem::create_directories(folder);
        // The host loads its own art from the same folder, so it needs a copy there before it can
        // start.
        std::filesystem::copy_file(hostArtFolder() / "SWCClass.json", folder / "SWCClass.json");
        // The temporary stream closes the file within this statement, before the game starts. A
        // null text leaves the folder without the file.
        if (c.welcomeJson) std::ofstream(folder / "Welcome.json") << c.welcomeJson;
        run.filesFrom = folder;
        run.start();
        run.game->load("welcome");
        EXPECT_EQ(run.game->hostState(), "loading");
        run.ticks(1);
        // The description is turned into a string because comparing two char pointers would
        // compare addresses, not text.
        if (c.welcomeJson && std::string(c.what) == "good file") {
            EXPECT_EQ(run.game->moduleName(), "Welcome");
            EXPECT_EQ(run.errors.str(), "");
        } else {
            EXPECT_EQ(run.game->moduleName(), "none");
            EXPECT_EQ(run.errors.str().rfind("Cannot load the specified file.\n", 0), 0u) << run.errors.str();
        }
    }
}
