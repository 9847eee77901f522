/*
 * Keeps two views of a sound: a clocked channel that the game asks about and, with a device open,
 * the mixer channel or music stream that makes it heard. play enters the clock in channels_ first
 * and then tries the device, so a failed start leaves the clock running in silence. advance moves
 * the clocks and retires those that end, which frees their place on the device. deviceOwner_ and
 * streamOwner_ record which handle holds each output, so a handle that lost its place cannot
 * silence its successor.
 */
#include "platform/sdl/sdl_mixer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_set>

namespace platform {

namespace {

// NaN passes through std::clamp unchanged and lround has no defined result for it, so levels and
// pans are filtered here first.
double finiteOr(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

SdlMixer::SdlMixer(std::filesystem::path assetsFolder, int channelLimit) : channelLimit_(std::max(1, channelLimit)) {
    deviceOwner_.assign(static_cast<std::size_t>(channelLimit_), 0);
    openDevice();
    // The bank copies the device format, so it is made after openDevice has filled in the rate and
    // frame size.
    bank_ = std::make_unique<SoundBank>(std::move(assetsFolder), DeviceFormat{audible_, rate_, bytesPerFrame_});
}

void SdlMixer::openDevice() {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            std::fprintf(stderr, "featherly: no sound (%s); the game plays on silently\n", SDL_GetError());
            return;
        }
        // Remembered so that the destructor shuts down the audio subsystem only if this object
        // started it.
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
    // Bytes for one sample in every speaker channel: 16-bit stereo gives 16 / 8 * 2 = 4.
    bytesPerFrame_ = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    Mix_AllocateChannels(channelLimit_);
    audible_ = rate_ > 0 && bytesPerFrame_ > 0;
    // The limiter works on native signed 16-bit samples; with another format no limiter is made
    // and applyLevel uses full scale.
    if (audible_ && format == AUDIO_S16SYS) {
        limiter_ = std::make_unique<MixLimiter>(rate_, channels);
        // On SDL's audio thread, after every block is mixed.
        Mix_SetPostMix(
            [](void* limiter, Uint8* stream, int len) {
                static_cast<MixLimiter*>(limiter)->run(reinterpret_cast<std::int16_t*>(stream),
                                                       static_cast<std::size_t>(len) / sizeof(std::int16_t));
            },
            limiter_.get());
    }
}

SdlMixer::~SdlMixer() {
    if (audible_) {
        // Playback halts and the limiter is detached before anything they read is freed. The tails
        // go before the bank, whose samples they borrow, and the bank frees its sounds while the
        // mixer is still open.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_SetPostMix(nullptr, nullptr);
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
    bank_->keep(effects, tracks);
}

void SdlMixer::expectForVisit(const std::vector<std::string>& effects, const std::vector<std::string>& tracks) {
    std::unordered_set<std::string> sounding;
    // Sounds being heard are reported as in use, as the bank would otherwise free samples the
    // device is still reading.
    for (const auto& [id, c] : channels_)
        if (c.device >= 0 || c.streaming) sounding.insert(c.asset);
    bank_->expect(effects, tracks, [&sounding](const std::string& asset) { return sounding.count(asset) != 0; });
}

std::optional<std::filesystem::path> SdlMixer::fileOf(const std::string& asset) { return sound(asset).file; }

double SdlMixer::lengthOf(const std::string& asset) { return sound(asset).lengthMs; }

std::optional<ChannelId> SdlMixer::play(const std::string& asset, double startTimeMs, int loops, double volume,
                                        double pan) {
    // The limit counts channels playing for the game, heard or not, so it holds without a device
    // too.
    if (playingCount() >= channelLimit_) return std::nullopt;
    const Sound& s = sound(asset);
    Channel c;
    c.start(asset, s.lengthMs, startTimeMs, loops, volume, pan);
    auto [id, placed] = channels_.open(std::move(c));
    if (!placed.playing) return id;
    if (audible_ && s.stream) startStream(id, placed, s);
    else if (audible_ && s.chunk) startOnDevice(id, placed, s);
    return id;
}

void SdlMixer::startStream(ChannelId id, Channel& c, const Sound& s) {
    if (streamOwner_ != 0) {
        // The displaced track loses its streaming mark here, so stopping it later leaves the new
        // track alone.
        if (Channel* old = channels_.find(ChannelId{streamOwner_}))
            old->streaming = false;  // still playing for the game, unheard
        Mix_HaltMusic();
        streamOwner_ = 0;
    }
    c.streaming = true;
    applyLevel(c);
    // Mix_PlayMusic counts whole plays and takes -1 as endless, so passes goes in without
    // subtracting one.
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
    // A device channel whose sound has run out stays owned until the game's clock retires its
    // handle, so both tests are needed.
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
        // Whole frames keep left and right in step. At 44100 Hz and 4 bytes a frame, a 500 ms
        // start gives 22050 frames, or 88200 bytes.
        Uint32 offset = std::min(frames * static_cast<Uint32>(bytesPerFrame_), s.chunk->alen);
        if (offset >= s.chunk->alen) return;
        c.tail = Mix_QuickLoad_RAW(s.chunk->abuf + offset, s.chunk->alen - offset);
        if (!c.tail) return;
        chunk = c.tail;
    }
    c.device = device;
    applyLevel(c);
    // Mix_PlayChannel counts repeats after the first pass: 3 passes become 2. The cap keeps huge
    // counts within an int.
    int extra = static_cast<int>(std::min<long>(c.passes - 1, 1 << 20));
    if (Mix_PlayChannel(device, chunk, extra) < 0) {
        c.device = -1;
        return;
    }
    deviceOwner_[static_cast<std::size_t>(device)] = id.value;
}

void SdlMixer::applyLevel(const Channel& c) const {
    // The game's gain has no upper limit; only what reaches the speakers is
    // held to full scale, and mixed with the limiter's headroom.
    const double headroom = limiter_ ? MixLimiter::kHeadroom : 1;
    // Without the limiter a volume of 0.5 gives 64 of 128, and 3.0 is held to 128.
    const int level =
        static_cast<int>(std::lround(std::clamp(finiteOr(c.volume, 0), 0.0, 1.0) * headroom * MIX_MAX_VOLUME));
    if (c.streaming) Mix_VolumeMusic(level);
    if (c.device < 0) return;
    Mix_Volume(c.device, level);
    double pan = std::clamp(finiteOr(c.pan, 0), -1.0, 1.0);
    // Panning only lowers the far side: 0 leaves both at 255, while 0.5 gives left 128 and right
    // 255.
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
    // Halting comes before the tail is freed below, since the device may still be reading it.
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
    channels_.retire(id, c, positionMs);
}

void SdlMixer::stop(ChannelId id) {
    Channel* c = channels_.find(id);
    // A handle that has already finished is left as it is, so stopping twice is harmless.
    if (c && c->playing) retire(id, *c, c->livePosition());
}

void SdlMixer::setVolume(ChannelId id, double volume, double pan) {
    Channel* c = channels_.find(id);
    if (!c) return;
    c->volume = volume;
    c->pan = pan;
    applyLevel(*c);
}

double SdlMixer::position(ChannelId id) const { return channels_.position(id); }

bool SdlMixer::isPlaying(ChannelId id) const { return channels_.isPlaying(id); }

int SdlMixer::outputLevel(ChannelId id) const {
    const Channel* c = channels_.find(id);
    if (!c) return -1;
    // Passing -1 asks SDL_mixer for the current volume without changing it.
    if (c->streaming) return Mix_VolumeMusic(-1);
    if (c->device < 0) return -1;
    return Mix_Volume(c->device, -1);
}

bool SdlMixer::isStreaming(ChannelId id) const {
    const Channel* c = channels_.find(id);
    return c && c->streaming;
}

int SdlMixer::playingCount() const { return channels_.playingCount(); }

void SdlMixer::stopAll() {
    for (ChannelId id : channels_.playingIds()) stop(id);
}

void SdlMixer::advance(double ms) {
    // Effects finished by the decoder thread enter the bank here, on the thread that calls
    // advance.
    bank_->collect();
    // The game's clock decides when a channel ends, and retiring it cuts off whatever the device
    // is still playing.
    channels_.advance(ms, [this](ChannelId id, Channel& c, double at) { retire(id, c, at); });
}

}  // namespace platform
