// Saves written in the background: they land in the order handed over, the
// newest wins when several wait, waiting means on the disk, and a write that
// failed is told at the next save or wait on the game's own thread.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/file_io.hpp"
#include "platform/services/file_storage.hpp"
#include "platform/services/record_writer.hpp"

namespace fs = std::filesystem;
using namespace platform;

namespace {

// Gives every test an empty folder of its own, named by process id and test name. The tests first
// drive a RecordWriter directly and then through FileStorage. Handing over a text returns before
// it need be on the disk, so a file is read only after a wait, after the writer is destroyed, or
// through a storage call that waits by itself.
class WriterFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("featherly-writer-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left behind.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string read(const fs::path& p) const { return readSmallFile(p, 1 << 20).contents; }

    fs::path dir;
};

TEST_F(WriterFolder, TheNewestTextLandsAndNoTemporaryIsLeft) {
    for (bool flushes : {true, false}) {
        fs::path target = dir / (flushes ? "flushed.rec" : "quick.rec");
        RecordWriter writer(target, flushes);
        std::uint64_t last = 0;
        // Each write returns its running number, counted from 1, so the last of 200 is 200.
        for (int i = 1; i <= 200; ++i) last = writer.write("save " + std::to_string(i) + "\n");
        EXPECT_EQ(last, 200u);
        writer.wait();
        // Tells the number of the newest text that landed, not how many files were written: texts
        // replaced while waiting are passed over.
        EXPECT_EQ(writer.written(), 200u) << "a waiting text was replaced, the newest is written";
        EXPECT_EQ(read(target), "save 200\n");
        EXPECT_TRUE(writer.takeFailures().empty());
    }
    std::vector<std::string> leaves;
    for (const auto& e : fs::directory_iterator(dir)) leaves.push_back(e.path().filename().string());
    // One file for each of the two writers; a third would be a leftover temporary.
    EXPECT_EQ(leaves.size(), 2u);
}

TEST_F(WriterFolder, TheLastTextHandedOverLandsWhenTheWriterGoes) {
    fs::path target = dir / "featherly11.rec";
    {
        // No wait() here: the end of this block destroys the writer, and that alone must bring the
        // last text to the disk.
        RecordWriter writer(target);
        writer.write("first\n");
        writer.write("last\n");
    }
    EXPECT_EQ(read(target), "last\n");
}

TEST_F(WriterFolder, TheStorageWaitsBeforeItReadsAndTellsAFailureLater) {
    FileStorage storage(dir);
    storage.writeInBackground();
    LocalRecord& r = storage.open("featherly11");
    r.set("numberOfDiamonds", std::int32_t{7});
    ASSERT_TRUE(r.flush());
    // The flush above only handed the record over, so this has to wait for the write or it might
    // find no file.
    auto stored = storage.readStored("featherly11");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(std::get<std::int32_t>(stored[0].value), 7);

    std::vector<std::string> notices;
    // This folder is never created here, which is what makes the background write fail.
    FileStorage gone(dir / "gone");
    gone.setSaveFailureNotice([&](const std::string& why) { notices.push_back(why); });
    gone.writeInBackground();
    LocalRecord& lost = gone.open("featherly11");
    lost.set("bonus", true);
    EXPECT_TRUE(lost.flush()) << "handed over: nothing has failed yet";
    // The notice runs within this call, so the list can be checked straight after it.
    gone.waitForWrites();
    ASSERT_EQ(notices.size(), 1u) << "told at the wait";
    EXPECT_NE(notices[0].find("gone"), std::string::npos) << notices[0];
}

}  // namespace
