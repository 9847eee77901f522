#pragma once
// The drawings as textures: each SVG file of the drawings folder is read
// once, and each look of it (its groups switched on and off, its tint) is
// rasterised once per pixel size and kept while it is being drawn, so a
// steady screen costs no rasterising at all. A missing or broken file is
// told once on standard error and its clips keep their plain boxes.
//
// The window rasterises aside (rasteriseAside): worker threads draw new
// looks while the frame goes on. A look already drawn at another size (one
// that grows, shrinks or pulses) shows that picture scaled until its own is
// ready; one not drawn before is waited for a little, and past that the
// frame is left incomplete, to be shown once its drawings are ready.

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/look_table.hpp"

namespace platform {

class RasterWorkers;
struct Raster;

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
    // yet) is drawn in pale greys. Rasterising aside, it may be the look at
    // another size, or pending(): not drawn yet, paint nothing.
    const Texture* get(const Look& look, std::uint32_t fill, int width, int height, bool greyed = false);
    static const Texture* pending();

    // From now on new looks are rasterised by worker threads; a frame waits
    // at most `waitMs` from beginFrame for looks it has no picture of.
    void rasteriseAside(double waitMs);
    void beginFrame();
    // Whether every look of the frame had a picture.
    bool frameComplete() const { return complete_; }
    // Frees textures that were not drawn during the last few frames.
    void endFrame();
    std::size_t cachedCount() const { return cache_.size(); }
    // The textures kept, in bytes; past the cap (a screen's worth of drawings
    // several times over), the next endFrame keeps only the last frame's.
    std::size_t cachedBytes() const { return bytes_; }
    static constexpr std::size_t kMaxBytes = 24u << 20;
    // The most a drawing's file may hold (the largest of the game's is 35 KB).
    static constexpr std::size_t kMaxFileBytes = 1u << 20;
    std::size_t rasterisedCount() const { return rasterised_; }

private:
    struct Entry {
        Texture tex;
        long lastUsed = 0;
        std::size_t variantLength = 0;  // the key's part before the size
    };
    struct Size {
        int width, height;
    };
    struct Pending {
        std::uint64_t job;
        std::size_t variantLength;
        int width, height;
        std::string drawing;
    };
    const std::string* source(const std::string& drawing);
    const Texture* store(const std::string& key, std::size_t variantLength, int width, int height, Raster r,
                         const std::string& drawing);
    // The look drawn at the size nearest to this one, if any.
    const Texture* closestSize(const std::string& variant, int width, int height);
    void forgetSize(const std::string& key, std::size_t variantLength);

    SDL_Renderer* renderer_;
    std::filesystem::path folder_;
    std::unordered_map<std::string, std::optional<std::string>> sources_;
    std::unordered_map<std::string, Entry> cache_;
    std::unordered_map<std::string, std::vector<Size>> sizes_;  // each look's drawn sizes
    std::unordered_map<std::string, Pending> pending_;
    std::unique_ptr<RasterWorkers> workers_;
    double waitMs_ = 0;
    std::chrono::steady_clock::time_point deadline_;
    bool complete_ = true;
    std::string key_;  // the lookup key being written
    std::size_t bytes_ = 0;
    std::size_t rasterised_ = 0;
    long frame_ = 0;
};

}  // namespace platform
