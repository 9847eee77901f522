#include "platform/sdl/stage_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/sdl/game_looks.hpp"
#include "platform/sdl/ink_contrast.hpp"
#include "platform/sdl/look_place.hpp"

namespace platform {

namespace {

SDL_Color rgba(std::uint32_t rgb, double alpha) {
    return {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
            static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255))};
}

std::uint32_t darker(std::uint32_t rgb) {
    auto half = [](std::uint32_t c) { return (c & 0xFF) * 2 / 5; };
    return half(rgb >> 16) << 16 | half(rgb >> 8) << 8 | half(rgb);
}

// Dark ink on light boxes, light ink on dark ones.
std::uint32_t inkFor(std::uint32_t rgb) {
    double lum = 0.299 * ((rgb >> 16) & 0xFF) + 0.587 * ((rgb >> 8) & 0xFF) + 0.114 * (rgb & 0xFF);
    return lum > 150 ? 0x1E1E1E : 0xFAFAFA;
}

Rect intersect(const Rect& a, const Rect& b) {
    double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    double r = std::min(a.right(), b.right()), bt = std::min(a.bottom(), b.bottom());
    return {l, t, std::max(0.0, r - l), std::max(0.0, bt - t)};
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) return {0, 0, 0, 0};
    return out;
}

bool isDescendantPath(const std::string& path, const std::string& ancestor) {
    return path.size() > ancestor.size() && path.compare(0, ancestor.size(), ancestor) == 0 &&
           path[ancestor.size()] == '/';
}

constexpr std::uint32_t kWordInk = 0x2E2A3A;
// A one-line text field at least this wide is a heading (a screen's title).
constexpr double kHeadingWidth = 240;

const char* wordFont() {
    std::error_code ec;
    return std::filesystem::is_regular_file(kGameFontPath, ec) ? kGameFontPath : kPlaceholderFontPath;
}

// Mid-tone letters are muddy inside any outline: they are written in a
// dark ink (outlined in white), as most words stand on light panels.
std::uint32_t letterColour(std::uint32_t rgb) {
    return contrastRatio(rgb, outlineFor(rgb)) < 7 ? kWordInk : rgb;
}

bool upright(const SDL_FPoint p[4]) { return p[0].y == p[1].y && p[0].x == p[3].x && p[3].y > p[0].y; }

// The look's motion at `frame`, in the clip's own coordinates: the offset,
// the squash about the bottom middle of the box and the turn about its
// middle.
Matrix motionMatrix(const Motion& motion, int frame, const ArtBox& b) {
    MotionPose p = motion.at(frame);
    double fx = b.x + b.width / 2, fy = b.y + b.height, cy = b.y + b.height / 2;
    Matrix squash = Matrix{1, 0, 0, 1, fx, fy} * Matrix{p.sx, 0, 0, p.sy, 0, 0} * Matrix{1, 0, 0, 1, -fx, -fy};
    Matrix turn = Matrix{1, 0, 0, 1, fx, cy} * Matrix::fromTransform(0, 0, 1, 1, p.turn) * Matrix{1, 0, 0, 1, -fx, -cy};
    return Matrix{1, 0, 0, 1, p.dx, p.dy} * squash * turn;
}

}  // namespace

StageRenderer::StageRenderer(SDL_Renderer* renderer, const LookTable& looks, std::filesystem::path drawings)
    : renderer_(renderer),
      looks_(looks),
      drawings_(renderer, std::move(drawings)),
      text_(renderer),
      words_(renderer, wordFont()) {
    vertices_.reserve(1024);
    indices_.reserve(1536);
}

StageRenderer::StageRenderer(SDL_Renderer* renderer) : StageRenderer(renderer, gameLooks(), gameDrawingsFolder()) {}



void StageRenderer::paint(const std::vector<DrawItem>& items, int width, int height) {
    drawings_.beginFrame();
    width_ = width;
    height_ = height;
    fit_ = StageFit::of(width, height);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipOn_ = false;
    SDL_Color bg = rgba(kBackground, 1);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    ancestors_.clear();
    idleShown_ = false;
    framePaths_.clear();
    barList_ = &items;
    barCover_ = 0;
    snapshotUnderCover_ = false;
    leftOut_.clear();
    hiddenTree_.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& it = items[i];
        // Only a clip over (nearly) the whole stage can cover the bar.
        if (it.kind != DrawItem::Kind::Box || it.box.width < 700 || it.box.height < 400 || it.className.empty()) continue;
        const Look* look = looks_.find({it.className, it.name, it.label, "", ""});
        if (look && look->hidesBarBelow) barCover_ = i;
    }
    paintList(items, Layer{});
    flush();
    setClip(nullptr);
    text_.endFrame();
    words_.endFrame();
    drawings_.endFrame();
}

