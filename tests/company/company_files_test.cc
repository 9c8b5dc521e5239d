/*
 * Checks the files of a company as a set: their bytes after creation, what creating and renaming
 * do when files are in the way, and the item index split over blocks and merged again. The tests
 * act on simulated storage through the Books fixture, which has already created a company before a
 * test body runs. Failure cases compare the whole drive before and after, so a partly done
 * operation would show.
 */
#include <string>
#include <vector>

#include "books.h"

namespace quillon {
namespace {

using CompanyFiles = Books;

std::string Times(int count, std::string_view text) {
  std::string repeated;
  while (count-- > 0) repeated += text;
  return repeated;
}

TEST_F(CompanyFiles, NewCompanyToTheByte) {
  EXPECT_EQ(storage_.files('C').size(), 14U);
  EXPECT_EQ(File("CNF"), Lines("\x14YXWVUT\x14Site 1| 9999 | 0 | 0 | 1 |" + Times(38, " 0 |") +
                               "||||||000 000-0000||0| 2|BLACKHORSE|0|"));
  EXPECT_EQ(File("P"), Lines(Times(20, " 0 |")));
  EXPECT_EQ(File("S"),
            Lines(" 22 | 0 | 0 | 0 | 0 | 770101 | 0 | 0 | 0 | 0 | 0 | 1 | 1 | 0 | 0 | 1 | 1 | 0 |"
                  " 8000.01 | 0 | 0 | 0 | 0 | 1 |" +
                  Times(7, " 18 |")));
  // Ledger records are 51 bytes long, 4 + 27 + 20 here, so this is the 17th and also the last; its
  // key 1E 4E is 19998, low byte first.
  EXPECT_EQ(File("L").substr(16 * 51),
            Hex("04 00 1E 4E") + FitLeft("Income Transfer", 27) + std::string(20, 0));
  std::vector<int> keys;
  for (const IndexEntry& entry : LoadIndexEntries(drives_, id_.File("X"))) {
    keys.push_back(entry.key);
  }
  EXPECT_THAT(keys, testing::ElementsAre(0, 2, 4, 6, 8, 10, 1999, 2999, 3599, 3999, 5199, 5999,
                                         7999, 9999, 11999, 15999, 16999, 19998));
  EXPECT_EQ(File("J") + File("INV") + File("PO"), "");
  EXPECT_EQ(File("FKY"), Lines(" 6 |" + Times(7, "-1 |")));
  // A 7-byte header, whose last two bytes give the length 4, and then one entry of zeros that
  // stays in front of the real ones.
  EXPECT_EQ(File("XX"), Hex("FD 05 06 00 00 04 00 00 00 00 00"));
  EXPECT_EQ(File("POX"), File("XX"));
  EXPECT_EQ(File("PBM"), std::string(384, '\xFF'));
  EXPECT_EQ(File("M"), std::string(86, 0) + Hex("80 81"));
  EXPECT_EQ(File("ADD"), Hex("01") + std::string(89, 0));
  EXPECT_THAT(BrokenInvariants(drives_, id_), testing::IsEmpty());
}

TEST_F(CompanyFiles, CreationReplacesStrayFilesButNoCompany) {
  const SimulatedStorage::Files created = storage_.files('C');
  GivenTradingCompany();
  EXPECT_EQ(ErrorNumberOf([&] { CreateCompanyFiles(drives_, id_, ""); }), 58);
  // Without CNF the rest no longer counts as a company and is replaced.
  storage_.Erase("C:I-ACME01.CNF");
  CreateCompanyFiles(drives_, id_, "Site 1");
  EXPECT_EQ(storage_.files('C'), created);
}

TEST_F(CompanyFiles, RenamesAllOrNothing) {
  GivenTradingCompany();
  for (const char* extension : {"I1", "I2", "RPT"}) Put(extension, "x");
  // One file under the new name is enough to refuse, even without a CNF.
  storage_.Put("C:I-TAKEN1.ADD", "x");
  const SimulatedStorage::Files before = storage_.files('C');
  EXPECT_EQ(ErrorNumberOf([&] { RenameCompanyFiles(drives_, id_, "TAKEN1"); }), 58);
  EXPECT_EQ(storage_.files('C'), before);

  RenameCompanyFiles(drives_, id_, "BETA-2");
  // The 14 files of a new company, BO, VO, I1 and I2 make 18; RPT stays behind.
  EXPECT_EQ(drives_.Find('C', "I-BETA-2.*").size(), 18U);
  EXPECT_THAT(drives_.Find('C', "I-ACME01.*"),
              testing::ElementsAre(testing::Field(&FileInfo::name, "I-ACME01.RPT")));
}

class BlockLayout : public Books {
 protected:
  // Items 2, 4, 6 and so on.
  void Convert(int count, int blocks) {
    std::vector<Item> items;
    for (int i = 1; i <= count; ++i) {
      items.push_back({.number = 2 * i, .description = std::to_string(i % 7)});
    }
    Status status = ReadStatusFile(drives_, id_);
    status.last_invoice_number = 55;
    Save save(drives_);
    WriteItemsInBlockLayout(drives_, id_, items, blocks, status);
    save.Commit();
  }
};

TEST_F(BlockLayout, IsWrittenAndMerged) {
  Convert(600, 10);
  EXPECT_THAT(File("S"), testing::StartsWith(Lines(" 49 | 0 | 0 | 0 | 55 |")));
  EXPECT_THAT(File("S"),
              testing::HasSubstr(Lines(
                  "| 1 | 601 | 1200 | 500.1 | 2 | 2 | 1000 | 500 | 1002 | 1200 | 100 | 0 |")));
  // The second block starts with item 1002, the 501st: key 2004 (D4 07) and record 2 * 501 - 1 =
  // 1001 (E9 03). The length, also 2004, is 501 entries of 4 bytes, used or not.
  EXPECT_THAT(File("I2"), testing::StartsWith(Hex("FD 05 06 00 00 D4 07 00 00 00 00 D4 07 E9 03")));
  EXPECT_EQ(File("I10").substr(7), std::string(2004, 0));
  EXPECT_EQ(ErrorNumberOf([&] { Open().items(); }), 13);

  storage_.Erase("C:I-ACME01.ADD");
  MergeItemIndexBlocks(drives_, id_);
  EXPECT_THAT(BrokenInvariants(drives_, id_), testing::IsEmpty());
  EXPECT_EQ(storage_.files('C').size(), 14U);
  EXPECT_THAT(File("S"),
              testing::HasSubstr(Lines("| 601 | 1200 | 8000.01 | 1 | 2 | 1200 | 600 | 1 | 18 |")));
  // Item 1002 comes from i = 501, and 501 % 7 is 4.
  EXPECT_EQ(Open().items().Require(1002).description, "4");
}

TEST_F(BlockLayout, MergeKeepsAddressesAlsoWithoutItems) {
  CompanyBuilder().WithCustomer(1, "", Address{"1 Main St"}).Build(drives_, id_);
  const std::string addresses = File("ADD");
  Convert(0, 3);
  MergeItemIndexBlocks(drives_, id_);
  EXPECT_EQ(File("ADD"), addresses);
  Change([](Company& company) { company.mutable_items().AddItem({.number = 1}); });
}

TEST_F(BlockLayout, FailureChangesNothing) {
  // A block holds 500 items.
  EXPECT_THROW(Convert(501, 1), Refusal);
  Convert(2, 3);
  // Item 2 now calls itself 3, which its index entry contradicts.
  Put("INV", File("INV").replace(28, 4, "0003"));
  const SimulatedStorage::Files before = storage_.files('C');
  EXPECT_EQ(ErrorNumberOf([&] { MergeItemIndexBlocks(drives_, id_); }), 13);
  EXPECT_EQ(storage_.files('C'), before);
}

}  // namespace
}  // namespace quillon
