/*
 * Paints the stage into a surface in memory and writes that surface out as a PNG. The constructor
 * builds surface, renderer and painter in turn, each on top of the one before, and stops at the
 * first failure with the reason in error_. After that render() does nothing and savePng() hands
 * the reason on, so a caller may check once at the end.
 */
#include "platform/sdl/offscreen_render.hpp"

#include <SDL_image.h>

#include "platform/draw_list.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl/stage_renderer.hpp"

namespace platform {

OffscreenCanvas::OffscreenCanvas(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error_ = std::string("cannot make a ") + std::to_string(width) + "x" + std::to_string(height) +
                 " picture: " + SDL_GetError();
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error_ = std::string("cannot draw into a picture: ") + SDL_GetError();
        return;
    }
    painter_ = std::make_unique<StageRenderer>(renderer_);
    // The surface pointer is captured by value; it stays valid for the painter's whole life
    // because the destructor frees the surface last.
    painter_->setTarget([s = surface_] { return s; });
}

OffscreenCanvas::~OffscreenCanvas() {
    painter_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenCanvas::render(Runtime& rt) {
    if (!ok()) return;
    painter_->setFingerDown(rt.pointer().isDown());
    painter_->paint(collectDrawList(rt.stage()), surface_->w, surface_->h);
    // SDL may hold draw commands back in a batch. Nothing is presented here, so without the flush
    // savePng() could read the surface before the drawing has reached it.
    SDL_RenderFlush(renderer_);
}

void OffscreenCanvas::rasteriseAside(double waitMs) {
    if (painter_) painter_->rasteriseAside(waitMs);
}

void OffscreenCanvas::setDebugNames(bool on) {
    if (painter_) painter_->setDebugNames(on);
}

bool OffscreenCanvas::savePng(const std::string& path, std::string* error) const {
    if (!ok()) {
        if (error) *error = error_;
        return false;
    }
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        if (error) *error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

bool renderStageToPng(Runtime& rt, const std::string& path, std::string* error, bool debugNames) {
    OffscreenCanvas canvas(static_cast<int>(Stage::kWidth), static_cast<int>(Stage::kHeight));
    if (!canvas.ok()) {
        if (error) *error = canvas.error();
        return false;
    }
    canvas.setDebugNames(debugNames);
    canvas.render(rt);
    return canvas.savePng(path, error);
}

}  // namespace platform