void StageRenderer::paintList(const std::vector<DrawItem>& items, const Layer& layer) {
    for (std::size_t i = 0; i < items.size(); ++i) paintItem(items, i, layer);
}

void StageRenderer::paintItem(const std::vector<DrawItem>& items, std::size_t index, const Layer& layer) {
    const DrawItem& item = items[index];
    while (!ancestors_.empty() && !isDescendantPath(item.path, ancestors_.back().item->path)) ancestors_.pop_back();
    bool underCover = &items == barList_ ? index < barCover_ : snapshotUnderCover_;
    const DrawItem* parent = ancestors_.empty() ? nullptr : ancestors_.back().item;
    if (leftOut(item, parent, underCover)) return;
    ancestors_.push_back({&item});
    Placement at;
    if (!place(item, layer, at)) return;
    setClip(at.pixelClip());

    switch (item.kind) {
        case DrawItem::Kind::Box:
            paintBoxItem(items, index, layer, parent, at);
            break;
        case DrawItem::Kind::Text:
            paintTextItem(item, layer, parent, at);
            break;
        case DrawItem::Kind::Snapshot:
            paintSnapshotItem(item, at, underCover);
            break;
    }
}

bool StageRenderer::leftOut(const DrawItem& item, const DrawItem* parent, bool underCover) {
    if (underCover) {
        if (!leftOut_.empty() && isDescendantPath(item.path, leftOut_)) return true;
        if (looks_.isBarName(item.name)) {
            leftOut_ = item.path;
            return true;
        }
    }
    if (!hiddenTree_.empty()) {
        if (isDescendantPath(item.path, hiddenTree_)) return true;
        hiddenTree_.clear();
    }
    if (item.kind == DrawItem::Kind::Box)
        if (const Look* own = lookOf(item, parent); own && own->hidesChildren) {
            hiddenTree_ = item.path;
            return true;
        }
    return false;
}

