#pragma once
// Reading a screen module's art file, `<MainClass>.json`. A read is started
// by the loader and its completion is collected between two frames (the
// loader polls), so a module never arrives in the middle of a tick. Tests
// put in readers of their own that finish after a number of polls or fail.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/art/art_loader.hpp"
#include "platform/art/art_model.hpp"

namespace shell {

struct ModuleFileResult {
    std::string mainClass;
    std::optional<platform::ArtFile> file;  // none: the file could not be used
    // The module's further files, `<MainClass>.<part>.json` (a level's
    // activity art beside its frame's), read after the main one in name order.
    std::vector<platform::ArtFile> parts;
    std::vector<std::string> errors;        // why, one problem a line
};

class ModuleFileReader {
public:
    virtual ~ModuleFileReader() = default;
    // Starts reading the module's file; `isKnown` tells which classes the
    // files read before define (a module may place them).
    virtual void start(const std::string& mainClass, platform::ArtKnownClass isKnown) = 0;
    // The read that has finished, once; none while it is still going.
    virtual std::optional<ModuleFileResult> poll() = 0;
};

// Reads from a folder of module files; the result is ready at the next poll.
// A module's art may be split by layer: `<MainClass>.json` first, then every
// `<MainClass>.<part>.json` in name order, each placing classes of the files
// before it.
class FolderModuleReader final : public ModuleFileReader {
public:
    explicit FolderModuleReader(std::filesystem::path folder) : folder_(std::move(folder)) {}
    void start(const std::string& mainClass, platform::ArtKnownClass isKnown) override;
    std::optional<ModuleFileResult> poll() override;

private:
    // The folder's file names, listed at the first read: the game's art does
    // not change while it runs, and listing the folder for every module
    // cost a good part of reading its files.
    const std::vector<std::string>& fileNames();
    std::vector<std::filesystem::path> partFiles(const std::string& mainClass);

    std::filesystem::path folder_;
    std::optional<ModuleFileResult> done_;
    bool listed_ = false;
    std::vector<std::string> files_;  // in name order
};

// Where the module files of the program at `executable` are: assets/modules
// beside it; else, for a program still in its build folder, the source
// tree's; else nowhere (`found` false, `where` says where they belong).
struct ModulesFolderChoice {
    std::filesystem::path folder;
    std::string where;
    bool found = false;
};
ModulesFolderChoice chooseModulesFolder(const std::filesystem::path& executable);

// The running program's module folder; says on standard error, once, when
// it is not the one beside the program.
std::filesystem::path defaultModulesFolder();

}  // namespace shell
