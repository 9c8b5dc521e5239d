/*
 * Runs the DOS-style file calls against simulated storage and checks their result codes, byte
 * counts and directory data. One DosFile is reused for a chain of opens and creates, so each step
 * depends on the file and position the previous one left.
 */
#include "frame/dos_services.h"

#include <gtest/gtest.h>

#include "support/simulated_storage.h"

namespace quillon {
namespace {

class DosServices : public ::testing::Test {
 protected:
  SimulatedStorage storage_;
  Drives drives_{storage_};
  const FilePath path_{'C', "A.DAT"};
};

TEST_F(DosServices, FileIsWrittenAndReadThroughOneHandle) {
  DosFile file(drives_);
  EXPECT_EQ(file.DosOpen(path_), DosResult::kFileNotFound);
  EXPECT_EQ(file.DosCreateNew(path_), DosResult::kOk);
  EXPECT_EQ(file.DosWrite("abcdef"), 6U);
  // A refused create leaves the open handle usable: the seek and read below still work on it.
  EXPECT_EQ(file.DosCreateNew(path_), DosResult::kFileExists);
  Drives other_session(storage_);
  EXPECT_EQ(DosFile(other_session).DosCreateNew(path_), DosResult::kFileExists);
  EXPECT_EQ(file.DosSeek(4), DosResult::kOk);
  // Five bytes are asked for at position 4 of a six-byte file, so the read comes back short with
  // two.
  EXPECT_EQ(file.DosRead(5), "ef");

  // Opens again without a close in between. A write through a read-only handle reports 0 bytes and
  // does not throw.
  EXPECT_EQ(file.DosOpenMode(path_, DosFile::Access::kRead), DosResult::kOk);
  EXPECT_EQ(file.DosWrite("x"), 0U);
  // Unlike DosCreateNew, this accepts an existing file and empties it.
  EXPECT_EQ(file.DosCreate(path_), DosResult::kOk);
  EXPECT_EQ(storage_.Get("C:A.DAT"), "");
  EXPECT_EQ(file.DosClose(), DosResult::kOk);
  EXPECT_EQ(file.DosClose(), DosResult::kInvalidHandle);

  storage_.SetWriteProtected('C', true);
  EXPECT_EQ(DosDelete(drives_, path_), DosResult::kAccessDenied);
  EXPECT_EQ(file.DosCreateNew(FilePath('C', "B.DAT")), DosResult::kAccessDenied);
}

TEST_F(DosServices, FindFileGivesDatesAndDiskFreeClusters) {
  storage_.Put("C:A.DAT", "", {2000, 3, 1, 14, 7, 9});
  const std::vector<FoundFile> found = FindFile(drives_, 'C', "?.*");
  ASSERT_EQ(found.size(), 1U);
  // Directory times have a resolution of two seconds, so 14:07:09 is reported as 14:07:08.
  EXPECT_EQ(found[0].name + " " + found[0].date + " " + found[0].time, "A.DAT 03/01/00 14:07:08");
  EXPECT_TRUE(FindFile(drives_, 'B', "*.*").empty());

  storage_.SetFreeBytes('C', 5000);
  // Part of a cluster does not count, and the count stops at 65535, the largest 16-bit number.
  EXPECT_EQ(DiskFree(drives_, 'C')->free, 4);
  storage_.SetFreeBytes('C', 1ULL << 40);
  EXPECT_EQ(DiskFree(drives_, 'C')->free, 65535);
  EXPECT_FALSE(DiskFree(drives_, 'B'));
}

}  // namespace
}  // namespace quillon
