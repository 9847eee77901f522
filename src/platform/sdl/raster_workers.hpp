#pragma once
// Threads that rasterise drawings while the frame goes on: an SVG text in,
// a picture of the asked size out, ready to become a texture (which only the
// renderer's own thread may make). A new scene's drawings are rasterised side
// by side on them instead of one after the other inside one frame.

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace platform {

// A look rasterised: ARGB8888 pixels, greyed if asked, and the rectangle of
// fully opaque pixels in its middle. Null surface when it could not be drawn.
struct Raster {
    SDL_Surface* surface = nullptr;
    SDL_Rect opaque{};
    std::string error;
};

// Rasterises on the calling thread.
Raster rasterise(const std::string& svg, int width, int height, bool greyed);

class RasterWorkers {
public:
    using Job = std::uint64_t;

    RasterWorkers();
    // Waits for the job being drawn; what is still queued is dropped.
    ~RasterWorkers();
    RasterWorkers(const RasterWorkers&) = delete;
    RasterWorkers& operator=(const RasterWorkers&) = delete;

    Job submit(std::string svg, int width, int height, bool greyed);
    // The finished job's raster, taken (the caller frees its surface);
    // false while it is still being drawn. Waits until `deadline` at most.
    bool take(Job job, Raster& out, std::chrono::steady_clock::time_point deadline);

private:
    struct Work {
        Job job;
        std::string svg;
        int width, height;
        bool greyed;
    };
    void run();

    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable finished_;
    std::deque<Work> queue_;
    std::unordered_map<Job, Raster> done_;
    Job next_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace platform
