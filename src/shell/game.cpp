#include "shell/game.hpp"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/art/art_loader.hpp"
#include "links/url_handler.hpp"
#include "shell/build_settings.hpp"
#include "shell/host_clips.hpp"
#include "shell/module_loader.hpp"
#include "shell/screen_module.hpp"

namespace shell {

Game::Game(platform::Runtime& runtime, const platform::Services& services, platform::SoundMixer& mixer,
           GameOptions options)
    : runtime_(runtime),
      services_(services),
      modules_(std::move(options.modules)) {
    std::filesystem::path folder = options.modulesFolder.empty() ? defaultModulesFolder() : options.modulesFolder;
    reader_ = options.reader ? std::move(options.reader) : std::make_unique<FolderModuleReader>(folder);

    platform::ArtLoadResult art = platform::loadArtFile(folder / "SWCClass.json");
    if (!art.ok()) {
        std::string why = "the host's art cannot be used:";
        for (const auto& e : art.errors) why += "\n  " + e;
        throw std::runtime_error(why);
    }
    platform::ClassSpace& space = runtime.classes();
    space.define(*art.file);
    // Every module's link buttons open their pages through the device.
    links::URLHandler::useOpener(space, &services_.links);

    // The host's movie runs at its own rate until the map or a level sets 30.
    runtime.stage().frameRate = settings::kHostStartingFrameRate;

    HostSetup setup{&services_, &mixer, options.platform, reader_.get(), &modules_, options.errors};
    bindHostClasses(space, [setup] { return std::make_unique<SWCClass>(setup); });
    {
        platform::Runtime::Handler starting(runtime);
        host_ = runtime.stage().add(runtime.create<SWCClass>(hostclass::kHost));
        hostRef_ = host_->ref();
    }
    // Only once the host stands (a failed start leaves the hooks as they
    // were): sound time passes with the frames (unless the loop already says
    // so), and a finished module read is attached once each tick is over.
    timePassedBefore_ = runtime.onTimePassed;
    if (!runtime.onTimePassed) runtime.onTimePassed = [&mixer](double ms) { mixer.advance(ms); };
    runtime.onTickEnd = [this] { betweenTicks(); };
    runtime.safePoint();
}

Game::~Game() {
    // The host goes first: its loader refers to the reader and the modules.
    if (auto* host = hostRef_.as<SWCClass>(); host && host->parent()) {
        auto owned = host->parent()->takeChild(host);
        owned.reset();
    }
    runtime_.onTimePassed = timePassedBefore_;
    runtime_.onTickEnd = nullptr;
}

void Game::betweenTicks() {
    if (!hostRef_ || !host_->loader().reading()) return;
    runtime_.runHandler([this] { host_->loader().poll(); });
    runtime_.safePoint();
}

void Game::load(const std::string& name) {
    runtime_.runHandler([&] { host_->loadRequiredGame(name); });
    runtime_.safePoint();
}

std::string Game::moduleName() const {
    ScreenModule* m = host_->loadedModule();
    return m ? m->className() : "none";
}

std::string Game::moduleGameState() const {
    ScreenModule* m = host_->loadedModule();
    return m ? m->gameState() : "-";
}

std::string Game::stateLine() const {
    return "host=" + hostState() + " module=" + moduleName() + " coins=" + std::to_string(coins()) +
           " game=" + moduleGameState();
}

std::string Game::recordText() const {
    std::string out;
    for (const auto& e : services_.storage.readStored(GameData_SWCClass::kRecordName)) {
        if (!out.empty()) out += ' ';
        out += e.key + '=';
        if (auto* b = std::get_if<bool>(&e.value))
            out += *b ? "true" : "false";
        else if (auto* i = std::get_if<std::int32_t>(&e.value))
            out += std::to_string(*i);
        else
            out += formatNumber(std::get<double>(e.value));
    }
    return out;
}

std::string formatNumber(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", value);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

}  // namespace shell
