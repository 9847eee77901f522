// Every play-through replayed frame by frame with the sound log: no spoken
// line may be stopped before its words end, and no two may talk over each
// other for more than a tenth of a second. A line's words end where its file
// says (made.json's `spoken`, written by scripts/make-sounds), so the suite
// needs no decoder. Each line's slot in the story (from its start to the
// frame that stops it, or to the start of the line after it) must also be
// no shorter than the slot its book row was written for.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/driver/command_runner.hpp"
#include "app/driver/script_parser.hpp"
#include "app/driver/session.hpp"
#include "support/data_dir.hpp"
#include "support/scenario_text.hpp"
#include "support/script_play.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kSounds = fs::path(FEATHERLY_SOURCE_ASSETS) / "sounds";

json readJson(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return json::parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

struct Line {
    double fileMs = 0;    // the whole file
    double wordsMs = 0;   // to where its words end
    double slotMs = 0;    // the slot its row was written for (0: none given)
};

// The spoken rows, with their lengths as made.
std::map<std::string, Line> spokenLines() {
    const json book = readJson(kSounds / "book.json");
    const json made = readJson(kSounds / "made.json");
    std::map<std::string, Line> out;
    for (const auto& row : book["sounds"]) {
        if (row.value("kind", "") != "speech") continue;
        const std::string name = row["name"];
        Line l;
        if (made.contains(name)) {
            l.fileMs = made[name].value("seconds", 0.0) * 1000;
            l.wordsMs = made[name].value("spoken", 0.0) * 1000;
        }
        l.slotMs = row.value("slot", 0.0) * 1000;
        out[name] = l;
    }
    return out;
}

// Where in the run something happened, as a failure names it.
struct When {
    std::string scenario;
    int scriptLine = 0;
    long frame = 0;        // frames since the run began
    long moduleFrame = 0;  // frames since the module on screen was entered
    std::string module;
};

std::string describe(const When& w) {
    std::ostringstream s;
    s << w.scenario << ".txt line " << w.scriptLine << ", frame " << w.moduleFrame << " of " << w.module << " (frame "
      << w.frame << " of the run)";
    return s.str();
}

struct Heard {
    std::string name;
    double startMs = 0;
    double heardMs = 0;  // how far it played before it was stopped or ended
    bool over = false;
    When started;
    When ended;
};

class SoundLog {
public:
    SoundLog(const std::string& scenario, const std::map<std::string, Line>& lines) : lines_(lines) {
        when_.scenario = scenario;
    }

    void atLine(int line) { when_.scriptLine = line; }

    void afterFrame(app::Session& s, double nowMs) {
        ++when_.frame;
        const std::string state = s.hooks.state ? s.hooks.state() : std::string();
        const std::string module = wordAfter(state, "module=");
        if (module != when_.module) {
            when_.module = module;
            moduleStart_ = when_.frame;
        }
        when_.moduleFrame = when_.frame - moduleStart_;
        look(s.mixer(), nowMs);
    }

    void look(platform::RecordingMixer& mixer, double nowMs) {
        for (;; ++next_) {
            auto c = mixer.channel(platform::ChannelId{next_});
            if (!c) break;
            if (!lines_.count(c->asset)) continue;
            const double at = mixer.position(platform::ChannelId{next_});
            Heard h;
            h.name = c->asset;
            h.startMs = c->playing ? nowMs - at : nowMs;
            h.started = when_;
            open_.push_back({next_, heard_.size()});
            heard_.push_back(h);
        }
        for (auto it = open_.begin(); it != open_.end();) {
            Heard& h = heard_[it->second];
            auto c = mixer.channel(platform::ChannelId{it->first});
            if (c && c->playing) {
                ++it;
                continue;
            }
            h.heardMs = c ? mixer.position(platform::ChannelId{it->first}) : nowMs - h.startMs;
            h.over = true;
            h.ended = when_;
            it = open_.erase(it);
        }
    }

    const std::vector<Heard>& heard() const { return heard_; }

private:
    static std::string wordAfter(const std::string& text, const std::string& key) {
        auto at = text.find(key);
        if (at == std::string::npos) return {};
        at += key.size();
        return text.substr(at, text.find(' ', at) - at);
    }

    const std::map<std::string, Line>& lines_;
    When when_;
    long moduleStart_ = 0;
    std::uint64_t next_ = 1;
    std::vector<std::pair<std::uint64_t, std::size_t>> open_;  // channel, index into heard_
    std::vector<Heard> heard_;
};

// One scenario played through, every spoken line it starts.
std::vector<Heard> replay(const std::string& scenario, const std::map<std::string, Line>& lines,
                          std::string& failure) {
    const fs::path dir = testplay::freshDataDir(scenario);
    SoundLog log(scenario, lines);
    {
        app::SessionSetup setup;
        setup.dataDir = dir;
        setup.seed = 1;
        setup.diskFlushes = false;
        app::Session session(std::move(setup));
        // Each line's channel runs as long as its file, so a stop shows
        // where it fell in the words.
        for (const auto& [name, l] : lines)
            if (l.fileMs > 0) session.mixer().setAssetLength(name, l.fileMs);
        double nowMs = 0;
        auto passed = session.runtime().onTimePassed;
        session.runtime().onTimePassed = [&, passed](double ms) {
            passed(ms);
            nowMs += ms;
        };
        testplay::gameStarter()(session);
        app::CommandRunner runner(session);
        runner.setTicker([&] {
            session.runtime().tick();
            log.afterFrame(session, nowMs);
        });
        std::istringstream script(testplay::scenario(scenario));
        int number = 0;
        for (std::string text; std::getline(script, text);) {
            ++number;
            log.atLine(number);
            app::LineParse p = app::parseLine(text, number);
            if (std::holds_alternative<std::string>(p)) {
                failure = "line " + std::to_string(number) + " does not parse";
                break;
            }
            const auto* command = std::get_if<app::Command>(&p);
            if (!command) continue;  // a blank line or a comment
            app::Answer a = runner.run(*command);
            log.look(session.mixer(), nowMs);
            if (a.kind != app::Answer::Kind::Ok) {
                failure = "line " + std::to_string(number) + " `" + text + "`: " + a.text;
                break;
            }
        }
    }
    fs::remove_all(dir);
    return log.heard();
}

// What a child would hear go wrong: a line stopped before its words end, a
// line begun over another's words, a line whose story slot is shorter than
// the one its row was written for. One message a fault.
std::vector<std::string> faults(const std::vector<Heard>& heard, const std::map<std::string, Line>& lines) {
    constexpr double kOverlapMs = 100;
    std::vector<std::string> out;
    auto say = [&out](const std::ostringstream& s) { out.push_back(s.str()); };
    for (std::size_t i = 0; i < heard.size(); ++i) {
        const Heard& h = heard[i];
        const Line& l = lines.at(h.name);
        if (h.over && h.heardMs < l.wordsMs) {
            std::ostringstream s;
            s << h.name << " is stopped after " << h.heardMs / 1000 << " s of its " << l.wordsMs / 1000
              << " s of words, at " << describe(h.ended) << "; it started at " << describe(h.started);
            say(s);
        }
        const double endMs = h.startMs + std::min(h.over ? h.heardMs : l.wordsMs, l.wordsMs);
        for (std::size_t j = i + 1; j < heard.size() && heard[j].startMs < endMs; ++j) {
            if (endMs - heard[j].startMs <= kOverlapMs) continue;
            std::ostringstream s;
            s << heard[j].name << " starts " << (endMs - heard[j].startMs) / 1000 << " s before the words of "
              << h.name << " end, at " << describe(heard[j].started);
            say(s);
        }
        // The slot: to the frame that stops it, or to the next line's start.
        double slotMs = h.over && h.heardMs < l.fileMs - 1 ? h.heardMs : -1;
        if (i + 1 < heard.size() && (slotMs < 0 || heard[i + 1].startMs - h.startMs < slotMs))
            slotMs = heard[i + 1].startMs - h.startMs;
        if (slotMs >= 0 && l.slotMs > slotMs + 1) {
            std::ostringstream s;
            s << h.name << "'s row is written for a slot of " << l.slotMs / 1000 << " s; the story gives it "
              << slotMs / 1000 << " s from " << describe(h.started);
            say(s);
        }
    }
    return out;
}

class SpokenLines : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() { lines = spokenLines(); }
    static inline std::map<std::string, Line> lines;
};

