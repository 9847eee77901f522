// Every screen module's art against what its code names: the title menu, the
// map and the nine levels, each read as the loader reads it (its main file,
// then its parts in name order) and checked from the module's own
// description, so a new level or a new part of one is checked as it comes.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "activities/level_modules.hpp"
#include "app/game_modules.hpp"
#include "platform/art/art_check.hpp"
#include "platform/runtime.hpp"
#include "shell/module_file_reader.hpp"

namespace {

namespace fs = std::filesystem;

fs::path modulesFolder() { return fs::path(FEATHERLY_SOURCE_ASSETS) / "modules"; }

struct ModuleCase {
    std::string mainClass;
    const level::LevelModule* level = nullptr;  // null for a menu
    const app::MenuModule* menu = nullptr;

    platform::ArtExpectation art() const { return level ? activities::moduleArt(*level) : menu->art(); }
};

void PrintTo(const ModuleCase& m, std::ostream* os) { *os << m.mainClass; }

std::vector<ModuleCase> everyModule() {
    std::vector<ModuleCase> out;
    for (const auto& m : app::menuModules()) out.push_back({m.mainClass, nullptr, &m});
    for (const auto* m : app::levelModules()) out.push_back({m->mainClass(), m, nullptr});
    return out;
}

// The module's files, main file first.
std::vector<platform::ArtFile> readModule(const std::string& mainClass) {
    shell::FolderModuleReader reader(modulesFolder());
    reader.start(mainClass, nullptr);
    auto read = reader.poll();
    std::vector<platform::ArtFile> files;
    if (!read || !read->file) {
        for (const auto& e : read ? read->errors : std::vector<std::string>{"nothing was read"}) ADD_FAILURE() << e;
        return files;
    }
    files.push_back(*read->file);
    files.insert(files.end(), read->parts.begin(), read->parts.end());
    return files;
}

class ModuleArt : public ::testing::TestWithParam<ModuleCase> {};

TEST_P(ModuleArt, ItsArtHoldsEveryInstanceLabelAndFrameItsCodeNames) {
    auto files = readModule(GetParam().mainClass);
    ASSERT_FALSE(files.empty());
    for (const auto& problem : platform::checkArt(files, GetParam().art())) ADD_FAILURE() << problem;
}

TEST_P(ModuleArt, EveryFrameScriptFindsItsFrameOrLabel) {
    const ModuleCase& m = GetParam();
    platform::Runtime rt;
    rt.quietErrors = true;
    auto files = readModule(m.mainClass);
    ASSERT_FALSE(files.empty());
    for (const auto& f : files) rt.classes().define(f);
    // A level's activities and clips are bound without its frame, whose
    // screens want a host (the frame's art has its own test); a menu is
    // bound whole.
    if (m.level) {
        level::LevelBoard& board = m.level->board(rt.classes());
        for (const auto& bind : m.level->clipBinders) bind(rt.classes(), board);
    } else {
        m.menu->bind(rt.classes());
    }
    // Resolving a class's scripts reports a missing label or frame: make every
    // class of the code's files once (a level's own file is its frame's), all
    // but the main class, which only the host can start.
    for (std::size_t i = m.level ? 1 : 0; i < files.size(); ++i)
        for (const auto& cls : files[i].classes)
            if (cls.name != m.mainClass) rt.runHandler([&] { rt.create(cls.name); });
    rt.safePoint();
    for (const auto& e : rt.takeErrors()) ADD_FAILURE() << e;
}

INSTANTIATE_TEST_SUITE_P(Modules, ModuleArt, ::testing::ValuesIn(everyModule()),
                         [](const auto& info) { return info.param.mainClass; });

class LevelDescriptor : public ::testing::TestWithParam<const level::LevelModule*> {};

TEST_P(LevelDescriptor, ShipsItsPlayThroughAndListsEachActivityOnce) {
    const level::LevelModule& m = *GetParam();
    EXPECT_TRUE(fs::exists(fs::path(FEATHERLY_TEST_DIR) / "scenarios" / m.scenario)) << m.scenario;
    ASSERT_FALSE(m.activities.empty());
    std::set<std::string> ids;
    std::set<std::string> classes;
    for (const level::ActivityRow& row : m.activities) {
        EXPECT_FALSE(row.id.str().empty()) << row.className;
        EXPECT_TRUE(ids.insert(row.id.str()).second) << "two rows under " << row.id.str();
        EXPECT_TRUE(classes.insert(row.className).second) << "two rows of " << row.className;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelDescriptor, ::testing::ValuesIn(app::levelModules()),
                         [](const auto& info) { return info.param->mainClass(); });

}  // namespace
