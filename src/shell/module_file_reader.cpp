/*
 * Reads a module's main art file and its part files from one folder, and picks that folder for the
 * running program. start() does the whole read before it returns and leaves the result in done_,
 * where poll() collects it once. Part files come from a directory listing made once per reader.
 */
#include "shell/module_file_reader.hpp"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <set>
#include <system_error>

namespace shell {

namespace {

bool isPartName(const std::string& fileName, const std::string& mainClass) {
    const std::string prefix = mainClass + ".", suffix = ".json";
    // Keeps the main file from counting as its own part: for "Level3", "Level3.json" has 11
    // characters and must exceed 7 + 5, while "Level3.a.json" has 13 and passes.
    if (fileName.size() <= prefix.size() + suffix.size()) return false;
    if (fileName.compare(0, prefix.size(), prefix) != 0) return false;
    if (fileName.compare(fileName.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
    std::string part = fileName.substr(prefix.size(), fileName.size() - prefix.size() - suffix.size());
    return std::all_of(part.begin(), part.end(),
                       [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'; });
}

}  // namespace

const std::vector<std::string>& FolderModuleReader::fileNames() {
    if (!listed_) {
        // Set before the scan, so a missing folder gives an empty list and is not tried again.
        listed_ = true;
        std::error_code ec;
        for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file(ec)) files_.push_back(it->path().filename().string());
        // Directory order is unspecified; sorting fixes the order of the parts, which matters
        // because a part may only build on files read earlier.
        std::sort(files_.begin(), files_.end());
    }
    return files_;
}

std::vector<std::filesystem::path> FolderModuleReader::partFiles(const std::string& mainClass) {
    std::vector<std::filesystem::path> out;
    for (const std::string& name : fileNames())
        if (isPartName(name, mainClass)) out.push_back(folder_ / name);
    return out;
}

void FolderModuleReader::start(const std::string& mainClass, platform::ArtKnownClass isKnown) {
    platform::ArtLoadResult loaded = platform::loadArtFile(folder_ / (mainClass + ".json"), isKnown);
    ModuleFileResult r;
    r.mainClass = mainClass;
    r.errors = std::move(loaded.errors);
    if (r.errors.empty()) {
        // Refers into r.file, so it must not be used after the reset below.
        const platform::ArtFile& main = r.file.emplace(std::move(*loaded.file));
        // Each part may place the classes of the files read before it.
        std::set<std::string> defined;
        for (const auto& cls : main.classes) defined.insert(cls.name);
        for (const auto& path : partFiles(mainClass)) {
            auto part = platform::loadArtFile(path, [&](const std::string& cls) {
                return defined.count(cls) > 0 || (isKnown && isKnown(cls));
            });
            if (!part.ok()) {
                r.errors.insert(r.errors.end(), part.errors.begin(), part.errors.end());
                // Later parts are still read to gather their errors too, but without this part's
                // classes.
                continue;
            }
            for (const auto& cls : part.file->classes) defined.insert(cls.name);
            r.parts.push_back(std::move(*part.file));
        }
        // All or nothing: one bad part drops the main file and the good parts.
        if (!r.errors.empty()) {
            r.file.reset();
            r.parts.clear();
        }
    }
    done_ = std::move(r);
}

std::optional<ModuleFileResult> FolderModuleReader::poll() {
    auto out = std::move(done_);
    // A moved-from optional still holds a value; without the reset the next poll would report a
    // result again.
    done_.reset();
    return out;
}

ModulesFolderChoice chooseModulesFolder(const std::filesystem::path& executable) {
    std::error_code ec;
    auto beside = executable.parent_path() / "assets" / "modules";
    if (std::filesystem::exists(beside / "SWCClass.json", ec)) return {beside, "beside the program", true};
#if defined(FEATHERLY_SOURCE_ASSETS) && defined(FEATHERLY_BUILD_DIR)
    // Only a program still in its build folder may read the source tree's
    // art: a copy installed elsewhere without its art must say so, not
    // quietly show whatever the build machine's checkout holds.
    auto build = std::filesystem::weakly_canonical(FEATHERLY_BUILD_DIR, ec);
    auto exe = std::filesystem::weakly_canonical(executable, ec);
    // With build folder /b, /b/bin/featherly gives "bin/featherly" and is accepted; /opt/featherly
    // gives "../opt/featherly" and is refused.
    auto rel = exe.lexically_relative(build);
    if (!build.empty() && !rel.empty() && *rel.begin() != "..")
        return {std::filesystem::path(FEATHERLY_SOURCE_ASSETS) / "modules", "the source tree's (a development build)",
                true};
#endif
    return {beside,
            "missing: the game's art belongs in " + beside.string() + " (copy assets/ beside the program)", false};
}

std::filesystem::path defaultModulesFolder() {
    // Chosen once a process (the program does not move while it runs), and
    // said once, so a run shows where its art came from.
    static const std::filesystem::path folder = [] {
        std::error_code ec;
        auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        // If the link cannot be read, the bare name has no parent, so the folder becomes
        // assets/modules under the working directory.
        ModulesFolderChoice choice = chooseModulesFolder(ec ? std::filesystem::path("featherly") : exe);
        if (!choice.found || choice.folder != exe.parent_path() / "assets" / "modules")
            std::cerr << "featherly: art " << (choice.found ? "from " + choice.folder.string() + ", " : std::string())
                      << choice.where << '\n';
        return choice.folder;
    }();
    return folder;
}

}  // namespace shell
