/*
 * Plays one seeded run of the game and returns a report. MonkeyRun starts a Session with a
 * GameProbe on it, then loops over events: each one either plays the tap the live bubble asks for
 * or performs a random kind that the current situation allows. After the event, checkAll tests the
 * errors, the disk record and the state in memory, and then the level and progress watches look
 * on. The first broken rule ends the run. When the game exits, a new session starts in the same
 * folder, while the report, the dice, the coin floor and the last stored progress carry over.
 */
#include "app/monkey/monkey.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <exception>
#include <memory>
#include <sstream>

#include "app/monkey/game_probe.hpp"
#include "app/monkey/level_watch.hpp"
#include "app/monkey/play_move.hpp"
#include "app/monkey/record_check.hpp"
#include "platform/stage.hpp"
#include "shell/game_data.hpp"

namespace app::monkey {

namespace {

// The stage is exactly what the screen shows; a finger lands on whole points.
constexpr int kStageWidth = static_cast<int>(platform::Stage::kWidth);
constexpr int kStageHeight = static_cast<int>(platform::Stage::kHeight);

// Points are kept to two decimals, as the driver prints them, so an event
// list replays exactly.
platform::Point roundedPoint(platform::Point p) {
    // Scales by 100, rounds and scales back: 12.3456 becomes 1234.56, then 1235, then 12.35. The
    // same rounded point goes to the pointer and into the history, so the two agree.
    return {std::round(p.x * 100) / 100, std::round(p.y * 100) / 100};
}

std::string pointText(platform::Point p) {
    std::ostringstream s;
    s << p.x << ' ' << p.y;
    return s.str();
}

// The node as a driver name path: instance names from the stage down, and
// "@Class" for what carries no name.
std::string describeNode(const platform::Node& n) {
    // Walks upward and puts each part in front. The topmost node has no parent and is left out:
    // "a" inside an unnamed clip of class B inside "main" gives "main/@B/a". An unnamed node that
    // is no clip, or a clip without a class name, becomes "@?".
    std::string out;
    for (const platform::Node* a = &n; a && a->parent(); a = a->parent()) {
        std::string part = a->name;
        if (part.empty()) {
            auto* c = dynamic_cast<const platform::Clip*>(a);
            part = "@" + (c && !c->className().empty() ? c->className() : std::string("?"));
        }
        out = out.empty() ? part : part + "/" + out;
    }
    return out;
}

// A broken rule on its way to the report: check names the rule, detail tells what was seen. An
// empty optional of it means that the rules held.
struct Broken {
    std::string check;
    std::string detail;
};

// One run from start to report, used once. It keeps references to the options and the starter, so
// both must outlive it.
class MonkeyRun {
public:
    // The seed is mixed with a constant for the dice because the first game gets the seed itself;
    // the monkey's choices and the game's chance then do not start from the same number.
    MonkeyRun(const MonkeyOptions& o, const GameStarter& start)
        : o_(o), start_(start), dice_(o.seed ^ 0x6D6F6E6B6579ull), watch_(o.stuckWindow) {
        report_.seed = o.seed;
    }

    MonkeyReport run() {
        // The rules are tested once before any input, so a game that fails at its start is
        // reported as event 0.
        if (auto b = startGame()) return fail(0, *b);
        for (long e = 1; e <= o_.events; ++e) {
            event_ = e;
            std::optional<Broken> broken;
            try {
                broken = oneEvent();
            } catch (const std::exception& ex) {
                // An exception out of an event is a finding like a broken rule: it gets the
                // event's number and the history instead of ending the process.
                broken = Broken{"no exception escapes the game", ex.what()};
            }
            // Set before the failure is returned, so the failing event counts as run.
            report_.eventsRun = e;
            if (broken) return fail(e, *broken);
        }
        finish();
        return report_;
    }

private:
    // --- game runs ----------------------------------------------------------------
    std::optional<Broken> startGame() {
        // The probe was built on the old session and so goes before it. Both are gone before a new
        // session opens the same data folder.
        probe_.reset();
        session_.reset();
        SessionSetup setup;
        setup.dataDir = o_.dataDir;
        // Each run of the game gets chance choices of its own, fixed by the seed.
        setup.seed = o_.seed + 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(report_.restarts);
        setup.platform = o_.platform;
        setup.diskFlushes = o_.diskFlushes;
        session_ = std::make_unique<Session>(std::move(setup));
        // Errors are collected through takeErrors in checkAll, so the runtime need not report them
        // itself.
        session_->runtime().quietErrors = true;
        try {
            start_(*session_);
        } catch (const std::exception& ex) {
            return Broken{"the game starts", ex.what()};
        }
        probe_ = std::make_unique<GameProbe>(*session_);
        // A new game has no finger down, is in the foreground and owes no answer to a tap.
        // storedBefore_ and coinFloor_ are kept on purpose, since progress has to survive the
        // restart.
        situation_ = {};
        memory_ = {};
        watch_.restarted();
        levels_.restarted();
        return checkAll(false);
    }

