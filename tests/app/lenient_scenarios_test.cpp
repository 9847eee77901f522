// Every level's play-through replayed by a patient child (a wait before every
// move) and by one whose device keeps leaving (background, a wait, back, then
// Play where the pause screen stands): each must still reach its
// level-complete screen and the map, with the same coins and record as the
// prompt play. A dead end shows as the first wait for the story that times
// out.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "app/driver/command_runner.hpp"
#include "app/driver/script_parser.hpp"
#include "app/driver/session.hpp"
#include "support/data_dir.hpp"
#include "support/lenient_replay.hpp"
#include "support/scenario_text.hpp"
#include "support/script_play.hpp"

namespace {

using testplay::Leniency;

struct ReplayEnd {
    std::string failure;  // empty when every step went through
    bool reachedMap = false;
    std::string state;
    std::string record;
};

class Replayer {
public:
    Replayer(const std::filesystem::path& dir, std::string level) : level_(std::move(level)) {
        app::SessionSetup setup;
        setup.dataDir = dir;
        setup.seed = 1;
        session_ = std::make_unique<app::Session>(std::move(setup));
        testplay::gameStarter()(*session_);
        runner_ = std::make_unique<app::CommandRunner>(*session_);
    }

    app::Answer run(const std::string& text, int line = 0) {
        app::LineParse p = app::parseLine(text, line);
        if (auto* bad = std::get_if<std::string>(&p)) return app::Answer::error("malformed: " + *bad);
        return runner_->run(std::get<app::Command>(p));
    }

    bool succeeds(const std::string& text) { return run(text).kind == app::Answer::Kind::Ok; }

    // The pause screen's Play, tapped where it stands and takes the tap.
    void resumeIfPaused() {
        const std::string play = "@PauseScreen_Level" + level_.substr(level_.size() - 1) + "/btnPlay";
        app::Answer a = run("show " + play);
        if (a.kind == app::Answer::Kind::Ok && a.text.find("visible=1") != std::string::npos &&
            a.text.find("pointer=1") != std::string::npos)
            run("tap " + play);
    }

    ReplayEnd play(const std::vector<testplay::LenientStep>& steps) {
        ReplayEnd end;
        for (const auto& step : steps) {
            app::Answer a = run(step.command, step.line);
            if (a.kind == app::Answer::Kind::Error) {
                end.failure = "line " + std::to_string(step.line) + " `" + step.command + "`: " + a.text;
                return end;
            }
            if (step.resumeIfPaused) resumeIfPaused();
        }
        // Leave the level-complete screen for the map where the script did not.
        if (!succeeds("expect state => module=Selection") && succeeds("until 900 show btnNext => pointer=1")) {
            run("tap btnNext");
            succeeds("until 300 state => module=Selection");
        }
        end.reachedMap = succeeds("expect state => module=Selection game=selection");
        end.state = run("state").text;
        end.record = run("record").text;
        return end;
    }

private:
    std::string level_;
    std::unique_ptr<app::Session> session_;
    std::unique_ptr<app::CommandRunner> runner_;
};

ReplayEnd replay(const std::string& level, Leniency how) {
    auto dir = testplay::freshDataDir(how.kind == Leniency::Kind::Prompt ? "prompt" : "lenient");
    ReplayEnd end;
    {
        Replayer r(dir, level);
        end = r.play(testplay::lenientReplay(testplay::scenario(level), how));
    }
    std::filesystem::remove_all(dir);
    return end;
}

struct Case {
    std::string level;
    Leniency how;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.level << (c.how.kind == Leniency::Kind::Wait ? " waiting " : " interrupted for ") << c.how.ticks
        << " ticks";
}

std::string caseName(const ::testing::TestParamInfo<Case>& i) {
    const char* kind = i.param.how.kind == Leniency::Kind::Wait ? "Wait" : "Interrupt";
    return i.param.level + "_" + kind + std::to_string(i.param.how.ticks);
}

std::vector<Case> cases() {
    const std::vector<Leniency> ways = {
        {Leniency::Kind::Wait, 51},       {Leniency::Kind::Wait, 400},      {Leniency::Kind::Wait, 3000},
        {Leniency::Kind::Interrupt, 30}, {Leniency::Kind::Interrupt, 300},
    };
    std::vector<Case> out;
    for (int n = 1; n <= 9; ++n)
        for (const auto& how : ways) out.push_back({"level" + std::to_string(n), how});
    return out;
}

class LenientReplay : public ::testing::TestWithParam<Case> {};

TEST_P(LenientReplay, GoesOnToTheMapWithTheCoinsOfAPromptPlay) {
    const Case& c = GetParam();
    const ReplayEnd prompt = replay(c.level, {});
    ASSERT_EQ(prompt.failure, "") << "the play-through itself fails";
    const ReplayEnd late = replay(c.level, c.how);
    ASSERT_EQ(late.failure, "") << "a dead end";
    EXPECT_EQ(late.reachedMap, prompt.reachedMap) << late.state;
    EXPECT_EQ(late.record, prompt.record);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, LenientReplay, ::testing::ValuesIn(cases()), caseName);

}  // namespace
