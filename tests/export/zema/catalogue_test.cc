/*
 * Checks the pair of files that make up an object catalogue: a list of 32-byte entries, and
 * 128-byte blocks whose first is a header counting the blocks in use. The tests write both files
 * as exact bytes, change them through Catalogue and compare the whole result. The last test copies
 * one object in memory and checks which bytes change.
 */
#include "export/zema/catalogue.h"

#include <gtest/gtest.h>

#include "encoding/fields.h"
#include "encoding/text.h"
#include "support/simulated_storage.h"

namespace quillon::zema {
namespace {

std::string Zeros(int count) { return std::string(count, '\0'); }
std::string Header(int in_use) { return FieldWriter().Word(in_use).Text("kept", 126).bytes(); }
std::string Blocks(int count, char byte) { return std::string(128 * count, byte); }
std::string EndEntry() { return Blanks(26) + Zeros(6); }

// Fills the name's field so that the entry is always 32 bytes: 1 + 25 for kind and name, then
// three words of 2. A name of more than 25 characters would make the number of zeros negative.
std::string Entry(const std::string& name, int first, int count) {
  return FieldWriter()
      .Bytes("F" + name)
      .Zeros(25 - Length(name))
      .Word(first)
      .Word(count)
      .Word(0)
      .bytes();
}

class ZemaCatalogueTest : public ::testing::Test {
 protected:
  void Given(const std::string& entries, const std::string& objects) {
    storage.Put("C:ZEMA.JPT", entries);
    storage.Put("C:ZEMA.SFF", objects);
  }

  void Put(const std::string& name, const std::string& blocks) {
    Catalogue catalogue(drives, files);
    // The place 0, 0 is only a filler; the catalogue assigns the real first block and count.
    // Nothing reaches the drives before Write.
    catalogue.Put({Entry(name, 0, 0), blocks});
    catalogue.Write(drives, files);
  }

  SimulatedStorage storage;
  Drives drives{storage};
  CatalogueFiles files = ZemaCatalogue('C');
};

TEST_F(ZemaCatalogueTest, BothFilesStartAnewWhenOneIsMissing) {
  storage.Put("C:ZEMA.JPT", Blocks(2, 'x'));
  CreateObjectCatalogue(drives, files);
  const std::string end = Blanks(25) + Zeros(7);
  // Four end entries of 32 bytes fill the first block, and the second block of the old file stays.
  EXPECT_EQ(storage.Get("C:ZEMA.JPT"), end + end + end + end + Blocks(1, 'x'));
  EXPECT_EQ(storage.Get("C:ZEMA.SFF"), "\x01" + Zeros(1) + Blanks(126));

  Put("A", Blocks(2, 'a'));
  // With both files present a second call must change nothing.
  CreateObjectCatalogue(drives, files);
  EXPECT_EQ(storage.Get("C:ZEMA.JPT").substr(0, 96), Entry("A", 1, 2) + EndEntry() + end);
  EXPECT_EQ(storage.Get("C:ZEMA.SFF"), "\x03" + Zeros(1) + Blanks(126) + Blocks(2, 'a'));
}

TEST_F(ZemaCatalogueTest, InsertingAndReplacingKeepTheOtherObjects) {
  // Entries are in order of name, but their blocks are not: Z has 1, CUSTOMER FILE 2 and 3, A 4.
  // With the header that makes 5 in use.
  Given(Entry("A", 4, 1) + Entry("CUSTOMER FILE", 2, 2) + Entry("Z", 1, 1),  // no end entry
        Header(5) + Blocks(1, 'z') + Blocks(2, 'c') + Blocks(1, 'a'));

  Put("CUST", Blocks(1, 'n'));
  EXPECT_EQ(storage.Get("C:ZEMA.JPT"), Entry("A", 4, 1) + Entry("CUST", 5, 1) +
                                           Entry("CUSTOMER FILE", 2, 2) + Entry("Z", 1, 1) +
                                           EndEntry());

  // The old blocks 2 and 3 are closed up, so A moves from 4 to 2 and CUST from 5 to 3. The new
  // object takes 4 to 6, and 7 blocks are in use.
  Put("CUSTOMER FILE", Blocks(3, 'r'));
  EXPECT_EQ(storage.Get("C:ZEMA.JPT"), Entry("A", 2, 1) + Entry("CUST", 3, 1) +
                                           Entry("CUSTOMER FILE", 4, 3) + Entry("Z", 1, 1) +
                                           EndEntry());
  EXPECT_EQ(storage.Get("C:ZEMA.SFF"),
            Header(7) + Blocks(1, 'z') + Blocks(1, 'a') + Blocks(1, 'n') + Blocks(3, 'r'));
}

TEST_F(ZemaCatalogueTest, ObjectsOutOfPlaceAreDamage) {
  // In turn: on the header block, no blocks, beyond the count in use, two objects sharing block 2,
  // and a block within the count of 4 but past the end of a file holding only 3.
  for (const std::string& entries : {Entry("A", 0, 1), Entry("A", 1, 0), Entry("A", 3, 2),
                                     Entry("A", 1, 2) + Entry("B", 2, 1), Entry("A", 3, 1)}) {
    Given(entries, Header(4) + Blocks(2, 'x'));
    EXPECT_THROW(Catalogue(drives, files), Error);
  }
}

TEST(ZemaObject, CopyChangesOnlyTheNames) {
  const CatalogueObject original = {std::string(32, 'e'), Blocks(2, '.')};
  const auto dots = [](int count) { return std::string(count, '.'); };
  const std::string start = ".NEW" + Zeros(1) + dots(20);

  const CatalogueObject file = original.CopyAs(ObjectKind::kDataFile, "NEW", "GLLEDGER");
  // Kind, name with its closing zero, and the last word are new; the 25 bytes between come from
  // the original.
  EXPECT_EQ(file.entry, "DNEW" + Zeros(1) + std::string(25, 'e') + Zeros(2));
  // The second name stands at offset 25 in a data file and 62 in a screen. Eight letters leave no
  // room for a closing zero, while a shorter name gets one.
  EXPECT_EQ(file.blocks, start + "GLLEDGER" + dots(223));
  EXPECT_TRUE(file.Defines("GLLEDGER"));
  // The whole name must match, not just its beginning.
  EXPECT_FALSE(file.Defines("GL"));

  EXPECT_EQ(original.CopyAs(ObjectKind::kScreen, "NEW", "MINE").blocks,
            start + dots(37) + "MINE" + Zeros(1) + dots(189));
  const CatalogueObject listing = original.CopyAs(ObjectKind::kListing, "NEW", "MINE");
  EXPECT_EQ(listing.blocks, start + "MINE" + Zeros(1) + dots(226));
  EXPECT_FALSE(listing.Defines("MINE"));
}

}  // namespace
}  // namespace quillon::zema
