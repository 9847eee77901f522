#pragma once
// A golden trace's scene: its art file, plus the little behaviour the rule
// needs, written in the same file so one folder holds the whole case.
//
//   "scripts":   { "Duck": { "3": ["say dive", "stop"], "swim": ["play"] } }
//   "listeners": [ { "on": "Scene/duck", "event": "down", "do": ["say duck"] } ]
//
// Everything else is the art file as the game reads it; the class `Scene` is
// put on the stage (instance name "Scene"), with a text field `trace` above
// it that the `say` action writes to, so `show trace` prints what happened.
//
// Actions, one string each, run on the clip whose frame was entered (or the
// node that listens): `say WORD` (`{tick}` in it: the tick's number,
// `{phase}`: the step of the tick it runs in), `stop`, `play`, `goto FRAME|LABEL`,
// `gotoplay FRAME|LABEL`, `send PATH FRAME|LABEL` (a jump asked of another
// clip), `remove PATH`, `switch PATH CLASS NAME` (asks the runtime for a
// switch: a new CLASS instance named NAME in PATH's place; says `switched`
// when it is made), `present PATH` (says `PATH-here` or `PATH-gone`), `throw`, `stop-propagation`, and
// `tween x|y|alpha TO SECONDS linear|quadout|backout [WORD]` (says WORD,
// `tweened-{tick}` unless given, when it ends). PATH is a path of instance
// names from the stage ("Scene/duck").
// Events: down, up, click, over, out, move, and enterframe (every tick's
// per-frame handlers).

#include <nlohmann/json.hpp>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/art/art_loader.hpp"
#include "platform/runtime.hpp"

namespace golden {

using Json = nlohmann::json;

inline std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

class TraceScene {
public:
    explicit TraceScene(platform::Runtime& rt) : rt_(rt) {}

    // Reads the scene and puts it up; the problems found, none when it is up.
    std::vector<std::string> load(const std::string& text) {
        Json doc = Json::parse(text, nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) return {"trace: art.json is not a JSON object"};
        Json scripts = doc.value("scripts", Json::object());
        Json listeners = doc.value("listeners", Json::array());
        doc.erase("scripts");
        doc.erase("listeners");
        auto art = platform::parseArt(doc.dump(), "Trace.json");
        if (!art.ok()) return art.errors;
        rt_.classes().define(*art.file);
        for (auto& [cls, frames] : scripts.items()) {
            platform::FrameScripts table;
            for (auto& [at, list] : frames.items()) {
                std::vector<platform::ScriptAction> actions;
                for (auto& a : list) actions.push_back(action(a.get<std::string>()));
                bool number = !at.empty() && at.find_first_not_of("0123456789") == std::string::npos;
                if (number)
                    table.emplace_back(std::stoi(at), std::move(actions));
                else
                    table.emplace_back(at, std::move(actions));
            }
            rt_.classes().bindScripts(cls, std::move(table));
        }
        std::vector<std::string> problems;
        rt_.runHandler([&] {
            auto scene = rt_.create("Scene");
            scene->name = "Scene";
            rt_.stage().addChild(std::move(scene));
            auto trace = std::make_unique<platform::TextField>();
            trace->name = "trace";
            rt_.stage().addChild(std::move(trace));
        });
        rt_.safePoint();
        for (auto& l : listeners) {
            platform::Node* on = node(l.value("on", ""));
            if (!on) {
                problems.push_back("trace: no instance " + l.value("on", "") + " to listen on");
                continue;
            }
            listen(*on, l.value("event", ""), l.value("do", Json::array()), problems);
        }
        return problems;
    }

private:
    platform::Node* node(const std::string& path) {
        if (path.empty() || path == "stage") return &rt_.stage();
        return rt_.stage().findPath(path);
    }

    // `{tick}` in a word becomes the number of the tick it is said in.
    void say(std::string word) {
        for (auto at = word.find("{tick}"); at != std::string::npos; at = word.find("{tick}"))
            word.replace(at, 6, std::to_string(rt_.ticks()));
        for (auto at = word.find("{phase}"); at != std::string::npos; at = word.find("{phase}"))
            word.replace(at, 7, platform::phaseName(rt_.phase()));
        if (auto* t = dynamic_cast<platform::TextField*>(rt_.stage().childByName("trace")))
            t->text += (t->text.empty() ? "" : " ") + word;
    }

    static void jump(platform::Clip& c, const std::string& to, bool andPlay) {
        bool number = to.find_first_not_of("0123456789") == std::string::npos;
        if (number)
            andPlay ? c.gotoAndPlay(std::stoi(to)) : c.gotoAndStop(std::stoi(to));
        else
            andPlay ? c.gotoAndPlay(to) : c.gotoAndStop(to);
    }

