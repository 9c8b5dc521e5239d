/*
 * Round-trips an index through its file image: a 7-byte header whose last two bytes give the
 * length, then entries of two 2-byte numbers each.
 */
#include "encoding/index_image.h"

#include <gmock/gmock.h>

#include "support/simulated_storage.h"

namespace quillon {
namespace {

using namespace std::literals;

class IndexImageTest : public testing::Test {
 protected:
  std::vector<IndexEntry> Load(std::string_view bytes) {
    storage_.Put(path_.text(), bytes);
    return LoadIndexEntries(drives_, path_);
  }

  SimulatedStorage storage_;
  Drives drives_{storage_};
  FilePath path_{'C', "I-ACME01.X"};
};

TEST_F(IndexImageTest, HeaderThenEntries) {
  const std::vector<IndexEntry> entries = {{1999, 1}, {2000, 258}};
  const std::string bytes = "\xFD\x05\x06\0\0\x08\0\xCF\x07\x01\0\xD0\x07\x02\x01"s;
  WriteIndexEntries(drives_, path_, entries);
  EXPECT_EQ(storage_.Get(path_.text()), bytes);
  // Bytes behind the stated length are ignored.
  EXPECT_EQ(Load(bytes + "stray"), entries);
}

TEST_F(IndexImageTest, LengthIsAtMost32767) {
  // The length field reads 8000h, or 32768, one beyond the limit, and such an index loads as empty
  // although bytes follow.
  EXPECT_THAT(Load("\xFD\x05\x06\0\0\0\x80wxyz"sv), testing::IsEmpty());
  EXPECT_THROW(WriteIndexImage(drives_, path_, std::string(32768, 'x')), Refusal);
}

TEST_F(IndexImageTest, ShortHeaderTableOrEntryIsDamage) {
  // In turn: a header cut short, a length of 8 with only 4 bytes behind it, and a length of 3,
  // which is less than one entry.
  for (const std::string_view bytes :
       {"\xFD\x05"sv, "\xFD\x05\x06\0\0\x08\0wxyz"sv, "\xFD\x05\x06\0\0\x03\0wxyz"sv}) {
    EXPECT_THAT([&] { Load(bytes); },
                testing::ThrowsMessage<Error>("C:I-ACME01.X is damaged: it ends too soon"));
  }
}

}  // namespace
}  // namespace quillon
