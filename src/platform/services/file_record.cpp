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

FileRecord::FileRecord(std::string name, std::filesystem::path file, Writes writes)
    : name_(std::move(name)), file_(std::move(file)), writes_(writes) {}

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
    const bool kept = writes_ == Writes::Kept;
    if (kept) removeStaleTemporaries();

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
    if (!kept) {
        problem += "; it is left as it is";
    } else if (setAside(&asideError)) {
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

std::string FileRecord::keepOriginalAside() {
    // Not ours to move, or moved aside already as damaged when it was read.
    if (writes_ == Writes::NotKept || damagedInPlace_ || !setAside_.empty()) return "";
    std::string why;
    if (!setAside(&why)) {
        // Not overwritten until a copy is safe, as with any damaged file.
        damagedInPlace_ = true;
        return "storage: " + why + ", so " + file_.string() + " is left in place and not overwritten";
    }
    return setAside_.empty() ? "" : "storage: the original " + file_.string() + " is kept aside as " + setAside_.string();
}

bool FileRecord::flush(std::string* error) {
    checkTurn();
    if (writes_ == Writes::NotKept) return true;
    return writeText(encodeRecord(values_), error);
}

bool FileRecord::writeText(std::string text, std::string* error) {
    if (damagedInPlace_) {
        std::string why;
        if (!setAside(&why)) {
            unsaved_ = std::move(text);
            return failed("storage: will not overwrite damaged " + file_.string() + ": " + why, error);
        }
        damagedInPlace_ = false;
    }
    unsaved_.reset();
    if (writer_) {
        bool earlierOk = reportWriterFailures(error);
        writer_->write(std::move(text));
        return earlierOk;
    }
    std::string why;
    if (writeFileAtomically(file_, text, &why)) return true;
    unsaved_ = std::move(text);
    return failed(std::move(why), error);
}

bool FileRecord::failed(std::string why, std::string* error) {
    lastFailure_ = why;
    why += kKeptForLater;
    if (onFlushFailed) onFlushFailed(why);
    if (error) *error = std::move(why);
    return false;
}

bool FileRecord::writeUnsaved(std::string* error) {
    // Only a kept record has saves that failed, so the turn below can only
    // take the folder away, never hand it over.
    if (!unsaved_ && !(writer_ && writer_->unsaved())) return true;
    checkTurn();
    if (writes_ == Writes::NotKept) {
        // The folder is another game's now: what failed is not written over its saves.
        unsaved_.reset();
        if (writer_) writer_->forgetUnsaved();
        return true;
    }
    if (unsaved_) {
        std::string text = std::move(*unsaved_);
        unsaved_.reset();
        return writeText(std::move(text), error);
    }
    if (writer_) writer_->writeAgain();
    return true;
}

void FileRecord::writeInBackground(bool flushes) {
    if (!writer_) writer_ = std::make_unique<RecordWriter>(file_, flushes);
}

bool FileRecord::waitForWrites(std::string* error) {
    if (writer_) {
        writer_->wait();
        reportWriterFailures(nullptr);
    }
    const bool onDisk = !unsaved_ && !(writer_ && writer_->unsaved());
    if (!onDisk && error) *error = lastFailure_;
    return onDisk;
}

bool FileRecord::reportWriterFailures(std::string* error) {
    std::vector<std::string> failures = writer_->takeFailures();
    bool ok = true;
    for (auto& why : failures) ok = failed(std::move(why), error);
    return ok;
}

}  // namespace platform
