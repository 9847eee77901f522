#pragma once
// Local storage in a folder: record NAME lives in `<folder>/NAME.rec`.
// Used by the window and the headless builds alike.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/services/file_record.hpp"
#include "platform/services/local_storage.hpp"

namespace platform {

class FileStorage final : public LocalStorage {
public:
    explicit FileStorage(std::filesystem::path folder);

    LocalRecord& open(const std::string& name) override;
    std::string loadProblem(const std::string& name) const override;
    std::vector<StoredEntry> readStored(const std::string& name) const override;

    // Called once a run, at the first save that fails, so that the window can
    // tell the player too; standard error alone is easily missed.
    void setSaveFailureNotice(std::function<void(const std::string& why)> notice) { notice_ = std::move(notice); }

    // Saves of every record, open or opened later, are written off the
    // game's thread (see record_writer.hpp). `flushes` false skips the disk
    // flushes: for quick headless runs only.
    void writeInBackground(bool flushes = true);
    // Returns once every save handed over is on the disk: before the app
    // may be killed (it went to the background, or it ends).
    void waitForWrites();

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path fileOf(const std::string& name) const;

private:
    struct Opened {
        std::unique_ptr<FileRecord> record;
        std::string problem;
    };

    std::filesystem::path folder_;
    std::map<std::string, Opened, std::less<>> records_;
    std::function<void(const std::string&)> notice_;
    bool noticed_ = false;
    std::optional<bool> background_;  // set: write in the background, with flushes or not
};

}  // namespace platform
