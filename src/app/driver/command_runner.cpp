#include "app/driver/command_runner.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string_view>

#include "app/driver/name_resolver.hpp"
#include "app/driver/node_report.hpp"
#include "app/driver/service_report.hpp"

#include "app/window/window_entry.hpp"

namespace app {
namespace {

constexpr const char* kNoGame = "no game is running";

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// Commands that only look: the stage stays as it was, so what a finger can
// reach, worked out for one look, holds for the next.
bool onlyLooks(Verb v) {
    switch (v) {
        case Verb::Absent:
        case Verb::Show:
        case Verb::Tree:
        case Verb::Sounds:
        case Verb::Links:
        case Verb::Notifications:
        case Verb::Dialogs:
        case Verb::Screenshot: return true;
        default: return false;
    }
}

// Where a finger aims for "the centre of NAME": its stage box, or its
// registration point when it draws nothing.
platform::Point centreOf(const platform::Node& n) {
    platform::Rect b = n.stageBounds();
    return b.empty() ? n.localToStage({0, 0}) : b.centre();
}

}  // namespace

namespace {

// A token is a whole word of the answer; one ending in '*' stands for every
// word that begins with the rest ("play:*": any sound started).
bool tokenIn(const std::vector<std::string_view>& words, const std::string& t) {
    const bool prefix = !t.empty() && t.back() == '*';
    const std::string_view stem = prefix ? std::string_view(t).substr(0, t.size() - 1) : std::string_view(t);
    for (const auto w : words)
        if (prefix ? w.starts_with(stem) : w == stem) return true;
    return false;
}

// The answer's words, split at white space; they point into the answer.
// A wait splits a line every tick, so this is a plain scan.
std::vector<std::string_view> wordsOf(std::string_view answer) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < answer.size();) {
        while (at < answer.size() && space(answer[at])) ++at;
        const std::size_t start = at;
        while (at < answer.size() && !space(answer[at])) ++at;
        if (at > start) words.push_back(answer.substr(start, at - start));
    }
    return words;
}

// The first token whose presence (`want`) differs from the answer's.
std::string firstTokenWhere(const std::string& answer, const std::vector<std::string>& tokens, bool want) {
    const std::vector<std::string_view> words = wordsOf(answer);
    for (const auto& t : tokens)
        if (tokenIn(words, t) != want) return t;
    return {};
}

}  // namespace

std::string firstMissingToken(const std::string& answer, const std::vector<std::string>& tokens) {
    return firstTokenWhere(answer, tokens, true);
}

std::string firstPresentToken(const std::string& answer, const std::vector<std::string>& tokens) {
    return firstTokenWhere(answer, tokens, false);
}

std::string CommandRunner::failingToken(const Command& c, const std::string& answer) {
    return c.without ? firstPresentToken(answer, c.tokens) : firstMissingToken(answer, c.tokens);
}

Answer CommandRunner::run(const Command& c) {
    switch (c.check) {
        case Check::Expect: return expect(c);
        case Check::Until: return until(c);
        case Check::None: break;
    }
    return perform(c);
}

Answer CommandRunner::expect(const Command& c) {
    // A look whose words ask nothing of the finger passes without the dear
    // reach probe; the whole line is made only when there is a failure to show.
    if (overWithoutReach(c) == true) return Answer::ok();
    Answer a = perform(c);
    if (a.kind != Answer::Kind::Ok) return a;
    std::string failing = failingToken(c, a.text);
    if (failing.empty()) return Answer::ok();
    return Answer::error("expected " + std::string(c.without ? "no " : "") + inQuotes(failing) +
                         " in the answer: " + a.text);
}

namespace {

// Whether a token can be decided by the pointer= word of a `show` line.
bool asksReach(const std::vector<std::string>& tokens) {
    constexpr std::string_view word = "pointer=";
    for (const auto& t : tokens) {
        if (t.rfind(word, 0) == 0) return true;
        if (!t.empty() && t.back() == '*' && word.starts_with(std::string_view(t).substr(0, t.size() - 1))) return true;
    }
    return false;
}

}  // namespace

// What a wait on a `show` can tell without asking what a finger reaches,
// the dear part of the answer: whether it is over (its words do not ask for
// pointer=), or plainly not yet (a word other than pointer= is missing, or
// the instance is not there). Nothing when only the reach can tell.
std::optional<bool> CommandRunner::overWithoutReach(const Command& c) {
    if (c.verb != Verb::Show) return std::nullopt;
    const bool reach = asksReach(c.tokens);
    if (reach && c.without) return std::nullopt;
    std::vector<std::string> others;
    for (const auto& t : c.tokens)
        if (t.rfind("pointer=", 0) != 0) others.push_back(t);
    // A pick for a look asks no reach of its unused still picture.
    platform::Runtime& rt = s_.runtime();
    Resolution r = resolveName(rt.stage(), rt.pointer(), c.name, Pick::ForLook);
    if (!r.node) return false;
    const std::string line = showLineWithoutReach(*r.node);
    if (!reach) return failingToken(c, line).empty();
    if (!firstMissingToken(line, others).empty()) return false;
    return std::nullopt;
}

