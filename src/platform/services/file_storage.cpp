/*
 * Opens records by name from one folder and keeps each for the storage's lifetime. A lock on the
 * folder decides whether their saves are written, and since it can change hands, each record calls
 * back into checkTurn before it writes. Failures and lost turns reach the game through the notice
 * callbacks, while waitForWrites retries failed saves.
 */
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

// However the game ends, a save that failed gets its last chance.
FileStorage::~FileStorage() { waitForWrites(); }

std::filesystem::path FileStorage::fileOf(const std::string& name) const {
    requireValidName(name);
    return folder_ / (name + ".rec");
}

LocalRecord& FileStorage::open(const std::string& name) {
    // Opening a name again gives the same record, so all its users share one set of values.
    if (auto it = records_.find(name); it != records_.end()) return *it->second.record;
    const std::filesystem::path file = fileOf(name);
    if (!lock_) lock_.emplace(folder_);
    const bool owner = keepsSaves();
    // The mode must be known before load(): loading a kept record deletes stale temporaries and
    // moves a damaged file aside, which must not happen in another game's folder.
    auto record = std::make_unique<FileRecord>(name, file, owner ? FileRecord::Writes::Kept : FileRecord::Writes::NotKept);
    std::string problem = record->load();
    if (!owner) {
        const std::string taken = "storage: " + lock_->why();
        problem = problem.empty() ? taken : taken + "; " + problem;
        tell(taken);
    }
    record->onFlushFailed = [this](const std::string& why) { tell(why); };
    // Both callbacks hold `this`, so the storage must stay at its address while its records live.
    record->turn = [this](FileRecord& r) { return checkTurn(r); };
    if (background_) record->writeInBackground(*background_);
    auto& opened = records_[name];
    opened.record = std::move(record);
    opened.problem = std::move(problem);
    return *opened.record;
}

WriteTurn FileStorage::checkTurn(FileRecord& record) {
    WriteTurn turn;
    lock_->check();
    turn.kept = keepsSaves();
    // Only a change goes further. The last known state is the record's own, so with several
    // records open each one switches, and gives notice, at its own next turn.
    if (turn.kept == (record.writes() == FileRecord::Writes::Kept)) return turn;
    record.setWrites(turn.kept ? FileRecord::Writes::Kept : FileRecord::Writes::NotKept);
    if (!turn.kept) {
        turn.news = "storage: " + lock_->why();
        if (notice_) notice_(turn.news);
        return turn;
    }
    // What the other game left is what this one goes on from.
    turn.tookOver = true;
    turn.news = "storage: the data folder " + folder_.string() + " is free again; this game's progress is kept from now on";
    // The mode is already Kept, so a damaged file is set aside. Loading replaces the values in
    // memory, so the flush that asked for this turn writes what was just read.
    if (std::string problem = record.load(); !problem.empty()) turn.news += "; " + problem;
    if (keptNotice_) keptNotice_(turn.news);
    return turn;
}

void FileStorage::tell(const std::string& why) {
    // One notice serves for both a taken folder and failed saves: after the first, later ones are
    // dropped. With no callback set nothing is marked, so a later failure can still be told.
    if (noticed_ || !notice_) return;
    noticed_ = true;
    notice_(why);
}

std::string FileStorage::loadProblem(const std::string& name) const {
    auto it = records_.find(name);
    return it == records_.end() ? std::string() : it->second.problem;
}

void FileStorage::writeInBackground(bool flushes) {
    // Remembered for records opened later, which open() switches over too.
    background_ = flushes;
    for (auto& [name, opened] : records_) opened.record->writeInBackground(flushes);
}

bool FileStorage::waitForWrites(std::string* error) {
    bool onDisk = true;
    for (auto& [name, opened] : records_) {
        opened.record->waitForWrites();  // so that a save failing right now is known
        opened.record->writeUnsaved();
        // The wait stands before `&&` so that it runs even after another record failed; `error`
        // ends up with the last failing record's reason.
        onDisk = opened.record->waitForWrites(error) && onDisk;
    }
    return onDisk;
}

std::vector<StoredEntry> FileStorage::readStored(const std::string& name) const {
    // What is stored includes every save handed over before.
    if (auto it = records_.find(name); it != records_.end()) it->second.record->waitForWrites();
    // Reads the disk, not the open record, so values set but not yet flushed do not show. A file
    // that is missing, too large or undecodable gives an empty list.
    FileRead read = readSmallFile(fileOf(name), kMaxRecordBytes);
    if (read.status != FileRead::Status::Ok) return {};
    auto decoded = decodeRecord(read.contents, nullptr);
    return decoded ? decoded->entries() : std::vector<StoredEntry>{};
}

}  // namespace platform
