/*
 * Turns strings into SDL textures, opening a font handle when a size is first needed and looking
 * in a cache before rendering. All of it hangs on fontOk_, which the constructor sets and a failed
 * font open clears for good; from then on callers get null or 0. endFrame() advances the counter
 * that dates the cache entries and frees the stale ones. A pointer from get() holds until its
 * entry is dropped there, since adding to an unordered_map does not move its elements.
 */
#include "platform/sdl/text_painter.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/sdl/ink_contrast.hpp"

namespace platform {

namespace {

constexpr long kKeepFrames = 90;  // about three seconds at 30 frames a second
constexpr int kMinPixels = 6;
constexpr int kMaxPixels = 96;

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fontPath_, ec)) {
        std::fprintf(stderr, "featherly: font %s is missing (./play installs it); drawing without text\n",
                     fontPath_.c_str());
        return;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "featherly: cannot start the font library (%s); drawing without text\n", TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    fontOk_ = true;
}

TextPainter::~TextPainter() {
    // The renderer must still exist here, because destroying it frees its textures too. Fonts have
    // to be closed before TTF_Quit().
    for (auto& [key, e] : cache_) SDL_DestroyTexture(e.tex.texture);
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextPainter::font(int pixelSize, int outline) {
    // The outline is a setting of the font handle itself, so plain and outlined letters of one
    // size need a handle each.
    auto it = fonts_.find({pixelSize, outline});
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (!f) {
        std::fprintf(stderr, "featherly: cannot open font %s (%s); drawing without text\n", fontPath_.c_str(),
                     TTF_GetError());
        fontOk_ = false;
        return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(f, outline);
    fonts_.emplace(std::make_pair(pixelSize, outline), f);
    return f;
}

int TextPainter::lineWidth(const std::string& text, int pixelSize) {
    if (!fontOk_ || text.empty()) return 0;
    // Clamped as in get(), but measured without an outline, whose extra width the caller has to
    // add.
    TTF_Font* f = font(std::clamp(pixelSize, kMinPixels, kMaxPixels), 0);
    int w = 0, h = 0;
    if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

const TextPainter::Texture* TextPainter::get(const std::string& text, int pixelSize, std::uint32_t rgb,
                                            int wrapPixels, int outlinePixels) {
    if (!fontOk_ || text.empty()) return nullptr;
    // Clamping comes before the key is built, so requests for 100 and 200 pixels both become 96
    // and share one texture.
    pixelSize = std::clamp(pixelSize, kMinPixels, kMaxPixels);
    wrapPixels = std::max(0, wrapPixels);
    std::string key = text;
    key += '\x1f';
    // The limit follows the clamped size: at 20 pixels an outline is at most 20 / 4 + 1 = 6.
    outlinePixels = std::clamp(outlinePixels, 0, pixelSize / 4 + 1);
    key += std::to_string(pixelSize) + ':' + std::to_string(rgb & 0xFFFFFF) + ':' + std::to_string(wrapPixels) + ':' +
           std::to_string(outlinePixels);
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        it->second.lastUsed = frame_;
        return &it->second.tex;
    }
    TTF_Font* f = font(pixelSize, 0);
    if (!f) return nullptr;
    auto color = [](std::uint32_t v) {
        return SDL_Color{static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v), 255};
    };
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), color(rgb), static_cast<Uint32>(wrapPixels));
    if (!s) return nullptr;
    if (outlinePixels > 0) {
        // The outlined letters, with the plain ones laid in their middle.
        TTF_Font* outlined = font(pixelSize, outlinePixels);
        // The wrap width grows by the outline on both sides, 100 becoming 106 for an outline of 3,
        // to keep the line breaks matching the plain letters. 0 stays 0, as any other value would
        // switch wrapping on.
        SDL_Surface* under = outlined ? TTF_RenderUTF8_Blended_Wrapped(outlined, text.c_str(), color(outlineFor(rgb)),
                                                                       static_cast<Uint32>(wrapPixels ? wrapPixels + 2 * outlinePixels : 0))
                                      : nullptr;
        if (under) {
            SDL_Rect at{outlinePixels, outlinePixels, s->w, s->h};
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(s, nullptr, under, &at);
            SDL_FreeSurface(s);
            s = under;
        }
    }
    Entry e;
    e.tex.texture = SDL_CreateTextureFromSurface(renderer_, s);
    e.tex.width = s->w;
    e.tex.height = s->h;
    e.lastUsed = frame_;
    SDL_FreeSurface(s);
    // A failure is not cached, so the next request renders again.
    if (!e.tex.texture) return nullptr;
    SDL_SetTextureBlendMode(e.tex.texture, SDL_BLENDMODE_BLEND);
    return &cache_.emplace(std::move(key), e).first->second.tex;
}

void TextPainter::endFrame() {
    ++frame_;
    // Sweeping at every 30th frame, a texture goes 91 to 120 frames after its last use: one last
    // used in frame 5 stays at 90 and is freed at 120.
    if (frame_ % 30 != 0) return;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.tex.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
