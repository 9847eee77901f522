#pragma once
// The game's one persisted record: the coin total, the starter-bonus flag,
// the nine level-completed flags and eight carried values that this game
// never changes, kept in the local storage record "featherly11"; plus flags
// that live for the run only. Every module reaches the host's one instance
// and reads and writes the fields directly; a caller changes them first and
// then saves.

#include <cmath>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <string>

namespace platform {
class LocalStorage;
class LocalRecord;
}  // namespace platform

namespace shell {

class GameData_SWCClass {
public:
    static constexpr const char* kRecordName = "featherly11";

    explicit GameData_SWCClass(platform::LocalStorage& storage, std::ostream* errors = nullptr);

    // Opens the record, fills the fields (the first-run values when the
    // record holds nothing, else every key converted to its field's kind)
    // and saves. Called once, by the host, before any module loads.
    void initSharedObject();
    // Writes all nineteen keys in their fixed order and flushes; done when it
    // returns. A failed write is reported and the fields keep their values;
    // the storage writes that save again at its next chance.
    void updateSharedObject();

    // Adds coins to the total, stopping at the largest 32-bit total.
    void addDiamonds(std::int32_t coins);

    // Level n's completed flag (n from 1 to 9), and level n's return flag of
    // the run (n from 1 to 8).
    bool& levelDone(int n);
    bool& returnFrom(int n);

    // --- persisted, in the order of their keys --------------------------------------
    std::int32_t TotalDiamonds = 0;  // numberOfDiamonds
    bool getOneTimeBonus = true;     // bonus: the map's starter bonus is still due
    bool isLevel1Done = false;       // isLevel1Played .. isLevel9Played
    bool isLevel2Done = false;
    bool isLevel3Done = false;
    bool isLevel4Done = false;
    bool isLevel5Done = false;
    bool isLevel6Done = false;
    bool isLevel7Done = false;
    bool isLevel8Done = false;
    bool isLevel9Done = false;
    // Carried values: loaded, copied by the map and written back unchanged.
    bool Spin_Timer_Started1 = false;
    double Free_Spin_Start = std::numeric_limits<double>::quiet_NaN();
    double Free_Spin_End = std::numeric_limits<double>::quiet_NaN();
    std::int32_t Free_Spin_Count = 1;
    bool Spin_Timer_Started2 = false;
    double Video_Spin_Start = std::numeric_limits<double>::quiet_NaN();
    double Video_Spin_End = std::numeric_limits<double>::quiet_NaN();
    std::int32_t Video_Spin_Count = 0;

    // --- for this run only ------------------------------------------------------------
    bool isReturnL1 = false;  // level n ended during this run (no such flag for level 9)
    bool isReturnL2 = false;
    bool isReturnL3 = false;
    bool isReturnL4 = false;
    bool isReturnL5 = false;
    bool isReturnL6 = false;
    bool isReturnL7 = false;
    bool isReturnL8 = false;
    bool isSkip = false;  // Skip was pressed on the map's heroine hint

private:
    void load();
    // A game that ran without saving took the storage over: what storage
    // holds now, with this game's coins, levels and starter bonus added in.
    void foldIntoStored();

    platform::LocalStorage& storage_;
    platform::LocalRecord* record_ = nullptr;
    std::ostream* errors_;
    std::int32_t keptDiamonds_ = 0;  // the total when saves last reached storage, or as loaded
};

}  // namespace shell
