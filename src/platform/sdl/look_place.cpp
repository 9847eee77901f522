/*
 * Walks a draw list once and works out which items paint something and the stage rectangle each
 * covers. drawnPieces() rebuilds the ancestry from the paths, looks the item up with its parent's
 * names, then takes the box from lookBox() and, for drawings, the matrix from grownToLeast(). A
 * parent must come before its descendants, with its subtree unbroken. Results point into the list
 * and the look table, so both must outlive them.
 */
#include "platform/sdl/look_place.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

bool isDescendantPath(const std::string& path, const std::string& ancestor) {
    // The slash test keeps siblings apart: "a/bc" starts with "a/b" but isn't under it.
    return path.size() > ancestor.size() && path.compare(0, ancestor.size(), ancestor) == 0 &&
           path[ancestor.size()] == '/';
}

}  // namespace

std::optional<ArtBox> lookBox(const DrawItem& item, const Look* look) {
    if (look && look->box) return *look->box;
    if (item.box.hasArea()) return item.box;
    return std::nullopt;
}

Matrix grownToLeast(const Look& look, const Matrix& toStage, const ArtBox& box) {
    if (look.least <= 0) return toStage;
    double across = std::max(std::hypot(toStage.a, toStage.b) * box.width, std::hypot(toStage.c, toStage.d) * box.height);
    if (across <= 0 || across >= look.least) return toStage;
    // A 10 by 20 box at scale 1 with a least of 40 gets f = 2: it becomes 20 by 40, its feet
    // unmoved.
    double f = look.least / across;
    double fx = box.x + box.width / 2, fy = box.y + box.height;
    return toStage * Matrix{1, 0, 0, 1, fx, fy} * Matrix{f, 0, 0, f, 0, 0} * Matrix{1, 0, 0, 1, -fx, -fy};
}

std::vector<DrawnPiece> drawnPieces(const std::vector<DrawItem>& items, const LookTable& looks) {
    std::vector<DrawnPiece> out;
    std::vector<const DrawItem*> ancestors;
    std::string hidden;  // the subtree a look leaves out with its children
    for (const DrawItem& item : items) {
        if (!hidden.empty() && isDescendantPath(item.path, hidden)) continue;
        hidden.clear();
        while (!ancestors.empty() && !isDescendantPath(item.path, ancestors.back()->path)) ancestors.pop_back();
        const DrawItem* parent = ancestors.empty() ? nullptr : ancestors.back();
        ancestors.push_back(&item);
        // Skipped items are already on the ancestor stack, so they still serve as parents for the
        // lookups below them.
        if (item.kind != DrawItem::Kind::Box || item.alpha <= 0) continue;
        const Look* look = nullptr;
        if (!item.className.empty())
            look = looks.find({item.className, item.name, item.label, parent ? std::string_view(parent->className) : "",
                               parent ? std::string_view(parent->label) : "",
                               parent ? std::string_view(parent->name) : ""});
        if (look && look->hidesChildren) hidden = item.path;
        if (look && look->kind == Look::Kind::Nothing) continue;
        std::optional<ArtBox> box = lookBox(item, look);
        if (!box) continue;
        Matrix m = look && look->kind == Look::Kind::Drawing ? grownToLeast(*look, item.toStage, *box) : item.toStage;
        out.push_back({&item, look, m.mapRect({box->x, box->y, box->width, box->height})});
    }
    return out;
}

}  // namespace platform
