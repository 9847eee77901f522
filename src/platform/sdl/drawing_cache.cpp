/*
 * Turns a look of a drawing into a texture of a given pixel size. get() writes a key and answers
 * from cache_; on a miss it takes the SVG text from source(), adapts it with svgForLook() and has
 * it rasterised, at once or by the workers through pending_. Both ways end in store(), which keeps
 * cache_, sizes_ and bytes_ in step, as endFrame() does when it drops textures. Once
 * rasteriseAside() was called, a frame runs beginFrame(), its get() calls, then endFrame(); a
 * texture pointer must not be kept past endFrame().
 */
#include "platform/sdl/drawing_cache.hpp"

#include "platform/sdl/raster_workers.hpp"
#include "platform/services/file_io.hpp"

#include <charconv>

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {

// With a sweep every 15 frames, an unused texture goes at an age of 46 to 60 frames while the
// cache is under its cap.
constexpr long kKeepFrames = 45;
// kMaxBytes: a screen's worth of drawings several times over, and far below
// what the window may use as a whole.
constexpr int kMaxSide = 2048;

void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty, or the search would match for ever.
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

std::string hex(std::uint32_t rgb) {
    // Exactly room for "#", six digits and the closing zero; the mask below keeps the number to
    // six digits.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06X", rgb & 0xFFFFFF);
    return buf;
}

std::uint32_t shade(std::uint32_t rgb) {
    // Seven tenths of each channel, rounded down: 255 becomes 178.
    auto part = [](std::uint32_t c) { return (c & 0xFF) * 7 / 10; };
    return part(rgb >> 16) << 16 | part(rgb >> 8) << 8 | part(rgb);
}

}  // namespace

