#pragma once
// Runs parsed commands against a session and gives their answers. Every
// command that touches the game runs as inputs do in the window loop: a
// handler, then a safe point.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/driver/command.hpp"
#include "app/driver/reach_probe.hpp"
#include "app/driver/session.hpp"

namespace app {

struct Answer {
    enum class Kind {
        Ok,      // print the text
        Error,   // the script fails: "error: line <n>: <text>"
        Exited,  // the game ended itself in the middle of the command
    };
    Kind kind = Kind::Ok;
    std::string text;

    static Answer ok(std::string t = "ok") { return {Kind::Ok, std::move(t)}; }
    static Answer error(std::string t) { return {Kind::Error, std::move(t)}; }
};

// The first token that is not a whole word of the answer ("" when all are);
// a token ending in '*' stands for any word it begins.
std::string firstMissingToken(const std::string& answer, const std::vector<std::string>& tokens);
// The first token that is a whole word of the answer ("" when none is).
std::string firstPresentToken(const std::string& answer, const std::vector<std::string>& tokens);

class CommandRunner {
public:
    explicit CommandRunner(Session& session) : s_(session), probe_(session.runtime()) {}

    Answer run(const Command& c);
    // What the script's author should know though the last command went
    // well ("" for nothing); printed as "warning: line <n>: <what>".
    std::string takeWarning() { return std::exchange(warning_, {}); }

    // Makes every frame the commands advance (`tick`, `until`) in place of
    // the runtime's own tick: a frame bench paints and times each one.
    void setTicker(std::function<void()> ticker) { ticker_ = std::move(ticker); }

private:
    void tick();
    Answer perform(const Command& c);
    Answer act(const Command& c);   // may change the stage
    Answer look(const Command& c);  // leaves it as it is
    Answer expect(const Command& c);
    Answer until(const Command& c);
    Answer waited(const Command& c, long taken);  // the answer of a wait that held
    std::optional<bool> overWithoutReach(const Command& c);
    Answer pointerCommand(const Command& c);
    Answer hookText(const std::function<std::string()>& hook);
    Answer screenshot(const std::string& file);
    static std::string failingToken(const Command& c, const std::string& answer);
    void noteLoad(const Command& c, const Answer& a);
    std::string unknownLoadNote(const Command& c) const;

    struct UnknownLoad {
        int line = 0;
        std::string name;
    };

    Session& s_;
    ReachProbe probe_;
    std::function<void()> ticker_;
    std::optional<UnknownLoad> unknownLoad_;  // the last load, when its name was no module's
    std::string warning_;
};

}  // namespace app
