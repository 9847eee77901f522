// The driver's commands against a session: pointer commands reach the game,
// device records read back in their stable formats, game commands wait for a
// host, and expect/until check answers.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <variant>

#include "app/driver/command_runner.hpp"
#include "app/driver/headless_run.hpp"
#include "app/driver/scene.hpp"
#include "app/driver/script_parser.hpp"

namespace fs = std::filesystem;
using namespace app;

namespace {

// The process id and the test's name together keep tests that run side by side out of each other's
// folder, and remove_all clears what an earlier process with the same id may have left. Call it
// while a test runs: current_test_info() is null outside one.
fs::path freshDir() {
    fs::path dir = fs::temp_directory_path() /
                   ("featherly-driver-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// A function, so that the fixture can build its session in a member initializer; everything but
// the data folder keeps its default.
SessionSetup setupIn(const fs::path& dir) {
    SessionSetup s;
    s.dataDir = dir;
    return s;
}

const std::string kPond = FEATHERLY_TEST_DIR "/fixtures/driver_pond.json";

// Members are built in the order they are declared: the session needs dir, and the runner needs
// the session. Keep that order when adding a field.
struct Driver : ::testing::Test {
    fs::path dir = freshDir();
    Session session{setupIn(dir)};
    CommandRunner runner{session};
    std::vector<std::string> log;

    ~Driver() override { fs::remove_all(dir); }

    // "<answer>", or "error: <what>", or "exited".
    std::string run(const std::string& line) {
        LineParse p = parseLine(line, 1);
        // A line that doesn't parse gets its own prefix, so a test that expects "error: ..." from
        // a command can't pass on a typing mistake in the line itself.
        if (auto* why = std::get_if<std::string>(&p)) return "unparsed: " + *why;
        // std::get throws if the parse gave anything but a Command, so such a line fails the test
        // rather than passing silently.
        Answer a = runner.run(std::get<Command>(p));
        if (a.kind == Answer::Kind::Error) return "error: " + a.text;
        if (a.kind == Answer::Kind::Exited) return "exited";
        return a.text;
    }
    // loadScene answers with an empty string on success and with text otherwise. A failed ASSERT
    // leaves only this function; the test body that called it goes on.
    void pond() { ASSERT_TRUE(loadScene(session.runtime(), kPond, "Pond").empty()); }
    // Logs "tag:target", where the target is the node the event happened to and not the one
    // listening. That is how one listener on Pond can tell of duck, egg and cover.
    void listen(const std::string& path, platform::EventType type, const std::string& tag) {
        platform::Node* n = session.runtime().stage().findPath(path);
        ASSERT_NE(n, nullptr) << path;
        // The key holds both node and event type, so the three listeners a test puts on Pond have
        // three different keys.
        n->addEventListener(type, platform::ListenerKey::tagged(n, static_cast<int>(type)),
                            [this, tag](platform::Event& e) { log.push_back(tag + ":" + e.targetName); });
    }
};

}  // namespace

TEST_F(Driver, PointerCommandsDeliverWhatARealFingerWould) {
    pond();
    using platform::EventType;
    // There is no listener for the button going up, so a release shows in the log only through the
    // over or the click that comes with it.
    listen("Pond", EventType::Click, "click");
    listen("Pond", EventType::MouseDown, "down");
    listen("Pond", EventType::MouseOver, "over");

    // One tap is a whole gesture: the pointer moves there, presses and lets go, which gives over,
    // down and click in that order.
    EXPECT_EQ(run("tap duck"), "ok");  // the reachable one, not the covered bank/duck
    EXPECT_EQ(log, (std::vector<std::string>{"over:duck", "down:duck", "click:duck"}));
    log.clear();
    // A press and a release given a name each move the pointer there first. Down on egg and up on
    // cover are two different targets, so the log gains over:cover but no click.
    EXPECT_EQ(run("press @Nest/egg"), "ok");
    EXPECT_EQ(run("release cover"), "ok");
    EXPECT_EQ(log, (std::vector<std::string>{"over:egg", "down:egg", "over:cover"})) << "slid off: no click";
    log.clear();
    // tapin aims at the place of bank/duck without asking that it be reachable, and cover lies on
    // top. The pointer already rests on cover from the release above, so no new over comes before
    // the down. The tapat that follows leaves cover for bare Pond, hence over:Pond.
    EXPECT_EQ(run("tapin bank/duck"), "ok");  // whatever is there takes it
    EXPECT_EQ(run("tapat 790 470"), "ok");
    EXPECT_EQ(log, (std::vector<std::string>{"down:cover", "click:cover", "over:Pond", "down:Pond", "click:Pond"}));
    EXPECT_EQ(run("move 0 0"), "ok");
    EXPECT_EQ(session.runtime().pointer().position().x, 0);
    // A name instead of two numbers moves to the middle of that instance, here x=450.
    EXPECT_EQ(run("move cover"), "ok");
    EXPECT_EQ(session.runtime().pointer().position().x, 450) << "the centre of its stage box";

    // The full path pins the covered duck, so tap must refuse it, while the bare name "duck" above
    // was free to settle on the one that can be reached.
    EXPECT_NE(run("tap bank/duck").find("error: no tap can reach"), std::string::npos);
    EXPECT_EQ(run("absent heron"), "ok");
    // absent fails when it finds the instance, and its answer gives the path where it was found.
    EXPECT_EQ(run("absent egg"), "error: \"egg\" is on the stage (Pond//egg)");
}

TEST_F(Driver, DeviceRecordsReadBackOldestFirst) {
    // A reference into the session, so what is done to the devices here is what the commands below
    // read back.
    auto& dev = session.headless();
    EXPECT_EQ(run("links"), "none");
    EXPECT_EQ(run("dialogs"), "none");
    EXPECT_EQ(run("notifications"), "none");

    dev.links.open("https://example.org/ducks");
    dev.links.open("market://details?id=pond");
    EXPECT_EQ(run("links"), "https://example.org/ducks ; market://details?id=pond");

    // The fields are id, first, every, title and text, as the answer below spells them out.
    dev.notifications.schedule({2, 86400, 604800, "Baby Pomsy", "The ducks miss you"});
    dev.notifications.schedule({3, 0.5, 0, "Eggs", "Hatched"});
    // Cancelling marks the record and keeps it: id 2 is still listed, in its old place, with
    // "cancelled" at the end.
    dev.notifications.cancel(2);
    EXPECT_EQ(run("notifications"),
              "id=2 first=86400 every=604800 title=Baby Pomsy text=The ducks miss you cancelled ; "
              "id=3 first=0.5 every=0 title=Eggs text=Hatched");

    std::vector<std::string> chosen;
    // Stands in for the game's callback and keeps the label of the button that was chosen.
    auto keep = [&](const std::string& label) { chosen.push_back(label); };
    dev.dialog.show("Exit", "Leave the ducks?", "YES!", "NO", keep);
    EXPECT_EQ(run("dialogs"), "Exit | Leave the ducks? | YES! | NO | open");
    // The word given need not equal the label: "yes" chooses the button labelled "YES!", and the
    // callback gets the label as it was shown.
    EXPECT_EQ(run("answer yes"), "ok");
    // The answer above closed the only dialog, so a second one has nothing to act on.
    EXPECT_EQ(run("answer no"), "error: no dialog is open to answer");

    // The device's dialog takes the back key before the game sees it.
    bool gameSawBack = false;
    session.hooks.back = [&] { gameSawBack = true; };
    dev.dialog.show("Rate", "Do you like it?", "Yes", "Later", keep);
    // Back closes the open dialog with its second button, "Later", and the hook is not called.
    // With no dialog left, the next back reaches the hook.
    EXPECT_EQ(run("back"), "ok");
    EXPECT_FALSE(gameSawBack);
    EXPECT_EQ(run("back"), "ok");
    EXPECT_TRUE(gameSawBack);
    EXPECT_EQ(chosen, (std::vector<std::string>{"YES!", "Later"}));
    // Answered dialogs stay on record and lose the trailing "open".
    EXPECT_EQ(run("dialogs"), "Exit | Leave the ducks? | YES! | NO ; Rate | Do you like it? | Yes | Later");

    // The fourth argument is the volume, as the "sounds volumes" answers below show. Reading the
    // sounds uses them up, so the second read is bare.
    session.mixer().play("LaughSound", 0, 1, 0.5, 0);
    EXPECT_EQ(run("sounds"), "sounds play:LaughSound");
    EXPECT_EQ(run("sounds"), "sounds") << "only what happened since the last sounds";

    // With volumes each start says the volume it starts at; the rest read the same.
    auto quack = session.mixer().play("Quack", 0, 1, 0.25, 0);
    ASSERT_TRUE(quack);
    // Changing the volume and stopping are events of their own, listed in the order they happened.
    // Volumes are written with two decimals, so 0.3 reads as 0.30, and a start at volume 0 is
    // listed too.
    session.mixer().setVolume(*quack, 0.3, 0);
    session.mixer().stop(*quack);
    session.mixer().play("Hush", 0, 1, 0, 0);
    EXPECT_EQ(run("sounds volumes"), "sounds play:Quack=0.25 volume:Quack=0.30 stop:Quack play:Hush=0.00");
    EXPECT_EQ(run("sounds volumes"), "sounds");
    // Both forms read from one shared record, so whichever runs first leaves nothing for the
    // other.
    session.mixer().play("Quack", 0, 1, 2, 0);
    EXPECT_EQ(run("sounds"), "sounds play:Quack") << "a plain sounds still takes what the other would have";
    EXPECT_EQ(run("sounds volumes"), "sounds");
}

TEST_F(Driver, GameCommandsGoToTheHostsHooks) {
    // No hook is set yet, and each of these commands must answer with an error rather than call an
    // empty function.
    for (const char* c : {"state", "record", "load Level1"}) EXPECT_EQ(run(c), "error: no game is running") << c;

    std::vector<std::string> loaded;
    session.hooks.state = [] { return std::string("host=canAct module=Welcome coins=0 game=-"); };
    // A hook may throw: the runner turns the exception's text into the command's error, and the
    // commands after it still run.
    session.hooks.record = []() -> std::string { throw std::runtime_error("record Featherly is unreadable"); };
    // The load hook reports by its return value: empty means done, any other text becomes the
    // error. The name is stored first, so refused loads count in loaded as well.
    session.hooks.load = [&](const std::string& m) {
        loaded.push_back(m);
        return m == "Level1" ? std::string() : "no module " + m;
    };
    // The tokens are looked for one by one in the answer, so host= and game= may be there without
    // being asked for.
    EXPECT_EQ(run("expect state => module=Welcome coins=0"), "ok");
    EXPECT_EQ(run("record"), "error: record Featherly is unreadable");
    EXPECT_EQ(run("load Level1"), "ok");
    EXPECT_EQ(run("load Level99"), "error: no module Level99");
    EXPECT_EQ(loaded, (std::vector<std::string>{"Level1", "Level99"}));

    std::vector<platform::LifecycleNotice> notices;
    session.hooks.lifecycle = [&](platform::LifecycleNotice n) { notices.push_back(n); };
    EXPECT_EQ(run("background"), "ok");
    EXPECT_EQ(run("foreground"), "ok");
    EXPECT_EQ(notices, (std::vector{platform::LifecycleNotice::Background, platform::LifecycleNotice::Foreground}));
}

TEST_F(Driver, ExpectNamesTheMissingTokenAndUntilWaitsThroughErrors) {
    pond();
    EXPECT_EQ(run("expect show duck => frame=1 label=swim"), "ok");
    // Both tokens are checked and only the missing one is named: frame=1 holds, label=dive does
    // not. The whole answer follows, so a failed script shows what was there.
    EXPECT_EQ(run("expect show duck => frame=1 label=dive"),
              "error: expected \"label=dive\" in the answer: name=duck class=Duck frame=1 label=swim playing=1 "
              "visible=1 x=0 y=0 w=60 h=40 alpha=1 pointer=0");
    EXPECT_EQ(run("expect show duck => frame"), "error: expected \"frame\" in the answer: name=duck class=Duck "
                                                "frame=1 label=swim playing=1 visible=1 x=0 y=0 w=60 h=40 alpha=1 pointer=0")
        << "tokens are whole words";
    // When the inner command itself fails, expect passes on its error unchanged.
    EXPECT_EQ(run("expect show heron => name=heron"), "error: no instance \"heron\" on the stage");

    EXPECT_EQ(run("until 0 show duck => frame=1"), "ok 0") << "checked before any tick";
    // The zero wait above ran no tick, so duck is still on frame 1. It moves one frame a tick, and
    // five ticks bring it to frame 6, the first labelled dive.
    EXPECT_EQ(run("until 20 show duck => label=dive"), "ok 5");

    // A heron that lands on the pond after three ticks: "not there" is "not yet".
    platform::Runtime& rt = session.runtime();
    platform::Node& pond = *rt.stage().childByName("Pond");
    long startTick = rt.ticks();
    // The callback holds startTick and the other locals by reference, so no tick may run once the
    // test body has returned.
    rt.addEnterFrame(pond, platform::ListenerKey::tagged(&pond, 1), [&] {
        // The tick being run already counts in ticks() when this is called, so the difference is 3
        // during the third tick and the wait answers "ok 3".
        if (rt.ticks() - startTick == 3 && !pond.childByName("heron")) {
            auto heron = std::make_unique<platform::TextField>();
            heron->name = "heron";
            // The pond owns the heron from here on; the name must be set before the move, since
            // the pointer is empty afterwards.
            pond.addChild(std::move(heron));
        }
    });
    EXPECT_EQ(run("until 10 show heron => name=heron"), "ok 3");
    // An error from the inner command doesn't end the wait, but the last one is quoted when the
    // ticks run out.
    EXPECT_EQ(run("until 2 show egret => name=egret"),
              "error: still failing after 2 ticks: no instance \"egret\" on the stage");
    // rfind with position 0 finding 0 means "starts with"; the answer that follows in the text is
    // left unchecked.
    EXPECT_EQ(run("until 1 show duck => label=nope").rfind("error: still no \"label=nope\" after 1 ticks", 0), 0u);
}

// The heron lands three ticks after the wait starts: an exact wait holds only
// on that tick, soon and late both fail, and a look that asks the finger
// (pointer=) is held to the tick as well.
TEST_F(Driver, AnExactWaitFailsBothSoonAndLate) {
    pond();
    platform::Runtime& rt = session.runtime();
    platform::Node& pond = *rt.stage().childByName("Pond");
    // Set anew by landsAfter before each wait, and read by the callback through its reference.
    long startTick = 0;
    rt.addEnterFrame(pond, platform::ListenerKey::tagged(&pond, 1), [&] {
        if (rt.ticks() - startTick == 3 && !pond.childByName("heron")) {
            auto heron = std::make_unique<platform::TextField>();
            heron->name = "heron";
            pond.addChild(std::move(heron));
        }
    });
    // Takes away the heron of the wait before and restarts the count, so each wait begins with an
    // empty pond and sees the heron on its third tick.
    auto landsAfter = [&](const std::string& wait) {
        if (platform::Node* h = pond.childByName("heron")) pond.removeChild(h);
        startTick = rt.ticks();
        return run(wait);
    };
    EXPECT_EQ(landsAfter("until =3 show heron => name=heron"), "ok 3");
    EXPECT_EQ(landsAfter("until =3 show heron => name=heron pointer=0"), "ok 3");
    // Fails as soon as the condition holds, at tick 3, without running the fourth tick.
    EXPECT_EQ(landsAfter("until =4 show heron => name=heron"), "error: held after 3 ticks, 1 before the exact 4");
    // Two ticks pass and the heron is due on the third, so the inner error is what gets reported.
    EXPECT_EQ(landsAfter("until =2 show heron => name=heron"),
              "error: still failing after 2 ticks: no instance \"heron\" on the stage");
    // While show fails there is no answer to check, so without doesn't count as held. It holds
    // only once the heron is there and its answer lacks visible=0, at tick 3.
    EXPECT_EQ(landsAfter("until =5 show heron without visible=0"), "error: held after 3 ticks, 2 before the exact 5");
    // Plain run, not landsAfter: the heron left by the wait above must still be there. It holds at
    // once, which suits an exact 0 and is too soon for an exact 1.
    EXPECT_EQ(run("until =0 show heron => name=heron"), "ok 0");
    EXPECT_EQ(run("until =1 show heron => name=heron"), "error: held after 0 ticks, 1 before the exact 1");
}

TEST_F(Driver, AnUntakenBackKeyLeavesAndEndsTheScript) {
    // The blank line gets no answer. back answers ok itself, and since no hook takes the key the
    // run ends: "exited" is the last line, and the status is still 0.
    std::istringstream script("tick 1\n\nback\ntick 1\n");
    std::ostringstream out, err;
    DriverOptions options;
    options.headless = true;
    options.dataDir = dir.string();
    options.scene = SceneOption{kPond, "Pond"};
    EXPECT_EQ(runHeadless(options, script, out, err, {}), 0);
    EXPECT_EQ(out.str(), "ok\nok\nexited\n");

    // The game reporting its own end stops the script the same way.
    std::istringstream second("tick 2\ntick 1\n");
    std::ostringstream out2;
    options.scene.reset();
    int ticks = 0;
    // runHeadless makes a session of its own and hands it to start, so these hooks go there and
    // not on the fixture's session.
    auto start = [&](Session& s) {
        s.runtime().onTimePassed = [&](double) { ++ticks; };
        // True after the first tick, so "tick 2" is cut short at one.
        s.hooks.exited = [&] { return ticks >= 1; };
    };
    EXPECT_EQ(runHeadless(options, second, out2, err, start), 0);
    EXPECT_EQ(out2.str(), "ok\nexited\n");
    EXPECT_EQ(ticks, 1) << "the tick loop stops as soon as the game has gone";
}

// `load` of a name the game does not know: the game leaves its loading
// screen up, the driver warns once and explains the wait that follows.
TEST_F(Driver, ALoadOutsideTheModuleTableWarnsAndTheUntilThatWaitsForItSaysWhy) {
    std::istringstream script(
        "load Level1\n"
        "until 2 state => module=Level1\n");
    std::ostringstream out, err;
    DriverOptions options;
    options.headless = true;
    options.dataDir = dir.string();
    std::vector<std::string> loaded;
    auto start = [&](Session& s) {
        s.hooks.state = [] { return std::string("host=loading module=none coins=0 game=-"); };
        // The hook accepts any name, so only the check against moduleNames can tell that this load
        // leads nowhere.
        s.hooks.load = [&](const std::string& m) {
            loaded.push_back(m);
            return std::string();
        };
        // The names are compared with their case: "level1" is in the table, "Level1" is not.
        s.hooks.moduleNames = [] { return std::vector<std::string>{"welcome", "level1", "Level2"}; };
    };
    EXPECT_EQ(runHeadless(options, script, out, err, start), 1);
    EXPECT_EQ(loaded, std::vector<std::string>{"Level1"}) << "the game still gets the name";
    // The warning goes to the error stream and doesn't stop the script; the failing until goes to
    // the output and makes the status 1.
    EXPECT_EQ(err.str(), "warning: line 1: \"Level1\" is no module name, so the loading screen stays up (the names, "
                         "case and all: welcome level1 Level2)\n");
    EXPECT_EQ(out.str(), "ok\nerror: line 2: still no \"module=Level1\" after 2 ticks in the answer: host=loading "
                         "module=none coins=0 game=- (the load of \"Level1\" on line 1 never happened: it is no "
                         "module name)\n");

    // A known name clears it; an until about something else says nothing of it.
    session.hooks.state = [] { return std::string("host=loading module=none coins=0 game=-"); };
    session.hooks.load = [](const std::string&) { return std::string(); };
    session.hooks.moduleNames = [] { return std::vector<std::string>{"level1"}; };
    EXPECT_EQ(run("load level1"), "ok");
    EXPECT_EQ(runner.takeWarning(), "");
    // This wait fails too, but the last load was of a known name, so there is no load to blame.
    EXPECT_EQ(run("until 1 state => module=Level1").find("never happened"), std::string::npos);
    EXPECT_EQ(run("load Selection"), "ok");
    // The unknown name leaves a warning again, but the wait after it is for coins and not for a
    // module, so its error doesn't mention the load.
    EXPECT_NE(runner.takeWarning(), "");
    EXPECT_EQ(run("until 1 state => coins=5").find("never happened"), std::string::npos);
}

// `without`: none of the tokens may be a word of the answer; `*` ends a
// token that stands for every word it begins.
TEST_F(Driver, WithoutChecksThatTokensAreMissingAndAStarStandsForAnyEnding) {
    pond();
    EXPECT_EQ(run("expect show duck without label=dive frame=2"), "ok");
    // Only a token that is present gets named: frame=2 is rightly missing, label=swim is not.
    EXPECT_EQ(run("expect show duck without frame=2 label=swim"),
              "error: expected no \"label=swim\" in the answer: name=duck class=Duck frame=1 label=swim playing=1 "
              "visible=1 x=0 y=0 w=60 h=40 alpha=1 pointer=0");
    EXPECT_EQ(run("expect show duck => label=s*"), "ok");
    EXPECT_EQ(run("expect show duck without label=*").rfind("error: expected no \"label=*\"", 0), 0u);
    // The mirror of waiting for label=dive: swim is gone at frame 6, five ticks on from frame 1.
    EXPECT_EQ(run("until 20 show duck without label=swim"), "ok 5");
    EXPECT_EQ(run("until 1 show duck without playing=1").rfind("error: still \"playing=1\" after 1 ticks", 0), 0u);

    session.mixer().play("LaughSound", 0, 1, 0.5, 0);
    // expect really runs its command, so even this failing check uses up the sounds, and the same
    // line passes right after.
    EXPECT_EQ(run("expect sounds without play:*").rfind("error: expected no \"play:*\" in the answer: sounds "
                                                        "play:LaughSound",
                                                        0),
              0u);
    EXPECT_EQ(run("expect sounds without play:*"), "ok") << "nothing since the last sounds";
}
