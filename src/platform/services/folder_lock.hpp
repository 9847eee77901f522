#pragma once
// One game per data folder. The first game to open a record in a folder
// takes an advisory lock on `<folder>/featherly.lock` and keeps it while it
// runs; the kernel lets go when the process ends, however it ends. A second
// game on the same folder finds the lock taken: it may read the records but
// must not write them, or each game's saves would wipe out the other's.
// Within one process every lock on a folder is the same one.

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class FolderLock {
public:
    enum class State {
        Owner,        // this process holds the folder
        Taken,        // another process holds it
        Refused,      // something that is no lock file lies at its name (a
                      // folder, a FIFO, a link): nobody may write the folder
        Unavailable,  // no lock file can be made (a missing or read-only
                      // folder): saves fail by themselves if they must
    };

    // Tries once and never waits.
    explicit FolderLock(const std::filesystem::path& folder);

    State state() const { return state_; }
    // For Taken and Refused: one line a grown-up can act on.
    const std::string& why() const { return why_; }

    // Before a save. An owner whose lock file was deleted or replaced takes
    // the lock anew, or learns that another game has it now; a game that is
    // not the owner tries once more to become it. True when the state changed.
    bool check();

    static constexpr const char* kFileName = "featherly.lock";
    struct Held;  // the open lock file, shared by every lock on the folder in this process

private:
    void take();

    std::filesystem::path folder_;
    State state_ = State::Unavailable;
    std::shared_ptr<Held> held_;
    std::string why_;
};

}  // namespace platform
