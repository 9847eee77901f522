#pragma once
// Local storage in a folder: record NAME lives in `<folder>/NAME.rec`.
// Used by the window and the headless builds alike.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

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
};

}  // namespace platform
