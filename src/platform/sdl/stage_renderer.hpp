#pragma once
// The stage renderer: paints a draw list onto any SDL renderer (the
// window's, or a software one on a surface for screenshots). A clip with a
// look in the look table shows its drawing over its art box (or nothing,
// for hit areas and blank poses); any other clip shows its box in the box's
// colour. Both are carried through position, scale and rotation, and a
// look's motion plays over the clip's frames. Text fields show their text in
// outlined letters, bitmap snapshots the picture they hold, a glow is a soft
// outline. With the developers' names on, every box also shows its outline,
// instance name and label, and whatever takes presses a dark edge.

#include <SDL.h>

#include <functional>
#include <unordered_set>
#include <vector>

#include "platform/draw_list.hpp"
#include "platform/sdl/drawing_cache.hpp"
#include "platform/sdl/look_table.hpp"
#include "platform/sdl/stage_fit.hpp"
#include "platform/sdl/text_painter.hpp"

namespace platform {

class StageRenderer {
public:
    static constexpr std::uint32_t kBackground = 0xFFFFFF;

    // Draws the looks of `looks` from the SVG files in `drawings`.
    StageRenderer(SDL_Renderer* renderer, const LookTable& looks, std::filesystem::path drawings);
    // The game's own looks and drawings.
    explicit StageRenderer(SDL_Renderer* renderer);
    StageRenderer(const StageRenderer&) = delete;
    StageRenderer& operator=(const StageRenderer&) = delete;

    void setDebugNames(bool on) { debugNames_ = on; }
    // Where the renderer draws, when that is a picture in memory (a software
    // renderer's surface), for what is cheaper done there directly.
    void setTarget(std::function<SDL_Surface*()> target) { target_ = std::move(target); }
    bool debugNames() const { return debugNames_; }

    // Clears to the stage colour and paints `items` stretched over
    // `width` by `height` pixels.
    void paint(const std::vector<DrawItem>& items, int width, int height);

    // The renderer's own clock, in stage frames, on which idle motions play;
    // a fresh renderer starts at 0, where every idle motion is at rest.
    void setClock(long frames) { clock_ = frames; }
    // Whether the finger is down now, told after the clock: a look that
    // fades on lift fades over the frames after it lifted. A fresh renderer
    // takes the finger as lifted long ago (a still picture shows no ring).
    void setFingerDown(bool down) {
        if (fingerDown_ && !down) liftedAt_ = clock_;
        fingerDown_ = down;
    }
    static constexpr long kLiftFadeFrames = 12;
    // Whether the last paint showed an idle motion: the picture changes with
    // the clock alone.
    bool showedIdleMotion() const { return idleShown_; }
    // Whether the last paint drew anything that follows this item's frame:
    // its own motion, or a child greyed out until it reaches a frame. While
    // nothing else of the list changes, the looks stay the same, and so do
    // the items whose frames they follow.
    bool frameShowed(const DrawItem& item) const { return framePaths_.count(item.path) != 0; }
    // New drawings are rasterised by worker threads (see drawing_cache.hpp),
    // a paint waiting at most `waitMs` for those it has no picture of.
    void rasteriseAside(double waitMs) { drawings_.rasteriseAside(waitMs); }
    // Whether the last paint had every drawing; if not, it is not worth
    // showing, and the next paint tries again.
    bool complete() const { return drawings_.frameComplete(); }

    bool hasText() const { return text_.available(); }
    const DrawingCache& drawings() const { return drawings_; }

private:
    // What the items of a list share: a bitmap's picture is drawn through
    // the bitmap's own transform, opacity and bounds.
    struct Layer {
        Matrix toStage;
        double alpha = 1;
        bool hasClip = false;
        Rect clip;  // stage space
    };
    struct Quad {
        SDL_FPoint p[4];
    };

    // The clips around the one being painted, for rules that look at its
    // parent.
    struct Ancestor {
        const DrawItem* item;
    };

