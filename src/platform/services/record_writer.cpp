/*
 * Writes a record's texts to one file on a thread of its own, with at most one text waiting.
 * write() hands a text over and run() writes it with the mutex released, so handing over does not
 * wait for the disk; wait() does. A text that fails is held for writeAgain() until a newer one
 * takes its place. The texts and counters are guarded by the mutex.
 */
#include "platform/services/record_writer.hpp"

#include "platform/services/file_io.hpp"

namespace platform {

RecordWriter::RecordWriter(std::filesystem::path target, bool flushes)
    : target_(std::move(target)), flushes_(flushes) {}

RecordWriter::~RecordWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

std::uint64_t RecordWriter::write(std::string text) {
    std::uint64_t number;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Each number handed over is counted finished once: with 1 being written and 2 waiting,
        // handing over 3 finishes 2 at once, and wait() returns after 1 and 3.
        number = ++handedOver_;
        // Still waiting: the older text is never written at all.
        if (waiting_) ++finished_;
        unsaved_.reset();  // this text holds everything a failed one did
        waiting_ = std::move(text);
        waitingNumber_ = number;
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
    return number;
}

// A save that failed counts as finished too, so returning does not mean the text is on the disk.
void RecordWriter::wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return finished_ == handedOver_; });
}

std::uint64_t RecordWriter::written() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return written_;
}

std::vector<std::string> RecordWriter::takeFailures() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> out;
    out.swap(failures_);
    return out;
}

bool RecordWriter::writeAgain() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!unsaved_ || waiting_) return false;
        waiting_ = std::move(unsaved_);
        // A moved-from optional still holds a value, so it is emptied by hand.
        unsaved_.reset();
        waitingNumber_ = ++handedOver_;
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
    return true;
}

// A text waiting or being written is left alone.
void RecordWriter::forgetUnsaved() {
    std::lock_guard<std::mutex> lock(mutex_);
    unsaved_.reset();
}

bool RecordWriter::unsaved() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return unsaved_.has_value();
}

void RecordWriter::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // Stopping still writes what waits: the last save must land.
        wake_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_) return;
        std::string text = std::move(*waiting_);
        std::uint64_t number = waitingNumber_;
        waiting_.reset();
        lock.unlock();
        std::string why;
        bool ok = writeFileAtomically(target_, text, &why, flushes_);
        lock.lock();
        if (ok) {
            written_ = number;
            unsaved_.reset();
        } else {
            failures_.push_back(std::move(why));
            // A newer text waiting holds everything this one did.
            if (!waiting_) unsaved_ = std::move(text);
        }
        ++finished_;
        done_.notify_all();
    }
}

}  // namespace platform
