#include "platform/sdl/sdl_services.hpp"

#include <SDL.h>

#include <random>

#include "platform/services/data_dir.hpp"

namespace platform {

namespace {

std::uint64_t freshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

SdlServices::SdlServices(std::filesystem::path dataDir, std::filesystem::path assetsFolder)
    : storage(std::move(dataDir)), random(freshSeed()), sound(std::move(assetsFolder)) {
    // A save on a slow disk must not hold the picture and the sound.
    storage.writeInBackground();
    // A child cannot read standard error: the grown-up nearby learns it here,
    // once; what becomes of the progress is in `why`.
    storage.setSaveFailureNotice([](const std::string& why) {
        std::string text = "Featherly could not save the progress of this game.\n\n" + why;
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Progress not saved", text.c_str(), nullptr);
    });
    // The game that held the folder has ended: the box before is no longer true.
    storage.setSavesKeptNotice([](const std::string& news) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Progress saved again", news.c_str(), nullptr);
    });
}

Services SdlServices::services() {
    return Services{storage, lifecycle, dialog, notifications, analytics, links, clock, random, sound};
}

std::optional<std::filesystem::path> windowDataDir(const std::string& given, std::string* error) {
    std::string why;
    if (auto dir = prepareDataDir(given, &why)) return dir;
    if (given.empty()) {
        if (char* pref = SDL_GetPrefPath("Featherly", "featherly")) {
            std::filesystem::path dir(pref);
            SDL_free(pref);
            return dir;
        }
    }
    if (error) *error = why;
    return std::nullopt;
}

}  // namespace platform
