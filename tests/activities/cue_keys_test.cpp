// Every sound key the levels' code plays by name has a row in its activity's
// table. The clips' keys are checked as the module binds them; this reads the
// code of each activity (the member functions of StepK_Marshlet, in whichever
// file of its level folder they stand) for the keys it hands to playEffects
// as written, and looks each up in that activity's table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>

#include "activities/level1/step1_marshlet.hpp"
#include "activities/level2/step2_marshlet.hpp"
#include "activities/level3/step3_marshlet.hpp"
#include "activities/level4/step4_marshlet.hpp"
#include "activities/level5/step11_marshlet.hpp"
#include "activities/level5/step5_marshlet.hpp"
#include "activities/level5/step6_marshlet.hpp"
#include "activities/level6/step7_marshlet.hpp"
#include "activities/level7/step8_marshlet.hpp"
#include "activities/level7/step9_marshlet.hpp"
#include "activities/level8/step10_marshlet.hpp"
#include "activities/level8/step12_marshlet.hpp"
#include "activities/level9/step13_marshlet.hpp"
#include "activities/level9/step14_marshlet.hpp"
#include "activities/level9/step15_marshlet.hpp"

namespace {

namespace fs = std::filesystem;
using activities::SoundCueTable;

const std::map<std::string, SoundCueTable (*)()>& tables() {
    namespace a = activities;
    static const std::map<std::string, SoundCueTable (*)()> kTables{
        {"Step1_Marshlet", &a::level1::Step1_Marshlet::soundCueTable},
        {"Step2_Marshlet", &a::level2::Step2_Marshlet::soundCueTable},
        {"Step3_Marshlet", &a::level3::Step3_Marshlet::soundCueTable},
        {"Step4_Marshlet", &a::level4::Step4_Marshlet::soundCueTable},
        {"Step5_Marshlet", &a::level5::Step5_Marshlet::soundCueTable},
        {"Step11_Marshlet", &a::level5::Step11_Marshlet::soundCueTable},
        {"Step6_Marshlet", &a::level5::Step6_Marshlet::soundCueTable},
        {"Step7_Marshlet", &a::level6::Step7_Marshlet::soundCueTable},
        {"Step8_Marshlet", &a::level7::Step8_Marshlet::soundCueTable},
        {"Step9_Marshlet", &a::level7::Step9_Marshlet::soundCueTable},
        {"Step10_Marshlet", &a::level8::Step10_Marshlet::soundCueTable},
        {"Step12_Marshlet", &a::level8::Step12_Marshlet::soundCueTable},
        {"Step13_Marshlet", &a::level9::Step13_Marshlet::soundCueTable},
        {"Step14_Marshlet", &a::level9::Step14_Marshlet::soundCueTable},
        {"Step15_Marshlet", &a::level9::Step15_Marshlet::soundCueTable},
    };
    return kTables;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct KeyUse {
    std::string activity;
    std::string key;
    std::string where;
};

// The keys written as they stand in the playEffects calls of each activity's
// member functions; a string compared in the call (`name != "duck4"`) is no
// key, nor is "", which names no sound.
std::vector<KeyUse> keysInCode(const fs::path& file) {
    static const std::regex kCall(R"(\bplayEffects\(([^;]*)\);)");
    static const std::regex kLiteral(R"((==\s*|!=\s*)?"([^"]*)\")");
    const std::string text = readFile(file);
    // Where each member function of an activity begins: a line that starts
    // with its return type and names StepK_Marshlet::.
    std::vector<std::pair<std::size_t, std::string>> owners;
    for (std::size_t at = text.find("_Marshlet::"); at != std::string::npos; at = text.find("_Marshlet::", at + 1)) {
        std::size_t begin = at;
        while (begin > 0 && std::isdigit(static_cast<unsigned char>(text[begin - 1]))) --begin;
        if (begin < 4 || text.compare(begin - 4, 4, "Step") != 0) continue;
        const std::size_t lineStart = text.rfind('\n', at);
        if (lineStart == std::string::npos || std::isspace(static_cast<unsigned char>(text[lineStart + 1]))) continue;
        owners.emplace_back(at, text.substr(begin - 4, at - begin + 4 + 9));
    }
    std::vector<KeyUse> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kCall); it != std::sregex_iterator(); ++it) {
        const auto at = static_cast<std::size_t>(it->position(0));
        std::string owner;
        for (const auto& [pos, name] : owners)
            if (pos < at) owner = name;
        if (owner.empty()) continue;
        // Only the call's own words: what nested calls take is no key.
        std::string args = (*it)[1].str();
        static const std::regex kNested(R"(\w+\([^()]*\))");
        for (std::string before; before != args;) before = std::exchange(args, std::regex_replace(args, kNested, "_"));
        const auto line = std::count(text.begin(), text.begin() + static_cast<long>(at), '\n') + 1;
        for (auto l = std::sregex_iterator(args.begin(), args.end(), kLiteral); l != std::sregex_iterator(); ++l)
            if (!(*l)[1].matched && (*l)[2].length() > 0)
                out.push_back({owner, (*l)[2].str(), file.filename().string() + ":" + std::to_string(line)});
    }
    return out;
}

TEST(CueKeys, EveryKeyTheLevelsCodePlaysByNameHasARowInItsActivitysTable) {
    const fs::path folder = fs::path(FEATHERLY_TEST_DIR).parent_path() / "src" / "activities";
    int checked = 0;
    for (int n = 1; n <= 9; ++n)
        for (const auto& entry : fs::directory_iterator(folder / ("level" + std::to_string(n)))) {
            if (entry.path().extension() != ".cpp") continue;
            for (const KeyUse& use : keysInCode(entry.path())) {
                auto table = tables().find(use.activity);
                ASSERT_NE(table, tables().end()) << use.where << ": an activity this test does not know";
                EXPECT_TRUE(activities::hasCueRow(table->second(), use.key))
                    << use.where << ": " << use.activity << " plays \"" << use.key << "\", which has no row";
                ++checked;
            }
        }
    // The scan found the calls at all.
    EXPECT_GT(checked, 0);
}

}  // namespace
