// The seeded monkey over the whole game: nothing a child does crashes it,
// stalls it for good or damages the saved progress; and the monkey itself
// notices when one of its rules breaks.

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "app/monkey/monkey.hpp"
#include "app/start_game.hpp"
#include "level/level_up_screen.hpp"
#include "shell/swc_class.hpp"
#include "robustness/robustness_dir.hpp"

namespace {

using app::monkey::MonkeyOptions;
using app::monkey::MonkeyReport;
using app::monkey::runMonkey;
using robustness::FreshFolder;

// Sets only the folder, seed and event count. Every other option keeps its default unless the test
// changes it afterwards, as the stuck-screen test does with stuckWindow.
MonkeyOptions optionsFor(const FreshFolder& dir, std::uint64_t seed, long events) {
    MonkeyOptions o;
    o.dataDir = dir.path;
    o.seed = seed;
    o.events = events;
    return o;
}

class SeededMonkey : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(SeededMonkey, ThreeThousandEventsFromAFreshInstallBreakNothing) {
    FreshFolder dir("monkey");
    MonkeyReport r = runMonkey(optionsFor(dir, GetParam(), 3000), app::startHeadlessGame);
    EXPECT_TRUE(r.ok()) << app::monkey::describeReport(r);
    // A run that stopped early would show here even if it reported no failure.
    EXPECT_EQ(r.eventsRun, 3000);
    // It got past the preloader into the menus, whatever else it reached.
    EXPECT_GE(r.modules.size(), 2u) << app::monkey::describeReport(r);
    std::cout << app::monkey::describeReport(r);
}

// The suffix becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores: Seed1, Seed2, Seed3.
INSTANTIATE_TEST_SUITE_P(Seeds, SeededMonkey, ::testing::Values(1u, 2u, 3u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

TEST(Monkey, PlayingWhatTheBubblesAskFinishesLevels) {
    // Random taps alone leave a level long before its end; the play share
    // takes this seed through two levels to their level-complete screens,
    // where the payout and counter rules get their work.
    FreshFolder dir("monkey-play");
    // Seed 13 with 5000 events is what reaches the level-complete screens. The pays-twice test
    // below uses the same pair, so change both together.
    MonkeyReport r = runMonkey(optionsFor(dir, 13, 5000), app::startHeadlessGame);
    ASSERT_TRUE(r.ok()) << app::monkey::describeReport(r);
    EXPECT_GE(r.levelsFinished.size(), 2u) << app::monkey::describeReport(r);
    EXPECT_GT(r.playMoves, 0);
}

TEST(Monkey, ALevelCompleteScreenThatPaysTwiceIsCaught) {
    // A second payout slipped in after the landing's, on the seed that the
    // test above takes to level-complete screens.
    FreshFolder dir("monkey-pays-twice");
    // Starts the real game, then adds a frame handler that finds the level-complete screen and
    // pays it a second time.
    auto start = [](app::Session& s) {
        app::startHeadlessGame(s);
        // Holds the screens already paid. It is shared with the handler, which goes on running
        // after this start function has returned.
        auto paid = std::make_shared<std::set<const void*>>();
        platform::Runtime& rt = s.runtime();
        rt.addEnterFrame(rt.stage(), platform::ListenerKey::tagged(&rt, 7), [&rt, paid] {
            // Walks the whole stage afresh on each frame with an explicit stack. Screens come and
            // go, so no node pointer is kept from one frame to be followed in the next.
            std::vector<platform::Node*> stack{&rt.stage()};
            shell::SWCClass* host = nullptr;
            level::LevelUpScreen* screen = nullptr;
            while (!stack.empty()) {
                platform::Node* n = stack.back();
                stack.pop_back();
                if (auto* h = dynamic_cast<shell::SWCClass*>(n)) host = h;
                if (auto* l = dynamic_cast<level::LevelUpScreen*>(n)) screen = l;
                for (std::size_t i = 0; i < n->numChildren(); ++i) stack.push_back(n->childAt(i));
            }
            // Waits for isPointAdded, so the extra payout follows the screen's own. The insert
            // succeeds only the first time for a screen, which limits the extra to one payment
            // instead of one a frame.
            if (host && screen && screen->isPointAdded && paid->insert(screen).second)
                host->gameData.addDiamonds(level::kLevelUpPay);
        });
    };
    MonkeyReport r = runMonkey(optionsFor(dir, 13, 5000), start);
    ASSERT_FALSE(r.ok()) << app::monkey::describeReport(r);
    EXPECT_EQ(r.failure->check, "each level's payout lands once per level-complete screen") << r.failure->detail;
}

// Each run gets its own empty folder, as progress saved by the first would change the second. The
// whole report texts are compared, so a report must hold nothing that differs between equal runs,
// such as the folder's path.
TEST(Monkey, TheSameSeedGivesTheSameRun) {
    FreshFolder a("monkey-a"), b("monkey-b");
    MonkeyReport first = runMonkey(optionsFor(a, 11, 600), app::startHeadlessGame);
    MonkeyReport second = runMonkey(optionsFor(b, 11, 600), app::startHeadlessGame);
    ASSERT_TRUE(first.ok()) << app::monkey::describeReport(first);
    EXPECT_EQ(app::monkey::describeReport(first), app::monkey::describeReport(second));
    EXPECT_GT(first.restarts + static_cast<long>(first.modules.size()), 0);
}

// --- the monkey's own rules, each broken on purpose ---------------------------------------

void writeFile(const std::filesystem::path& p, const std::string& text) {
    // The temporary stream is closed at the end of this statement, so the file is complete when
    // the function returns.
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// Builds a complete record with all nineteen keys, leaving out the one named by without. An empty
// argument leaves out nothing.
std::string wholeRecord(const std::string& without = "") {
    std::string out = "featherly-record 1\n";
    const char* lines[] = {"numberOfDiamonds int 0", "bonus flag true", "isLevel1Played flag false",
                           "isLevel2Played flag false", "isLevel3Played flag false", "isLevel4Played flag false",
                           "isLevel5Played flag false", "isLevel6Played flag false", "isLevel7Played flag false",
                           "isLevel8Played flag false", "isLevel9Played flag false", "SpinTimerStarted1 flag false",
                           "FreeSpinStart real NaN", "FreeSpinEnd real NaN", "FreeSpinCount int 1",
                           "SpinTimerStarted2 flag false", "VideoSpinStart real NaN", "VideoSpinEnd real NaN",
                           "VideoSpinCount int 0"};
    // The key is matched at the start of the line together with the space after it, so only a
    // whole key drops a line: "bonus" does, "bon" would not.
    for (const char* l : lines)
        if (without.empty() || std::string(l).rfind(without + " ", 0) != 0) out += std::string(l) + "\n";
    return out + "end\n";
}

// One way to break a rule. The name becomes the test's suffix, so it holds letters only, and
// brokenRule must equal the text of the failed check exactly.
struct Sabotage {
    const char* name;
    const char* what;
    // Runs after the real game started in the session.
    std::function<void(app::Session&)> spoil;
    const char* brokenRule;
};

// GoogleTest finds this by its name and argument type, and prints the description in place of the
// struct's raw bytes.
void PrintTo(const Sabotage& s, std::ostream* os) { *os << s.what; }

class BrokenRule : public ::testing::TestWithParam<Sabotage> {};

// Starts the game, spoils one thing, and expects that very rule to be the one reported. A sabotage
// must therefore not trip another rule first.
TEST_P(BrokenRule, IsReportedWithTheSeedAndTheEventToReplay) {
    FreshFolder dir("monkey-rule");
    const Sabotage& s = GetParam();
    auto start = [&](app::Session& session) {
        app::startHeadlessGame(session);
        // The game's first save lands before the spoiling, not over it.
        session.headless().storage.waitForWrites();
        s.spoil(session);
    };
    MonkeyReport r = runMonkey(optionsFor(dir, 5, 50), start);
    ASSERT_FALSE(r.ok()) << s.what;
    EXPECT_EQ(r.failure->check, s.brokenRule) << r.failure->detail;
    std::string text = app::monkey::describeReport(r);
    EXPECT_NE(text.find("of seed 5"), std::string::npos) << text;
    // A failure can carry an event number below 1, but the command line refuses "--monkey 0", so
    // the replay line asks for at least one event.
    EXPECT_NE(text.find("replay: featherly --headless --monkey " + std::to_string(std::max(r.failure->event, 1L)) +
                        " --seed 5"),
              std::string::npos)
        << text;
}

std::filesystem::path recordOf(app::Session& s) { return s.headless().storage.fileOf("featherly11"); }

INSTANTIATE_TEST_SUITE_P(
    Sabotages, BrokenRule,
    ::testing::Values(
        Sabotage{"TornRecord", "a torn record", [](app::Session& s) { writeFile(recordOf(s), "featherly-record 1\nnumberOf"); },
                 "the record on disk parses and holds all nineteen keys"},
        Sabotage{"KeyMissing", "a record without its bonus key",
                 [](app::Session& s) { writeFile(recordOf(s), wholeRecord("bonus")); },
                 "the record on disk parses and holds all nineteen keys"},
        Sabotage{"StrangeHostState", "a host state that is none of its words",
                 [](app::Session& s) {
                     s.hooks.state = [] { return std::string("host=paused module=none coins=0 game=-"); };
                 },
                 "the host state is one of its words"},
        Sabotage{"CoinsTaken", "coins taken away",
                 [](app::Session& s) {
                     // The counter is shared so that copies of the hook count together. Successive
                     // calls report 100, 90, 80 coins and so on.
                     auto calls = std::make_shared<int>(0);
                     s.hooks.state = [calls] {
                         return "host=menu module=none coins=" + std::to_string(100 - 10 * (*calls)++) + " game=-";
                     };
                 },
                 "the coin total never decreases"},
        Sabotage{"LevelForgotten", "stored progress taken back",
                 [](app::Session& s) {
                     auto p = recordOf(s);
                     std::string done = wholeRecord();
                     // 25 is the length of "isLevel4Played flag false", so exactly that text is
                     // swapped and the line's end stays.
                     done.replace(done.find("isLevel4Played flag false"), 25, "isLevel4Played flag true");
                     writeFile(p, done);
                     // The record first stands with level 4 played; the handler then overwrites it
                     // on each frame with one where no level is.
                     s.runtime().addEnterFrame(s.runtime().stage(), platform::ListenerKey::tagged(&s, 1),
                                               [p] { writeFile(p, wholeRecord()); });
                 },
                 "saved progress is never lost"},
        Sabotage{"CounterOff", "a coin counter on show that is not the total",
                 [](app::Session& s) {
                     auto t = std::make_unique<platform::TextField>();
                     t->name = "txtDiamonds";
                     t->text = "12345";
                     s.runtime().stage().addChild(std::move(t));
                 },
                 "the record's coins equal the coins shown"},
        Sabotage{"LoopLeftBehind", "a looping sound that plays on after its screen has gone",
                 [](app::Session& s) {
                     // The sound never ends by itself. The state reports Welcome for its first six
                     // calls and Selection from then on, so the screen changes while the loop
                     // still plays.
                     s.mixer().play("LoopSound", 0, platform::kEndlessLoops, 1, 0);
                     auto calls = std::make_shared<int>(0);
                     s.hooks.state = [calls] {
                         return std::string("host=menu module=") + ((*calls)++ < 6 ? "Welcome" : "Selection") +
                                " coins=0 game=-";
                     };
                 },
                 "no looping sound plays on after its screen has gone"},
        Sabotage{"FinishedLevelMissesItsActivity", "a built level's activity class missing",
                 [](app::Session& s) {
                     // Nothing is really missing from the art here: reporting the error's text is
                     // enough to break the rule.
                     s.runtime().reportError("art: no loaded module file defines class Step3_Marshlet (add it to the "
                                             "module's file under \"classes\")");
                 },
                 "the game reports no error"},
        Sabotage{"GameError", "an error the game reports",
                 [](app::Session& s) { s.runtime().reportError("clip x has no label \"y\""); },
                 "the game reports no error"}),
    [](const ::testing::TestParamInfo<Sabotage>& info) { return std::string(info.param.name); });

TEST(Monkey, AScreenThatNothingLeavesIsStuck) {
    FreshFolder dir("monkey-stuck");
    // No game: a stage that takes every tap and a state that never moves.
    auto start = [](app::Session& s) {
        // A complete record keeps the record rule satisfied, so the stuck screen is what gets
        // reported.
        writeFile(s.headless().storage.fileOf("featherly11"), wholeRecord());
        s.hooks.state = [] { return std::string("host=play module=Level1 coins=0 game=game"); };
        s.runtime().onBackDefault = nullptr;  // the back key leads nowhere
    };
    MonkeyOptions o = optionsFor(dir, 3, 2000);
    // With a window of 300 events in which nothing moves, the failure falls on event 301, well
    // before the 2000 run out.
    o.stuckWindow = 300;
    MonkeyReport r = runMonkey(o, start);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.failure->check, "a child can always leave a screen by the back key");
    EXPECT_EQ(r.failure->event, 300 + 1) << r.failure->detail;
}

}  // namespace