bool StageRenderer::place(const DrawItem& item, const Layer& layer, Placement& at) const {
    at.m = layer.toStage * item.toStage;
    at.alpha = std::clamp(layer.alpha * std::clamp(item.alpha, 0.0, 1.0), 0.0, 1.0);
    if (at.alpha <= 0) return false;

    at.hasClip = layer.hasClip;
    at.clip = layer.clip;
    if (item.hasClip) {
        Rect r = layer.toStage.mapRect(item.clipRect);
        at.clip = at.hasClip ? intersect(at.clip, r) : r;
        at.hasClip = true;
    }
    if (at.hasClip && at.clip.empty()) return false;  // cut away entirely
    if (at.hasClip) {
        int x0 = static_cast<int>(std::floor(at.clip.x * fit_.scaleX));
        int y0 = static_cast<int>(std::floor(at.clip.y * fit_.scaleY));
        int x1 = static_cast<int>(std::ceil(at.clip.right() * fit_.scaleX));
        int y1 = static_cast<int>(std::ceil(at.clip.bottom() * fit_.scaleY));
        at.pixels = {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    }
    return true;
}

void StageRenderer::paintBoxItem(const std::vector<DrawItem>& items, std::size_t index, const Layer& layer,
                                 const DrawItem* parent, const Placement& at) {
    const DrawItem& item = items[index];
    if (const Look* look = lookOf(item, parent); look && look->box) {
        // Drawn where the look says: the clip has no box, or one
        // too small for a child to see what it is.
        DrawItem placed = item;
        placed.box = *look->box;
        placed.box.color = item.box.hasArea() ? item.box.color : 0xFFFFFF;
        paintDrawing(placed, *look, parent, at.m, at.alpha);
    } else if (item.box.hasArea()) {
        Quad q = toOutput(at.m, item.box);
        const Look* look = lookOf(item, parent);
        bool drawn = look && look->kind == Look::Kind::Nothing;
        if (look && look->kind == Look::Kind::Drawing) drawn = paintDrawing(item, *look, parent, at.m, at.alpha);
        if (!drawn) paintBox(item, q, at.alpha, look);
        if (item.glow) paintGlow(q, item.glowColor, at.alpha);
        if (debugNames_) {
            // Where a drawing (or nothing) stands for the box, its outline shows where it lies.
            if (drawn) edgeBands(q, 0, 1, rgba(darker(item.box.color), at.alpha));
            paintNames(item, q, at.alpha, at.pixelClip());
        }
    } else if (item.glow && !item.path.empty()) {
        paintChildrenGlow(items, index, layer, at.alpha);
    }
}

void StageRenderer::paintChildrenGlow(const std::vector<DrawItem>& items, std::size_t index, const Layer& layer,
                                      double alpha) {
    // A glow on a clip that draws nothing itself outlines what its
    // children draw.
    const DrawItem& item = items[index];
    Rect bounds;
    for (std::size_t j = index + 1; j < items.size() && isDescendantPath(items[j].path, item.path); ++j)
        if (items[j].box.hasArea()) {
            const ArtBox& b = items[j].box;
            Matrix toStage = layer.toStage * items[j].toStage;
            bounds = bounds.united(toStage.mapRect({b.x, b.y, b.width, b.height}));
        }
    if (!bounds.empty())
        paintGlow(toOutput(Matrix{}, ArtBox{bounds.x, bounds.y, bounds.width, bounds.height, 0}), item.glowColor,
                  alpha);
}

void StageRenderer::paintTextItem(const DrawItem& item, const Layer& layer, const DrawItem* parent,
                                  const Placement& at) {
    // A text field the table names may be left out (a counter the
    // screen never fills).
    const Look* own = looks_.find({"TextField", item.name, "", parent ? std::string_view(parent->className) : "", "", ""});
    if (own && own->kind == Look::Kind::Nothing) return;
    // A picture button writes its own text small, under its picture.
    const Look* buttonLook = parent ? lookOf(*parent, nullptr) : nullptr;
    if (buttonLook && buttonLook->captionText && parent->box.hasArea())
        paintCaption(item.text, toOutput(layer.toStage * parent->toStage, parent->box), at.alpha);
    else
        paintText(item, at.m, at.alpha);
}

void StageRenderer::paintSnapshotItem(const DrawItem& item, const Placement& at, bool underCover) {
    if (item.box.hasArea()) fillQuad(toOutput(at.m, item.box), rgba(item.box.color, at.alpha));
    if (!item.snapshot) return;
    Layer inner{at.m, at.alpha, at.hasClip, at.clip};
    if (item.box.hasArea()) {
        Rect own = at.m.mapRect({item.box.x, item.box.y, item.box.width, item.box.height});
        inner.clip = at.hasClip ? intersect(at.clip, own) : own;
        inner.hasClip = true;
    }
    auto outer = std::move(ancestors_);
    ancestors_.clear();
    // A picture of the level kept behind the screen over it leaves
    // out the level's bar as the level itself would.
    bool wasUnder = snapshotUnderCover_;
    std::string leftOut = std::move(leftOut_);
    std::string hidden = std::move(hiddenTree_);
    snapshotUnderCover_ = underCover;
    leftOut_.clear();
    hiddenTree_.clear();
    paintList(*item.snapshot, inner);
    snapshotUnderCover_ = wasUnder;
    leftOut_ = std::move(leftOut);
    hiddenTree_ = std::move(hidden);
    ancestors_ = std::move(outer);
}

const Look* StageRenderer::lookOf(const DrawItem& item, const DrawItem* parent) const {
    if (item.className.empty()) return nullptr;
    LookQuery q{item.className, item.name, item.label, parent ? std::string_view(parent->className) : "",
                parent ? std::string_view(parent->label) : "", parent ? std::string_view(parent->name) : ""};
    return looks_.find(q);
}

bool StageRenderer::paintDrawing(const DrawItem& item, const Look& look, const DrawItem* parent, const Matrix& m,
                                 double alpha) {
    bool inactive = parent && parent->frame < look.inactiveBeforeParentFrame;
    if (parent && look.inactiveBeforeParentFrame > 0) framePaths_.insert(parent->path);
    if (look.fadesOnLift) {
        long since = fingerDown_ ? 0 : clock_ - liftedAt_;
        if (since >= kLiftFadeFrames) return true;
        alpha *= 1.0 - static_cast<double>(since) / kLiftFadeFrames;
        idleShown_ = true;  // the picture changes with the clock while it fades
    }
    Matrix local = grownToLeast(look, m, item.box);
    if (look.motion) {
        local = local * motionMatrix(*look.motion, item.frame, item.box);
        framePaths_.insert(item.path);
    }
    if (look.idle && !inactive) {
        local = local * motionMatrix(*look.idle, static_cast<int>(clock_ % 100000) + 1, item.box);
        idleShown_ = true;
    }
    Quad q = toOutput(local, item.box);
    float w = std::hypot(q.p[1].x - q.p[0].x, q.p[1].y - q.p[0].y);
    float h = std::hypot(q.p[3].x - q.p[0].x, q.p[3].y - q.p[0].y);
    if (w < 1 || h < 1) return true;  // too small to see
    const DrawingCache::Texture* tex = drawings_.get(look, look.colour.value_or(item.box.color), static_cast<int>(std::lround(w)),
                                                     static_cast<int>(std::lround(h)), inactive);
    if (!tex) return false;
    if (tex == DrawingCache::pending()) return true;  // this frame is not shown
    double a = inactive ? alpha * 0.7 : alpha;
    Uint8 a8 = static_cast<Uint8>(std::lround(a * 255));
    if (!copyInTwoParts(*tex, q.p, a8)) texturedQuad(tex->texture, q.p, a8);
    if (look.icon) paintIcon(*look.icon, q, !look.caption.empty() || look.captionText, a);
    if (!look.word.empty()) paintWord(look.word, q, a);
    if (!look.caption.empty()) paintCaption(look.caption, q, a);
    return true;
}

void StageRenderer::paintIcon(const Look& icon, const Quad& q, bool captioned, double alpha) {
    // A square in the button's own axes, above the caption's band when it
    // has one.
    float w = std::hypot(q.p[1].x - q.p[0].x, q.p[1].y - q.p[0].y);
    float h = std::hypot(q.p[3].x - q.p[0].x, q.p[3].y - q.p[0].y);
    float room = captioned ? h * 0.68f : h * 0.84f;
    float side = std::min(w * 0.8f, room);
    if (side < 2) return;
    const DrawingCache::Texture* tex = drawings_.get(icon, 0xFFFFFF, static_cast<int>(std::lround(side)),
                                                     static_cast<int>(std::lround(side)));
    if (!tex) return;
    float ux = (q.p[1].x - q.p[0].x) / w, uy = (q.p[1].y - q.p[0].y) / w;
    float vx = (q.p[3].x - q.p[0].x) / h, vy = (q.p[3].y - q.p[0].y) / h;
    float left = (w - side) / 2, top = captioned ? h * 0.07f + (room - side) / 2 : (h - side) / 2;
    SDL_FPoint o{q.p[0].x + ux * left + vx * top, q.p[0].y + uy * left + vy * top};
    SDL_FPoint p[4] = {o, {o.x + ux * side, o.y + uy * side}, {o.x + ux * side + vx * side, o.y + uy * side + vy * side},
                       {o.x + vx * side, o.y + vy * side}};
    texturedQuad(tex->texture, p, static_cast<Uint8>(std::lround(alpha * 255)));
}

void StageRenderer::paintCaption(const std::string& word, const Quad& q, double alpha) {
    // Small, along the bottom of the button, under its picture.
    float h = std::hypot(q.p[3].x - q.p[0].x, q.p[3].y - q.p[0].y);
    float w = std::hypot(q.p[1].x - q.p[0].x, q.p[1].y - q.p[0].y);
    int px = static_cast<int>(std::lround(std::clamp(h * 0.2f, 9.0f, 18.0f)));
    const TextPainter::Texture* t = words_.get(word, px, kLightInk, 0, std::max(2, px / 7));
    if (!t) return;
    if (t->width > w * 0.95f) return;  // no room: the picture says it alone
    float cx = (q.p[2].x + q.p[3].x) / 2, bottom = (q.p[2].y + q.p[3].y) / 2;
    float x0 = std::round(cx - t->width / 2.0f), y0 = std::round(bottom - h * 0.08f - t->height);
    SDL_FPoint p[4] = {{x0, y0}, {x0 + t->width, y0}, {x0 + t->width, y0 + t->height}, {x0, y0 + t->height}};
    texturedQuad(t->texture, p, static_cast<Uint8>(std::lround(alpha * 255)));
}

void StageRenderer::paintWord(const std::string& word, const Quad& q, double alpha) {
    float h = std::hypot(q.p[3].x - q.p[0].x, q.p[3].y - q.p[0].y);
    int px = static_cast<int>(std::lround(std::clamp(h * 0.42f, 10.0f, 64.0f)));
    const TextPainter::Texture* t = words_.get(word, px, kLightInk, 0, std::max(2, px / 9));
    if (!t) return;
    float cx = (q.p[0].x + q.p[1].x + q.p[2].x + q.p[3].x) / 4, cy = (q.p[0].y + q.p[1].y + q.p[2].y + q.p[3].y) / 4;
    float x0 = std::round(cx - t->width / 2.0f), y0 = std::round(cy - t->height / 2.0f);
    SDL_FPoint p[4] = {{x0, y0}, {x0 + t->width, y0}, {x0 + t->width, y0 + t->height}, {x0, y0 + t->height}};
    texturedQuad(t->texture, p, static_cast<Uint8>(std::lround(alpha * 255)));
}

void StageRenderer::paintBox(const DrawItem& item, const Quad& q, double alpha, const Look* look) {
    // A plain box may take the look's own colour and opacity (a room's
    // dusk, lighter than the art's own shade).
    bool own = look && look->kind == Look::Kind::Placeholder;
    fillQuad(q, rgba(own && look->colour ? *look->colour : item.box.color, own ? alpha * look->opacity : alpha));
    if (debugNames_ && item.takesPresses) {
        float edge = static_cast<float>(std::clamp(2 * std::min(fit_.scaleX, fit_.scaleY), 1.0, 4.0));
        edgeBands(q, 0, edge, rgba(darker(item.box.color), alpha));
    }
}

void StageRenderer::paintGlow(const Quad& q, std::uint32_t rgb, double alpha) {
    edgeBands(q, 0, -3, rgba(rgb, 0.85 * alpha));
    edgeBands(q, -3, -6, rgba(rgb, 0.35 * alpha));
}

void StageRenderer::paintNames(const DrawItem& item, const Quad& q, double alpha, const SDL_Rect* clip) {
    std::string name = item.name;
    if (name.empty() && !item.className.empty()) name = "@" + item.className;
    if (name.empty() && item.label.empty()) return;

    // The box's own axes on the output: the name runs along its top edge, so
    // a turned box carries its name turned with it.
    SDL_FPoint origin = q.p[0];
    float ux = q.p[1].x - q.p[0].x, uy = q.p[1].y - q.p[0].y;
    float vx = q.p[3].x - q.p[0].x, vy = q.p[3].y - q.p[0].y;
    float width = std::hypot(ux, uy), height = std::hypot(vx, vy);
    if (width < 18 || height < 8) return;  // too small to carry a name
    ux /= width;
    uy /= width;
    vx /= height;
    vy /= height;
    if (ux * vy - uy * vx < 0) {
        // Mirrored (a clip flipped to face the other way): read from the
        // other corner so the name is never written backwards.
        origin = q.p[1];
        ux = -ux;
        uy = -uy;
    }

    float minX = q.p[0].x, minY = q.p[0].y, maxX = minX, maxY = minY;
    for (const auto& p : q.p) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    SDL_Rect boxPixels{static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)),
                       static_cast<int>(std::ceil(maxX - minX)), static_cast<int>(std::ceil(maxY - minY))};
    SDL_Rect area = clip ? intersect(boxPixels, *clip) : boxPixels;
    if (area.w <= 0 || area.h <= 0) return;

    int px = static_cast<int>(std::lround(std::clamp(11 * std::min(fit_.scaleX, fit_.scaleY), 8.0, 22.0)));
    std::uint32_t ink = inkFor(item.box.color);
    const TextPainter::Texture* lines[2] = {text_.get(name, px, ink), text_.get(item.label, px, ink)};
    if (!lines[0] && !lines[1]) return;
    setClip(&area);
    Uint8 a = static_cast<Uint8>(std::lround(alpha * 255));
    float down = 1;
    for (int i = 0; i < 2; ++i) {
        const auto* t = lines[i];
        if (!t) continue;
        SDL_FPoint o{origin.x + ux * 3 + vx * down, origin.y + uy * 3 + vy * down};
        float w = static_cast<float>(t->width), h = static_cast<float>(t->height);
        SDL_FPoint p[4] = {o, {o.x + ux * w, o.y + uy * w}, {o.x + ux * w + vx * h, o.y + uy * w + vy * h},
                           {o.x + vx * h, o.y + vy * h}};
        texturedQuad(t->texture, p, i == 0 ? a : static_cast<Uint8>(a * 3 / 4));
        down += h - 1;
    }
    setClip(clip);
}

