#include "platform/hit_snapshot.hpp"

#include "platform/hit_rules.hpp"
#include "platform/stage.hpp"

namespace platform {
namespace {

// The bounds are multiplied out from the stage down, the live test's
// transforms from the node up; the two may differ in the last bits, so the
// bounds are widened to stay on the safe side of every edge.
constexpr double kSlack = 1e-3;

Rect widened(const Rect& r) {
    if (r.empty()) return r;
    return {r.x - kSlack, r.y - kSlack, r.width + 2 * kSlack, r.height + 2 * kSlack};
}

// Whether any press could ever land on the node or below it, whatever the
// point: the node is no shape, nothing above it reports its children as
// itself, and it or a descendant takes presses.
bool canTakePresses(const Node& n) {
    if (hit_rules::isShape(n)) return false;
    if (!n.mouseChildren) return n.mouseEnabled;
    if (n.mouseEnabled) return true;
    for (std::size_t i = 0; i < n.numChildren(); ++i) {
        const Node& c = *n.childAt(i);
        if (c.visible && canTakePresses(c)) return true;
    }
    return false;
}

bool pressesCanReach(const Node& node) {
    // The stage's own switches play no part: a test starts at its children.
    for (const Node* a = node.parent(); a && a->kind() != NodeKind::Stage; a = a->parent())
        if (!a->mouseChildren || hit_rules::isShape(*a)) return false;
    return canTakePresses(node);
}

// Whether a press can land on the node itself rather than below it: one
// that reports its children as itself, or one with a drawing of its own.
bool canBeTargetItself(const Node& n) {
    if (!n.mouseEnabled) return false;
    if (!n.mouseChildren || n.box.hasArea()) return true;
    for (std::size_t i = 0; i < n.numChildren(); ++i) {
        const Node& c = *n.childAt(i);
        if (c.visible && hit_rules::isShape(c) && c.box.hasArea()) return true;
    }
    return false;
}

// Whether `over` is drawn above `node`: later in drawing order, and not one
// of its ancestors (which a test reaches only after its children).
bool drawnAbove(const Node& over, const Node& node) {
    if (over.contains(&node) || node.contains(&over)) return false;
    std::vector<const Node*> a, b;
    for (const Node* n = &over; n; n = n->parent()) a.push_back(n);
    for (const Node* n = &node; n; n = n->parent()) b.push_back(n);
    auto ia = a.rbegin(), ib = b.rbegin();
    while (ia + 1 != a.rend() && ib + 1 != b.rend() && *(ia + 1) == *(ib + 1)) ++ia, ++ib;
    if (*ia != *ib) return false;  // not on one tree
    return (*ia)->childIndex(*(ia + 1)) > (*ia)->childIndex(*(ib + 1));
}

}  // namespace

HitSnapshot::Entry::Entry(Node& n)
    : node(&n),
      visible(n.visible),
      shape(hit_rules::isShape(n)),
      mouseEnabled(n.mouseEnabled),
      mouseChildren(n.mouseChildren),
      box(n.box) {}

void HitSnapshot::take() const {
    entries_.emplace_back(stage_);
    build(0, Matrix{});
}

void HitSnapshot::build(Handle h, const Matrix& parentToStage) const {
    Node* n = entries_[h].node;
    const Matrix m = parentToStage * n->localMatrix();
    const auto first = static_cast<Handle>(entries_.size());
    const auto count = static_cast<Handle>(n->numChildren());
    for (Handle i = 0; i < count; ++i) entries_.emplace_back(*n->childAt(i));
    entries_[h].firstChild = first;
    entries_[h].childCount = count;

    Rect reach;
    const ArtBox& box = entries_[h].box;
    if (box.hasArea()) reach = m.mapRect({box.x, box.y, box.width, box.height});
    for (Handle i = 0; i < count; ++i) {
        build(first + i, m);
        const Entry& c = entries_[first + i];
        if (c.visible) reach = reach.united(c.reach);
    }
    entries_[h].reach = widened(reach);
}

bool HitSnapshot::boxHit(Handle h, Point p) const {
    const Entry& e = entries_[h];
    if (!e.box.hasArea()) return false;
    if (!e.inverseKnown) {
        Matrix m = e.node->stageMatrix();
        e.inverseKnown = true;
        e.invertible = m.invertible();
        if (e.invertible) e.stageToLocal = m.inverted();
    }
    return e.invertible && hit_rules::boxHolds(e.box, e.stageToLocal, p);
}

Node* HitSnapshot::hitTest(Point p) const {
    if (entries_.empty()) {
        if (!tested_) {
            tested_ = true;
            Node* stage = &stage_;
            return hit_rules::stageTarget(hit_rules::LiveTree{}, stage, p);
        }
        take();
    }
    return hit_rules::stageTarget(*this, Handle{0}, p);
}

std::optional<HitSnapshot::Handle> HitSnapshot::handleOf(const Node& node) const {
    if (node.kind() == NodeKind::Stage) return &node == &stage_ ? std::optional<Handle>(0) : std::nullopt;
    const Node* parent = node.parent();
    if (!parent) return std::nullopt;
    auto up = handleOf(*parent);
    if (!up) return std::nullopt;
    const int index = parent->childIndex(&node);
    if (index < 0 || static_cast<std::size_t>(index) >= childCount(*up)) return std::nullopt;
    return child(*up, static_cast<std::size_t>(index));
}

bool HitSnapshot::drawsAt(Handle h, Point p) const { return hit_rules::subtreeHit(*this, h, p); }

bool HitSnapshot::coversWhole(Handle over, Handle h) const {
    const Entry& o = entries_[over];
    if (!drawnAbove(*o.node, *entries_[h].node)) return false;
    const Rect& r = entries_[h].reach;
    // The box is convex: holding the four corners, it holds the rectangle.
    for (Point corner : {Point{r.x, r.y}, Point{r.right(), r.y}, Point{r.x, r.bottom()}, Point{r.right(), r.bottom()}})
        if (!boxHit(over, corner)) return false;
    return true;
}

std::optional<Point> HitSnapshot::reachablePoint(const Node& node) const {
    if (reachedNode_ != &node) {
        reachedAt_ = searchReachablePoint(node);
        reachedNode_ = &node;
    }
    return reachedAt_;
}

std::optional<Point> HitSnapshot::searchReachablePoint(const Node& node) const {
    if (node.stage() != &stage_) return std::nullopt;
    for (const Node* a = &node; a; a = a->parent())
        if (!a->visible) return std::nullopt;
    if (!pressesCanReach(node)) return std::nullopt;
    Rect b = node.stageBounds();
    Rect stageRect{0, 0, Stage::kWidth, Stage::kHeight};
    if (b.empty()) return std::nullopt;
    // The centre first, then a widening grid, so taps land where a child
    // would put a finger; a point on the node itself beats one on a child.
    // Past the centre the picture is taken, and a point where the node draws
    // nothing is passed over: no press there can land on it.
    // A node that can never be the target itself takes the first point on
    // a descendant.
    const bool itself = canBeTargetItself(node);
    std::optional<Point> onDescendant;
    std::optional<Handle> self;
    std::optional<Point> answer;  // once the search is settled
    auto consider = [&](Point p) -> bool {
        if (!stageRect.contains(p)) return false;
        if (self && !drawsAt(*self, p)) return false;
        Node* t = hitTest(p);
        if (t == &node) {
            answer = p;
            return true;
        }
        if (!self) {
            // A press that lands on one box lying over all the node draws
            // lands there wherever it is made: nothing can reach the node.
            if (entries_.empty()) take();
            self = handleOf(node);
            if (!self) return false;
            auto over = t && !node.contains(t) ? handleOf(*t) : std::nullopt;
            if (over && coversWhole(*over, *self)) return true;
        }
        if (!onDescendant && t && node.contains(t)) {
            onDescendant = p;
            if (!itself) {
                answer = p;
                return true;
            }
        }
        return false;
    };
    if (consider(b.centre())) return answer;
    for (int n : {3, 7, 15, 31}) {
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                Point p{b.x + b.width * (i + 0.5) / n, b.y + b.height * (j + 0.5) / n};
                if (consider(p)) return answer;
            }
    }
    return onDescendant;
}

}  // namespace platform
