/*
 * Tests the layer that gives the programs their lettered drives, on simulated storage that can be
 * filled up, write-protected or made to fail. Paths are checked first, then searching, error
 * numbers, writing and lock files. ErrorNumberOf turns a thrown error into its number and gives 0
 * when nothing was thrown. The simulated files are often inspected directly, so a test sees what
 * reached the disk and not what Drives believes.
 */
#include "platform/drives.h"

#include <gmock/gmock.h>

#include "platform/save.h"
#include "platform/save_log.h"
#include "support/errors.h"
#include "support/simulated_storage.h"

namespace quillon {
namespace {

using Files = SimulatedStorage::Files;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(FilePath, AcceptsOnlyADriveLetterAndAnEightDotThreeName) {
  // The second argument is the drive used when the text names none. Both letters and names come
  // out in capitals.
  EXPECT_EQ(FilePath::Parse("a:i-abc.inv", 'C').text(), "A:I-ABC.INV");
  EXPECT_EQ(FilePath::Parse("eightchr", 'c').text(), "C:EIGHTCHR");
  for (const char* text : {"", ".", "..", "../X", "A/B", "A\\B", "/ETC", "NINECHARS", "A.FOUR",
                           ".A", "A.B.C", "A B", "A*", "A?", "1:A", "/:A", "A:", "A:B:C", "\xC4"}) {
    EXPECT_EQ(ErrorNumberOf([&] { FilePath::Parse(text, 'C'); }), 64) << text;
  }
  // The length is given because the string would otherwise end at its zero byte and pass as the
  // valid name A.
  EXPECT_FALSE(FilePath::IsValidName(std::string("A\0B", 3)));
}

class DrivesTest : public ::testing::Test {
 protected:
  SimulatedStorage storage_;
  Drives drives_{storage_};
  const FilePath file_{'C', "FILE"};
  const FilePath lock_{'C', "I-ABC.LOK"};
};

TEST_F(DrivesTest, FindMatchesNameAndExtensionApart) {
  storage_.Insert('A', {{"I-AB.S", ""}, {"I-ABC.S", ""}, {"I-ABC.SX", ""}, {"NOTE", ""}});
  const std::map<std::string, std::string> cases = {{"*.*", "I-AB.S I-ABC.S I-ABC.SX NOTE "},
                                                    {"i-ab*", "I-AB.S I-ABC.S I-ABC.SX "},
                                                    {"I-???.S", "I-AB.S I-ABC.S "},
                                                    {"I-??.S?", "I-AB.S "},
                                                    {"*.", "NOTE "},
                                                    {"I-ABC", ""}};
  for (const auto& [pattern, expected] : cases) {
    std::string names;
    for (const FileInfo& file : drives_.Find('a', pattern)) names += file.name + " ";
    EXPECT_EQ(names, expected) << pattern;
  }
}

TEST_F(DrivesTest, FailuresHaveTheirNumbersAndNameTheFile) {
  storage_.Insert('C', {{"FILE", "old"}, {"TAKEN", ""}});
  EXPECT_EQ(ErrorNumberOf([&] { drives_.Rename({'C', "NONE"}, {'C', "X"}); }), 53);
  EXPECT_EQ(ErrorNumberOf([&] { drives_.Rename(file_, {'C', "TAKEN"}); }), 58);
  // The name of the save log is reserved, so an ordinary write to it is refused like an invalid
  // name.
  EXPECT_EQ(ErrorNumberOf([&] { drives_.Write(LogPath('C'), "x"); }), 64);
  EXPECT_EQ(ErrorNumberOf([&] { drives_.Exists({'B', "FILE"}); }), 71);
  EXPECT_FALSE(drives_.IsReady('B') || drives_.IsReady('/') || drives_.Space('B'));

  storage_.SetFreeBytes('C', 2);
  // Three bytes do not fit into two free ones, although they would replace three old bytes. A
  // write therefore needs room for the new contents while the old ones still exist.
  EXPECT_THAT([&] { drives_.Write(file_, "new"); }, ThrowsMessage<Error>(HasSubstr("C:FILE")));
  EXPECT_EQ(ErrorNumberOf([&] { drives_.Probe(file_, 3); }), 61);
  EXPECT_EQ(ErrorNumberOf([&] { drives_.Probe(file_, 2); }), 0);

  storage_.SetWriteProtected('C', true);
  EXPECT_EQ(ErrorNumberOf([&] { drives_.Write(file_, "new"); }), 70);
  EXPECT_EQ(ErrorNumberOf([&] { drives_.Delete(file_); }), 70);
  EXPECT_EQ(ErrorNumberOf([&] { drives_.Probe(file_, 1); }), 70);
  EXPECT_EQ(ErrorNumberOf([&] { drives_.TakeLock(lock_); }), 70);
  // After all these refusals the old contents stand and neither a lock nor a probe has left a
  // file.
  EXPECT_EQ(storage_.files('C'), (Files{{"FILE", "old"}, {"TAKEN", ""}}));
}

TEST_F(DrivesTest, WritingWhatAFileHoldsTouchesNoDisk) {
  storage_.Put("C:FILE", "same");
  drives_.Write(file_, "same");
  // The bytes at offset 1 of same are already am, so a partial write is compared with the file
  // just as a whole one is.
  drives_.WriteAt(file_, 1, "am");
  EXPECT_EQ(storage_.operations(), 0);
}

TEST_F(DrivesTest, DeletionMakesRoomOnAFullDiskAndLasts) {
  storage_.Put("C:FILE", "bytes");
  storage_.SetFreeBytes('C', 0);
  EXPECT_TRUE(drives_.Delete(file_));
  // The restart drops whatever was not synced, so the deletion must have been synced before Delete
  // returned.
  storage_.Restart(SimulatedStorage::Unsynced::kLost);
  EXPECT_FALSE(drives_.Exists(file_));
}

TEST_F(DrivesTest, ReportAndLockFilesAreNoPartOfASave) {
  {
    // Save is never committed and undoes its changes at the closing brace. The report text and the
    // lock were written past it and must still be there.
    const Save dropped(drives_);
    drives_.AppendUnsaved(file_, "one ");
    drives_.AppendUnsaved(file_, "two");
    EXPECT_TRUE(drives_.TakeLock(lock_));
  }
  EXPECT_EQ(storage_.files('C'), (Files{{"FILE", "one two"}, {"I-ABC.LOK", ""}}));
}

TEST_F(DrivesTest, LockIsRemovedOnlyByTheSessionThatTookIt) {
  ASSERT_TRUE(drives_.TakeLock(lock_));
  {
    Drives other(storage_);
    EXPECT_FALSE(other.TakeLock(lock_));
    other.ReleaseLock(lock_);
    EXPECT_TRUE(drives_.HoldsLock(lock_));

    // The lock is removed behind the back of its owner and taken by another session. The file has
    // the same name but is no longer the first session's lock, so ReleaseLock must leave it there.
    storage_.Erase("C:I-ABC.LOK");
    ASSERT_TRUE(other.TakeLock(lock_));
    drives_.ReleaseLock(lock_);
    EXPECT_TRUE(other.HoldsLock(lock_));
  }
  // The other session has ended at the brace above without releasing its lock, so its destructor
  // must have removed the file.
  EXPECT_FALSE(storage_.Has("C:I-ABC.LOK"));
}

TEST_F(DrivesTest, ReleasingALockNeverThrows) {
  ASSERT_TRUE(drives_.TakeLock(lock_));
  storage_.CutPowerAt(1);
  EXPECT_NO_THROW(drives_.ReleaseLock(lock_));
  // Proves that the release really reached the storage and met the fault. Without this the test
  // would also pass if nothing had been tried.
  EXPECT_TRUE(storage_.fault_struck());
}

}  // namespace
}  // namespace quillon
