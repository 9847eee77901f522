#pragma once
// A record kept in one text file (`<name>.rec`). Loading never fails: a file
// that cannot be used whole is moved aside under a name of its own
// (`<name>.bad`, then `<name>-2.bad`, ...), its well-formed keys are kept and
// the rest start empty, so a damaged save costs at most the damaged lines.
// A record in a folder another game owns (folder_lock.hpp) is read but never
// written: its file, its set-aside copies and its temporaries are that
// game's.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/local_storage.hpp"
#include "platform/services/ordered_values.hpp"
#include "platform/services/record_writer.hpp"

namespace platform {

class FileRecord final : public LocalRecord {
public:
    enum class Writes { Kept, NotKept };
    FileRecord(std::string name, std::filesystem::path file, Writes writes = Writes::Kept);

    // Reads the file. Returns what was wrong with it, or "" when it loaded
    // cleanly or did not exist.
    std::string load();

    const std::string& name() const override { return name_; }
    std::optional<StoredValue> get(std::string_view key) const override;
    void set(std::string_view key, StoredValue value) override;
    bool has(std::string_view key) const override { return values_.has(key); }
    std::vector<std::string> keys() const override { return values_.keys(); }
    void clear() override { values_.clear(); }
    // Writes through at once, or, once writing in the background, hands the
    // text to the writer and returns; a background write that failed is
    // told (and returns false) at the next flush or wait. A save that failed
    // stays unsaved until a later one lands or `writeUnsaved` writes it.
    // With Writes::NotKept: writes nothing, and succeeds.
    bool flush(std::string* error = nullptr) override;
    std::string keepOriginalAside() override;
    WriteTurn checkTurn() override { return turn ? turn(*this) : WriteTurn{}; }

    // The storage's word before each write: whether it is kept (see
    // FileStorage::checkTurn).
    std::function<WriteTurn(FileRecord&)> turn;
    Writes writes() const { return writes_; }
    void setWrites(Writes writes) { writes_ = writes; }

    // From now on saves are written off the game's thread (see
    // record_writer.hpp); `flushes` false skips the disk flushes.
    void writeInBackground(bool flushes = true);
    // Writes again the last save if it failed (handed to the writer when
    // writing in the background). False when it failed again at once.
    bool writeUnsaved(std::string* error = nullptr);
    // Returns once every save handed over is on the disk (or failed, told).
    // False when the last save is not on the disk; `error` then says why.
    bool waitForWrites(std::string* error = nullptr);

    // Added to what a failed save tells: what becomes of the progress.
    static constexpr const char* kKeptForLater =
        "; the progress stays in memory and is written again at the next save, when the game goes to the "
        "background and when it ends";

    // Told why, at every flush that fails.
    std::function<void(const std::string& why)> onFlushFailed;

    const std::filesystem::path& file() const { return file_; }

private:
    bool setAside(std::string* error);
    // Writes `text` through (or hands it to the writer); on failure keeps it.
    bool writeText(std::string text, std::string* error);
    // Tells a failed save and keeps its reason.
    bool failed(std::string why, std::string* error);
    // The background writes that failed since the last look, told.
    bool reportWriterFailures(std::string* error);
    void removeStaleTemporaries() const;

    std::string name_;
    std::filesystem::path file_;
    std::filesystem::path setAside_;
    Writes writes_;
    OrderedValues values_;
    // A damaged file that could not be moved aside yet: it must not be
    // overwritten until a copy of it is safe.
    bool damagedInPlace_ = false;
    // The last save, when it failed on this thread (a writer keeps its own).
    std::optional<std::string> unsaved_;
    std::string lastFailure_;
    std::unique_ptr<RecordWriter> writer_;
};

}  // namespace platform