void StageRenderer::paintText(const DrawItem& item, const Matrix& m, double alpha) {
    if (item.text.empty()) return;
    // The field's own axes on the output, so scaled or turned fields show so.
    double ux = m.a * fit_.scaleX, uy = m.b * fit_.scaleY;
    double vx = m.c * fit_.scaleX, vy = m.d * fit_.scaleY;
    double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
    if (lu < 1e-6 || lv < 1e-6) return;
    double points = item.box.height > 0 ? std::clamp(item.box.height * 0.7, 8.0, 40.0) : 16;
    int px = static_cast<int>(std::lround(points * lv));
    int wrap = item.box.width > 0 ? static_cast<int>(item.box.width * lu) : 0;
    // A field with room for one line (a title) keeps to one line: its
    // letters shrink to fit rather than wrap over what lies below; a wide
    // one is a heading, written in its middle.
    bool oneLine = wrap > 0 && item.box.height > 0 && item.box.height * lv < 1.8 * px &&
                   item.text.find('\n') == std::string::npos;
    if (oneLine) {
        int one = words_.lineWidth(item.text, px) + px / 5;
        if (one > wrap) px = std::max(8, px * wrap / one);
    }
    bool centred = oneLine && item.box.width >= kHeadingWidth;
    const TextPainter::Texture* t =
        words_.get(item.text, px, letterColour(item.box.color), wrap, std::max(1, px / 10));
    if (!t) return;
    double across = 2;
    if (centred && wrap > 0) across = std::max(2.0, (item.box.width - t->width / lu) / 2);
    SDL_FPoint o = toOutput(m.apply({item.box.x + across, item.box.y + 1}));
    float ax = static_cast<float>(ux / lu * t->width), ay = static_cast<float>(uy / lu * t->width);
    float bx = static_cast<float>(vx / lv * t->height), by = static_cast<float>(vy / lv * t->height);
    SDL_FPoint p[4] = {o, {o.x + ax, o.y + ay}, {o.x + ax + bx, o.y + ay + by}, {o.x + bx, o.y + by}};
    texturedQuad(t->texture, p, static_cast<Uint8>(std::lround(alpha * 255)));
}