    std::optional<Broken> restart() {
        // Counted before startGame, which derives the new game's seed from this number: 0 restarts
        // gives the plain seed, 1 adds the constant once.
        ++report_.restarts;
        remember("(the game exited; a fresh game starts in the same data folder)");
        // What the ended run left on disk is the floor of the next run's coins.
        if (storedBefore_) coinFloor_ = storedBefore_->coins;
        // The in-memory total of the ended game may have been above what was saved, which is why
        // the floor was taken from the disk before the first check of the new game.
        return startGame();
    }

    // --- one event --------------------------------------------------------------------
    std::optional<Broken> oneEvent() {
        // Read anew for each event, because the game itself can open or close the dialog. The
        // finger and background flags change only through perform and startGame.
        situation_.dialogOpen = session_->headless().dialog.isOpen();
        bool landed = false;
        bool ticked = false;
        if (!playOne(landed, ticked)) {
            // Reached when playOne declined. Only these random events enter byKind; played ones
            // are counted in playMoves.
            EventKind kind = drawKind(dice_, situation_);
            ++report_.byKind[static_cast<std::size_t>(kind)];
            landed = perform(kind);
            ticked = kind == EventKind::Ticks;
        }
        if (landed) ++report_.tapsLanded;
        // An exited game gets the error and disk checks only. They also refresh storedBefore_,
        // from which restart takes the coin floor, so they have to come first.
        if (session_->gameExited()) {
            if (auto b = checkAll(true)) return b;
            return restart();
        }
        // The general rules go before the watches, so a bad host word or a reported error is named
        // as such and not as a level or stuck failure.
        if (auto b = checkAll(false)) return b;
        GameProbe::State s = probe_->state();
        if (auto b = levels_.afterEvent(*session_, s.module, s.coins, ticked, report_.ticks))
            return Broken{b->check, b->detail};
        watch_.observe(event_, s.host, s.module, s.game, landed);
        // Without the back key in the mix the monkey may have no way out of a screen, so standing
        // still proves nothing then.
        if (watch_.stuck() && kindWeight(EventKind::Back) > 0)
            return Broken{"a child can always leave a screen by the back key",
                          "nothing changed since event " + std::to_string(watch_.stuckSince()) + " (" +
                              watch_.stuckOn() + ") although taps landed and the back key was pressed"};
        return std::nullopt;
    }

