/*
 * Reads and writes a file of numbered 3-byte records. Changes stay in memory until WriteChanges,
 * which Written calls before it fetches the stored bytes.
 */
#include "encoding/record_file.h"

#include <gmock/gmock.h>

#include "support/simulated_storage.h"

namespace quillon {
namespace {

using namespace std::literals;

class RecordFileTest : public testing::Test {
 protected:
  RecordFile Open(std::string_view bytes) {
    storage_.Put(path_.text(), bytes);
    return RecordFile(drives_, path_, 3);
  }

  std::string Written(RecordFile& file) {
    file.WriteChanges(drives_);
    return storage_.Get(path_.text());
  }

  SimulatedStorage storage_;
  Drives drives_{storage_};
  FilePath path_{'C', "I-ACME01.J"};
};

TEST_F(RecordFileTest, HoldsOnlyWholeRecordsNumberedFromOne) {
  RecordFile file = Open("aaabbbc");
  // The lone c is no whole record and isn't counted.
  EXPECT_EQ(file.count(), 2);
  EXPECT_EQ(file.Read(2).bytes(), "bbb");
  EXPECT_THAT([&] { file.Read(3); },
              testing::ThrowsMessage<Error>("C:I-ACME01.J is damaged: it has no record 3"));
  EXPECT_THROW(file.Read(0), Error);
  EXPECT_THROW(file.Write(0, "x"), Error);
  // The third argument is an offset from 0, so two bytes at offset 2 would run past the record.
  EXPECT_THROW(file.Write(1, "xx", 2), Error);
}

TEST_F(RecordFileTest, WritingBehindTheEndFillsTheGapWithZeros) {
  RecordFile file = Open("aaab");
  file.Write(3, "x", 1);
  // Record 2 and the unwritten bytes of record 3 become zeros; the partial record b is not kept.
  EXPECT_EQ(Written(file), "aaa\0\0\0\0x\0"sv);
}

TEST_F(RecordFileTest, WritesOnlyWhatChanged) {
  RecordFile file = Open(std::string(30000, 'a'));
  file.Write(1, "bbb");
  file.Write(2, "c", 2);
  file.Write(5000, "aaa");
  file.Write(10000, "ddd");
  // Dashes replace the stored file behind the object's back, so each byte that is still a dash
  // afterwards was not written. Record 5000 received its old content and stays out; record 2 is
  // written whole.
  storage_.Put(path_.text(), std::string(30000, '-'));
  EXPECT_EQ(Written(file), "bbbaac" + std::string(29991, '-') + "ddd");

  const int operations = storage_.operations();
  // Once written, changes are forgotten, so a second call must not touch the storage.
  file.WriteChanges(drives_);
  EXPECT_EQ(storage_.operations(), operations);
}

TEST_F(RecordFileTest, EmptyFileReplacesTheOldOne) {
  RecordFile empty = RecordFile::Empty(path_, 3);
  EXPECT_EQ(Written(empty), "");
}

}  // namespace
}  // namespace quillon
