#pragma once
// The placeholder renderer: paints a draw list onto any SDL renderer (the
// window's, or a software one on a surface for screenshots). Each clip is
// its art box in the box's colour, carried through position, scale and
// rotation as a transformed quad, with its instance name and current label in
// small text; text fields show their text, bitmap snapshots the picture they
// hold, a glow is a soft outline, and whatever takes presses gets a dark edge
// so the player can see what is tappable.

#include <SDL.h>

#include <vector>

#include "platform/draw_list.hpp"
#include "platform/sdl/stage_fit.hpp"
#include "platform/sdl/text_painter.hpp"

namespace platform {

class StageRenderer {
public:
    static constexpr std::uint32_t kBackground = 0xFFFFFF;

    explicit StageRenderer(SDL_Renderer* renderer);

    // Clears to the stage colour and paints `items` stretched over
    // `width` by `height` pixels.
    void paint(const std::vector<DrawItem>& items, int width, int height);

    bool hasText() const { return text_.available(); }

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

    void paintList(const std::vector<DrawItem>& items, const Layer& layer);
    void paintItem(const std::vector<DrawItem>& items, std::size_t index, const Layer& layer);
    void paintBox(const DrawItem& item, const Quad& q, double alpha);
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
    void flush();

    SDL_Renderer* renderer_;
    TextPainter text_;
    StageFit fit_;
    int width_ = 0;
    int height_ = 0;
    bool clipOn_ = false;
    SDL_Rect clip_{};
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform
