#include "platform/services/file_storage.hpp"

#include <stdexcept>

#include "platform/services/file_io.hpp"
#include "platform/services/record_text.hpp"

namespace platform {

namespace {

void requireValidName(const std::string& name) {
    if (!isValidRecordName(name))
        throw std::invalid_argument("storage: bad record name \"" + name +
                                    "\" (letters, digits, '_' and '-' only)");
}

}  // namespace

FileStorage::FileStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path FileStorage::fileOf(const std::string& name) const {
    requireValidName(name);
    return folder_ / (name + ".rec");
}

LocalRecord& FileStorage::open(const std::string& name) {
    if (auto it = records_.find(name); it != records_.end()) return *it->second.record;
    auto record = std::make_unique<FileRecord>(name, fileOf(name));
    std::string problem = record->load();
    record->onFlushFailed = [this](const std::string& why) {
        if (noticed_ || !notice_) return;
        noticed_ = true;
        notice_(why);
    };
    if (background_) record->writeInBackground(*background_);
    auto& opened = records_[name];
    opened.record = std::move(record);
    opened.problem = std::move(problem);
    return *opened.record;
}

std::string FileStorage::loadProblem(const std::string& name) const {
    auto it = records_.find(name);
    return it == records_.end() ? std::string() : it->second.problem;
}

void FileStorage::writeInBackground(bool flushes) {
    background_ = flushes;
    for (auto& [name, opened] : records_) opened.record->writeInBackground(flushes);
}

void FileStorage::waitForWrites() {
    for (auto& [name, opened] : records_) opened.record->waitForWrites();
}

std::vector<StoredEntry> FileStorage::readStored(const std::string& name) const {
    // What is stored includes every save handed over before.
    if (auto it = records_.find(name); it != records_.end()) it->second.record->waitForWrites();
    FileRead read = readSmallFile(fileOf(name), kMaxRecordBytes);
    if (read.status != FileRead::Status::Ok) return {};
    auto decoded = decodeRecord(read.contents, nullptr);
    return decoded ? decoded->entries() : std::vector<StoredEntry>{};
}

}  // namespace platform
