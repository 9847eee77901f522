/*
 * Walks a node tree and appends one DrawItem for each visible node, parents before their children.
 * The transform, opacity and clip are passed down by value, so one sibling cannot affect the next.
 * Bitmap::draw freezes the result of such a walk as its picture, which describe turns into text.
 */
#include "platform/draw_list.hpp"

#include <algorithm>

#include "platform/bitmap.hpp"
#include "platform/clip.hpp"
#include "platform/node.hpp"

namespace platform {

namespace {

// Disjoint rectangles give a size of zero, not a negative one: spans 0..10 and 20..30 give l = 20,
// r = 10 and width 0.
Rect intersect(const Rect& a, const Rect& b) {
    double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    double r = std::min(a.right(), b.right()), bt = std::min(a.bottom(), b.bottom());
    return {l, t, std::max(0.0, r - l), std::max(0.0, bt - t)};
}

void collect(const Node& n, const Matrix& parent, double parentAlpha, bool hasClip, Rect clipRect,
             std::vector<DrawItem>& out) {
    // Returning before the recursion hides the whole subtree, even children that are visible
    // themselves.
    if (!n.visible) return;
    Matrix m = parent * n.localMatrix();
    if (n.clipRect) {
        Rect r = m.mapRect(*n.clipRect);
        // Nested clips only ever shrink the area. A turned node clips to its axis-aligned bounds,
        // since mapRect returns those.
        clipRect = hasClip ? intersect(r, clipRect) : r;
        hasClip = true;
    }
    double a = std::clamp(parentAlpha * std::clamp(n.alpha, 0.0, 1.0), 0.0, 1.0);
    DrawItem item;
    item.path = n.path();
    item.name = n.name;
    if (auto* c = dynamic_cast<const Clip*>(&n)) {
        item.className = c->className();
        item.frame = c->currentFrame();
        item.label = c->currentLabel();
    }
    item.toStage = m;
    item.box = n.box;
    item.alpha = a;
    item.takesPresses = n.mouseEnabled && n.kind() != NodeKind::Text && n.kind() != NodeKind::Bitmap;
    item.hasClip = hasClip;
    item.clipRect = clipRect;
    // With several glows, the last one sets the colour.
    for (auto& f : n.filters)
        if (auto* g = std::get_if<GlowFilter>(&f)) {
            item.glow = true;
            item.glowColor = g->color;
        }
    if (auto* t = dynamic_cast<const TextField*>(&n)) {
        item.kind = DrawItem::Kind::Text;
        item.text = t->text;
    } else if (auto* b = dynamic_cast<const Bitmap*>(&n)) {
        item.kind = DrawItem::Kind::Snapshot;
        item.snapshot = b->sharedPicture();
    }
    out.push_back(std::move(item));
    for (std::size_t i = 0; i < n.numChildren(); ++i) collect(*n.childAt(i), m, a, hasClip, clipRect, out);
}

}  // namespace

std::vector<DrawItem> collectDrawList(const Node& root) {
    std::vector<DrawItem> out;
    Matrix parent;
    if (root.parent()) parent = root.parent()->stageMatrix();
    double alpha = 1;
    // Starts from the opacity inherited above the root: two ancestors at 0.5 give 0.25.
    for (const Node* p = root.parent(); p; p = p->parent()) alpha *= std::clamp(p->alpha, 0.0, 1.0);
    collect(root, parent, alpha, false, {}, out);
    return out;
}

void Bitmap::draw(const Node& source) {
    // The walk finishes before picture_ is replaced, so the old picture stays in place throughout.
    auto pic = std::make_shared<std::vector<DrawItem>>(collectDrawList(source));
    picture_ = std::move(pic);
}

std::vector<std::string> Bitmap::describe() const {
    std::vector<std::string> lines;
    for (auto& item : *picture_) {
        if (item.className.empty()) continue;
        lines.push_back(item.path + " class=" + item.className + " frame=" + std::to_string(item.frame) +
                        " label=" + (item.label.empty() ? "-" : item.label));
    }
    return lines;
}

}  // namespace platform