TEST_P(SpokenLines, EndBeforeTheyAreStoppedAndNeverTalkOverEachOther) {
    for (const auto& [name, l] : lines)
        ASSERT_GT(l.wordsMs, 0) << name << ": made.json gives no spoken length; run scripts/make-sounds";
    std::string failure;
    const std::vector<Heard> heard = replay(GetParam(), lines, failure);
    ASSERT_EQ(failure, "") << "the play-through itself fails";
    for (const std::string& f : faults(heard, lines)) ADD_FAILURE() << f;
}

// The log and its judge on a mixer driven by hand: a line stopped short, a
// line started over another, a slot shorter than its row's, and lines that
// take their turns.
TEST(SpokenLineLog, TellsACutLineAnOverlapAndATooShortSlot) {
    const std::map<std::string, Line> lines = {
        {"Ask", {2000, 1800, 0}}, {"Answer", {1000, 900, 1500}}, {"Later", {800, 700, 0}}};
    platform::RecordingMixer mixer;
    for (const auto& [name, l] : lines) mixer.setAssetLength(name, l.fileMs);
    SoundLog log("fixture", lines);
    double now = 0;
    auto run = [&](double ms) {
        mixer.advance(ms);
        now += ms;
        log.look(mixer, now);
    };
    const auto ask = mixer.play("Ask", 0, 1, 1, 0);
    log.look(mixer, now);
    run(1000);
    mixer.play("Answer", 0, 1, 1, 0);
    run(400);
    mixer.stop(*ask);  // 0.4 s of its words unsaid, and 0.4 s of them under Answer
    run(1000);
    const auto later = mixer.play("Later", 0, 1, 1, 0);
    log.look(mixer, now);
    run(300);
    mixer.stop(*later);  // 0.4 s of its words unsaid
    run(100);
    const std::vector<std::string> found = faults(log.heard(), lines);
    ASSERT_EQ(found.size(), 4u) << ::testing::PrintToString(found);
    EXPECT_NE(found[0].find("Ask is stopped after 1.4 s"), std::string::npos) << found[0];
    EXPECT_NE(found[1].find("Answer starts 0.4 s before the words of Ask end"), std::string::npos) << found[1];
    EXPECT_NE(found[2].find("Answer's row is written for a slot of 1.5 s; the story gives it 1.4 s"),
              std::string::npos)
        << found[2];
    EXPECT_NE(found[3].find("Later is stopped after 0.3 s"), std::string::npos) << found[3];
}

INSTANTIATE_TEST_SUITE_P(Scenarios, SpokenLines,
                         ::testing::Values("level1", "level2", "level3", "level4", "level5", "level6", "level7",
                                           "level8", "level9"));

}  // namespace