    // With the play share's chance, and when a child could act now, the tap
    // that the live bubble asks for; while an activity runs and asks nothing
    // yet, the child waits for it. Returns whether it played.
    bool playOne(bool& landed, bool& ticked) {
        // A raised finger, the foreground and no dialog are needed, because the move presses and
        // releases by itself. With a share of 0 no dice are drawn here.
        if (o_.playShare <= 0 || situation_.fingerDown || situation_.inBackground || situation_.dialogOpen) return false;
        // The roll is 0 to 99: a share of 95 plays on 0 to 94 and leaves 95 to 99 to a random
        // event.
        if (static_cast<int>(dice_.below(100)) >= o_.playShare) return false;
        // A tap made at tick 100 has until tick 160 to be answered. From then on findPlayMove is
        // told of it as unanswered; before that it gets an empty string.
        const bool answerDue = report_.ticks - lastPlayTick_ >= kPlayPatience;
        memory_.unanswered = answerDue ? lastPlay_ : std::string();
        PlayAdvice advice = findPlayMove(session_->runtime(), dice_, memory_);
        if (!advice.activityRunning) return false;
        ++report_.playMoves;
        // The same tap again before the game has answered the last one would
        // only start its answer over: a child who follows the bubble waits.
        bool again = advice.move && advice.move->what == lastPlay_ && report_.ticks - lastPlayTick_ < kPlayPatience;
        // Waiting also counts as playing, and the frames that pass here are what bring the answer
        // or the bubble. A move with different text is made at once, even within the patience.
        if (!advice.move || again) {
            ticked = true;
            passFrames(drawTicks(dice_), advice.move ? "play: waits for the answer, tick " : "play: waits for the bubble, tick ");
            return true;
        }
        // Strokes in between (a sweep the story may ignore) leave the last
        // tap what the child waits on.
        if (advice.move->stroke.empty()) {
            lastPlay_ = advice.move->what;
            lastPlayTick_ = report_.ticks;
        }
        platform::Point p = roundedPoint(advice.move->at);
        // A child's next move comes some frames later: what the last one
        // started (a flight home, a refusal) has time to play.
        const int after = std::max(advice.move->hold, 1 + static_cast<int>(dice_.below(4)));
        remember(advice.move->what + " at " + pointText(p) + ", then " + std::to_string(after) + " frames");
        platform::PointerInput& pointer = session_->runtime().pointer();
        // A hovering move sends pointer moves without press or release, so it does not count as a
        // landed tap.
        const bool hover = advice.move->hover;
        session_->input([&] { hover ? pointer.move(p.x, p.y) : pointer.press(p.x, p.y); });
        for (platform::Point q : advice.move->stroke) {
            p = roundedPoint(q);
            session_->input([&] { pointer.move(p.x, p.y); });
        }
        // p was moved along by the stroke, so the finger lifts where the stroke ended; without a
        // stroke it lifts where it went down.
        if (!hover) session_->input([&] { pointer.release(p.x, p.y); });
        landed = !hover;
        ticked = true;
        // Stops as soon as the game exits, since an ended game must not be ticked further.
        // oneEvent then sees the exit and restarts.
        for (int i = 0; i < after && !session_->gameExited(); ++i) {
            session_->runtime().tick();
            ++report_.ticks;
        }
        return true;
    }

    // Runs up to n frames and counts those that ran: if the third of ten frames ends the game,
    // ticks rises by 3. The history line still shows the ten that were asked for.
    void passFrames(int n, const std::string& why) {
        remember(why + std::to_string(n));
        Session& s = *session_;
        for (int i = 0; i < n && !s.gameExited(); ++i) {
            s.runtime().tick();
            ++report_.ticks;
        }
    }

    // A kind that is absent from kMix weighs 0, the same as one that is switched off.
    static int kindWeight(EventKind k) {
        for (const auto& e : kMix)
            if (e.kind == k) return e.weight;
        return 0;
    }

    // Returns whether the event put a finger on the game.
    bool perform(EventKind kind) {
        // Each random choice is drawn from dice_ and written to the history before the input is
        // sent, so if the input throws, the failure report still shows what was tried.
        Session& s = *session_;
        platform::Runtime& rt = s.runtime();
        platform::PointerInput& pointer = rt.pointer();
        switch (kind) {
            case EventKind::TapInstance: {
                auto [p, what] = aimAtInstance();
                remember("tap " + what + " at " + pointText(p));
                // Press and release are two separate inputs with no tick between them, so a tap
                // leaves fingerDown as it was.
                s.input([&] { pointer.press(p.x, p.y); });
                s.input([&] { pointer.release(p.x, p.y); });
                return true;
            }
            case EventKind::TapPoint: {
                platform::Point p = randomPoint();
                remember("tapat " + pointText(p));
                s.input([&] { pointer.press(p.x, p.y); });
                s.input([&] { pointer.release(p.x, p.y); });
                return true;
            }
            case EventKind::Press: {
                auto [p, what] = dice_.coin() ? aimAtInstance() : std::pair{randomPoint(), std::string("a point")};
                remember("press " + what + " at " + pointText(p));
                s.input([&] { pointer.press(p.x, p.y); });
                // The finger stays down across later events. canHappen then rules out taps and a
                // second press until Release or Background clears the flag.
                situation_.fingerDown = true;
                return true;
            }
            case EventKind::Move: {
                platform::Point p = randomPoint();
                remember("move " + pointText(p) + (situation_.fingerDown ? " (finger down)" : ""));
                s.input([&] { pointer.move(p.x, p.y); });
                return false;
            }
            case EventKind::Release: {
                auto [p, what] = dice_.coin() ? aimAtInstance() : std::pair{randomPoint(), std::string("a point")};
                remember("release on " + what + " at " + pointText(p));
                s.input([&] { pointer.release(p.x, p.y); });
                situation_.fingerDown = false;
                return true;
            }
            case EventKind::Back:
                remember(situation_.dialogOpen ? "back (closes the dialog)" : "back");
                // One press reaches one receiver: an open dialog first, then the session's back
                // hook if one is set, else the runtime's back key.
                s.input([&] {
                    if (s.headless().dialog.isOpen())
                        s.headless().dialog.cancel();
                    else if (s.hooks.back)
                        s.hooks.back();
                    else
                        rt.backKey();
                });
                return false;
            case EventKind::Background:
                // A finger that was down is lost with the app: no release arrives.
                remember(situation_.fingerDown ? "background (finger down, its release is lost)" : "background");
                situation_.fingerDown = false;
                situation_.inBackground = true;
                lifecycle(platform::LifecycleNotice::Background);
                return false;
            case EventKind::Foreground:
                remember("foreground");
                situation_.inBackground = false;
                lifecycle(platform::LifecycleNotice::Foreground);
                return false;
            case EventKind::AnswerDialog: {
                bool yes = dice_.coin();
                remember(std::string("answer ") + (yes ? "yes" : "no"));
                s.input([&] { s.headless().dialog.answer(yes); });
                return false;
            }
            case EventKind::Ticks:
                passFrames(drawTicks(dice_), "tick ");
                return false;
        }
        return false;
    }

