/*
 * Reads a running game without changing it: the state hook's line becomes a struct, and two
 * depth-first walks of the stage collect tap targets and count screen modules. The walks use their
 * own stack instead of recursion.
 */
#include "app/monkey/game_probe.hpp"

#include <charconv>
#include <sstream>

#include "platform/stage.hpp"
#include "shell/screen_module.hpp"

namespace app::monkey {

GameProbe::State parseStateLine(const std::string& line) {
    GameProbe::State st;
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        // Only the first '=' splits a word, so "game=a=b" gives the value "a=b"; a value holding a
        // space is cut there.
        auto eq = word.find('=');
        if (eq == std::string::npos) continue;
        std::string key = word.substr(0, eq), value = word.substr(eq + 1);
        // When no number can be read, from_chars leaves coins at 0.
        if (key == "host") st.host = value;
        else if (key == "module") st.module = value;
        else if (key == "game") st.game = value;
        else if (key == "coins") std::from_chars(value.data(), value.data() + value.size(), st.coins);
    }
    return st;
}

GameProbe::State GameProbe::state() const {
    if (!s_.hooks.state) return {};
    return parseStateLine(s_.hooks.state());
}

// The list is reused: the next call empties and refills what the returned reference shows.
const std::vector<platform::NodeRef>& GameProbe::tapTargets() {
    targets_.clear();
    std::vector<const platform::Node*> stack;
    platform::Stage& stage = s_.runtime().stage();
    for (std::size_t i = 0; i < stage.numChildren(); ++i) stack.push_back(stage.childAt(i));
    while (!stack.empty()) {
        const platform::Node* n = stack.back();
        stack.pop_back();
        if (!n->visible || n->kind() == platform::NodeKind::Text || n->kind() == platform::NodeKind::Bitmap) continue;
        if (n->mouseEnabled) targets_.push_back(n->ref());
        // The node itself may already be in the list; only its children are passed over.
        if (!n->mouseChildren) continue;
        for (std::size_t i = 0; i < n->numChildren(); ++i) stack.push_back(n->childAt(i));
    }
    return targets_;
}

int GameProbe::modulesOnStage() const {
    int count = 0;
    std::vector<const platform::Node*> stack{&s_.runtime().stage()};
    while (!stack.empty()) {
        const platform::Node* n = stack.back();
        stack.pop_back();
        // Hidden modules count too, and so do modules nested inside another, as the walk goes on
        // below a match.
        if (dynamic_cast<const shell::ScreenModule*>(n)) ++count;
        for (std::size_t i = 0; i < n->numChildren(); ++i) stack.push_back(n->childAt(i));
    }
    return count;
}

}  // namespace app::monkey
