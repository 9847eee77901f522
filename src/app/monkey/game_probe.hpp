#pragma once
// What the monkey reads of a running game: the driver's `state` line taken
// apart, the instances a child could tap, and how many screen modules are on
// the stage.

#include <cstdint>
#include <string>
#include <vector>

#include "app/driver/session.hpp"
#include "platform/node_ref.hpp"

namespace app::monkey {

class GameProbe {
public:
    explicit GameProbe(Session& session) : s_(session) {}

    struct State {
        std::string host = "?";
        std::string module = "none";
        std::int32_t coins = 0;
        std::string game = "-";
    };
    // From the session's state hook; "?" as the host state without one.
    State state() const;

    // Visible instances that take presses themselves, below no parent that
    // keeps its children closed (those are hit as a whole, under its name).
    const std::vector<platform::NodeRef>& tapTargets();

    // Screen modules anywhere on the stage.
    int modulesOnStage() const;

private:
    Session& s_;
    std::vector<platform::NodeRef> targets_;
};

// "host=menu module=none coins=0 game=-" taken apart; unknown words keep
// their defaults.
GameProbe::State parseStateLine(const std::string& line);

}  // namespace app::monkey
