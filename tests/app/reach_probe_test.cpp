// The driver's answer to "can a tap reach it" on the game's own screens: the
// stage held still once a tick (ReachProbe) must say for every instance
// what the plain search with the live hit test says, in `tree`'s pointer=
// and in the point a tap would use, as the game moves on between looks.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <variant>

#include "app/driver/command_runner.hpp"
#include "app/driver/script_parser.hpp"
#include "app/start_game.hpp"
#include "platform/hit_snapshot.hpp"
#include "support/plain_reach.hpp"

namespace fs = std::filesystem;

namespace {

void everyInstance(platform::Node& n, std::vector<platform::Node*>& out) {
    for (std::size_t i = 0; i < n.numChildren(); ++i) {
        out.push_back(n.childAt(i));
        everyInstance(*n.childAt(i), out);
    }
}

std::string pointerWords(const std::string& tree) {
    std::istringstream in(tree);
    std::string out;
    for (std::string w; in >> w;)
        if (w.rfind("pointer=", 0) == 0) out += w.substr(8);
    return out;
}

TEST(ReachProbe, AgreesWithThePlainSearchOnTheMenusAndInLevel1) {
    fs::path dir = fs::temp_directory_path() / ("featherly-reach-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        app::SessionSetup setup;
        setup.dataDir = dir;
        app::Session session(std::move(setup));
        app::startHeadlessGame(session);
        app::CommandRunner runner(session);
        platform::Runtime& rt = session.runtime();
        auto run = [&](const std::string& line) {
            app::LineParse p = app::parseLine(line, 1);
            const auto* c = std::get_if<app::Command>(&p);
            if (!c) return std::string("unparsed: ") + line;
            app::Answer a = runner.run(*c);
            return a.kind == app::Answer::Kind::Error ? "error: " + a.text : a.text;
        };
        // Each step ends on a screen worth probing: the title menu, the map
        // under its starter bonus, the map, level 1's intro, level 1 at play
        // (its pets' bubble up), and paused.
        const char* steps[][3] = {
            {"until 300 show mc2/bar => frame=50", "tap start2", "until 5 state => host=menu1 module=Welcome"},
            {"tap btnPlay", "until 5 state => module=Selection game=bonus", "until 10 show @StarterBonus => label=ani1"},
            {"tap @StarterBonus/pannelMC/btnCollect", "until 20 state => game=selection", "tick 5"},
            {"tap level1", "until 5 state => module=Level1", "until 60 show btnStart => visible=1 pointer=1"},
            {"tap btnStart", "until 7 show bubbleP => label=canAct", "tick 1"},
            {"tap BtnSetting", "tick 10", "tick 1"},
        };
        for (const auto& step : steps) {
            for (const char* line : step) ASSERT_EQ(run(line).rfind("error", 0), std::string::npos) << line;
            std::vector<platform::Node*> nodes;
            everyInstance(rt.stage(), nodes);
            std::string plainWords;
            platform::HitSnapshot held(rt.stage());
            for (platform::Node* n : nodes) {
                auto plain = testreach::plainReachablePoint(rt.pointer(), *n);
                auto got = held.reachablePoint(*n);
                plainWords += plain ? "1" : "0";
                ASSERT_EQ(got.has_value(), plain.has_value()) << step[0] << ": " << n->path();
                if (plain) {
                    EXPECT_EQ(got->x, plain->x) << step[0] << ": " << n->path();
                    EXPECT_EQ(got->y, plain->y) << step[0] << ": " << n->path();
                }
            }
            EXPECT_EQ(pointerWords(run("tree")), plainWords) << step[0];
        }
    }
    fs::remove_all(dir);
}

}  // namespace
