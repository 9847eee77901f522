/*
 * Folds a draw list into one 64-bit number by feeding each item's fields, in a fixed order,
 * through a running hash. An item that holds a snapshot has that nested list folded in the same
 * way, under the same frame rule.
 */
#include "platform/sdl/draw_signature.hpp"

#include <cstring>
#include <string_view>

namespace platform {

namespace {

// FNV-1a over the bytes of everything that decides what is painted.
struct Hasher {
    std::uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, std::size_t n) {
        auto* c = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) {
            h ^= c[i];
            h *= 1099511628211ull;
        }
    }
    void text(std::string_view s) {
        std::size_t n = s.size();
        // The length goes in first, so "ab" then "c" feeds other bytes than "a" then "bc".
        bytes(&n, sizeof n);
        bytes(s.data(), n);
    }
    template <typename T>
    void value(const T& v) {
        // Raw bytes are hashed, so pass only types without padding or pointers; that is why add()
        // feeds structs field by field.
        bytes(&v, sizeof v);
    }
};

void add(Hasher& hs, const std::vector<DrawItem>& items, const std::function<bool(const DrawItem&)>& frameShows) {
    std::size_t n = items.size();
    hs.value(n);
    for (const DrawItem& it : items) {
        hs.value(static_cast<int>(it.kind));
        hs.text(it.path);
        hs.text(it.className);
        if (!frameShows || frameShows(it)) hs.value(it.frame);
        hs.text(it.label);
        const Matrix& m = it.toStage;
        for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty, it.box.x, it.box.y, it.box.width, it.box.height, it.alpha,
                         it.clipRect.x, it.clipRect.y, it.clipRect.width, it.clipRect.height})
            hs.value(v);
        hs.value(it.box.color);
        hs.text(it.text);
        hs.value(it.takesPresses);
        hs.value(it.glow);
        hs.value(it.glowColor);
        hs.value(it.hasClip);
        if (it.snapshot) add(hs, *it.snapshot, frameShows);
    }
}

}  // namespace

std::uint64_t drawSignature(const std::vector<DrawItem>& items, const std::function<bool(const DrawItem&)>& frameShows) {
    Hasher hs;
    add(hs, items, frameShows);
    return hs.h;
}

}  // namespace platform
