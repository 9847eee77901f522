#include "platform/sdl/drawing_cache.hpp"

#include <charconv>

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

constexpr long kKeepFrames = 45;
// kMaxBytes: a screen's worth of drawings several times over, and far below
// what the window may use as a whole.
constexpr int kMaxSide = 2048;

void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

std::string hex(std::uint32_t rgb) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06X", rgb & 0xFFFFFF);
    return buf;
}

std::uint32_t shade(std::uint32_t rgb) {
    auto part = [](std::uint32_t c) { return (c & 0xFF) * 7 / 10; };
    return part(rgb >> 16) << 16 | part(rgb >> 8) << 8 | part(rgb);
}

// Pale greys of the picture's own lightness, so a greyed button still shows
// what it is.
void toGreys(SDL_Surface* s) {
    if (SDL_LockSurface(s) != 0) return;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
            auto v = static_cast<Uint8>(96 + (r * 54 + g * 183 + b * 19) / 256 * 140 / 255);
            row[x] = SDL_MapRGBA(s->format, v, v, v, a);
        }
    }
    SDL_UnlockSurface(s);
}

}  // namespace

std::string svgForLook(const std::string& svg, const Look& look, std::uint32_t fill, int width, int height) {
    std::string out = svg;
    for (const auto& g : look.show) replaceAll(out, "<g id=\"" + g + "\" display=\"none\">", "<g id=\"" + g + "\">");
    for (const auto& g : look.hide) replaceAll(out, "<g id=\"" + g + "\">", "<g id=\"" + g + "\" display=\"none\">");
    if (look.tinted) {
        replaceAll(out, "SHADE", hex(shade(fill)));
        replaceAll(out, "FILL", hex(fill));
    }
    std::size_t root = out.find("<svg");
    if (root != std::string::npos) {
        std::string size = " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
                           "\" preserveAspectRatio=\"" + (look.stretch ? "none" : "xMidYMax meet") + "\"";
        out.insert(root + 4, size);
    }
    return out;
}

SDL_Rect opaqueMiddle(SDL_Surface* s) {
    if (!s || s->w < 8 || s->h < 8 || s->format->format != SDL_PIXELFORMAT_ARGB8888) return {};
    auto alpha = [s](int x, int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x] >> 24;
    };
    int cx = s->w / 2, cy = s->h / 2;
    if (alpha(cx, cy) != 255) return {};
    int x0 = cx, x1 = cx, y0 = cy, y1 = cy;
    while (x0 > 0 && alpha(x0 - 1, cy) == 255) --x0;
    while (x1 + 1 < s->w && alpha(x1 + 1, cy) == 255) ++x1;
    while (y0 > 0 && alpha(cx, y0 - 1) == 255) --y0;
    while (y1 + 1 < s->h && alpha(cx, y1 + 1) == 255) ++y1;
    // A rounded panel is opaque from its middle out to its rounded corners:
    // step in until the whole rectangle is opaque, or give up.
    for (int inset = 0; inset < 64; inset += 2) {
        int l = x0 + inset, r = x1 - inset, t = y0 + inset, b = y1 - inset;
        if (r - l < 16 || b - t < 16) return {};
        bool solid = true;
        for (int y = t; y <= b && solid; ++y)
            for (int x = l; x <= r; ++x)
                if (alpha(x, y) != 255) {
                    solid = false;
                    break;
                }
        if (solid) return {l, t, r - l + 1, b - t + 1};
    }
    return {};
}

DrawingCache::DrawingCache(SDL_Renderer* renderer, std::filesystem::path folder)
    : renderer_(renderer), folder_(std::move(folder)) {}

DrawingCache::~DrawingCache() {
    for (auto& [key, e] : cache_) SDL_DestroyTexture(e.tex.texture);
}

const std::string* DrawingCache::source(const std::string& drawing) {
    auto it = sources_.find(drawing);
    if (it == sources_.end()) {
        std::optional<std::string> text;
        std::ifstream in(folder_ / (drawing + ".svg"), std::ios::binary);
        if (in) {
            std::ostringstream s;
            s << in.rdbuf();
            text = s.str();
        } else {
            std::fprintf(stderr, "featherly: no drawing %s in %s; its clips keep their boxes\n", drawing.c_str(),
                         folder_.string().c_str());
        }
        it = sources_.emplace(drawing, std::move(text)).first;
    }
    return it->second ? &*it->second : nullptr;
}

const DrawingCache::Texture* DrawingCache::get(const Look& look, std::uint32_t fill, int width, int height,
                                               bool greyed) {
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    // Looked up for every drawn clip of every frame: the key is written
    // into one kept buffer, and copied only when a new texture is stored.
    std::string& key = key_;
    key.clear();
    look.appendVariantKey(key);
    auto number = [&key](char before, std::uint32_t n) {
        char digits[12];
        key += before;
        key.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
    };
    if (look.tinted) number('@', fill & 0xFFFFFF);
    number(':', static_cast<std::uint32_t>(width));
    number('x', static_cast<std::uint32_t>(height));
    if (greyed) key += "#grey";
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.lastUsed = frame_;
        return it->second.tex.texture ? &it->second.tex : nullptr;
    }
    Entry e;
    e.lastUsed = frame_;
    if (const std::string* svg = source(look.drawing)) {
        std::string text = svgForLook(*svg, look, fill, width, height);
        SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
        SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
        if (rw) SDL_RWclose(rw);
        ++rasterised_;
        if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
            // The renderer's own pixel order: a copy between two orders
            // takes SDL's slow general path on every frame.
            SDL_Surface* same = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
            s = same;
        }
        if (s) {
            if (greyed) toGreys(s);
            e.tex.opaque = opaqueMiddle(s);
            e.tex.texture = SDL_CreateTextureFromSurface(renderer_, s);
            e.tex.width = s->w;
            e.tex.height = s->h;
            SDL_FreeSurface(s);
        }
        if (e.tex.texture) {
            SDL_SetTextureBlendMode(e.tex.texture, SDL_BLENDMODE_BLEND);
            bytes_ += static_cast<std::size_t>(e.tex.width) * e.tex.height * 4;
        } else {
            std::fprintf(stderr, "featherly: cannot draw %s (%s)\n", look.drawing.c_str(), IMG_GetError());
        }
    }
    auto& stored = cache_.emplace(key, e).first->second;
    return stored.tex.texture ? &stored.tex : nullptr;
}

void DrawingCache::endFrame() {
    ++frame_;
    if (frame_ % 15 != 0 && bytes_ <= kMaxBytes) return;
    long keep = bytes_ > kMaxBytes ? 1 : kKeepFrames;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastUsed > keep) {
            if (it->second.tex.texture) {
                SDL_DestroyTexture(it->second.tex.texture);
                bytes_ -= static_cast<std::size_t>(it->second.tex.width) * it->second.tex.height * 4;
            }
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
