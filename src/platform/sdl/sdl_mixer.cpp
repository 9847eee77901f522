#include "platform/sdl/sdl_mixer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {

constexpr std::size_t kRetiredKept = 1024;

double finiteOr(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

SdlMixer::SdlMixer(std::filesystem::path assetsFolder, int channelLimit) : channelLimit_(std::max(1, channelLimit)) {
    deviceOwner_.assign(static_cast<std::size_t>(channelLimit_), 0);
    openDevice();
    bank_ = std::make_unique<SoundBank>(std::move(assetsFolder), DeviceFormat{audible_, rate_, bytesPerFrame_});
}

void SdlMixer::openDevice() {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            std::fprintf(stderr, "featherly: no sound (%s); the game plays on silently\n", SDL_GetError());
            return;
        }
        startedAudio_ = true;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "featherly: no sound device (%s); the game plays on silently\n", Mix_GetError());
        return;
    }
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate_, &format, &channels);
    bytesPerFrame_ = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    Mix_AllocateChannels(channelLimit_);
    audible_ = rate_ > 0 && bytesPerFrame_ > 0;
}

SdlMixer::~SdlMixer() {
    if (audible_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    for (auto& [id, c] : channels_)
        if (c.tail) Mix_FreeChunk(c.tail);
    bank_.reset();
    if (audible_) Mix_CloseAudio();
    Mix_Quit();
    if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const SdlMixer::Sound& SdlMixer::sound(const std::string& asset) { return bank_->get(asset); }

void SdlMixer::expect(const std::vector<std::string>& effects, const std::vector<std::string>& tracks) {
    bank_->expect(effects, tracks, [this](const std::string& asset) { return sounding(asset); });
}

bool SdlMixer::sounding(const std::string& asset) const {
    return std::any_of(channels_.begin(), channels_.end(), [&](const auto& e) {
        return e.second.asset == asset && (e.second.device >= 0 || e.second.streaming);
    });
}

std::optional<std::filesystem::path> SdlMixer::fileOf(const std::string& asset) { return sound(asset).file; }

double SdlMixer::lengthOf(const std::string& asset) { return sound(asset).lengthMs; }

std::optional<ChannelId> SdlMixer::play(const std::string& asset, double startTimeMs, int loops, double volume,
                                        double pan) {
    if (playingCount() >= channelLimit_) return std::nullopt;
    const Sound& s = sound(asset);
    Channel c;
    c.asset = asset;
    c.startMs = std::max(0.0, finiteOr(startTimeMs, 0));
    c.passMs = std::max(0.0, s.lengthMs - c.startMs);
    c.passes = std::max(loops, 1);
    c.volume = volume;
    c.pan = pan;
    ChannelId id{nextId_++};
    auto& placed = channels_.emplace(id, std::move(c)).first->second;
    if (placed.passMs <= 0) {
        retire(id, placed, placed.startMs);  // started past its end: nothing to hear
        return id;
    }
    if (audible_ && s.stream) startStream(id, placed, s);
    else if (audible_ && s.chunk) startOnDevice(id, placed, s);
    return id;
}

void SdlMixer::startStream(ChannelId id, Channel& c, const Sound& s) {
    if (streamOwner_ != 0) {
        auto old = channels_.find(ChannelId{streamOwner_});
        if (old != channels_.end()) old->second.streaming = false;  // still playing for the game, unheard
        Mix_HaltMusic();
        streamOwner_ = 0;
    }
    c.streaming = true;
    applyLevel(c);
    int loops = c.passes >= kEndlessLoops ? -1 : static_cast<int>(c.passes);
    if (Mix_PlayMusic(s.stream, loops) < 0) {
        c.streaming = false;
        return;
    }
    if (c.startMs > 0) Mix_SetMusicPosition(c.startMs / 1000);
    streamOwner_ = id.value;
}

void SdlMixer::startOnDevice(ChannelId id, Channel& c, const Sound& s) {
    int device = -1;
    for (int i = 0; i < channelLimit_; ++i)
        if (deviceOwner_[static_cast<std::size_t>(i)] == 0 && !Mix_Playing(i)) {
            device = i;
            break;
        }
    if (device < 0) return;
    Mix_Chunk* chunk = s.chunk;
    if (c.startMs > 0) {
        // Later passes start at the start time too, so the part from there on
        // is what loops. It borrows the whole sound's samples.
        auto frames = static_cast<Uint32>(c.startMs / 1000 * rate_);
        Uint32 offset = std::min(frames * static_cast<Uint32>(bytesPerFrame_), s.chunk->alen);
        if (offset >= s.chunk->alen) return;
        c.tail = Mix_QuickLoad_RAW(s.chunk->abuf + offset, s.chunk->alen - offset);
        if (!c.tail) return;
        chunk = c.tail;
    }
    c.device = device;
    applyLevel(c);
    int extra = static_cast<int>(std::min<long>(c.passes - 1, 1 << 20));
    if (Mix_PlayChannel(device, chunk, extra) < 0) {
        c.device = -1;
        return;
    }
    deviceOwner_[static_cast<std::size_t>(device)] = id.value;
}

void SdlMixer::applyLevel(const Channel& c) const {
    // The game's gain has no upper limit; only what reaches the speakers is
    // held to full scale.
    const int level = static_cast<int>(std::lround(std::clamp(finiteOr(c.volume, 0), 0.0, 1.0) * MIX_MAX_VOLUME));
    if (c.streaming) Mix_VolumeMusic(level);
    if (c.device < 0) return;
    Mix_Volume(c.device, level);
    double pan = std::clamp(finiteOr(c.pan, 0), -1.0, 1.0);
    auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1 - pan)));
    auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1 + pan)));
    Mix_SetPanning(c.device, left, right);
}

