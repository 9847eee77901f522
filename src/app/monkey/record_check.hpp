#pragma once
// What the saved progress must look like on disk at every moment: the record
// file parses, holds the nineteen keys of the game's record, each of its own
// kind, and what a child earned (the coin total, the completed levels) is
// never taken back by a later save.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app::monkey {

// The progress a record file holds.
struct StoredProgress {
    std::int32_t coins = 0;
    unsigned levelsDone = 0;  // bit n-1 for level n
};

struct RecordReading {
    std::optional<StoredProgress> progress;  // none when the file is missing or wrong
    std::string problem;                     // why, when it is wrong
    bool missing = false;                    // no file at all (only before the first save)
};

// Reads and checks the record file.
RecordReading readRecordFile(const std::filesystem::path& file);

// "" when `now` keeps everything of `before`, else what was lost.
std::string progressLost(const StoredProgress& before, const StoredProgress& now);

}  // namespace app::monkey
