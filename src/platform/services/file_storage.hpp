#pragma once
// Local storage in a folder: record NAME lives in `<folder>/NAME.rec`.
// Used by the window and the headless builds alike. The first record opened
// takes the folder's lock (folder_lock.hpp); when another game holds it, the
// records are read but never written, each says so in its load problem, and
// the notice below is told once.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/services/file_record.hpp"
#include "platform/services/folder_lock.hpp"
#include "platform/services/local_storage.hpp"

namespace platform {

class FileStorage final : public LocalStorage {
public:
    explicit FileStorage(std::filesystem::path folder);
    ~FileStorage() override;
    FileStorage(const FileStorage&) = delete;
    FileStorage& operator=(const FileStorage&) = delete;

    LocalRecord& open(const std::string& name) override;
    std::string loadProblem(const std::string& name) const override;
    std::vector<StoredEntry> readStored(const std::string& name) const override;

    // Called once a run, at the first save that fails or when the folder
    // turns out to be another game's, so that the window can tell the player
    // too; standard error alone is easily missed.
    void setSaveFailureNotice(std::function<void(const std::string& why)> notice) { notice_ = std::move(notice); }
    // Called when a game that ran without saving takes the folder over, its
    // progress kept from then on.
    void setSavesKeptNotice(std::function<void(const std::string& news)> notice) { keptNotice_ = std::move(notice); }

    // Saves of every record, open or opened later, are written off the
    // game's thread (see record_writer.hpp). `flushes` false skips the disk
    // flushes: for quick headless runs only.
    void writeInBackground(bool flushes = true);
    // Writes again every save that failed, then returns once every save
    // handed over is on the disk: before the app may be killed (it went to
    // the background, or it ends). False when a record's last save is still
    // not on the disk; `error` then says why.
    bool waitForWrites(std::string* error = nullptr);

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path fileOf(const std::string& name) const;
    // Whether saves reach the disk: false while another game owns the folder
    // or something that is no lock file lies at the lock's name.
    bool keepsSaves() const {
        return !lock_ || lock_->state() == FolderLock::State::Owner || lock_->state() == FolderLock::State::Unavailable;
    }

private:
    struct Opened {
        std::unique_ptr<FileRecord> record;
        std::string problem;
    };

    void tell(const std::string& why);
    // Before each write of `record`: the lock looked at again, and the
    // record's writes turned on or off with it.
    WriteTurn checkTurn(FileRecord& record);

    std::filesystem::path folder_;
    std::optional<FolderLock> lock_;  // taken at the first open
    std::map<std::string, Opened, std::less<>> records_;
    std::function<void(const std::string&)> notice_;
    std::function<void(const std::string&)> keptNotice_;
    bool noticed_ = false;
    std::optional<bool> background_;  // set: write in the background, with flushes or not
};

}  // namespace platform
