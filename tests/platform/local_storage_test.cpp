/*
 * Checks how records of typed values are kept on disk: saved, loaded again, rescued when damaged
 * and protected when a save cannot go ahead. Tests work in a temporary folder of their own, plant
 * files there, build a FileStorage on it, open a record, and compare the live values, the stored
 * copy and the raw bytes. The order matters, because damage has to be on disk before the record is
 * opened, and set changes only the live record until flush writes it. The last tests cover how the
 * data folder is chosen and created.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "platform/services/data_dir.hpp"
#include "platform/services/file_io.hpp"
#include "platform/services/file_storage.hpp"
#include "platform/services/record_text.hpp"

namespace fs = std::filesystem;
using namespace platform;
using namespace std::string_literals;

namespace {

// Gives each test an empty folder and small helpers that go round the storage code, so the files
// can be planted and inspected independently of it.
class StorageFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // Parameterised names hold a '/': keep the folder one level deep.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        // The process id keeps test programs running at the same time out of each other's folders.
        dir = fs::temp_directory_path() / ("featherly-storage-" + std::to_string(::getpid()) + "-" + name);
        // A crashed run with the same process id may have left files behind, so the folder is
        // emptied before it is made.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path file(const std::string& leaf) const { return dir / leaf; }
    // Binary mode keeps CR LF and NUL bytes as given. The stream is a temporary, so the file is
    // closed and complete when the statement ends.
    void write(const std::string& leaf, const std::string& text) const {
        std::ofstream(file(leaf), std::ios::binary) << text;
    }
    // A file that cannot be opened reads as an empty string, so comparing with expected text also
    // shows that the file exists.
    std::string read(const std::string& leaf) const {
        std::ifstream in(file(leaf), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // What lies in the folder besides its lock file, which stays.
    std::vector<std::string> leaves() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename() != platform::FolderLock::kFileName) out.push_back(e.path().filename().string());
        // Directory order is unspecified, so the names are sorted before they are compared.
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path dir;
};

double nan() { return std::numeric_limits<double>::quiet_NaN(); }

}  // namespace

TEST_F(StorageFolder, EveryKindSurvivesARestartInKeyOrder) {
    // The keys are deliberately not in alphabetical order: the record must return them in the
    // order they were first set. The values take in both ends of the 32-bit range and doubles that
    // are easily lost in text, such as the smallest denormal and negative zero.
    const std::vector<StoredEntry> saved = {
        {"numberOfDiamonds", std::int32_t{120}},
        {"bonus", true},
        {"isLevel1Played", false},
        {"FreeSpinStart", nan()},
        {"lowest", std::numeric_limits<std::int32_t>::min()},
        {"highest", std::numeric_limits<std::int32_t>::max()},
        {"tenth", 0.1},
        {"tiny", std::numeric_limits<double>::denorm_min()},
        {"huge", -std::numeric_limits<double>::max()},
        {"negativeZero", -0.0},
        {"endless", std::numeric_limits<double>::infinity()},
        {"wholeReal", 1.0},
    };
    {
        // The inner scope destroys this storage before the next one is built, so the second can
        // only get its values from the file.
        FileStorage storage(dir);
        LocalRecord& r = storage.open("featherly11");
        for (const auto& e : saved) r.set(e.key, e.value);
        r.set("bonus", false);  // a second set keeps the key's place
        std::string error;
        ASSERT_TRUE(r.flush(&error)) << error;
    }

    FileStorage storage(dir);
    LocalRecord& r = storage.open("featherly11");
    EXPECT_EQ(storage.loadProblem("featherly11"), "");
    std::vector<std::string> expectedKeys;
    for (const auto& e : saved) expectedKeys.push_back(e.key);
    ASSERT_EQ(r.keys(), expectedKeys);
    for (const auto& e : saved) {
        auto v = r.get(e.key);
        ASSERT_TRUE(v) << e.key;
        // Comparing the variant's index catches a change of kind, such as the real 1.0 coming back
        // as the integer 1.
        ASSERT_EQ(v->index(), e.value.index()) << e.key << " changed kind";
        if (auto* d = std::get_if<double>(&e.value)) {
            double got = std::get<double>(*v);
            // NaN never equals itself, so it is only tested for being NaN. Other doubles are
            // compared byte by byte, because == would accept 0.0 in place of -0.0.
            if (std::isnan(*d))
                EXPECT_TRUE(std::isnan(got)) << e.key;
            else
                EXPECT_EQ(std::memcmp(&got, d, sizeof got), 0) << e.key << ": " << got;
        } else if (e.key != "bonus") {
            EXPECT_EQ(*v, e.value) << e.key;
        }
    }
    // The loop above skips this key, since the list still holds the first value, true, and the
    // later set made it false.
    EXPECT_EQ(r.get("bonus"), StoredValue(false));
    EXPECT_FALSE(r.get("missing"));
    EXPECT_TRUE(r.has("tiny"));
    r.clear();
    EXPECT_TRUE(r.keys().empty());
}

TEST_F(StorageFolder, SaveIsReadableTextAndLeavesNoTemporaryBehind) {
    FileStorage storage(dir);
    LocalRecord& r = storage.open("featherly11");
    r.set("numberOfDiamonds", std::int32_t{7});
    r.set("FreeSpinEnd", nan());
    ASSERT_TRUE(r.flush());
    r.set("numberOfDiamonds", std::int32_t{8});
    ASSERT_TRUE(r.flush());

    EXPECT_EQ(leaves(), std::vector<std::string>{"featherly11.rec"});
    // The exact text pins the format: a header with its version, one "key kind value" line per
    // entry in key order, then "end", which lets a loader tell a complete file from one cut short.
    EXPECT_EQ(read("featherly11.rec"), "featherly-record 1\nnumberOfDiamonds int 8\nFreeSpinEnd real NaN\nend\n");
}

TEST_F(StorageFolder, StoredCopyLagsUntilTheFlush) {
    FileStorage storage(dir);
    LocalRecord& r = storage.open("featherly11");
    EXPECT_TRUE(storage.readStored("featherly11").empty());
    r.set("numberOfDiamonds", std::int32_t{20});
    // set has changed only the live record; readStored shows what the last successful flush left
    // on disk.
    EXPECT_TRUE(storage.readStored("featherly11").empty());
    ASSERT_TRUE(r.flush());
    auto stored = storage.readStored("featherly11");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].value, StoredValue(std::int32_t{20}));
    // The addresses are compared because a second live copy of the record could overwrite the
    // changes of the first.
    EXPECT_EQ(&storage.open("featherly11"), &r) << "a record is opened once per run";
}

TEST_F(StorageFolder, FailedFlushKeepsValuesAndTheNextOneWritesThem) {
    // This folder does not exist yet, which makes the first flush fail without touching
    // permissions.
    FileStorage storage(dir / "gone");
    LocalRecord& r = storage.open("featherly11");
    r.set("bonus", true);
    std::string error;
    EXPECT_FALSE(r.flush(&error));
    EXPECT_NE(error.find("gone"), std::string::npos) << error;
    EXPECT_EQ(r.get("bonus"), StoredValue(true));

    fs::create_directories(dir / "gone");
    // Nothing is set again here, so the value written must be the one the failed flush left in
    // memory.
    ASSERT_TRUE(r.flush(&error)) << error;
    EXPECT_EQ(storage.readStored("featherly11").size(), 1u);
}

// One damaged file: the bytes to plant, a phrase the load message must contain, and the entries
// that should still be readable.
struct DamagedCase {
    const char* label;
    std::string text;
    const char* problemMentions;
    std::vector<StoredEntry> kept;  // the well-formed keys that survive
};

// GoogleTest finds this overload by the argument's type and prints the label instead of the whole
// file text, which in one case exceeds the record size limit.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.label; }

class DamagedRecord : public StorageFolder, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedRecord, KeepsItsWellFormedKeysWithAMessageAndIsKeptAside) {
    const DamagedCase& c = GetParam();
    // The file has to be there before open, which is when the record is loaded and the damaged
    // copy set aside.
    write("featherly11.rec", c.text);

    FileStorage storage(dir);
    LocalRecord& r = storage.open("featherly11");
    std::vector<std::string> keptKeys;
    for (const auto& e : c.kept) {
        keptKeys.push_back(e.key);
        EXPECT_EQ(r.get(e.key), std::optional<StoredValue>(e.value)) << e.key;
    }
    // Comparing the full key list also shows that nothing from the malformed lines slipped in.
    EXPECT_EQ(r.keys(), keptKeys);
    std::string problem = storage.loadProblem("featherly11");
    EXPECT_NE(problem.find(c.problemMentions), std::string::npos) << problem;
    EXPECT_NE(problem.find("featherly11.bad"), std::string::npos) << problem;
    EXPECT_EQ(read("featherly11.bad"), c.text);

    r.set("bonus", true);
    // The save can go ahead because the damaged file now lies under another name and the record's
    // own name is free.
    ASSERT_TRUE(r.flush());
    EXPECT_EQ(read("featherly11.bad"), c.text) << "the saved copy is never overwritten by a save";
    // None of the cases keeps "bonus", so the file should hold the kept entries plus this one.
    EXPECT_EQ(storage.readStored("featherly11").size(), r.keys().size());
}

const std::string kHead = "featherly-record 1\n";
const StoredEntry kCoins{"numberOfDiamonds", std::int32_t{120}};
const StoredEntry kLevel1{"isLevel1Played", true};

// A malformed line costs only its own entry, and later good lines are still read. 2147483648 is
// one more than a signed 32-bit integer can hold, so that entry goes while the flag before it
// stays. The s suffix on the NUL case matters: without it the literal would end at the NUL. The
// huge case exceeds the limit by the length of the header. Labels become test names, so they may
// hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedRecord,
    ::testing::Values(
        DamagedCase{"NotOurs", "{\"numberOfDiamonds\": 3}\n", "not a featherly record", {}},
        DamagedCase{"Empty", "", "empty", {}},
        DamagedCase{"UnknownKind", kHead + "name text Pomsy\nnumberOfDiamonds int 120\nend\n", "line 2: key \"name\": unknown kind",
                    {kCoins}},
        DamagedCase{"IntegerTooBig", kHead + "isLevel1Played flag true\nnumberOfDiamonds int 2147483648\nend\n",
                    "line 3", {kLevel1}},
        DamagedCase{"IntegerWithText", kHead + "numberOfDiamonds int 12abc\nend\n", "32-bit", {}},
        DamagedCase{"IntegerWithPlus", kHead + "numberOfDiamonds int +5\nisLevel1Played flag true\nend\n", "32-bit",
                    {kLevel1}},
        DamagedCase{"RealBeyondDouble", kHead + "FreeSpinStart real 1e999\nnumberOfDiamonds int 120\nend\n",
                    "real number", {kCoins}},
        DamagedCase{"RealSpelledOtherwise", kHead + "FreeSpinStart real nan\nend\n", "real number", {}},
        DamagedCase{"FlagAsNumber", kHead + "bonus flag 1\nend\n", "neither true nor false", {}},
        DamagedCase{"DuplicateKeyKeepsTheFirst", kHead + "numberOfDiamonds int 120\nnumberOfDiamonds int 5\nend\n",
                    "twice", {kCoins}},
        DamagedCase{"WindowsLineEnds", "featherly-record 1\r\nnumberOfDiamonds int 120\r\nisLevel1Played flag true\r\nend\r\n",
                    "CR LF", {kCoins, kLevel1}},
        DamagedCase{"MissingValue", kHead + "bonus flag\nend\n", "key kind value", {}},
        DamagedCase{"EmbeddedNul", kHead + "bonus flag tr\0ue\nnumberOfDiamonds int 120\nend\n"s, "NUL", {kCoins}},
        DamagedCase{"CutAtLineEnd", kHead + "numberOfDiamonds int 120\n", "no \"end\" line", {kCoins}},
        DamagedCase{"CutMidLine", kHead + "numberOfDiamonds int 120\nbonus flag tr", "no line end", {kCoins}},
        DamagedCase{"TextAfterEnd", kHead + "end\nbonus flag true\n", "after the end", {}},
        DamagedCase{"Huge", kHead + std::string(kMaxRecordBytes, '#'), "larger than", {}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(StorageFolder, UnreadableRecordIsMovedAsideToo) {
    fs::create_directories(dir / "featherly11.rec");  // in the way, not a file
    FileStorage storage(dir);
    EXPECT_TRUE(storage.open("featherly11").keys().empty());
    EXPECT_NE(storage.loadProblem("featherly11").find("not a regular file"), std::string::npos);
    // The folder is set aside whole, under the name a damaged file would get.
    EXPECT_TRUE(fs::is_directory(dir / "featherly11.bad"));
    // The obstacle is gone, so even a record with no entries can be saved under its name.
    EXPECT_TRUE(storage.open("featherly11").flush());
}

TEST_F(StorageFolder, EverySetAsideCopyKeepsItsOwnNameAndNoneBlocksTheSave) {
    // An earlier copy that is a file, then one that is a folder (the game
    // makes one when a folder lay at the record's name): neither is replaced,
    // and the new damaged record goes beside them.
    write("featherly11.bad", "first damaged copy\n");
    // The entry inside makes a replaced or emptied folder show up in the check further down.
    fs::create_directories(dir / "featherly11-2.bad" / "inside");
    const std::string damaged = "garbage\n";
    write("featherly11.rec", damaged);

    FileStorage storage(dir);
    LocalRecord& r = storage.open("featherly11");
    std::string problem = storage.loadProblem("featherly11");
    // The plain name and the one with -2 are taken, so the search for a free name goes on to -3.
    EXPECT_NE(problem.find("featherly11-3.bad"), std::string::npos) << problem;
    EXPECT_EQ(read("featherly11.bad"), "first damaged copy\n");
    EXPECT_TRUE(fs::exists(dir / "featherly11-2.bad" / "inside"));
    EXPECT_EQ(read("featherly11-3.bad"), damaged);

    r.set("numberOfDiamonds", std::int32_t{120});
    std::string error;
    ASSERT_TRUE(r.flush(&error)) << error;
    EXPECT_EQ(storage.readStored("featherly11").size(), 1u);
}

TEST_F(StorageFolder, ADamagedRecordThatCannotBeMovedAsideIsNeverOverwritten) {
    if (::geteuid() == 0) GTEST_SKIP() << "a read-only folder does not stop root";
    const std::string damaged = "garbage\n";
    write("featherly11.rec", damaged);
    // Without write permission the folder can still be listed and its files read, but nothing in
    // it can be created or renamed. The record therefore loads as damaged and cannot be moved.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);

    FileStorage storage(dir);
    LocalRecord& r = storage.open("featherly11");
    EXPECT_NE(storage.loadProblem("featherly11").find("not overwritten"), std::string::npos);
    r.set("bonus", true);
    std::string error;
    // A save now would destroy the only copy of the damaged data, so flush refuses and gives the
    // reason.
    EXPECT_FALSE(r.flush(&error));
    EXPECT_NE(error.find("will not overwrite"), std::string::npos) << error;
    EXPECT_EQ(read("featherly11.rec"), damaged);

    fs::permissions(dir, fs::perms::owner_all);
    // The same storage recovers without reopening: this flush first moves the damaged file aside,
    // then writes the record. Restoring the permissions also lets TearDown delete the folder.
    ASSERT_TRUE(r.flush(&error)) << error;
    EXPECT_EQ(read("featherly11.bad"), damaged);
    EXPECT_EQ(storage.readStored("featherly11").size(), 1u);
}

TEST_F(StorageFolder, ASaveNeverWritesThroughWhatLiesAtATemporaryName) {
    // What a hostile hand may plant where a save once put its temporary
    // file: the save neither follows a link nor waits on a FIFO.
    write("victim", "not the game's\n");
    // Each entry plants one obstacle at the path it is given. An ASSERT inside a lambda leaves
    // only that lambda, so a failed mkfifo is reported but does not stop the loop.
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> planted{
        {"a link", [&](const fs::path& at) { fs::create_symlink(dir / "victim", at); }},
        {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
    };
    for (const auto& [what, plant] : planted) {
        SCOPED_TRACE(what);
        // Removes the link itself and not its target, and does nothing on the first pass, when the
        // name is still free.
        fs::remove(dir / "featherly11.rec.tmp");
        plant(dir / "featherly11.rec.tmp");
        FileStorage storage(dir);
        LocalRecord& r = storage.open("featherly11");
        r.set("numberOfDiamonds", std::int32_t{120});
        std::string error;
        // Opening a FIFO for writing normally waits for a reader, and there is none here, so a
        // save that used this name would hang.
        ASSERT_TRUE(r.flush(&error)) << error;
        // A save that followed the link would have replaced this text.
        EXPECT_EQ(read("victim"), "not the game's\n");
        EXPECT_EQ(storage.readStored("featherly11").size(), 1u);
    }
}

TEST_F(StorageFolder, TemporariesLeftByAnInterruptedSaveAreClearedAtTheNextStart) {
    write("featherly11.rec.tmp-a1B2c3", "half a sa");
    write("featherly11.rec.tmp-keep", "not ours: the name has another form\n");
    FileStorage storage(dir);
    storage.open("featherly11");
    // The deleted name ended in six letters and digits, while the one that stays has only four. No
    // record file appears, because opening a record without a flush writes nothing.
    EXPECT_EQ(leaves(), (std::vector<std::string>{"featherly11.rec.tmp-keep"}));
}

TEST_F(StorageFolder, TheFirstFailedSaveOfARunIsAnnouncedOnce) {
    std::vector<std::string> notices;
    FileStorage storage(dir / "gone");
    // The notice is set before the first flush so that it can hear the first failure.
    storage.setSaveFailureNotice([&](const std::string& why) { notices.push_back(why); });
    LocalRecord& r = storage.open("featherly11");
    r.set("bonus", true);
    EXPECT_FALSE(r.flush());
    // This save fails too, and still returns false, but the notice is not given again.
    EXPECT_FALSE(r.flush());
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("gone"), std::string::npos) << notices[0];
}

TEST_F(StorageFolder, NamesAndKeysThatCouldBreakTheFileAreRefused) {
    FileStorage storage(dir);
    // The name becomes a file name in the data folder, so separators and dots could lead elsewhere
    // or clash with the endings the storage adds.
    for (const char* name : {"", "../escape", "a/b", "with space", "dot.ted"})
        EXPECT_THROW(storage.open(name), std::invalid_argument) << name;
    LocalRecord& r = storage.open("featherly11");
    // A key is the first word of its line in the file: a blank would shift the kind and value, and
    // a line break would start another entry.
    for (const char* key : {"", "two words", "line\nbreak", "tab\there"})
        EXPECT_THROW(r.set(key, true), std::invalid_argument) << key;
}

TEST(DataDir, GivenFolderThenXdgThenHome) {
    // A given folder is used as it stands, while the two fallbacks get a "featherly" folder of
    // their own appended.
    EXPECT_EQ(pickDataDir("/given", "/xdg", "/home/u"), fs::path("/given"));
    EXPECT_EQ(pickDataDir("", "/xdg", "/home/u"), fs::path("/xdg/featherly"));
    EXPECT_EQ(pickDataDir("", "", "/home/u"), fs::path("/home/u/.local/share/featherly"));
    // A relative XDG path is passed over as if it were unset, so the choice falls to the home
    // folder.
    EXPECT_EQ(pickDataDir("", "relative/xdg", "/home/u"), fs::path("/home/u/.local/share/featherly"));
    // With no source left there is no folder at all, and the caller has to handle the empty
    // result.
    EXPECT_EQ(pickDataDir("", nullptr, nullptr), std::nullopt);
}

TEST_F(StorageFolder, PreparedDataDirIsCreated) {
    std::string error;
    // Neither "a" nor "b" exists, so the missing parents must be created as well.
    auto made = prepareDataDir((dir / "a" / "b").string(), &error);
    ASSERT_TRUE(made) << error;
    EXPECT_TRUE(fs::is_directory(*made));
    write("file", "x");
    // A regular file stands where the folder should be, and the message names the option the user
    // would have to change.
    EXPECT_FALSE(prepareDataDir((dir / "file").string(), &error));
    EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;
    // A link to nowhere is named as one, with where it points.
    fs::create_symlink(dir / "nowhere", dir / "dangling");
    // A dangling link has an entry of its own but no target, so a plain existence check would only
    // report it as missing.
    EXPECT_FALSE(prepareDataDir((dir / "dangling").string(), &error));
    EXPECT_NE(error.find("dangling: it is a link to " + (dir / "nowhere").string() + ", which does not exist"),
              std::string::npos)
        << error;
}