    static platform::Ease ease(const std::string& name) {
        if (name == "linear") return platform::Ease::Linear;
        if (name == "backout") return platform::Ease::BackOut;
        return platform::Ease::QuadOut;
    }

    static platform::TweenProp prop(const std::string& name) {
        if (name == "y") return platform::TweenProp::Y;
        if (name == "alpha") return platform::TweenProp::Alpha;
        return platform::TweenProp::X;
    }

    // One action on a node: the clip of the frame, or the listening node
    // (with the event it hears).
    using Step = std::function<void(platform::Node&, platform::Event*)>;
    Step step(const std::string& line) {
        auto w = words(line);
        auto arg = [w](std::size_t i) { return i < w.size() ? w[i] : std::string(); };
        const std::string verb = arg(0);
        auto onClip = [](auto fn) -> Step {
            return [fn](platform::Node& n, platform::Event*) {
                if (auto* c = dynamic_cast<platform::Clip*>(&n)) fn(*c);
            };
        };
        if (verb == "say") return [this, word = arg(1)](platform::Node&, platform::Event*) { say(word); };
        if (verb == "stop") return onClip([](platform::Clip& c) { c.stop(); });
        if (verb == "play") return onClip([](platform::Clip& c) { c.play(); });
        if (verb == "goto") return onClip([to = arg(1)](platform::Clip& c) { jump(c, to, false); });
        if (verb == "gotoplay") return onClip([to = arg(1)](platform::Clip& c) { jump(c, to, true); });
        if (verb == "send")
            return [this, path = arg(1), to = arg(2)](platform::Node&, platform::Event*) {
                if (auto* c = dynamic_cast<platform::Clip*>(node(path))) jump(*c, to, false);
            };
        if (verb == "remove")
            return [this, path = arg(1)](platform::Node&, platform::Event*) {
                if (platform::Node* n = node(path)) n->removeFromParent();
            };
        if (verb == "switch")
            return [this, path = arg(1), cls = arg(2), name = arg(3)](platform::Node&, platform::Event*) {
                rt_.requestSwitch([this, path, cls, name] {
                    platform::Node* old = node(path);
                    if (!old || !old->parent()) return;
                    platform::Node* parent = old->parent();
                    auto made = rt_.create(cls);
                    made->name = name;
                    old->removeFromParent();
                    parent->addChild(std::move(made));
                    say("switched");
                });
            };
        if (verb == "present")
            return [this, path = arg(1)](platform::Node&, platform::Event*) {
                platform::Node* n = node(path);
                say(path + (n && n->onStage() ? "-here" : "-gone"));
            };
        if (verb == "throw")
            return [](platform::Node&, platform::Event*) { throw platform::ArtError("trace: thrown on purpose"); };
        if (verb == "stop-propagation")
            return [](platform::Node&, platform::Event* e) {
                if (e) e->stopPropagation();
            };
        if (verb == "tween")
            return [this, p = arg(1), to = arg(2), secs = arg(3), how = arg(4),
                    word = arg(5).empty() ? std::string("tweened-{tick}") : arg(5)](platform::Node& n, platform::Event*) {
                rt_.tweens().to(n, {{prop(p), std::stod(to)}}, std::stod(secs), ease(how), [this, word] { say(word); });
            };
        return [this, line](platform::Node&, platform::Event*) { say("unknown-action:" + line); };
    }

    platform::ScriptAction action(const std::string& line) {
        auto s = step(line);
        return [s](platform::Clip& c) { s(c, nullptr); };
    }

    void listen(platform::Node& on, const std::string& event, const Json& list, std::vector<std::string>& problems) {
        static const std::vector<std::pair<std::string, platform::EventType>> kinds = {
            {"down", platform::EventType::MouseDown}, {"up", platform::EventType::MouseUp},
            {"click", platform::EventType::Click},    {"over", platform::EventType::MouseOver},
            {"out", platform::EventType::MouseOut},   {"move", platform::EventType::MouseMove}};
        if (event == "enterframe") {
            std::vector<Step> steps;
            for (auto& a : list) steps.push_back(step(a.get<std::string>()));
            rt_.addEnterFrame(on, platform::ListenerKey::tagged(this, ++listeners_),
                              [&on, steps = std::move(steps)] {
                                  for (auto& s : steps) s(on, nullptr);
                              });
            return;
        }
        for (auto& [name, type] : kinds) {
            if (name != event) continue;
            std::vector<Step> steps;
            for (auto& a : list) steps.push_back(step(a.get<std::string>()));
            on.addEventListener(type, platform::ListenerKey::tagged(this, ++listeners_),
                                [steps = std::move(steps)](platform::Event& e) {
                                    for (auto& s : steps) s(*e.currentTarget, &e);
                                });
            return;
        }
        problems.push_back("trace: unknown event \"" + event + "\"");
    }

    platform::Runtime& rt_;
    int listeners_ = 0;
};

}  // namespace golden
