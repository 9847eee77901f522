#pragma once
// The stage painted without a window: SDL's software renderer on a plain
// surface, so screenshots work on a machine with no display at all.

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/runtime.hpp"

namespace platform {

class StageRenderer;

// A surface of `width` by `height` pixels that the stage is painted onto.
class OffscreenCanvas {
public:
    OffscreenCanvas(int width = 800, int height = 480);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }

    // Paints what the stage shows now.
    void render(Runtime& rt);
    // Rasterises new drawings as the window does (see StageRenderer).
    void rasteriseAside(double waitMs);
    // The developers' names, labels and boxes over the picture.
    void setDebugNames(bool on);
    bool savePng(const std::string& path, std::string* error) const;
    SDL_Surface* surface() const { return surface_; }
    const StageRenderer* painter() const { return painter_.get(); }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<StageRenderer> painter_;
    std::string error_;
};

// Paints the stage at 800 by 480 into a PNG file. On failure `error` says why.
bool renderStageToPng(Runtime& rt, const std::string& path, std::string* error, bool debugNames = false);

}  // namespace platform
