#pragma once
// The sounds the window build holds ready to play. Effects are decoded whole
// (they are short and start at once); tracks, the long music, are streamed
// from their files. A module's catalogue says which sounds it names when it
// is made (`expect`): the bank lets go of the other modules' effects and
// decodes the new ones on a thread of its own, taking them in once a frame
// (`collect`), so no frame waits for a module's files. A sound asked for
// before its turn is decoded there and then. A name without a readable file gets the generated
// stand-in, with one message naming the file.

#include <SDL_mixer.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {

struct LoadedSound {
    Mix_Chunk* chunk = nullptr;   // a decoded effect or stand-in
    Mix_Music* stream = nullptr;  // a streamed track
    double lengthMs = 0;
    std::optional<std::filesystem::path> file;  // none for the stand-in
};

struct DeviceFormat {
    bool audible = false;  // a device is open: sounds are decoded
    int rate = 0;
    int bytesPerFrame = 0;
};

class SoundBank {
public:
    // The game's length for a file that cannot be read without a device.
    static constexpr double kUnknownLengthMs = 1000;

    SoundBank(std::filesystem::path assetsFolder, DeviceFormat format);
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // The sound for `asset`, loaded now if it is not yet.
    const LoadedSound& get(const std::string& asset);

    // The host's sounds, kept the whole run: its effects are queued for
    // decoding and its tracks will stream.
    void keep(const std::vector<std::string>& effects, const std::vector<std::string>& tracks);
    // A module's sounds for its visit, queued the same way. Loaded sounds of
    // neither the host nor this module are let go, except those `inUse`
    // says are sounding.
    void expect(const std::vector<std::string>& effects, const std::vector<std::string>& tracks,
                const std::function<bool(const std::string&)>& inUse);

    // Takes in the effects decoded since the last call.
    void collect();

    // Effects expected and not yet taken in.
    std::size_t pending() const;
    bool isLoaded(const std::string& asset) const { return sounds_.count(asset) != 0; }
    // The sound held for `asset`, or null.
    const LoadedSound* find(const std::string& asset) const {
        auto it = sounds_.find(asset);
        return it == sounds_.end() ? nullptr : &it->second;
    }
    // Named by the host's catalogue or by the module's last expected.
    bool wanted(const std::string& asset) const { return current_.count(asset) || kept_.count(asset); }
    // Bytes of decoded samples held.
    std::size_t decodedBytes() const;

private:
    struct Decoded {
        std::string asset;
        Mix_Chunk* chunk = nullptr;  // null: no file, or it did not decode
        std::optional<std::filesystem::path> file;
    };

    void queueForDecoding(const std::vector<std::string>& effects, bool replacing);
    void decodeInTurn();
    LoadedSound load(const std::string& asset);
    void loadStandIn(const std::string& asset, LoadedSound& s);
    void report(const std::string& asset, const std::string& what);
    static void release(LoadedSound& s);

    std::filesystem::path assets_;
    DeviceFormat format_;
    std::unordered_map<std::string, LoadedSound> sounds_;
    std::unordered_set<std::string> streamed_;  // every name a catalogue gave as a track
    std::unordered_set<std::string> current_;   // the names of the last module expected
    std::unordered_set<std::string> kept_;      // the host's names
    std::unordered_set<std::string> reported_;

    // Shared with the decoding thread, under `lock_`.
    mutable std::mutex lock_;
    std::condition_variable wake_;
    std::deque<std::string> queue_;
    std::vector<Decoded> done_;
    int busy_ = 0;  // effects being decoded right now
    bool quit_ = false;
    std::thread decoder_;
};

}  // namespace platform
