#pragma once
// Local storage: named records of typed values that survive a restart.
// A record keeps its keys in the order they were first set, so a save always
// writes them in the same order.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// flag, 32-bit integer, 64-bit real (NaN included). The kind is part of the
// value: an integer 1 and a real 1 are different values.
using StoredValue = std::variant<bool, std::int32_t, double>;

struct StoredEntry {
    std::string key;
    StoredValue value;
};

// Whether a record's saves reach storage, asked before each save.
struct WriteTurn {
    bool kept = true;      // this save will reach storage
    bool tookOver = false; // they did not before: the stored copy was just read afresh
    std::string news;      // what changed since the last asking, for the player ("" when nothing)
};

class LocalRecord {
public:
    virtual ~LocalRecord() = default;

    virtual const std::string& name() const = 0;
    virtual std::optional<StoredValue> get(std::string_view key) const = 0;
    // Keys are non-empty and hold no spaces or control characters (they are
    // the game's own identifiers); anything else throws std::invalid_argument.
    virtual void set(std::string_view key, StoredValue value) = 0;
    virtual bool has(std::string_view key) const = 0;
    virtual std::vector<std::string> keys() const = 0;
    virtual void clear() = 0;
    // Writes the record through to storage; done when it returns. On failure
    // the values stay in memory, `error` (if given) says why, and the next
    // flush writes them all again.
    virtual bool flush(std::string* error = nullptr) = 0;
    // Asked before a save. When `tookOver`, the values are what storage holds
    // now (another game's, which kept storage to itself until now): the
    // caller folds its own progress into them before it saves.
    virtual WriteTurn checkTurn() { return {}; }
    // The stored copy is about to be rewritten with values read differently
    // from how they were written: it is kept aside first, where storage
    // keeps damaged copies. Says what was done ("" when nothing was).
    virtual std::string keepOriginalAside() = 0;
};

class LocalStorage {
public:
    virtual ~LocalStorage() = default;

    // The record of that name, loaded on first use; later calls give the same
    // record. Names are letters, digits, '_' and '-' (they become file names);
    // anything else throws std::invalid_argument.
    virtual LocalRecord& open(const std::string& name) = 0;

    // Why the record's stored copy could not be used when it was opened
    // (empty when it loaded cleanly or did not exist yet).
    virtual std::string loadProblem(const std::string& name) const = 0;

    // What storage holds for the record right now, read afresh: it differs
    // from the open record while a change waits for the next flush. Empty
    // when nothing usable is stored.
    virtual std::vector<StoredEntry> readStored(const std::string& name) const = 0;
};

bool isValidRecordName(std::string_view name);
bool isValidRecordKey(std::string_view key);

}  // namespace platform
