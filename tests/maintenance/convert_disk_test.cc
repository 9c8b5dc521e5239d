/*
 * Tests command 99, which converts a company's item file from an older record layout. GivenOldDisk
 * writes the old files to drive A and copies them to the target drive; the command then needs
 * Enter to begin. NthOldRecord and NthItem describe the same item before and after conversion, so
 * a change to one needs the matching change in the other. Success uses up the old item files on
 * drive A, while a refusal or failure must leave both drives as they were.
 */
#include "encoding/fields.h"
#include "support/program_test.h"

namespace quillon {
namespace {

constexpr int kOldItemsPerBlock = 400;

Item NthItem(int nth) {
  // Numbers start at 3, so an item's number never equals its position.
  return {.number = nth + 2,
          .description = "Part " + std::to_string(nth % 37),
          .unit = "EA",
          .vendor = nth % 7,
          .vendor_reference = "R" + std::to_string(nth),
          .department = 2,
          .taxable = false,
          .list_price = Cents{70000 + nth},
          .reorder_point = 11,
          .reorder_quantity = 12,
          .on_order = 13,
          .on_backorder = 14,
          .layers = {{{1, Cents{100}}, {2, Cents{200}}, {3, Cents{300}}}},
          .at_branch = {4, 2},
          .period = {.turns = nth == 1 ? 0 : nth},
          .year = {.turns = 90000}};
}

std::string NthOldRecord(int nth) {
  const Item item = NthItem(nth);
  FieldWriter fields;
  // Byte 130 is 128 + 2 and has to come out as department 2, not taxable.
  fields.Integer(item.vendor).Binary(11, 3).Byte(130).Binary(12, 3);
  // In item 1 the 40000 exceeds 32767, the largest signed 16-bit number, and is expected to become
  // 0.
  fields.Binary(nth == 1 ? 40000 : nth, 2).Binary(90000, 3).Binary(70000 + nth, 4);
  // All three quantities come first and then all three costs, whereas the new item pairs them.
  fields.Binary(1, 3).Binary(2, 3).Binary(3, 3).Binary(100, 4).Binary(200, 4).Binary(300, 4);
  fields.Binary(13, 3).Binary(14, 3).Text(item.vendor_reference, 12).Text(item.description, 15);
  return fields.Text("EA", 2).Binary(4, 2).Binary(2, 2).Zeros(16).bytes();
}

class ConvertDisk : public ProgramTest {
 protected:
  // Puts a copy in drive A and one in `drive`. The records lie in reverse order of number.
  void GivenOldDisk(int items, char drive = 'C') {
    const CompanyId id = {'A', "ACME01"};
    storage.Insert('A');
    Acme().WithDepartments(2).WithBranches(2).Build(drives(), id);
    Status status = ReadStatusFile(drives(), id);
    status.last_invoice_number = 77;
    // One more than the items, for the empty entry that leads the index.
    status.item_index_entries = items + 1;
    status.items_per_block = kOldItemsPerBlock;
    WriteStatusFile(drives(), id, status);

    std::string records;
    for (int nth = items; nth >= 1; --nth) records += NthOldRecord(nth);
    storage.Put("A:I-ACME01.INV", records);
    // Each block begins with an empty entry and holds up to 400 items in rising order of number.
    // The second value is the record's position in the reversed file: of three items, the first
    // lies in record 3. For no items no block is written.
    for (int before = 0; before < items; before += kOldItemsPerBlock) {
      std::vector<IndexEntry> block(1);
      for (int nth = before + 1; nth <= std::min(items, before + kOldItemsPerBlock); ++nth) {
        block.push_back({KeyOf(nth + 2), items + 1 - nth});
      }
      WriteIndexEntries(drives(), id.ItemBlockFile(before / kOldItemsPerBlock + 1), block);
    }
    // Build creates these, but the conversion has to manage without them.
    for (const char* path : {"A:I-ACME01.XX", "A:I-ACME01.FKY", "A:I-ACME01.ADD"})
      storage.Erase(path);
    // The inner parentheses matter: a char added to the literal ":" would move a pointer instead
    // of joining text.
    for (const auto& [name, bytes] : storage.files('A')) storage.Put(drive + (":" + name), bytes);
  }

