#include "app/driver/name_resolver.hpp"

#include <optional>

#include "platform/clip.hpp"
#include "platform/hit_snapshot.hpp"
#include "platform/pointer_input.hpp"
#include "platform/stage.hpp"

namespace app {
namespace {

bool elementMatches(const platform::Node& n, const NameElement& e) {
    if (!e.byClass) return n.name == e.text;
    const platform::Clip* clip = platform::asClip(&n);
    return clip && clip->className() == e.text;
}

// The path's last element is the node itself, the one before it its parent,
// and so on; the stage is no element.
bool pathEndsWith(const platform::Node& node, const NamePath& path) {
    const platform::Node* n = &node;
    for (auto it = path.rbegin(); it != path.rend(); ++it, n = n->parent()) {
        if (!n || n->kind() == platform::NodeKind::Stage || !elementMatches(*n, *it)) return false;
    }
    return true;
}

// Every look walks the whole stage, many times a tick in a wait: the last
// element is tested first, and a leaf is not walked into.
void collect(const platform::Node& n, const NamePath& path, std::vector<platform::Node*>& out) {
    const NameElement& last = path.back();
    const std::size_t count = n.numChildren();
    for (std::size_t i = 0; i < count; ++i) {
        platform::Node* c = n.childAt(i);
        if (elementMatches(*c, last) && pathEndsWith(*c, path)) out.push_back(c);
        if (c->numChildren() > 0) collect(*c, path, out);
    }
}

std::string describeUnreachable(platform::Node& n, const platform::HitSnapshot& hits) {
    if (!shownOnScreen(n)) return "it is hidden (it or a parent has visible=0)";
    if (n.stageBounds().empty()) return "it draws nothing (no box with an area)";
    platform::Node* over = hits.hitTest(n.stageBounds().centre());
    std::string where = over && over->kind() != platform::NodeKind::Stage ? over->path() : "the stage";
    return "it takes no presses or is covered (a tap at its centre lands on " + where + ")";
}

}  // namespace

std::vector<platform::Node*> matchingNodes(const platform::Node& root, const NamePath& path) {
    std::vector<platform::Node*> out;
    if (!path.empty()) collect(root, path, out);
    return out;
}

bool shownOnScreen(const platform::Node& node) {
    for (const platform::Node* n = &node; n; n = n->parent())
        if (!n->visible) return false;
    return true;
}

namespace {

// A look takes the topmost match that shows, else the topmost one.
Resolution pickForLook(const std::vector<platform::Node*>& found) {
    for (auto it = found.rbegin(); it != found.rend(); ++it)
        if (shownOnScreen(**it)) return {*it, {}};
    return {found.back(), {}};
}

Resolution resolveWith(platform::Node& stage, const platform::HitSnapshot* hits, std::string_view name, Pick pick) {
    std::string why;
    auto path = parseNamePath(name, &why);
    if (!path) return {nullptr, why};
    auto found = matchingNodes(stage, *path);
    const std::string quotedName = std::string("\"").append(name) + "\"";
    if (found.empty()) return {nullptr, "no instance " + quotedName + " on the stage"};
    if (pick == Pick::ForLook) return pickForLook(found);

    // Only a tap asks what a finger reaches; a look needs no picture of the stage.
    std::optional<platform::HitSnapshot> own;
    if (!hits) {
        platform::Stage* onStage = stage.stage();
        if (!onStage) return {nullptr, "no stage to look on"};
        hits = &own.emplace(*onStage);
    }
    for (auto it = found.rbegin(); it != found.rend(); ++it)
        if (hits->reachablePoint(**it)) return {*it, {}};
    platform::Node& top = *found.back();
    std::string count = found.size() > 1 ? " (none of " + std::to_string(found.size()) + " matches)" : "";
    return {nullptr, "no tap can reach " + quotedName + count + ": " + describeUnreachable(top, *hits)};
}

}  // namespace

Resolution resolveName(platform::Node& stage, const platform::HitSnapshot& hits, std::string_view name, Pick pick) {
    return resolveWith(stage, &hits, name, pick);
}

Resolution resolveName(platform::Node& stage, const platform::PointerInput&, std::string_view name, Pick pick) {
    return resolveWith(stage, nullptr, name, pick);
}

}  // namespace app
