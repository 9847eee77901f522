#pragma once
// Writes a record's file on a thread of its own, so a save costs the game's
// frame only the hand-over of the record's text. Each text is written as a
// save always is (a temporary file, flushed, renamed over the record, the
// folder flushed), one after the other in the order handed over; a text
// handed over while an older one is still waiting replaces it, so the newest
// wins and an older record never lands after a newer one. A text that
// failed is kept until a newer one lands, to be written again.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class RecordWriter {
public:
    // `flushes` false skips the two flushes to the disk (quick tests that
    // never outlive their machine); a save then survives a killed process,
    // not a lost power.
    explicit RecordWriter(std::filesystem::path target, bool flushes = true);
    // Waits for what was handed over.
    ~RecordWriter();
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    // Hands the record's text over; returns at once with its number (1, 2,
    // ... in the order handed over).
    std::uint64_t write(std::string text);
    // Returns once every text handed over so far is on the disk, or failed.
    void wait();
    // The number of the newest text on the disk (0: none yet).
    std::uint64_t written() const;
    // Why writes failed since the last call, oldest first.
    std::vector<std::string> takeFailures();
    // Hands over again the newest text that failed, unless a newer one has
    // landed or waits since; false when there is none.
    bool writeAgain();
    // Lets go of the text that failed: it must not be written any more.
    void forgetUnsaved();
    // Whether the newest text handed over failed (after a wait: whether
    // the disk lacks the last save).
    bool unsaved() const;

    const std::filesystem::path& target() const { return target_; }

private:
    void run();

    std::filesystem::path target_;
    bool flushes_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;  // the thread: a text waits, or stop
    std::condition_variable done_;  // the game: a write ended
    std::optional<std::string> waiting_;
    std::uint64_t handedOver_ = 0;
    std::uint64_t waitingNumber_ = 0;
    std::uint64_t finished_ = 0;  // written or failed
    std::uint64_t written_ = 0;
    std::vector<std::string> failures_;
    std::optional<std::string> unsaved_;  // the newest text, failed
    bool stopping_ = false;
    std::thread thread_;  // started at the first write
};

}  // namespace platform