// An exact wait (`until =N`) that holds early fails: what the game times to
// the frame must come neither late nor soon.
Answer CommandRunner::waited(const Command& c, long taken) {
    if (c.exactTicks && taken != c.untilTicks)
        return Answer::error("held after " + std::to_string(taken) + " ticks, " +
                             std::to_string(c.untilTicks - taken) + " before the exact " +
                             std::to_string(c.untilTicks));
    return Answer::ok("ok " + std::to_string(taken));
}

Answer CommandRunner::until(const Command& c) {
    for (long taken = 0;; ++taken) {
        // The last try always makes the whole answer, which a failure prints.
        if (taken < c.untilTicks) {
            std::optional<bool> over = overWithoutReach(c);
            if (over == true) return waited(c, taken);
            if (over == false) {
                tick();
                if (s_.gameExited()) return {Answer::Kind::Exited, {}};
                continue;
            }
        }
        Answer a = perform(c);
        if (a.kind == Answer::Kind::Exited) return a;
        // An error (an instance that is not there yet) counts as "not yet".
        std::string failing = a.kind == Answer::Kind::Ok ? failingToken(c, a.text) : "";
        if (a.kind == Answer::Kind::Ok && failing.empty()) return waited(c, taken);
        if (s_.gameExited()) return {Answer::Kind::Exited, {}};
        if (taken == c.untilTicks) {
            std::string after = "after " + std::to_string(taken) + " ticks";
            if (a.kind == Answer::Kind::Error) return Answer::error("still failing " + after + ": " + a.text);
            return Answer::error(std::string(c.without ? "still " : "still no ") + inQuotes(failing) + " " + after +
                                 " in the answer: " + a.text + unknownLoadNote(c));
        }
        tick();
        if (s_.gameExited()) return {Answer::Kind::Exited, {}};
    }
}

void CommandRunner::tick() {
    if (ticker_)
        ticker_();
    else
        s_.runtime().tick();
}

Answer CommandRunner::hookText(const std::function<std::string()>& hook) {
    if (!hook) return Answer::error(kNoGame);
    std::string text, failure;
    s_.input([&] {
        try {
            text = hook();
        } catch (const std::exception& e) {
            failure = e.what();
        }
    });
    return failure.empty() ? Answer::ok(text) : Answer::error(failure);
}

Answer CommandRunner::pointerCommand(const Command& c) {
    platform::Runtime& rt = s_.runtime();
    platform::PointerInput& pointer = rt.pointer();
    auto press = [&](platform::Point p) { s_.input([&] { pointer.press(p.x, p.y); }); };
    auto release = [&](platform::Point p) { s_.input([&] { pointer.release(p.x, p.y); }); };

    if (c.verb == Verb::MovePoint || c.verb == Verb::TapAt) {
        platform::Point p{c.x, c.y};
        if (c.verb == Verb::MovePoint) {
            s_.input([&] { pointer.move(p.x, p.y); });
        } else {
            press(p);
            release(p);
        }
        return Answer::ok();
    }

    const bool aimed = c.verb == Verb::Tap || c.verb == Verb::Press;
    const platform::HitSnapshot& hits = probe_.stage();
    Resolution r = resolveName(rt.stage(), hits, c.name, aimed ? Pick::ForTap : Pick::ForLook);
    if (!r.node) return Answer::error(r.error);
    platform::Node& n = *r.node;
    switch (c.verb) {
        case Verb::Tap:
        case Verb::Press: {
            platform::Point p = *hits.reachablePoint(n);
            press(p);
            if (c.verb == Verb::Tap) release(p);
            break;
        }
        case Verb::Release: {
            // Lift where a tap would land on it, so a press and release on the
            // same button click it; failing that, over its middle (a drop).
            auto p = hits.reachablePoint(n);
            release(p ? *p : centreOf(n));
            break;
        }
        case Verb::TapIn: {
            platform::Point p = centreOf(n);
            press(p);
            release(p);
            break;
        }
        case Verb::MoveTo: {
            platform::Point p = centreOf(n);
            s_.input([&] { pointer.move(p.x, p.y); });
            break;
        }
        default: break;
    }
    return Answer::ok();
}

Answer CommandRunner::screenshot(const std::string& file) {
    std::string why;
    const WindowEntry* window = windowEntry(&why);
    if (!window) return Answer::error("screenshot " + file + ": " + why);
    if (!window->screenshot(s_.runtime(), file, &why)) return Answer::error("screenshot " + file + ": " + why);
    return Answer::ok();
}

