#pragma once
// A level's play-through script (tests/scenarios/<name>.txt) as text, cut
// where a test takes over, and the answers a run printed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace testplay {

inline std::filesystem::path scenarioFile(const std::string& name) {
    return std::filesystem::path(FEATHERLY_TEST_DIR) / "scenarios" / (name + ".txt");
}

inline std::string scenario(const std::string& name) {
    std::ifstream f(scenarioFile(name));
    EXPECT_TRUE(f) << "no script at " << scenarioFile(name);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The script up to (not including) the line that starts with `marker`.
inline std::string scenarioUpTo(const std::string& name, const std::string& marker) {
    const std::string all = scenario(name);
    const auto at = all.find("\n" + marker);
    EXPECT_NE(at, std::string::npos) << "no line " << marker << " in " << name << ".txt";
    return all.substr(0, at + 1);
}

// The script's lines up to and including the `nth` line that is `last`,
// each passed through `edit`.
inline std::string scenarioThrough(const std::string& name, const std::string& last, int nth = 1,
                                   const std::function<std::string(const std::string&)>& edit = {}) {
    std::ifstream in(scenarioFile(name));
    std::ostringstream script;
    bool found = false;
    for (std::string line; std::getline(in, line);) {
        script << (edit ? edit(line) : line) << "\n";
        if (line == last && --nth == 0) {
            found = true;
            break;
        }
    }
    EXPECT_TRUE(found) << "the play-through has no line: " << last;
    return script.str();
}

// The answer to the last command of the run.
inline std::string lastAnswer(const std::string& out) {
    std::string s = out;
    while (!s.empty() && s.back() == '\n') s.pop_back();
    return s.substr(s.rfind('\n') + 1);
}

// The end of a long run's answers, for a failure message.
inline std::string tail(const std::string& out, std::size_t most = 4000) {
    return out.substr(out.size() > most ? out.size() - most : 0);
}

}  // namespace testplay