  void ExpectNothingConverted(const std::function<void()>& dismiss) {
    ExpectDamagedBooks();
    // Taken before the command runs, so that lock or work files left behind would show as well.
    const auto old_copy = storage.files('A');
    const auto new_copy = DataFiles();
    Run("99");
    Type("");
    dismiss();
    EXPECT_TRUE(HasEnded());
    EXPECT_EQ(storage.files('A'), old_copy);
    EXPECT_EQ(DataFiles(), new_copy);
  }
};

class ConvertDiskOfSize : public ConvertDisk, public ::testing::WithParamInterface<int> {};
// No block at all, the one item with the oversized count, and two blocks of 400 and 200.
INSTANTIATE_TEST_SUITE_P(Items, ConvertDiskOfSize, ::testing::Values(0, 1, 600));

TEST_P(ConvertDiskOfSize, KeepsEveryField) {
  GivenOldDisk(GetParam());
  Run("99");
  Type("");
  EXPECT_TRUE(HasEnded());

  Company& books = Books();
  ASSERT_EQ(books.items().count(), GetParam());
  for (int nth = 1; nth <= GetParam(); ++nth) ASSERT_EQ(books.items().Find(nth + 2), NthItem(nth));
  EXPECT_EQ(books.status().last_invoice_number, 77);
  EXPECT_TRUE(books.status().has_single_item_index());
  EXPECT_FALSE(storage.Has("C:I-ACME01.I1"));
  EXPECT_EQ(books.config().installation, "MM/DD/YY");
  EXPECT_THAT(drives().Find('A', "*.I*"), IsEmpty());
  EXPECT_FALSE(storage.Has("A:I-ACME01.S"));
}

TEST_F(ConvertDisk, FailureConvertsEveryItemOrNone) {
  for (int nth = 1; nth == 1 || storage.fault_struck(); ++nth) {
    GivenOldDisk(3);
    const auto old_copy = storage.files('A');
    const auto new_copy = DataFiles();
    Run("99");
    storage.FailAt(nth);
    Type("");
    terminal().HangUp();
    // If the target is unchanged, the source must be too, so that the conversion can be repeated.
    // Otherwise the new status file must already count all three items.
    if (DataFiles() == new_copy) {
      ASSERT_EQ(storage.files('A'), old_copy) << nth;
    } else {
      ASSERT_EQ(ReadStatusFile(drives(), company_id()).item_count(), 3) << nth;
    }
  }
}

TEST_F(ConvertDisk, DataInDriveAGoesToTheProgramDrive) {
  GivenOldDisk(3);
  session().set_data_drive('A');
  Run("99");
  // The diskette is taken out after the command has started and put back with the same files, so
  // the second Enter can succeed.
  const auto old_copy = storage.Eject('A');
  Type("");
  Dismiss("Invalid Data Disk In Drive A");
  storage.Insert('A', old_copy);
  Type("");
  EXPECT_EQ(session().data_drive(), 'C');
  EXPECT_EQ(Books().items().count(), 3);
  EXPECT_FALSE(storage.Has("C:I-ACME01.LOK"));
}

TEST_F(ConvertDisk, DisketteTakesFewerThan1500Items) {
  // The drive needs its diskette before GivenOldDisk copies files to it.
  storage.Insert('B');
  session().set_data_drive('B');
  GivenOldDisk(1500, 'B');
  ExpectNothingConverted([&] { Dismiss("Too Many Items To Convert"); });
}

TEST_F(ConvertDisk, FixedDiskTakes5000Items) {
  GivenOldDisk(5001);
  ExpectNothingConverted([&] { Dismiss("Item Limit Exceeded"); });
}

TEST_F(ConvertDisk, ShortItemFileIsNamed) {
  GivenOldDisk(3);
  // Status and index still promise three items, but the file now holds a single record.
  storage.Put("A:I-ACME01.INV", NthOldRecord(3));
  ExpectNothingConverted([&] {
    EXPECT_THAT(Screen(), Shows("A:I-ACME01.INV is damaged"));
    Type("");
  });
}

TEST_F(ConvertDisk, CompanyInUseIsNotOverwritten) {
  GivenOldDisk(3);
  // Replaces the old copy on the data drive with a company in current form. The command then ends
  // without a message, so there is nothing to dismiss.
  Given(Acme().WithPassword("SECRET").WithItem(7));
  ExpectNothingConverted([] {});
}

}  // namespace
}  // namespace quillon
