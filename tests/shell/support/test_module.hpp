#pragma once
// A stand-in screen module for the host's tests: it writes every call of the
// host's contract to a log kept in the run's class space (so the log, like a
// module's class-wide fields, outlives each visit), and can leave for
// another module from inside its own code, as a real module's loadNextSWF.

#include <string>
#include <vector>

#include "platform/runtime.hpp"
#include "shell/module_loader.hpp"
#include "shell/screen_module.hpp"
#include "shell/swc_class.hpp"

namespace shelltest {

struct ModuleLog {
    std::vector<std::string> calls;
    int made = 0;  // main-class instances made in the run
};

class TestModule : public shell::ScreenModule {
public:
    TestModule() = default;

    ModuleLog& log() const { return runtime()->classes().shared<ModuleLog>(); }
    void note(const std::string& what) const { log().calls.push_back(className() + "." + what); }
    // Where the module stands toward the host at this moment.
    std::string where() const {
        shell::SWCClass* h = host();
        std::string s = h ? "attached" : "detached";
        if (h) s += std::string(h->loader().loading() ? " loading" : "") + " state=" + h->GameState;
        return s;
    }

    void setPortal(const std::string& code) override { note("setPortal " + code + " " + where()); }
    void Main() override {
        note("Main " + where());
        // The title menu shows its main screen from Main.
        if (className() == "Welcome" && host()) host()->GameState = "menu1";
    }
    void checkMuteOrUnmute() override { note("checkMuteOrUnmute"); }
    void onBackPressed_Game() override { note("onBackPressed_Game"); }
    void clearGraphics() override { note("clearGraphics " + where()); }
    void resetAll() override { note("resetAll " + where()); }
    std::string gameState() const override { return "visit" + std::to_string(serial_); }

    // As a module's loadNextSWF: asks the host for the next module.
    void leaveFor(const std::string& name) {
        shell::SWCClass* h = host();
        note("leaveFor " + name);
        if (h) h->loadRequiredGame(name);
        log().calls.push_back("returned from leaveFor " + name);
    }

    int serial() const { return serial_; }

protected:
    void constructed() override {
        serial_ = ++log().made;
        note("made " + std::string(parent() ? "with owner" : "without owner"));
    }

private:
    int serial_ = 0;
};

}  // namespace shelltest
