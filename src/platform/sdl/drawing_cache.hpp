#pragma once
// The drawings as textures: each SVG file of the drawings folder is read
// once, and each look of it (its groups switched on and off, its tint) is
// rasterised once per pixel size and kept while it is being drawn, so a
// steady screen costs no rasterising at all. A missing or broken file is
// told once on standard error and its clips keep their plain boxes.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/sdl/look_table.hpp"

namespace platform {

// The SVG text of one look of a drawing, made `width` by `height` pixels:
// groups written `<g id="X" display="none">` are switched on by `show`,
// groups `<g id="X">` are switched off by `hide`, and FILL and SHADE stand
// for the clip's colour and a darker one when the look is tinted.
std::string svgForLook(const std::string& svg, const Look& look, std::uint32_t fill, int width, int height);

// The widest rectangle of fully opaque pixels around the middle row and
// column of an ARGB8888 surface, if all its pixels are opaque; else empty.
SDL_Rect opaqueMiddle(SDL_Surface* s);

class DrawingCache {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        // A rectangle of fully opaque pixels in the middle (a panel's
        // inside), which can be copied without blending; empty if none.
        SDL_Rect opaque{};
    };

    DrawingCache(SDL_Renderer* renderer, std::filesystem::path folder);
    ~DrawingCache();
    DrawingCache(const DrawingCache&) = delete;
    DrawingCache& operator=(const DrawingCache&) = delete;

    // The look at `width` by `height` pixels, or null when its file is
    // missing or cannot be drawn. A greyed look (a button that does not act
    // yet) is drawn in pale greys.
    const Texture* get(const Look& look, std::uint32_t fill, int width, int height, bool greyed = false);

    // Frees textures that were not drawn during the last few frames.
    void endFrame();
    std::size_t cachedCount() const { return cache_.size(); }
    // The textures kept, in bytes; past the cap (a screen's worth of drawings
    // several times over), the next endFrame keeps only the last frame's.
    std::size_t cachedBytes() const { return bytes_; }
    static constexpr std::size_t kMaxBytes = 24u << 20;
    std::size_t rasterisedCount() const { return rasterised_; }

private:
    struct Entry {
        Texture tex;
        long lastUsed = 0;
    };
    const std::string* source(const std::string& drawing);

    SDL_Renderer* renderer_;
    std::filesystem::path folder_;
    std::unordered_map<std::string, std::optional<std::string>> sources_;
    std::unordered_map<std::string, Entry> cache_;
    std::string key_;  // the lookup key being written
    std::size_t bytes_ = 0;
    std::size_t rasterised_ = 0;
    long frame_ = 0;
};

}  // namespace platform
