#include "platform/services/file_record.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "platform/services/file_io.hpp"
#include "platform/services/record_text.hpp"

namespace platform {

namespace {

// A file with thousands of bad lines still gets a message one can read.
constexpr std::size_t kProblemsShown = 5;
// Set-aside copies are never replaced; past this many the folder is surely
// not being looked after, and the damaged file stays where it is.
constexpr int kMaxSetAsideCopies = 1000;

std::filesystem::path setAsideName(const std::filesystem::path& file, int n) {
    auto bad = file;
    if (n > 1) bad.replace_filename(file.stem().string() + "-" + std::to_string(n) + file.extension().string());
    bad.replace_extension(".bad");
    return bad;
}

// Renames only when nothing is at `to`, whatever is at `from` (a file, a
// folder, a link): an older copy is never replaced.
int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A file system without the flag: check first (the folder is the game's
    // own, so nothing races the check).
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.c_str(), to.c_str());
}

std::string describeProblems(const std::vector<std::string>& problems) {
    std::string out;
    for (std::size_t i = 0; i < problems.size() && i < kProblemsShown; ++i) {
        if (i) out += "; ";
        out += problems[i];
    }
    if (problems.size() > kProblemsShown) out += "; and " + std::to_string(problems.size() - kProblemsShown) + " more";
    return out;
}

}  // namespace

FileRecord::FileRecord(std::string name, std::filesystem::path file)
    : name_(std::move(name)), file_(std::move(file)) {}

void FileRecord::removeStaleTemporaries() const {
    // Left by a save that was cut off before its rename; never the record.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(file_.parent_path(), ec), end; !ec && it != end; it.increment(ec))
        if (isTemporaryFileOf(file_, it->path())) ::unlink(it->path().c_str());
}

std::string FileRecord::load() {
    values_.clear();
    damagedInPlace_ = false;
    setAside_.clear();
    removeStaleTemporaries();

    FileRead read = readSmallFile(file_, kMaxRecordBytes);
    std::string what;
    switch (read.status) {
        case FileRead::Status::Missing:
            return "";
        case FileRead::Status::Ok: {
            RecordSalvage salvaged = salvageRecord(read.contents);
            if (salvaged.problems.empty()) {
                values_ = std::move(salvaged.values);
                return "";
            }
            values_ = std::move(salvaged.values);
            what = file_.string() + ": " + describeProblems(salvaged.problems);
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
        problem += "; kept aside as " + setAside_.string();
    } else {
        damagedInPlace_ = true;
        problem += "; " + asideError + ", so it is left in place and not overwritten";
    }
    if (values_.empty()) return problem + "; starting with an empty record";
    return problem + "; its " + std::to_string(values_.keys().size()) + " well-formed keys are kept";
}

bool FileRecord::setAside(std::string* error) {
    int err = 0;
    for (int n = 1; n <= kMaxSetAsideCopies; ++n) {
        auto bad = setAsideName(file_, n);
        if (renameNoReplace(file_, bad) == 0) {
            setAside_ = bad;
            return true;
        }
        err = errno;
        if (err == ENOENT) return true;  // gone already: nothing left to protect
        if (err != EEXIST && err != ENOTEMPTY) break;
    }
    if (error)
        *error = "cannot move it aside beside " + file_.string() + ": " +
                 (err == EEXIST || err == ENOTEMPTY ? std::string("too many copies kept already")
                                                    : std::string(std::strerror(err)));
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
            std::string refused = "storage: will not overwrite damaged " + file_.string() + ": " + why;
            if (onFlushFailed) onFlushFailed(refused);
            if (error) *error = std::move(refused);
            return false;
        }
        damagedInPlace_ = false;
    }
    if (writer_) {
        bool earlierOk = reportWriterFailures(error);
        writer_->write(encodeRecord(values_));
        return earlierOk;
    }
    std::string why;
    if (writeFileAtomically(file_, encodeRecord(values_), &why)) return true;
    if (onFlushFailed) onFlushFailed(why);
    if (error) *error = std::move(why);
    return false;
}

void FileRecord::writeInBackground(bool flushes) {
    if (!writer_) writer_ = std::make_unique<RecordWriter>(file_, flushes);
}

void FileRecord::waitForWrites() {
    if (!writer_) return;
    writer_->wait();
    reportWriterFailures(nullptr);
}

bool FileRecord::reportWriterFailures(std::string* error) {
    std::vector<std::string> failures = writer_->takeFailures();
    for (const auto& why : failures)
        if (onFlushFailed) onFlushFailed(why);
    if (failures.empty()) return true;
    if (error) *error = failures.back();
    return false;
}

}  // namespace platform
