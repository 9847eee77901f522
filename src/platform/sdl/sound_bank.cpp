#include "platform/sdl/sound_bank.hpp"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <utility>

#include "platform/sdl/placeholder_sound.hpp"
#include "platform/sdl/sound_files.hpp"

namespace platform {

namespace {

constexpr int kPlaceholderRate = 22050;
constexpr int kOwnMappingBytes = 128 * 1024;  // the C library's own starting bar

}  // namespace

SoundBank::SoundBank(std::filesystem::path assetsFolder, DeviceFormat format)
    : assets_(std::move(assetsFolder)), format_(format) {
#if defined(__GLIBC__)
    // A module's decoded effects are megabytes that come and go with it. The
    // C library raises its bar for giving an allocation a mapping of its own
    // each time such a block is freed, and then keeps the next ones in its
    // heaps, which never give the room back: a long play grew by a module's
    // effects at a time. A fixed bar keeps every decoded sound in a mapping
    // that returns to the system when the sound is let go.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

SoundBank::~SoundBank() {
    {
        std::lock_guard<std::mutex> hold(lock_);
        quit_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    if (decoder_.joinable()) decoder_.join();
    for (auto& d : done_)
        if (d.chunk) Mix_FreeChunk(d.chunk);
    for (auto& [name, s] : sounds_) release(s);
}

void SoundBank::release(LoadedSound& s) {
    if (s.chunk) Mix_FreeChunk(s.chunk);
    if (s.stream) Mix_FreeMusic(s.stream);
    s.chunk = nullptr;
    s.stream = nullptr;
}

void SoundBank::report(const std::string& asset, const std::string& what) {
    if (!reported_.insert(asset).second) return;
    std::fprintf(stderr, "featherly: %s; playing a stand-in sound for %s\n", what.c_str(), asset.c_str());
}

const LoadedSound& SoundBank::get(const std::string& asset) {
    auto it = sounds_.find(asset);
    if (it != sounds_.end()) return it->second;
    return sounds_.emplace(asset, load(asset)).first->second;
}

LoadedSound SoundBank::load(const std::string& asset) {
    LoadedSound s;
    s.file = soundFileFor(assets_, asset);
    if (!s.file) {
        if (isPlainAssetName(asset))
            report(asset, "no sound file " + (assets_ / "sounds" / (asset + ".ogg")).string());
        loadStandIn(asset, s);
        return s;
    }
    if (!format_.audible) {
        s.lengthMs = kUnknownLengthMs;
        return s;
    }
    if (std::string problem = soundFileProblem(*s.file); !problem.empty()) {
        report(asset, problem);
        loadStandIn(asset, s);
        return s;
    }
    const std::string path = s.file->string();
    if (streamed_.count(asset)) {
        s.stream = Mix_LoadMUS(path.c_str());
        double seconds = s.stream ? Mix_MusicDuration(s.stream) : -1;
        if (s.stream && seconds > 0) {
            s.lengthMs = seconds * 1000;
            return s;
        }
        release(s);
    } else {
        s.chunk = Mix_LoadWAV(path.c_str());
        if (s.chunk && s.chunk->alen > 0) {
            s.lengthMs = 1000.0 * s.chunk->alen / format_.bytesPerFrame / format_.rate;
            return s;
        }
        release(s);
    }
    report(asset, "cannot play " + path + " (" + Mix_GetError() + ")");
    loadStandIn(asset, s);
    return s;
}

void SoundBank::loadStandIn(const std::string& asset, LoadedSound& s) {
    PlaceholderPlan plan = planPlaceholder(asset);
    s.file.reset();
    s.lengthMs = plan.lengthMs();
    if (!format_.audible) return;
    auto wav = wavFile(renderPlaceholder(plan, kPlaceholderRate), kPlaceholderRate);
    s.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
}

void SoundBank::keep(const std::vector<std::string>& effects, const std::vector<std::string>& tracks) {
    kept_.insert(effects.begin(), effects.end());
    kept_.insert(tracks.begin(), tracks.end());
    streamed_.insert(tracks.begin(), tracks.end());
    queueForDecoding(effects, false);
}

void SoundBank::expect(const std::vector<std::string>& effects, const std::vector<std::string>& tracks,
                       const std::function<bool(const std::string&)>& inUse) {
    current_.clear();
    current_.insert(effects.begin(), effects.end());
    current_.insert(tracks.begin(), tracks.end());
    streamed_.insert(tracks.begin(), tracks.end());
    for (auto it = sounds_.begin(); it != sounds_.end();) {
        if (wanted(it->first) || inUse(it->first)) {
            ++it;
            continue;
        }
        release(it->second);
        it = sounds_.erase(it);
    }
    queueForDecoding(effects, true);
}

// `replacing`: the last module's effects still waiting are dropped, as
// nobody will play them now.
void SoundBank::queueForDecoding(const std::vector<std::string>& effects, bool replacing) {
    if (!format_.audible) return;  // nothing is decoded without a device
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (replacing) std::erase_if(queue_, [this](const std::string& name) { return !kept_.count(name); });
        std::unordered_set<std::string> queued(queue_.begin(), queue_.end());
        for (const std::string& e : effects)
            if (!sounds_.count(e) && !streamed_.count(e) && queued.insert(e).second) queue_.push_back(e);
    }
    if (!decoder_.joinable()) decoder_ = std::thread([this] { decodeInTurn(); });
    wake_.notify_all();
}

void SoundBank::decodeInTurn() {
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
        wake_.wait(hold, [this] { return quit_ || !queue_.empty(); });
        if (quit_) return;
        Decoded d;
        d.asset = std::move(queue_.front());
        queue_.pop_front();
        ++busy_;
        hold.unlock();
        d.file = soundFileFor(assets_, d.asset);
        // One that must not be decoded is told when it is taken in.
        if (d.file && soundFileProblem(*d.file).empty()) d.chunk = Mix_LoadWAV(d.file->string().c_str());
        hold.lock();
        --busy_;
        done_.push_back(std::move(d));
    }
}

void SoundBank::collect() {
    std::vector<Decoded> arrived;
    {
        std::lock_guard<std::mutex> hold(lock_);
        arrived.swap(done_);
    }
    for (Decoded& d : arrived) {
        if (sounds_.count(d.asset) || !wanted(d.asset)) {
            if (d.chunk) Mix_FreeChunk(d.chunk);  // played before its turn, or its module is gone
            continue;
        }
        if (!d.chunk || d.chunk->alen == 0) {
            if (d.chunk) Mix_FreeChunk(d.chunk);
            get(d.asset);  // the stand-in, with its message
            continue;
        }
        LoadedSound s;
        s.chunk = d.chunk;
        s.file = std::move(d.file);
        s.lengthMs = 1000.0 * s.chunk->alen / format_.bytesPerFrame / format_.rate;
        sounds_.emplace(d.asset, std::move(s));
    }
}

std::size_t SoundBank::pending() const {
    std::lock_guard<std::mutex> hold(lock_);
    return queue_.size() + done_.size() + static_cast<std::size_t>(busy_);
}

std::size_t SoundBank::decodedBytes() const {
    std::size_t total = 0;
    for (const auto& [name, s] : sounds_)
        if (s.chunk) total += s.chunk->alen;
    return total;
}

}  // namespace platform
