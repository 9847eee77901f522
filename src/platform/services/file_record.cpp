#include "platform/services/file_record.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "platform/services/file_io.hpp"
#include "platform/services/record_text.hpp"

namespace platform {

FileRecord::FileRecord(std::string name, std::filesystem::path file)
    : name_(std::move(name)), file_(std::move(file)) {}

std::filesystem::path FileRecord::setAsideFile() const {
    auto bad = file_;
    bad.replace_extension(".bad");
    return bad;
}

std::string FileRecord::load() {
    values_.clear();
    damagedInPlace_ = false;

    FileRead read = readSmallFile(file_, kMaxRecordBytes);
    std::string what;
    switch (read.status) {
        case FileRead::Status::Missing:
            return "";
        case FileRead::Status::Ok: {
            if (auto decoded = decodeRecord(read.contents, &what)) {
                values_ = std::move(*decoded);
                return "";
            }
            what = file_.string() + ": " + what;
            break;
        }
        case FileRead::Status::TooLarge:
        case FileRead::Status::Failed:
            what = read.error;
            break;
    }

    std::string problem = "storage: " + what;
    std::string asideError;
    if (setAside(&asideError)) {
        problem += "; kept aside as " + setAsideFile().string();
    } else {
        damagedInPlace_ = true;
        problem += "; " + asideError + ", so it is left in place and not overwritten";
    }
    return problem + "; starting with an empty record";
}

bool FileRecord::setAside(std::string* error) {
    auto bad = setAsideFile();
    if (std::rename(file_.c_str(), bad.c_str()) == 0) return true;
    if (errno == ENOENT) return true;  // gone already: nothing left to protect
    if (error) *error = "cannot move it to " + bad.string() + ": " + std::strerror(errno);
    return false;
}

std::optional<StoredValue> FileRecord::get(std::string_view key) const {
    const StoredValue* v = values_.find(key);
    return v ? std::optional<StoredValue>(*v) : std::nullopt;
}

void FileRecord::set(std::string_view key, StoredValue value) {
    if (!isValidRecordKey(key))
        throw std::invalid_argument("storage: record \"" + name_ + "\": bad key \"" + std::string(key) +
                                    "\" (keys are one word without spaces or control characters)");
    values_.set(key, value);
}

bool FileRecord::flush(std::string* error) {
    if (damagedInPlace_) {
        std::string why;
        if (!setAside(&why)) {
            if (error) *error = "storage: will not overwrite damaged " + file_.string() + ": " + why;
            return false;
        }
        damagedInPlace_ = false;
    }
    return writeFileAtomically(file_, encodeRecord(values_), error);
}

}  // namespace platform
