/*
 * Passes drawings from the renderer's thread to a few workers and back. submit() queues a job and
 * returns its number, run() on a worker rasterises it and files the result under that number, and
 * take() collects it. One mutex guards the queue, the results and the stop flag; work_ wakes
 * workers and finished_ wakes those waiting in take().
 */
#include "platform/sdl/raster_workers.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>

#include "platform/sdl/drawing_cache.hpp"

namespace platform {

namespace {

// Pale greys of the picture's own lightness, so a greyed button still shows
// what it is.
void toGreys(SDL_Surface* s) {
    if (SDL_LockSurface(s) != 0) return;
    for (int y = 0; y < s->h; ++y) {
        // Reads each pixel as one 32-bit value, so the surface must already be in a four-byte
        // format; rasterise() converts it before calling this.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
            // The weights add up to 256, so lightness stays within 0 to 255 and lands between 96
            // for black and 236 for white. Alpha is kept, so the outline does not change.
            auto v = static_cast<Uint8>(96 + (r * 54 + g * 183 + b * 19) / 256 * 140 / 255);
            row[x] = SDL_MapRGBA(s->format, v, v, v, a);
        }
    }
    SDL_UnlockSurface(s);
}

// A few threads, leaving the game's own thread a core: rasterising is the
// bulk of a new scene's first frame.
unsigned workerCount() {
    // May be 0 when the count is unknown, which gives one worker, as a single core does; four
    // cores or more give three.
    unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 3u);
}

}  // namespace

Raster rasterise(const std::string& svg, int width, int height, bool greyed) {
    Raster out;
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        // The renderer's own pixel order: a copy between two orders takes
        // SDL's slow general path on every frame.
        SDL_Surface* same = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        s = same;
    }
    if (!s) {
        out.error = IMG_GetError();
        return out;
    }
    if (greyed) toGreys(s);
    out.opaque = opaqueMiddle(s);
    out.surface = s;
    return out;
}

RasterWorkers::RasterWorkers() {
    for (unsigned i = 0; i < workerCount(); ++i) threads_.emplace_back([this] { run(); });
}

RasterWorkers::~RasterWorkers() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock, so a worker cannot test the flag, miss the wake-up and then sleep
        // for good while the destructor waits to join it.
        stopping_ = true;
        queue_.clear();
    }
    work_.notify_all();
    for (auto& t : threads_) t.join();
    // Results nobody took still own their surfaces. The workers have ended by now, so no lock is
    // needed.
    for (auto& [job, r] : done_) SDL_FreeSurface(r.surface);
}

RasterWorkers::Job RasterWorkers::submit(std::string svg, int width, int height, bool greyed) {
    Job job;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job = ++next_;
        queue_.push_back({job, std::move(svg), width, height, greyed});
    }
    work_.notify_one();
    return job;
}

bool RasterWorkers::take(Job job, Raster& out, std::chrono::steady_clock::time_point deadline) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        if (auto it = done_.find(job); it != done_.end()) {
            out = std::move(it->second);
            done_.erase(it);
            return true;
        }
        // A job that finished just as the time ran out is still found by the second look and taken
        // on the next turn of the loop. A number already taken waits out the deadline and gives
        // false.
        if (finished_.wait_until(lock, deadline) == std::cv_status::timeout && !done_.count(job)) return false;
    }
}

void RasterWorkers::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        work_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        Work w = std::move(queue_.front());
        queue_.pop_front();
        // Rasterising is the slow part, so it runs unlocked: other workers, submit() and take()
        // can go on meanwhile.
        lock.unlock();
        Raster r = rasterise(w.svg, w.width, w.height, w.greyed);
        lock.lock();
        // A failed drawing is filed too, with a null surface and its error, so take() returns true
        // for it instead of waiting for ever new deadlines.
        done_.emplace(w.job, std::move(r));
        finished_.notify_all();
    }
}

}  // namespace platform