void SdlMixer::releaseDevice(ChannelId id, Channel& c) {
    if (c.streaming && streamOwner_ == id.value) {
        Mix_HaltMusic();
        streamOwner_ = 0;
    }
    c.streaming = false;
    if (c.device >= 0 && deviceOwner_[static_cast<std::size_t>(c.device)] == id.value) {
        Mix_HaltChannel(c.device);
        deviceOwner_[static_cast<std::size_t>(c.device)] = 0;
    }
    c.device = -1;
    if (c.tail) {
        Mix_FreeChunk(c.tail);  // safe: its channel is halted
        c.tail = nullptr;
    }
}

void SdlMixer::retire(ChannelId id, Channel& c, double positionMs) {
    releaseDevice(id, c);
    c.playing = false;
    c.endPositionMs = positionMs;
    retired_.push_back(id);
    if (retired_.size() > kRetiredKept) {
        channels_.erase(retired_.front());
        retired_.pop_front();
    }
}

double SdlMixer::livePosition(const Channel& c) const { return c.startMs + std::fmod(c.elapsedMs, c.passMs); }

void SdlMixer::stop(ChannelId id) {
    auto it = channels_.find(id);
    if (it == channels_.end() || !it->second.playing) return;
    retire(id, it->second, livePosition(it->second));
}

void SdlMixer::setVolume(ChannelId id, double volume, double pan) {
    auto it = channels_.find(id);
    if (it == channels_.end()) return;
    it->second.volume = volume;
    it->second.pan = pan;
    applyLevel(it->second);
}

double SdlMixer::position(ChannelId id) const {
    auto it = channels_.find(id);
    if (it == channels_.end()) return 0;
    return it->second.playing ? livePosition(it->second) : it->second.endPositionMs;
}

bool SdlMixer::isPlaying(ChannelId id) const {
    auto it = channels_.find(id);
    return it != channels_.end() && it->second.playing;
}

int SdlMixer::outputLevel(ChannelId id) const {
    auto it = channels_.find(id);
    if (it == channels_.end()) return -1;
    if (it->second.streaming) return Mix_VolumeMusic(-1);
    if (it->second.device < 0) return -1;
    return Mix_Volume(it->second.device, -1);
}

bool SdlMixer::isStreaming(ChannelId id) const {
    auto it = channels_.find(id);
    return it != channels_.end() && it->second.streaming;
}

int SdlMixer::playingCount() const {
    return static_cast<int>(
        std::count_if(channels_.begin(), channels_.end(), [](const auto& e) { return e.second.playing; }));
}

void SdlMixer::stopAll() {
    std::vector<ChannelId> live;
    for (const auto& [id, c] : channels_)
        if (c.playing) live.push_back(id);
    for (ChannelId id : live) stop(id);
}

void SdlMixer::advance(double ms) {
    bank_->collect();
    if (!(ms > 0)) return;
    std::vector<ChannelId> ended;
    for (auto& [id, c] : channels_) {
        if (!c.playing) continue;
        c.elapsedMs += ms;
        if (c.elapsedMs >= c.passMs * static_cast<double>(c.passes)) ended.push_back(id);
    }
    for (ChannelId id : ended) {
        auto& c = channels_.at(id);
        c.elapsedMs = c.passMs * static_cast<double>(c.passes);
        retire(id, c, c.startMs + c.passMs);
    }
}

}  // namespace platform
