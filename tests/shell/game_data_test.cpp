// The persisted record "featherly11": first run, loading records written by
// this game or by hand, damaged files, failed writes, and coin totals.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/services/file_storage.hpp"
#include "shell/game_data.hpp"

namespace fs = std::filesystem;
using shell::GameData_SWCClass;

namespace {

// Gives each test a folder of its own for the record and a stream that collects what the loads
// report. A test usually writes a record file by hand, plays one start of the game on it with
// load(), then compares the fields, the file's text and the reports. dir is empty until SetUp has
// run, so the helpers below depend on that order.
struct RecordFolder : ::testing::Test {
    fs::path dir;
    std::ostringstream errors;

    void SetUp() override {
        // The process id keeps two test runs going at the same time apart, and the test's name
        // keeps the tests of one process apart.
        dir = fs::temp_directory_path() / ("featherly-gamedata-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by a run that stopped before TearDown would turn a first-run test into a
        // load of an old record. Removing a folder that does not exist is no error.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path recordFile() const { return dir / "featherly11.rec"; }
    // Puts the header and the closing "end" around the given key lines, each of which must bring
    // its own newline. The stream is a temporary, so the file is closed at the end of the
    // statement, before a load opens it. An earlier record is overwritten, not appended to.
    void writeRecord(const std::string& lines) const {
        std::ofstream(recordFile()) << "featherly-record 1\n" << lines << "end\n";
    }
    // Gives an empty string when the file does not exist, so a comparison in a test then fails
    // with a readable message instead of throwing.
    std::string readRecord() const {
        std::ifstream in(recordFile());
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // A start of the game: a fresh storage over the folder, and the load.
    std::unique_ptr<GameData_SWCClass> load(std::unique_ptr<platform::FileStorage>& storage) {
        // The storage is handed back through the parameter because the data is built on it. Tests
        // declare the storage first and the data second, so at the end of the test the data is
        // destroyed first.
        storage = std::make_unique<platform::FileStorage>(dir);
        auto data = std::make_unique<GameData_SWCClass>(*storage, &errors);
        data->initSharedObject();
        return data;
    }
};

// The exact text of a first run, compared as a whole by two tests, so a key that is added, renamed
// or moved must change here too. It starts with the bonus true and FreeSpinCount 1, whereas a key
// missing from an existing record is read as false or 0.
const char* kFirstRunFile =
    "featherly-record 1\n"
    "numberOfDiamonds int 0\n"
    "bonus flag true\n"
    "isLevel1Played flag false\nisLevel2Played flag false\nisLevel3Played flag false\n"
    "isLevel4Played flag false\nisLevel5Played flag false\nisLevel6Played flag false\n"
    "isLevel7Played flag false\nisLevel8Played flag false\nisLevel9Played flag false\n"
    "SpinTimerStarted1 flag false\n"
    "FreeSpinStart real NaN\nFreeSpinEnd real NaN\n"
    "FreeSpinCount int 1\n"
    "SpinTimerStarted2 flag false\n"
    "VideoSpinStart real NaN\nVideoSpinEnd real NaN\n"
    "VideoSpinCount int 0\n"
    "end\n";

}  // namespace

// Nothing here asks for a save: the load itself must have written the file by the time it returns.
TEST_F(RecordFolder, FirstRunWritesEveryKeyWithItsKindInOrder) {
    std::unique_ptr<platform::FileStorage> storage;
    auto data = load(storage);
    EXPECT_EQ(readRecord(), kFirstRunFile);
    EXPECT_TRUE(data->getOneTimeBonus);
    // NaN is not equal to itself, so an equality check would fail here even for the right value.
    EXPECT_TRUE(std::isnan(data->Video_Spin_End));
    EXPECT_EQ(errors.str(), "");
}

// Checks that values survive a new start, and that loading and saving again changes nothing in the
// text.
TEST_F(RecordFolder, SavedValuesComeBackAndTwoSavesInARowWriteTheSameRecord) {
    std::unique_ptr<platform::FileStorage> storage;
    {
        auto data = load(storage);
        data->addDiamonds(140);
        data->getOneTimeBonus = false;
        data->isLevel3Done = true;
        // This flag and isSkip have no key in the record. They are set to true so that finding
        // them false after the next start proves they were not carried over.
        data->isReturnL3 = true;
        data->isSkip = true;
        data->updateSharedObject();
    }
    auto data = load(storage);
    EXPECT_EQ(data->TotalDiamonds, 140);
    EXPECT_FALSE(data->getOneTimeBonus);
    EXPECT_TRUE(data->isLevel3Done);
    EXPECT_TRUE(data->levelDone(3));
    // The neighbouring level must stay unfinished, which catches a key tied to the wrong level's
    // field.
    EXPECT_FALSE(data->isLevel4Done);
    EXPECT_FALSE(data->isReturnL3) << "return flags live for the run only";
    EXPECT_FALSE(data->isSkip);
    // The load above has already saved once, so this text comes from the load's save. The explicit
    // save that follows must reproduce it byte for byte.
    std::string once = readRecord();
    data->updateSharedObject();
    EXPECT_EQ(readRecord(), once);
}

// Runs one load for each row and checks the same fields every time. The record exists in each row,
// so the first-run values do not apply: a row that leaves out the bonus expects false, and one
// that leaves out FreeSpinCount expects 0 rather than 1.
TEST_F(RecordFolder, LoadingConvertsEachValueToItsFieldsKind) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    struct Case {
        const char* what;
        const char* lines;
        std::int32_t coins;
        bool bonus;
        std::int32_t freeSpinCount;
        double freeSpinStart;
        bool level1;
    };
    // Each row gives the record's lines, then the expected coins, bonus, free spin count, free
    // spin start and level 1 flag. Truncation goes toward zero, so 12.9 becomes 12 and -3.7
    // becomes -3, where rounding down would give -4. A value of 1e12 does not fit in 32 bits and
    // becomes 2147483647, and -1e12 becomes -2147483648.
    const std::vector<Case> cases{
        {"no bonus key: the bonus is not due; no FreeSpinCount: 0",
         "numberOfDiamonds int 30\n", 30, false, 0, kNaN, false},
        {"no coin key: 0 coins", "bonus flag true\n", 0, true, 0, kNaN, false},
        {"reals into integers are truncated toward zero",
         "numberOfDiamonds real 12.9\nFreeSpinCount real -3.7\n", 12, false, -3, kNaN, false},
        {"NaN and infinities into integers give 0",
         "numberOfDiamonds real NaN\nFreeSpinCount real inf\n", 0, false, 0, kNaN, false},
        {"reals beyond 32 bits stop at its ends",
         "numberOfDiamonds real 1e12\nFreeSpinCount real -1e12\n", kMax, false, kMin, kNaN, false},
        {"numbers into flags: true unless 0 or NaN",
         "bonus int 2\nisLevel1Played real 0.5\nSpinTimerStarted1 real NaN\n", 0, true, 0, kNaN, true},
        {"zero into a flag is false", "bonus int 0\nisLevel1Played real 0\n", 0, false, 0, kNaN, false},
        {"an integer into a real is exact", "FreeSpinStart int 7\n", 0, false, 0, 7, false},
        {"a flag into an integer or a real gives the missing-key value",
         "numberOfDiamonds flag true\nFreeSpinCount flag true\nFreeSpinStart flag true\n", 0, false, 0, kNaN, false},
        {"a real keeps its value", "FreeSpinStart real 1704067200.25\n", 0, false, 0, 1704067200.25, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one folder. Each write replaces the record that the previous row's load
        // saved, so no key carries over.
        writeRecord(c.lines);
        std::unique_ptr<platform::FileStorage> storage;
        auto data = load(storage);
        EXPECT_EQ(data->TotalDiamonds, c.coins);
        EXPECT_EQ(data->getOneTimeBonus, c.bonus);
        EXPECT_EQ(data->Free_Spin_Count, c.freeSpinCount);
        // A row that expects NaN needs its own check, because comparing NaN with NaN for equality
        // is false.
        if (std::isnan(c.freeSpinStart))
            EXPECT_TRUE(std::isnan(data->Free_Spin_Start));
        else
            EXPECT_EQ(data->Free_Spin_Start, c.freeSpinStart);
        EXPECT_EQ(data->isLevel1Done, c.level1);
        // Holds for each row: one row stores NaN under this key, which reads as false, and the
        // others have no such key.
        EXPECT_FALSE(data->Spin_Timer_Started1);
        // The load's save writes every key back, in order and in its own kind.
        EXPECT_EQ(readRecord().rfind("featherly-record 1\nnumberOfDiamonds int ", 0), 0u);
        // No row contains this key, so finding it just before "end" shows that missing keys are
        // filled in up to the last one.
        EXPECT_NE(readRecord().find("\nVideoSpinCount int 0\nend\n"), std::string::npos);
    }
}

TEST_F(RecordFolder, KeysOutOfOrderAreSavedInOrderAndUnknownKeysAreKeptAfter) {
    // The last known key comes first, the first known key comes last, and somethingElse is not a
    // key of the game.
    writeRecord("VideoSpinCount int 4\nsomethingElse int 9\nnumberOfDiamonds int 5\n");
    std::unique_ptr<platform::FileStorage> storage;
    auto data = load(storage);
    std::string text = readRecord();
    // The coins move to the front, and the absent bonus is written as false, the missing-key
    // value, although a first run would give true.
    EXPECT_EQ(text.rfind("featherly-record 1\nnumberOfDiamonds int 5\nbonus flag false\n", 0), 0u) << text;
    // Matching the three lines together fixes the place of the unknown key: after the last known
    // key and before "end", with its kind and value unchanged.
    EXPECT_NE(text.find("VideoSpinCount int 4\nsomethingElse int 9\nend\n"), std::string::npos) << text;
}

TEST_F(RecordFolder, ADamagedRecordIsKeptAsideAndTheFirstRunRuleApplies) {
    // The text stops after "12" with neither a newline nor "end". The coins are therefore not
    // taken from it, and the total checked below is 0 instead of 12.
    std::ofstream(recordFile()) << "featherly-record 1\nnumberOfDiamonds int 12";  // cut short
    std::unique_ptr<platform::FileStorage> storage;
    auto data = load(storage);
    EXPECT_EQ(data->TotalDiamonds, 0);
    EXPECT_TRUE(data->getOneTimeBonus);
    // The new record equals a first run to the byte, so nothing of the damaged text has leaked
    // into it.
    EXPECT_EQ(readRecord(), kFirstRunFile);
    EXPECT_TRUE(fs::exists(dir / "featherly11.bad"));
    EXPECT_NE(errors.str().find("featherly11"), std::string::npos) << errors.str();
}

TEST_F(RecordFolder, OneDamagedLineCostsOnlyItsOwnKey) {
    // The coins and the finished levels survive a bad line elsewhere; the
    // damaged key gets what a missing key gets, and the file as it was stays
    // aside.
    const std::string text = "featherly-record 1\nnumberOfDiamonds int 120\nbonus flag +5\nisLevel1Played flag true\nend\n";
    std::ofstream(recordFile()) << text;
    std::unique_ptr<platform::FileStorage> storage;
    auto data = load(storage);
    EXPECT_EQ(data->TotalDiamonds, 120);
    // The bonus is false here and the free spin count below is 0. A first run would give true and
    // 1, so these two checks show that the whole record was not thrown away.
    EXPECT_FALSE(data->getOneTimeBonus);
    EXPECT_TRUE(data->isLevel1Done);
    EXPECT_EQ(data->Free_Spin_Count, 0);
    std::ifstream aside(dir / "featherly11.bad");
    std::stringstream ss;
    ss << aside.rdbuf();
    // The copy must hold the text from before the load, although the load's own save has since
    // replaced the record.
    EXPECT_EQ(ss.str(), text);
    EXPECT_NE(readRecord().find("numberOfDiamonds int 120\nbonus flag false\nisLevel1Played flag true\n"),
              std::string::npos);
    EXPECT_NE(errors.str().find("line 3"), std::string::npos) << errors.str();
}

// Plays two starts for each row that converts a value: the first must report it once and keep the
// old file, the second must find nothing left to convert.
TEST_F(RecordFolder, EveryConversionIsReportedOnceAndNoTotalIsNegative) {
    struct Case {
        const char* line;
        std::int32_t coins;
        const char* report;  // "" when nothing is converted
    };
    // A report names the value as it was held and the value finally used. For example, -3.5 is
    // reported once as read as 0, with no separate message for dropping the fraction and for
    // refusing a negative total.
    const std::vector<Case> cases{
        {"numberOfDiamonds int 120\n", 120, ""},
        {"numberOfDiamonds real NaN\n", 0, "numberOfDiamonds held real NaN, read as int 0"},
        {"numberOfDiamonds real 1e308\n", std::numeric_limits<std::int32_t>::max(),
         "numberOfDiamonds held real 1e+308, read as int 2147483647"},
        {"numberOfDiamonds int -5\n", 0, "numberOfDiamonds held int -5, read as int 0"},
        {"numberOfDiamonds real -3.5\n", 0, "numberOfDiamonds held real -3.5, read as int 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        errors.str("");
        // The stream and the folder are shared by all rows. A kept file from the row before would
        // otherwise satisfy or spoil the checks on this one.
        fs::remove(dir / "featherly11.bad");
        writeRecord(c.line);
        // Read before the load, because the load's save overwrites the record.
        const std::string original = readRecord();
        std::unique_ptr<platform::FileStorage> storage;
        auto data = load(storage);
        EXPECT_EQ(data->TotalDiamonds, c.coins);
        std::string said = errors.str();
        // A plain integer in range is the silent case: no message and no kept file. The remaining
        // checks are about conversions and are skipped.
        if (*c.report == '\0') {
            EXPECT_EQ(said, "");
            EXPECT_FALSE(fs::exists(dir / "featherly11.bad"));
            continue;
        }
        auto at = said.find(c.report);
        EXPECT_NE(at, std::string::npos) << said;
        // The report starts with the key's name at this position, so searching from one character
        // later finds a second mention but not the first.
        EXPECT_EQ(said.find("numberOfDiamonds", at + 1), std::string::npos) << "reported once: " << said;
        // The file as it was is kept before the converted value replaces it.
        std::ifstream aside(dir / "featherly11.bad");
        std::stringstream kept;
        kept << aside.rdbuf();
        EXPECT_EQ(kept.str(), original);
        EXPECT_NE(said.find("kept aside as " + (dir / "featherly11.bad").string()), std::string::npos) << said;
        // The save of the load wrote the converted value back: the next
        // start has nothing to report.
        errors.str("");
        storage.reset();
        auto again = load(storage);
        EXPECT_EQ(errors.str(), "");
    }
}

// A save that fails stays pending and is written at the next chance: the
// next save, the game going to the background, or its end; whether saves are
// written on the game's thread or beside it.
TEST_F(RecordFolder, AFailedSaveIsWrittenAtTheNextChance) {
    // The three moments at which a save that failed earlier must be tried again. With the two ways
    // of writing this makes six passes, each starting from an empty folder.
    enum class Chance { NextSave, Background, End };
    for (bool beside : {false, true})
        for (Chance chance : {Chance::NextSave, Chance::Background, Chance::End}) {
            SCOPED_TRACE(std::string(beside ? "beside, " : "on the game's thread, ") +
                         (chance == Chance::NextSave ? "next save" : chance == Chance::Background ? "background" : "end"));
            errors.str("");
            // The steps of load() are spelled out here because it builds the storage and saves in
            // one go, leaving no place to change how the storage writes before the first load.
            auto storage = std::make_unique<platform::FileStorage>(dir);
            if (beside) storage->writeInBackground(false);
            auto data = std::make_unique<GameData_SWCClass>(*storage, &errors);
            data->initSharedObject();
            fs::remove_all(dir);  // the folder is gone under the game
            data->addDiamonds(20);
            data->updateSharedObject();
            // The failed save must not take back the coins in memory, since the later attempt
            // writes them from there.
            EXPECT_EQ(data->TotalDiamonds, 20);
            std::string why;
            // With the folder still missing, waiting must answer false and give a reason, instead
            // of counting the save as done.
            EXPECT_FALSE(storage->waitForWrites(&why)) << "nowhere to write it yet";
            EXPECT_NE(why.find("cannot"), std::string::npos) << why;
            if (!beside) {
                EXPECT_NE(errors.str().find("the progress stays in memory and is written again at the next save, "
                                            "when the game goes to the background and when it ends"),
                          std::string::npos)
                    << errors.str();
            }

            // The folder comes back empty, so a record found in it below can only come from a
            // later attempt to write.
            fs::create_directories(dir);
            switch (chance) {
                case Chance::NextSave: data->updateSharedObject(); break;
                // No new save is asked for here: waiting for the writes must itself write the
                // pending one and now succeed.
                case Chance::Background: EXPECT_TRUE(storage->waitForWrites()); break;
                case Chance::End:
                    // The data goes before the storage it was built on. Ending both, without
                    // another save, must leave the record on disk.
                    data.reset();
                    storage.reset();
                    break;
            }
            // The storage is already gone when the chance was the end. Otherwise a write beside
            // the game's thread may still be under way, and the file must be complete before it is
            // read.
            if (storage) storage->waitForWrites();
            EXPECT_NE(readRecord().find("numberOfDiamonds int 20\n"), std::string::npos) << readRecord();
            data.reset();
            storage.reset();
            // Empties the folder for the next pass. If the record stayed, that pass would load 20
            // coins, add 20 and hold 40 where 20 is expected.
            fs::remove_all(dir);
            fs::create_directories(dir);
        }
}

TEST_F(RecordFolder, CoinAdditionsStopAtTheLargestTotal) {
    std::unique_ptr<platform::FileStorage> storage;
    auto data = load(storage);
    // Ten below the limit, so adding 20 would pass it by 10. Overflow of a signed integer is
    // undefined in C++, so the addition has to stop at 2147483647 and not wrap to a negative
    // total.
    data->TotalDiamonds = std::numeric_limits<std::int32_t>::max() - 10;
    data->addDiamonds(20);
    EXPECT_EQ(data->TotalDiamonds, std::numeric_limits<std::int32_t>::max());
    // Starting exactly at the limit is the edge case: even one more coin changes nothing.
    data->addDiamonds(1);
    EXPECT_EQ(data->TotalDiamonds, std::numeric_limits<std::int32_t>::max());
}