    void lifecycle(platform::LifecycleNotice notice) { session_->notify(notice); }

    platform::Point randomPoint() {
        // Both ends are included, so the largest coordinate is the size minus one and the point
        // stays on the stage.
        return {static_cast<double>(dice_.between(0, kStageWidth - 1)),
                static_cast<double>(dice_.between(0, kStageHeight - 1))};
    }

    // A point on a random visible instance that a tap there reaches; a random
    // stage point when none is found in a few tries.
    std::pair<platform::Point, std::string> aimAtInstance() {
        const auto& targets = probe_->tapTargets();
        for (int attempt = 0; attempt < 4 && !targets.empty(); ++attempt) {
            platform::Node* n = targets[dice_.below(targets.size())].get();
            // The list holds references to nodes, and one may be gone by now. Such a miss, or a
            // node that no tap reaches, uses up one of the four tries.
            if (!n) continue;
            auto p = session_->runtime().pointer().reachablePoint(*n);
            if (!p) continue;
            platform::Point r = roundedPoint(*p);
            return {r, describeNode(*n)};
        }
        return {randomPoint(), std::string("a point")};
    }

    // --- the rules ---------------------------------------------------------------------
    std::optional<Broken> checkAll(bool exiting) {
        platform::Runtime& rt = session_->runtime();
        // Returns on the first error, if there is one; the loop body does not run twice.
        for (std::string& e : rt.takeErrors()) return Broken{"the game reports no error", e};
        if (long n = rt.scriptsOnRemovedClips(); n != 0)
            return Broken{"no clip script runs on a removed clip", std::to_string(n) + " frame scripts did"};

        // What the disk holds once the saves handed to the writer have landed.
        platform::FileStorage& storage = session_->headless().storage;
        // Without this wait the file could still be an older save, and what is found would depend
        // on the writer's timing instead of on the seed.
        storage.waitForWrites();
        RecordReading r = readRecordFile(storage.fileOf(shell::GameData_SWCClass::kRecordName));
        if (!r.progress) return Broken{"the record on disk parses and holds all nineteen keys", r.problem};
        // Empty until the first record has been read, so a folder that already holds progress is
        // accepted as the starting point.
        if (storedBefore_) {
            if (std::string lost = progressLost(*storedBefore_, *r.progress); !lost.empty())
                return Broken{"saved progress is never lost", lost};
        }
        storedBefore_ = r.progress;
        if (exiting) return std::nullopt;  // the host is on its way out

        // From here on the state in memory is tested, which needs a game that is still running.
        GameProbe::State s = probe_->state();
        static const std::array<std::string, 4> kHostWords{"menu", "loading", "play", "menu1"};
        if (std::find(kHostWords.begin(), kHostWords.end(), s.host) == kHostWords.end())
            return Broken{"the host state is one of its words", "host state \"" + s.host + "\""};
        noteHostState(s.host);
        if (int m = probe_->modulesOnStage(); m > 1)
            return Broken{"at most one module is attached", std::to_string(m) + " screen modules are on the stage"};
        if (coinFloor_ && s.coins < *coinFloor_)
            return Broken{"the coin total never decreases",
                          "it fell from " + std::to_string(*coinFloor_) + " to " + std::to_string(s.coins)};
        // The floor rises with the total: after 120 coins, a later 119 is a failure, while an
        // equal total passes.
        coinFloor_ = s.coins;
        return std::nullopt;
    }

