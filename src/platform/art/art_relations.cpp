/*
 * Spells the places that messages point to and runs two checks on classes already read. The first
 * sorts the named children of one class and sweeps their frame spans for overlaps, leaving out
 * children whose span is not known. The second treats the classes as a graph, with an edge from
 * each class to the classes of its clip children, and searches it for cycles. Both leave the model
 * unchanged and only add to Problems.
 */
#include "platform/art/art_relations.hpp"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <unordered_map>

namespace platform::art_detail {
namespace {

// A space, quote or colon would blur where a bare name ends, so such names are quoted, as are
// empty ones, those over 64 bytes and those with letters outside ASCII.
bool plainName(const std::string& s) {
    if (s.empty() || s.size() > 64) return false;
    return std::all_of(s.begin(), s.end(), [](unsigned char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
               ch == '_' || ch == '$' || ch == '.' || ch == '-';
    });
}

// Class names print bare, as the game's code writes them, unless they hold
// something that would make the message ambiguous.
std::string shownClass(const std::string& name) { return plainName(name) ? name : inQuotes(name); }

std::string frameRange(int first, int last) {
    return first == last ? "frame " + std::to_string(first)
                         : "frames " + std::to_string(first) + ".." + std::to_string(last);
}

}  // namespace

std::string classWhere(const std::string& className) { return "class " + shownClass(className) + ": "; }

std::string childWhere(const std::string& className, const ArtChild& c, std::size_t index) {
    std::string who = c.name.empty() ? "child #" + std::to_string(index + 1) : "child " + inQuotes(c.name);
    return classWhere(className) + who + ": ";
}

void checkSiblingNames(const ArtClass& cls, const std::vector<bool>& spanKnown, Problems& problems) {
    // Points at the child's own name instead of copying it, which holds as long as cls is not
    // changed during the check.
    struct Placed {
        const std::string* name;
        int first, last;
        std::size_t index;
    };
    std::vector<Placed> placed;
    for (std::size_t i = 0; i < cls.children.size(); ++i) {
        const ArtChild& c = cls.children[i];
        if (!c.name.empty() && spanKnown[i]) placed.push_back({&c.name, c.firstFrame, c.lastFrame, i});
    }
    // Grouping by name and then by start is what lets a single pass find the overlaps. The index
    // settles ties, so the reports come in the same order on each run.
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        if (*a.name != *b.name) return *a.name < *b.name;
        if (a.first != b.first) return a.first < b.first;
        return a.index < b.index;
    });
    // Sweep each name's spans by start, remembering the one reaching furthest:
    // a span starting before that reach ends overlaps it. One report per
    // clashing child keeps this linear however many clash.
    const Placed* reach = nullptr;
    // Take spans 1..10, 2..3 and 5..6 under one name. The second clashes with the first at frames
    // 2..3, and 1..10 stays the reach, so the third is found to clash as well, which comparing it
    // with 2..3 alone would miss. Spans 1..4 and 5..9 do not meet, since 5 <= 4 fails.
    for (const Placed& p : placed) {
        if (reach && *reach->name == *p.name && p.first <= reach->last) {
            // The sweep runs by start frame, so either child may have the lower number; min and
            // max put it first.
            std::size_t a = std::min(reach->index, p.index) + 1, b = std::max(reach->index, p.index) + 1;
            problems.add(classWhere(cls.name),
                         "children #" + std::to_string(a) + " and #" + std::to_string(b) + " are both named " +
                             inQuotes(*p.name) + " at " + frameRange(p.first, std::min(p.last, reach->last)) +
                             " (a name must be unique among the children shown at one frame; rename one or "
                             "make their \"frames\" not overlap)");
        }
        if (!reach || *reach->name != *p.name || p.last > reach->last) reach = &p;
    }
}

void checkCycles(const std::vector<ArtClass>& classes, Problems& problems) {
    const std::size_t n = classes.size();
    std::unordered_map<std::string_view, std::size_t> index;  // views of the classes' names
    index.reserve(n);
    for (std::size_t i = 0; i < n; ++i) index.emplace(classes[i].name, i);  // the first one wins

    std::vector<std::vector<std::size_t>> edges(n);
    for (std::size_t i = 0; i < n; ++i) {
        for (const ArtChild& c : classes[i].children) {
            if (c.kind != ArtChildKind::Clip) continue;
            auto it = index.find(c.className);
            if (it != index.end()) edges[i].push_back(it->second);
        }
        // Five children of one class need only one edge; repeats would report the same cycle five
        // times.
        std::sort(edges[i].begin(), edges[i].end());
        edges[i].erase(std::unique(edges[i].begin(), edges[i].end()), edges[i].end());
    }

    // Depth-first search without recursion (files can be hostile); an edge to
    // a class still on the path closes a cycle.
    enum : char { Unseen, OnPath, Done };
    // An entry of pathPos means something only while its class is OnPath. A class is pushed only
    // when Unseen, so each is expanded once and each edge followed once.
    std::vector<char> state(n, Unseen);
    std::vector<std::size_t> pathPos(n, 0);
    struct Step {
        std::size_t node, nextEdge;
    };
    std::vector<Step> path;
    for (std::size_t start = 0; start < n; ++start) {
        if (state[start] != Unseen) continue;
        path.push_back({start, 0});
        state[start] = OnPath;
        pathPos[start] = 0;
        while (!path.empty()) {
            Step& top = path.back();
            if (top.nextEdge == edges[top.node].size()) {
                state[top.node] = Done;
                path.pop_back();
                continue;
            }
            // The edge counter moves on before anything is pushed, so the search resumes at the
            // next edge when this class is on top again.
            std::size_t to = edges[top.node][top.nextEdge++];
            if (state[to] == OnPath) {
                constexpr std::size_t kShown = 6;
                std::string chain;
                // With the path A, B, C and an edge from C to B, pathPos is 1 and the length 3 - 1
                // = 2, which prints "B -> C -> B". A only leads to the cycle and is left out. A
                // cycle of 8 shows six names, then "... (2 more)".
                std::size_t length = path.size() - pathPos[to];
                for (std::size_t k = pathPos[to], shown = 0; k < path.size(); ++k, ++shown) {
                    if (shown == kShown) {
                        chain += "... (" + std::to_string(length - kShown) + " more) -> ";
                        break;
                    }
                    chain += shownClass(classes[path[k].node].name) + " -> ";
                }
                chain += shownClass(classes[to].name);
                problems.add(classWhere(classes[to].name),
                             "the class contains itself: " + chain +
                                 " (building it would never end; take one of these classes out of the "
                                 "other's \"children\")");
            } else if (state[to] == Unseen) {
                state[to] = OnPath;
                pathPos[to] = path.size();
                path.push_back({to, 0});  // `top` is not used after this
            }
        }
    }
}

}  // namespace platform::art_detail