StageRenderer::Quad StageRenderer::toOutput(const Matrix& m, const ArtBox& b) const {
    return {{toOutput(m.apply({b.x, b.y})), toOutput(m.apply({b.x + b.width, b.y})),
             toOutput(m.apply({b.x + b.width, b.y + b.height})), toOutput(m.apply({b.x, b.y + b.height}))}};
}

SDL_FPoint StageRenderer::toOutput(Point stage) const {
    Point p = fit_.toWindow(stage);
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

void StageRenderer::setClip(const SDL_Rect* clip) {
    if (!clip && !clipOn_) return;
    if (clip && clipOn_ && SDL_RectEquals(clip, &clip_)) return;
    flush();
    SDL_RenderSetClipRect(renderer_, clip);
    clipOn_ = clip != nullptr;
    if (clip) clip_ = *clip;
}

void StageRenderer::fillQuad(const Quad& q, SDL_Color c) {
    if (c.a == 0) return;
    const SDL_FPoint* p = q.p;
    if (p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x) {
        // Upright rectangles (most boxes, every edge of an unturned one) go
        // the rectangle way: several times cheaper on the software renderer.
        flush();
        SDL_FRect r{std::min(p[0].x, p[1].x), std::min(p[0].y, p[3].y), std::abs(p[1].x - p[0].x),
                    std::abs(p[3].y - p[0].y)};
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        // An opaque fill needs no blending: a plain fill is several times
        // cheaper in software.
        if (c.a == 255) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRectF(renderer_, &r);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        } else if (blendIntoTarget(c, r)) {
        } else if (c.r == 0 && c.g == 0 && c.b == 0) {
            // A see-through black (a dimmed screen) darkens what lies under
            // it by its opacity: the same picture as a blend, and several
            // times cheaper in software.
            auto keep = static_cast<Uint8>(255 - c.a);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_MOD);
            SDL_SetRenderDrawColor(renderer_, keep, keep, keep, 255);
            SDL_RenderFillRectF(renderer_, &r);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        } else {
            SDL_RenderFillRectF(renderer_, &r);
        }
        return;
    }
    int base = static_cast<int>(vertices_.size());
    for (const auto& p : q.p) vertices_.push_back({p, c, {0, 0}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void StageRenderer::edgeBands(const Quad& q, float from, float to, SDL_Color c) {
    SDL_FPoint centre{(q.p[0].x + q.p[1].x + q.p[2].x + q.p[3].x) / 4, (q.p[0].y + q.p[1].y + q.p[2].y + q.p[3].y) / 4};
    // Outward bands run on past the corners so the outline has no notches.
    float ext = to < 0 ? -to : 0;
    for (int i = 0; i < 4; ++i) {
        SDL_FPoint a = q.p[i], b = q.p[(i + 1) % 4];
        float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        if (len < 1e-3f) continue;
        dx /= len;
        dy /= len;
        float nx = -dy, ny = dx;  // inward: towards the centre
        if (nx * (centre.x - (a.x + b.x) / 2) + ny * (centre.y - (a.y + b.y) / 2) < 0) {
            nx = -nx;
            ny = -ny;
        }
        SDL_FPoint s{a.x - dx * ext, a.y - dy * ext}, e{b.x + dx * ext, b.y + dy * ext};
        fillQuad({{{s.x + nx * from, s.y + ny * from},
                   {e.x + nx * from, e.y + ny * from},
                   {e.x + nx * to, e.y + ny * to},
                   {s.x + nx * to, s.y + ny * to}}},
                 c);
    }
}

void StageRenderer::texturedQuad(SDL_Texture* tex, const SDL_FPoint p[4], Uint8 alpha) {
    flush();
    // Upright pictures are copied as plain rectangles on whole pixels:
    // sharper, and several times cheaper than a textured triangle pair on the
    // software renderer. One turned to face the other way is copied flipped.
    if (upright(p) && p[1].x != p[0].x) {
        bool flipped = p[1].x < p[0].x;
        float left = std::min(p[0].x, p[1].x), width = std::abs(p[1].x - p[0].x);
        SDL_FRect dst{std::round(left), std::round(p[0].y), std::round(width), std::round(p[3].y - p[0].y)};
        SDL_SetTextureAlphaMod(tex, alpha);
        if (flipped)
            SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, 0, nullptr, SDL_FLIP_HORIZONTAL);
        else
            SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
        return;
    }
    SDL_Color c{255, 255, 255, alpha};
    SDL_Vertex v[4] = {{p[0], c, {0, 0}}, {p[1], c, {1, 0}}, {p[2], c, {1, 1}}, {p[3], c, {0, 1}}};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, tex, v, 4, idx, 6);
}