    void noteHostState(const std::string& h) {
        auto& seen = report_.hostStates;
        if (std::find(seen.begin(), seen.end(), h) == seen.end()) seen.push_back(h);
    }

    // --- the report ----------------------------------------------------------------------
    void remember(std::string what) {
        // Lines from before the first event carry #0. The oldest lines drop out once historyLength
        // is exceeded: with 30, the 31st pushes out the first.
        std::string line = "#";
        line += std::to_string(event_);
        line += ' ';
        line += what;
        history_.push_back(std::move(line));
        while (history_.size() > o_.historyLength) history_.pop_front();
    }

    // Copies what the watches gathered into the report. fail calls it too, so a failed run lists
    // its levels and modules as well.
    void finish() {
        report_.levelsFinished = levels_.finished();
        report_.modules = watch_.modules();
        report_.longestStill = watch_.longestStill();
    }

    MonkeyReport fail(long event, const Broken& b) {
        finish();
        MonkeyFailure f;
        f.event = event;
        f.check = b.check;
        f.detail = b.detail;
        f.lastEvents.assign(history_.begin(), history_.end());
        report_.failure = std::move(f);
        return report_;
    }

    const MonkeyOptions& o_;
    const GameStarter& start_;
    Dice dice_;
    ProgressWatch watch_;
    LevelWatch levels_;
    MonkeyReport report_;
    // Declared before probe_ so that it is destroyed after it: members go in reverse order.
    std::unique_ptr<Session> session_;
    std::unique_ptr<GameProbe> probe_;
    Situation situation_;
    long event_ = 0;
    // The least total the next check accepts; empty until the first check of the run has passed.
    std::optional<std::int32_t> coinFloor_;
    // The last play tap and when it was made, in ticks.
    static constexpr long kPlayPatience = 60;
    std::string lastPlay_;
    long lastPlayTick_ = 0;
    PlayMemory memory_;
    std::optional<StoredProgress> storedBefore_;
    std::deque<std::string> history_;
};

}  // namespace

// The run lives for this one expression, so its references to the arguments stay valid, and the
// report is returned by value.
MonkeyReport runMonkey(const MonkeyOptions& options, const GameStarter& startGame) {
    return MonkeyRun(options, startGame).run();
}

std::string describeReport(const MonkeyReport& r) {
    std::ostringstream out;
    out << "monkey: seed " << r.seed << ", " << r.eventsRun << " events, " << r.ticks << " ticks, " << r.tapsLanded
        << " taps landed, " << r.restarts << " restarts\n";
    out << "events:";
    // Names and order come from kMix while the counts are looked up by kind, so the order of kMix
    // need not match the enum.
    for (const auto& e : kMix) out << ' ' << e.name << '=' << r.byKind[static_cast<std::size_t>(e.kind)];
    out << " play=" << r.playMoves << '\n';
    out << "level-complete screens:";
    if (r.levelsFinished.empty()) out << " none";
    for (const auto& [level, n] : r.levelsFinished) out << " level" << level << '=' << n;
    out << '\n';
    out << "host states:";
    for (const auto& h : r.hostStates) out << ' ' << h;
    out << '\n';
    out << "modules entered:";
    if (r.modules.empty()) out << " none";
    for (const auto& m : r.modules) out << ' ' << m.module << " (first at #" << m.firstEvent << ", " << m.visits << "x)";
    out << '\n';
    out << "longest run without a change of state: " << r.longestStill << " events\n";
    if (!r.failure) {
        out << "result: ok\n";
        return out.str();
    }
    const MonkeyFailure& f = *r.failure;
    out << "result: FAILED at event " << f.event << " of seed " << r.seed << ": " << f.check << "\n";
    out << "  " << f.detail << '\n';
    // A failure at the start has event number 0, which --monkey refuses, so 1 is printed: the
    // start is run before that event anyway.
    out << "replay: featherly --headless --monkey " << std::max(f.event, 1L) << " --seed " << r.seed << '\n';
    out << "last events:\n";
    for (const auto& e : f.lastEvents) out << "  " << e << '\n';
    return out.str();
}

}  // namespace app::monkey