std::string svgForLook(const std::string& svg, const Look& look, std::uint32_t fill, int width, int height) {
    std::string out = svg;
    for (const auto& g : look.show) replaceAll(out, "<g id=\"" + g + "\" display=\"none\">", "<g id=\"" + g + "\">");
    // Runs after the show pass, so a group named in both lists ends up hidden.
    for (const auto& g : look.hide) replaceAll(out, "<g id=\"" + g + "\">", "<g id=\"" + g + "\" display=\"none\">");
    if (look.tinted) {
        replaceAll(out, "SHADE", hex(shade(fill)));
        replaceAll(out, "FILL", hex(fill));
    }
    std::size_t root = out.find("<svg");
    if (root != std::string::npos) {
        // Without stretch the drawing keeps its proportions, centred across and resting on the
        // bottom edge; with it, both sides are filled.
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
    // These spans follow only the middle row and column, so the corners of the rectangle they form
    // are still unchecked.
    int x0 = cx, x1 = cx, y0 = cy, y1 = cy;
    while (x0 > 0 && alpha(x0 - 1, cy) == 255) --x0;
    while (x1 + 1 < s->w && alpha(x1 + 1, cy) == 255) ++x1;
    while (y0 > 0 && alpha(cx, y0 - 1) == 255) --y0;
    while (y1 + 1 < s->h && alpha(cx, y1 + 1) == 255) ++y1;
    // A rounded panel is opaque from its middle out to its rounded corners:
    // step in until the whole rectangle is opaque, or give up.
    for (int inset = 0; inset < 64; inset += 2) {
        // A 100 by 100 panel with round corners of radius 12 spans 0 to 99. Insets 0 and 2 still
        // touch the corners; inset 4 is solid and gives {4, 4, 92, 92}.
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

// The renderer is borrowed and must outlive the cache, whose destructor still destroys textures
// made with it.
DrawingCache::DrawingCache(SDL_Renderer* renderer, std::filesystem::path folder)
    : renderer_(renderer), folder_(std::move(folder)) {}

DrawingCache::~DrawingCache() {
    workers_.reset();  // before the surfaces it may still hand over
    for (auto& [key, e] : cache_) SDL_DestroyTexture(e.tex.texture);
}

const DrawingCache::Texture* DrawingCache::pending() {
    // Only the address matters: it tells "not drawn yet" apart from null, which means the look
    // cannot be drawn.
    static const Texture waiting{};
    return &waiting;
}

void DrawingCache::rasteriseAside(double waitMs) {
    if (!workers_) workers_ = std::make_unique<RasterWorkers>();
    // Takes effect at the next beginFrame(), where the deadline is worked out.
    waitMs_ = waitMs;
}

void DrawingCache::beginFrame() {
    complete_ = true;
    // One deadline serves the whole frame, so several new looks share the wait instead of adding
    // theirs up.
    deadline_ = std::chrono::steady_clock::now() +
                std::chrono::microseconds(static_cast<long>(waitMs_ * 1000));
}

const std::string* DrawingCache::source(const std::string& drawing) {
    auto it = sources_.find(drawing);
    if (it == sources_.end()) {
        std::optional<std::string> text;
        FileRead read = readSmallFile(folder_ / (drawing + ".svg"), kMaxFileBytes);
        if (read.status == FileRead::Status::Ok)
            text = std::move(read.contents);
        else if (read.status == FileRead::Status::Missing)
            std::fprintf(stderr, "featherly: no drawing %s in %s; its clips keep their boxes\n", drawing.c_str(),
                         folder_.string().c_str());
        else
            std::fprintf(stderr, "featherly: drawing %s: %s; its clips keep their boxes\n", drawing.c_str(),
                         read.error.c_str());
        // A failed read is stored too, as an empty optional, so the file is not tried again and
        // its message is not repeated.
        it = sources_.emplace(drawing, std::move(text)).first;
    }
    return it->second ? &*it->second : nullptr;
}

const DrawingCache::Texture* DrawingCache::get(const Look& look, std::uint32_t fill, int width, int height,
                                               bool greyed) {
    // Clamped before the key is written, so sizes beyond the limit share one entry.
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
    if (greyed) key += "#grey";
    // The part up to here names the look without its size. Tinted 0xFFD84A at 120 by 90, the key
    // ends in "@16767050:120x90", and sizes_ is keyed by what stands before the colon.
    const std::size_t variantLength = key.size();
    number(':', static_cast<std::uint32_t>(width));
    number('x', static_cast<std::uint32_t>(height));
    if (auto it = cache_.find(key); it != cache_.end()) {
        // Marking the use keeps the entry from the sweep. An entry without a texture is a
        // remembered failure and answers null without another try.
        it->second.lastUsed = frame_;
        return it->second.tex.texture ? &it->second.tex : nullptr;
    }
    const std::string* svg = source(look.drawing);
    if (!svg) return store(key, variantLength, width, height, Raster{}, look.drawing);
    if (!workers_) {
        return store(key, variantLength, width, height, rasterise(svgForLook(*svg, look, fill, width, height), width,
                                                                   height, greyed),
                     look.drawing);
    }
    // Off the frame: the workers draw it while this frame shows the same
    // look at another size, scaled (a drawing that grows, shrinks or
    // pulses), or, for a look not drawn before, waits a little for it.
    auto job = pending_.find(key);
    // A look still being drawn from an earlier call or frame keeps its job and is not submitted
    // twice.
    if (job == pending_.end()) {
        Pending p{workers_->submit(svgForLook(*svg, look, fill, width, height), width, height, greyed), variantLength,
                  width, height, look.drawing};
        job = pending_.emplace(key, std::move(p)).first;
    }
    const Texture* standIn = closestSize(key.substr(0, variantLength), width, height);
    Raster r;
    if (workers_->take(job->second.job, r, standIn ? std::chrono::steady_clock::now() : deadline_)) {
        // Moved out first, because erasing the entry destroys the fields store() needs.
        Pending p = std::move(job->second);
        pending_.erase(job);
        return store(key, p.variantLength, p.width, p.height, std::move(r), p.drawing);
    }
    if (standIn) return standIn;
    complete_ = false;
    return pending();
}

// Takes over the raster's surface and frees it once the texture is made. A failure is stored as an
// entry without a texture, so get() does not rasterise it again on each call.
const DrawingCache::Texture* DrawingCache::store(const std::string& key, std::size_t variantLength, int width,
                                                 int height, Raster r, const std::string& drawing) {
    Entry e;
    e.lastUsed = frame_;
    e.variantLength = variantLength;
    if (r.surface) {
        ++rasterised_;
        e.tex.opaque = r.opaque;
        e.tex.texture = SDL_CreateTextureFromSurface(renderer_, r.surface);
        e.tex.width = r.surface->w;
        e.tex.height = r.surface->h;
        SDL_FreeSurface(r.surface);
        if (e.tex.texture) {
            SDL_SetTextureBlendMode(e.tex.texture, SDL_BLENDMODE_BLEND);
            // Four bytes a pixel, 43200 for 120 by 90; endFrame() must subtract the same product.
            bytes_ += static_cast<std::size_t>(e.tex.width) * e.tex.height * 4;
            sizes_[key.substr(0, variantLength)].push_back({width, height});
        } else {
            r.error = SDL_GetError();
        }
    }
    // A drawing without source text was already reported by source(), so it is passed over here.
    if (!e.tex.texture && sources_[drawing])
        std::fprintf(stderr, "featherly: cannot draw %s (%s)\n", drawing.c_str(), r.error.c_str());
    auto& stored = cache_.insert_or_assign(key, e).first->second;
    return stored.tex.texture ? &stored.tex : nullptr;
}

const DrawingCache::Texture* DrawingCache::closestSize(const std::string& variant, int width, int height) {
    auto it = sizes_.find(variant);
    if (it == sizes_.end() || it->second.empty()) return nullptr;
    // The smallest that is at least as large, else the largest: scaled
    // down, a picture stays sharp.
    const Size* best = nullptr;
    auto area = [](const Size& s) { return static_cast<long>(s.width) * s.height; };
    // With 60x45, 120x90 and 240x180 drawn, asking for 100x75 picks 120x90, and asking for 300x225
    // picks 240x180. A size covers the request only if both its sides do.
    for (const Size& s : it->second) {
        bool covers = s.width >= width && s.height >= height;
        bool bestCovers = best && best->width >= width && best->height >= height;
        if (!best || (covers && (!bestCovers || area(s) < area(*best))) || (!covers && !bestCovers && area(s) > area(*best)))
            best = &s;
    }
    std::string key = variant + ":" + std::to_string(best->width) + "x" + std::to_string(best->height);
    auto found = cache_.find(key);
    if (found == cache_.end() || !found->second.tex.texture) return nullptr;
    found->second.lastUsed = frame_;
    return &found->second.tex;
}

void DrawingCache::endFrame() {
    // Counted up before the sweep, so a texture drawn in the frame just ended has age 1 and
    // survives even the strictest limit.
    ++frame_;
    // What the workers finished is kept, so a look asked for once, at a size
    // it grew through, does not wait in the workers for ever.
    for (auto it = pending_.begin(); it != pending_.end();) {
        Raster r;
        if (workers_->take(it->second.job, r, std::chrono::steady_clock::now())) {
            Pending p = std::move(it->second);
            // Copied because the erase below destroys the map's own key.
            std::string key = it->first;
            it = pending_.erase(it);
            store(key, p.variantLength, p.width, p.height, std::move(r), p.drawing);
        } else {
            ++it;
        }
    }
    if (frame_ % 15 != 0 && bytes_ <= kMaxBytes) return;
    long keep = bytes_ > kMaxBytes ? 1 : kKeepFrames;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastUsed > keep) {
            if (it->second.tex.texture) {
                SDL_DestroyTexture(it->second.tex.texture);
                bytes_ -= static_cast<std::size_t>(it->second.tex.width) * it->second.tex.height * 4;
                // Must come before the erase, while the key is still alive; otherwise
                // closestSize() could choose a size whose texture is gone.
                forgetSize(it->first, it->second.variantLength);
            }
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

void DrawingCache::forgetSize(const std::string& key, std::size_t variantLength) {
    auto it = sizes_.find(key.substr(0, variantLength));
    if (it == sizes_.end()) return;
    auto& list = it->second;
    for (auto s = list.begin(); s != list.end(); ++s) {
        // Rebuilds the key as get() writes it; the two formats must stay the same for the size to
        // be found.
        std::string k = it->first + ":" + std::to_string(s->width) + "x" + std::to_string(s->height);
        if (k == key) {
            list.erase(s);
            break;
        }
    }
    if (list.empty()) sizes_.erase(it);
}

}  // namespace platform