bool StageRenderer::blendInPlace(SDL_Surface* target, SDL_Color c, const SDL_Rect& area) {
    // Each channel becomes channel * (1 - a) + colour * a, in 16 bits a
    // channel (the sum never passes 255 * 256); the alpha byte is kept by a
    // weight of 256 and nothing added. Eight pixels go at once as 16-bit
    // vector lanes, which every SIMD unit multiplies natively.
    const std::uint16_t keep = static_cast<std::uint16_t>(256 - c.a - (c.a > 127 ? 1 : 0));
    const std::uint16_t give = static_cast<std::uint16_t>(256 - keep);
    // Little-endian ARGB8888 bytes: blue, green, red, alpha.
    const std::uint16_t weight[4] = {keep, keep, keep, 256};
    const std::uint16_t add[4] = {static_cast<std::uint16_t>(c.b * give), static_cast<std::uint16_t>(c.g * give),
                                  static_cast<std::uint16_t>(c.r * give), 0};
    using Bytes = std::uint8_t __attribute__((vector_size(32)));
    using Lanes = std::uint16_t __attribute__((vector_size(64)));
    Lanes weights, adds;
    for (int i = 0; i < 32; ++i) {
        weights[i] = weight[i % 4];
        adds[i] = add[i % 4];
    }
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return false;
    for (int y = area.y; y < area.y + area.h; ++y) {
        Uint8* px = static_cast<Uint8*>(target->pixels) + y * target->pitch + area.x * 4;
        int x = 0;
        for (; x + 8 <= area.w; x += 8, px += 32) {
            Bytes in;
            std::memcpy(&in, px, sizeof in);
            Lanes wide = __builtin_convertvector(in, Lanes);
            wide = (wide * weights + adds) >> 8;
            Bytes out = __builtin_convertvector(wide, Bytes);
            std::memcpy(px, &out, sizeof out);
        }
        for (; x < area.w; ++x, px += 4)
            for (int k = 0; k < 4; ++k) px[k] = static_cast<Uint8>((px[k] * weight[k] + add[k]) >> 8);
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    return true;
}

bool StageRenderer::blendIntoTarget(SDL_Color c, const SDL_FRect& r) {
    // SDL blends a see-through fill pixel by pixel at a few nanoseconds
    // each, which makes a dimmed screen cost more than all the rest; on a
    // picture in memory it is blended here directly, after what is queued.
    SDL_Surface* target = target_ ? target_() : nullptr;
    if (!target || r.w * r.h < kInPlacePixels || SDL_BYTEORDER != SDL_LIL_ENDIAN || target->format->BytesPerPixel != 4 ||
        target->format->Rmask != 0xFF0000 || target->format->Gmask != 0x00FF00 || target->format->Bmask != 0xFF)
        return false;
    SDL_Rect area{static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                  static_cast<int>(std::lround(r.x + r.w)) - static_cast<int>(std::lround(r.x)),
                  static_cast<int>(std::lround(r.y + r.h)) - static_cast<int>(std::lround(r.y))};
    SDL_Rect bounds{0, 0, target->w, target->h};
    if (clipOn_) bounds = intersect(bounds, clip_);
    area = intersect(area, bounds);
    if (area.w <= 0 || area.h <= 0) return true;
    SDL_RenderFlush(renderer_);
    return blendInPlace(target, c, area);
}

bool StageRenderer::copyInTwoParts(const DrawingCache::Texture& tex, const SDL_FPoint p[4], Uint8 alpha) {
    // Only an opaque, unturned, unscaled copy of a drawing with a solid
    // inside: the inside is copied as it is, the rim blended.
    const SDL_Rect& in = tex.opaque;
    if (alpha != 255 || in.w <= 0 || !upright(p) || p[1].x <= p[0].x) return false;
    int x = static_cast<int>(std::lround(p[0].x)), y = static_cast<int>(std::lround(p[0].y));
    if (std::lround(p[1].x - p[0].x) != tex.width || std::lround(p[3].y - p[0].y) != tex.height) return false;
    flush();
    SDL_SetTextureAlphaMod(tex.texture, 255);
    SDL_SetTextureBlendMode(tex.texture, SDL_BLENDMODE_NONE);
    SDL_Rect inside{x + in.x, y + in.y, in.w, in.h};
    SDL_RenderCopy(renderer_, tex.texture, &in, &inside);
    SDL_SetTextureBlendMode(tex.texture, SDL_BLENDMODE_BLEND);
    const SDL_Rect rim[4] = {{0, 0, tex.width, in.y},
                             {0, in.y + in.h, tex.width, tex.height - in.y - in.h},
                             {0, in.y, in.x, in.h},
                             {in.x + in.w, in.y, tex.width - in.x - in.w, in.h}};
    for (const SDL_Rect& r : rim) {
        if (r.w <= 0 || r.h <= 0) continue;
        SDL_Rect to{x + r.x, y + r.y, r.w, r.h};
        SDL_RenderCopy(renderer_, tex.texture, &r, &to);
    }
    return true;
}

void StageRenderer::flush() {
    if (vertices_.empty()) return;
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

}  // namespace platform
