#pragma once
// Text for the renderer through SDL2_ttf, rendered once per distinct string,
// size and colour and kept as a texture while it is being drawn, so a steady
// screen costs no font work per frame. The game's words are in a rounded
// font with an outline that keeps them legible on any colour; the
// developers' names are in plain DejaVu Sans. Without the font file
// everything still draws, only without text.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

namespace platform {

inline constexpr const char* kPlaceholderFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Quicksand (Debian's fonts-quicksand): round, open letters a small child
// can follow.
inline constexpr const char* kGameFontPath = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

class TextPainter {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    explicit TextPainter(SDL_Renderer* renderer, std::string fontPath = kPlaceholderFontPath);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    bool available() const { return fontOk_; }

    // The text drawn at `pixelSize` in 0xRRGGBB, wrapped at `wrapPixels`
    // (0: only at line breaks), with an outline `outlinePixels` thick in the
    // colour that stands out most from `rgb`. Null when there is no font or
    // no text.
    const Texture* get(const std::string& text, int pixelSize, std::uint32_t rgb, int wrapPixels = 0,
                       int outlinePixels = 0);

    // How wide the text is on one line at `pixelSize` (0 without a font).
    int lineWidth(const std::string& text, int pixelSize);

    // Frees textures that were not asked for during the last few frames.
    void endFrame();
    std::size_t cachedCount() const { return cache_.size(); }

private:
    struct Entry {
        Texture tex;
        long lastUsed = 0;
    };
    TTF_Font* font(int pixelSize, int outline);

    SDL_Renderer* renderer_;
    std::string fontPath_;
    bool ttfStarted_ = false;
    bool fontOk_ = false;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    std::unordered_map<std::string, Entry> cache_;
    long frame_ = 0;
};

}  // namespace platform