Answer CommandRunner::perform(const Command& c) {
    if (onlyLooks(c.verb)) return look(c);
    probe_.forget();
    Answer a = act(c);
    probe_.forget();
    return a;
}

Answer CommandRunner::act(const Command& c) {
    platform::Runtime& rt = s_.runtime();
    platform::HeadlessServices& dev = s_.headless();
    switch (c.verb) {
        case Verb::Load: {
            if (!s_.hooks.load) return Answer::error(kNoGame);
            const auto& load = s_.hooks.load;
            Answer a = hookText([&] {
                std::string why = load(c.name);
                if (!why.empty()) throw std::runtime_error(why);
                return std::string("ok");
            });
            noteLoad(c, a);
            return a;
        }
        case Verb::Tick:
            for (long i = 0; i < c.count && !s_.gameExited(); ++i) tick();
            return Answer::ok();
        case Verb::Tap:
        case Verb::TapIn:
        case Verb::Press:
        case Verb::Release:
        case Verb::MovePoint:
        case Verb::MoveTo:
        case Verb::TapAt: return pointerCommand(c);
        case Verb::Back:
            s_.input([&] {
                // The device's dialog sits above the game and takes the key.
                if (dev.dialog.isOpen())
                    dev.dialog.cancel();
                else if (s_.hooks.back)
                    s_.hooks.back();
                else
                    rt.backKey();
            });
            return Answer::ok();
        case Verb::Background:
        case Verb::Foreground: {
            auto notice = c.verb == Verb::Background ? platform::LifecycleNotice::Background
                                                     : platform::LifecycleNotice::Foreground;
            s_.notify(notice);
            return Answer::ok();
        }
        case Verb::Answer: {
            bool answered = false;
            s_.input([&] { answered = dev.dialog.answer(c.yes); });
            return answered ? Answer::ok() : Answer::error("no dialog is open to answer");
        }
        case Verb::State: return hookText(s_.hooks.state);
        case Verb::Record: return hookText(s_.hooks.record);
        default: break;
    }
    return Answer::error("unhandled command");
}

// The game answers a name outside its module table by leaving the loading
// screen up, with no word; the driver says so, and again when an `until`
// waits for the module that never came.
void CommandRunner::noteLoad(const Command& c, const Answer& a) {
    unknownLoad_.reset();
    if (a.kind != Answer::Kind::Ok || !s_.hooks.moduleNames) return;
    const std::vector<std::string> names = s_.hooks.moduleNames();
    if (std::find(names.begin(), names.end(), c.name) != names.end()) return;
    std::string known;
    for (const auto& n : names) known += (known.empty() ? "" : " ") + n;
    unknownLoad_ = UnknownLoad{c.line, c.name};
    warning_ = inQuotes(c.name) + " is no module name, so the loading screen stays up (the names, case and all: " +
                known + ")";
}

std::string CommandRunner::unknownLoadNote(const Command& c) const {
    if (!unknownLoad_) return {};
    for (const auto& t : c.tokens)
        if (t.starts_with("module=")) {
            return " (the load of " + inQuotes(unknownLoad_->name) + " on line " + std::to_string(unknownLoad_->line) +
                   " never happened: it is no module name)";
        }
    return {};
}

Answer CommandRunner::look(const Command& c) {
    platform::Runtime& rt = s_.runtime();
    platform::HeadlessServices& dev = s_.headless();
    switch (c.verb) {
        case Verb::Absent: {
            auto path = parseNamePath(c.name);
            auto found = path ? matchingNodes(rt.stage(), *path) : std::vector<platform::Node*>{};
            if (found.empty()) return Answer::ok();
            return Answer::error(inQuotes(c.name) + " is on the stage (" + found.back()->path() + ")");
        }
        case Verb::Show:
        case Verb::Tree: {
            platform::Node* n = &rt.stage();
            if (!c.name.empty()) {
                Resolution r = resolveName(rt.stage(), probe_.stage(), c.name, Pick::ForLook);
                if (!r.node) return Answer::error(r.error);
                n = r.node;
            }
            return Answer::ok(c.verb == Verb::Show ? showLine(*n, probe_.stage()) : treeText(*n, probe_.stage()));
        }
        case Verb::Sounds: {
            std::string out = "sounds";
            platform::RecordingMixer& mixer = s_.mixer();
            for (const auto& e : c.volumes ? mixer.takeEventsWithVolumes() : mixer.takeEvents()) out += " " + e;
            return Answer::ok(out);
        }
        case Verb::Links: return Answer::ok(linksAnswer(dev.links));
        case Verb::Notifications: return Answer::ok(notificationsAnswer(dev.notifications));
        case Verb::Dialogs: return Answer::ok(dialogsAnswer(dev.dialog));
        case Verb::Screenshot: return screenshot(c.name);
        default: break;
    }
    return Answer::error("unhandled command");
}

}  // namespace app
