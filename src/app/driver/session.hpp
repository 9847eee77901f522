#pragma once
// One headless run: the runtime, the headless services (the recording sound
// mixer among them) and the hooks through which the game host answers the
// driver's game commands.
//
// How the game host plugs in (main passes a GameStarter to runHeadless):
//
//   void startGame(app::Session& s) {
//       auto host = std::make_shared<shell::Host>(s.runtime(), s.services(), s.setup().platform);
//       s.hooks.state  = [h = host.get()] { return h->stateLine(); };
//       s.hooks.record = [&s] { return app::recordAnswer(s.headless().storage.readStored("...")); };
//       s.hooks.load   = [h = host.get()](const std::string& m) { return h->loadModule(m); };
//       s.keepGame(host);  // destroyed before the runtime
//       host->start();
//   }
//
// Every hook is optional. Without `state`, `record` or `load` those commands
// answer "no game is running"; without `back` the back key goes to
// Runtime::backKey(); without `lifecycle` background/foreground go to the
// lifecycle service's subscribers; `exited` is asked after every command and
// every tick, besides the lifecycle service's own exit request.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/headless/headless_services.hpp"
#include "platform/runtime.hpp"

namespace app {

struct SessionSetup {
    std::filesystem::path dataDir;  // must exist
    std::uint64_t seed = 1;
    std::string platform = FEATHERLY_DEFAULT_PLATFORM;  // android, ios or amz
    std::string operatingSystem;                        // empty: the headless default
    std::string architecture;                           // empty: the built one
    // false: saves skip the disk flushes (quick test runs; --no-flush)
    bool diskFlushes = true;
};

struct GameHooks {
    // The `state` line: host=... module=... coins=... game=...
    std::function<std::string()> state;
    // The `record` line (see recordAnswer in service_report.hpp).
    std::function<std::string()> record;
    // Asks the host for a screen module by name; "" when that went well, else
    // what went wrong (becomes the command's error).
    std::function<std::string(const std::string& module)> load;
    // Routes the back key instead of Runtime::backKey() (an open dialog still
    // takes it first, as the device's dialog does).
    std::function<void()> back;
    // Routes background/foreground instead of the lifecycle service.
    std::function<void(platform::LifecycleNotice)> lifecycle;
    // True once the game has ended itself (the exit dialog's YES!).
    std::function<bool()> exited;
};

class Session {
public:
    explicit Session(SessionSetup setup);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    platform::Runtime& runtime() { return *runtime_; }
    platform::HeadlessServices& headless() { return *services_; }
    platform::Services services() { return services_->services(); }
    platform::RecordingMixer& mixer() { return services_->sound; }
    const SessionSetup& setup() const { return setup_; }

    GameHooks hooks;

    // Keeps the game host alive for the session; it goes before the runtime
    // and the services it refers to.
    void keepGame(std::shared_ptr<void> game) { game_ = std::move(game); }

    // One input as the window loop delivers it: a handler, then a safe point.
    void input(const std::function<void()>& fn);
    // A lifecycle notice as an input. After going to the background the
    // saves it made are on the disk before this returns, as the app may be
    // killed there.
    void notify(platform::LifecycleNotice notice);

    bool gameExited() const;

private:
    SessionSetup setup_;
    std::unique_ptr<platform::HeadlessServices> services_;
    std::unique_ptr<platform::Runtime> runtime_;
    std::shared_ptr<void> game_;
};

}  // namespace app