    void paintList(const std::vector<DrawItem>& items, const Layer& layer);
    // Where an item lands: its transform and opacity on the stage, and the
    // cut its own and its parents' masks make (in stage and in pixels).
    struct Placement {
        Matrix m;
        double alpha = 1;
        bool hasClip = false;
        Rect clip;
        SDL_Rect pixels{};
        const SDL_Rect* pixelClip() const { return hasClip ? &pixels : nullptr; }
    };

    void paintItem(const std::vector<DrawItem>& items, std::size_t index, const Layer& layer);
    // Under the bar's cover, or inside a tree its look hides.
    bool leftOut(const DrawItem& item, const DrawItem* parent, bool underCover);
    // False for an item that shows nothing: fully transparent or cut away.
    bool place(const DrawItem& item, const Layer& layer, Placement& at) const;
    void paintBoxItem(const std::vector<DrawItem>& items, std::size_t index, const Layer& layer,
                      const DrawItem* parent, const Placement& at);
    void paintChildrenGlow(const std::vector<DrawItem>& items, std::size_t index, const Layer& layer, double alpha);
    void paintTextItem(const DrawItem& item, const Layer& layer, const DrawItem* parent, const Placement& at);
    void paintSnapshotItem(const DrawItem& item, const Placement& at, bool underCover);
    const Look* lookOf(const DrawItem& item, const DrawItem* parent) const;
    bool paintDrawing(const DrawItem& item, const Look& look, const DrawItem* parent, const Matrix& m, double alpha);
    void paintWord(const std::string& word, const Quad& q, double alpha);
    void paintCaption(const std::string& word, const Quad& q, double alpha);
    void paintIcon(const Look& icon, const Quad& q, bool captioned, double alpha);
    void paintBox(const DrawItem& item, const Quad& q, double alpha, const Look* look = nullptr);
    void paintNames(const DrawItem& item, const Quad& q, double alpha, const SDL_Rect* clip);
    void paintText(const DrawItem& item, const Matrix& m, double alpha);
    void paintGlow(const Quad& q, std::uint32_t rgb, double alpha);

    Quad toOutput(const Matrix& m, const ArtBox& box) const;
    SDL_FPoint toOutput(Point stage) const;
    void setClip(const SDL_Rect* clip);
    void fillQuad(const Quad& q, SDL_Color c);
    // A band along each edge, `from` to `to` pixels inward (negative: outward).
    void edgeBands(const Quad& q, float from, float to, SDL_Color c);
    void texturedQuad(SDL_Texture* tex, const SDL_FPoint p[4], Uint8 alpha);
    bool copyInTwoParts(const DrawingCache::Texture& tex, const SDL_FPoint p[4], Uint8 alpha);
    bool blendIntoTarget(SDL_Color c, const SDL_FRect& r);
    static bool blendInPlace(SDL_Surface* target, SDL_Color c, const SDL_Rect& area);
    static constexpr float kInPlacePixels = 20000;
    std::function<SDL_Surface*()> target_;
    void flush();

    SDL_Renderer* renderer_;
    const LookTable& looks_;
    DrawingCache drawings_;
    TextPainter text_;
    TextPainter words_;
    bool debugNames_ = false;
    long clock_ = 0;
    bool fingerDown_ = false;
    long liftedAt_ = -kLiftFadeFrames;
    bool idleShown_ = false;
    std::unordered_set<std::string> framePaths_;
    std::vector<Ancestor> ancestors_;
    // The level's top bar is left out below this item of the top list (a
    // screen over the level that brings its own); the subtree being left out.
    const std::vector<DrawItem>* barList_ = nullptr;
    std::size_t barCover_ = 0;
    bool snapshotUnderCover_ = false;
    std::string leftOut_;
    // The subtree of a clip whose look leaves out its children.
    std::string hiddenTree_;
    StageFit fit_;
    int width_ = 0;
    int height_ = 0;
    bool clipOn_ = false;
    SDL_Rect clip_{};
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform
