/*
 * Writes journal entries through Change, then checks the raw J file or what a reopened company
 * reads. An entry takes one 17-byte header record, one record per line and one per 16 characters
 * of description. The record numbers and sizes expected below follow from that sum.
 */
#include <string>
#include <vector>

#include "books.h"

namespace quillon {
namespace {

class JournalFile : public Books {
 protected:
  static JournalEntry Sale(int lines, std::string description = "") {
    return {JournalCode::kInvoiceRegister, Date(3, 1, 5), "1",
            std::vector(lines, JournalLine{kSales, 0, Cents{-1}}), std::move(description)};
  }
  static auto Writing(JournalEntry entry, JournalRoom room = JournalRoom::kOrdinary) {
    return [=](Company& company) { company.mutable_journal().WriteJournalEntry(entry, room); };
  }
};

TEST_F(JournalFile, EntryToTheByte) {
  const std::vector<JournalLine> lines = {{4001, 12, Cents{-250}}, {2100, 12, Cents{5}}};
  Change(Writing(
      {JournalCode::kInvoiceRegister, Date(3, 1, 5), "123456789", lines, "Seventeen letters"}));
  // The header's 01 is the line count less one, and its 02 counts the text records. The number is
  // cut to eight characters. Header, two lines and two texts fill records 1 to 5, so the next
  // record is 6.
  EXPECT_EQ(File("J"), Hex("03 00 7D 44 90") + "12345678" + Hex("01 00 02 00") +
                           Hex("81 A1 0F 0C 00 00 00 00 00 00 00 FA 88 00 00 00 00") +
                           Hex("82 34 08 0C 00 00 00 00 00 00 00 20 83 00 00 00 00") + Hex("00") +
                           "Seventeen letter" + Hex("00") + FitLeft("s", 16));
  EXPECT_EQ(Open().status().posting, Posting::kUnposted);
  EXPECT_THAT(Open().journal().Entries(), testing::ElementsAre(testing::FieldsAre(
                                              JournalCode::kInvoiceRegister, Date(3, 1, 5),
                                              "12345678", lines, "Seventeen letters", "", 1, 6)));
}

TEST_F(JournalFile, IsReadFromAnyEntryAndLinked) {
  const std::string longest(255, 'x');
  Change([&](Company& company) {
    Journal& journal = company.mutable_journal();
    journal.WriteJournalEntry(Sale(1, longest));
    EXPECT_EQ(journal.ReadJournalTransaction(1).description, longest);
    journal.WriteJournalEntry(Sale(2));
    journal.WriteLinks(20, 21, 2);
  });
  Company company = Open();
  const Journal& journal = company.journal();
  EXPECT_EQ(journal.ReadLine(20), (JournalLine{kSales, 0, Cents{-1}, 21, 2}));
  EXPECT_EQ(journal.Entries(19).size(), 1U);
  EXPECT_EQ(journal.Entries(22).size(), 0U);
  // The first entry fills records 1 to 18, the second 19 to 21. So 1 and 19 are headers, 3 is text
  // and 22 lies past the end.
  for (const int no_line : {0, 1, 3, 19, 22}) {
    EXPECT_EQ(ErrorNumberOf([&] { journal.ReadLine(no_line); }), 13);
  }
  for (const int no_header : {2, 23}) {
    EXPECT_EQ(ErrorNumberOf([&] { journal.Entries(no_header); }), 13);
  }
  EXPECT_EQ(RefusalOf(Writing(Sale(1, longest + "x"))), "Explanation Too Long");
}

TEST_F(JournalFile, ReadsAnEntryOf256Lines) {
  // FFh in the count byte must be read as 255 + 1 lines, not as -1.
  Put("J", Hex("01") + std::string(12, 0) + Hex("FF") + std::string(3 + 256 * 17, 0));
  WriteStatusFile(drives_, id_,
                  {.journal_records = 257, .journal_lines = 256, .journal_entries = 1});
  EXPECT_EQ(Open().journal().Entries().at(0).lines.size(), 256U);
}

TEST_F(JournalFile, FullJournalCanStillBePostedAndClosed) {
  Change([](Company& company) {
    // At 25 records each these end at 32750. Ordinary entries may fill up to 32752, so three more
    // records are refused and two fit.
    for (int i = 0; i < 1310; ++i) company.mutable_journal().WriteJournalEntry(Sale(24));
  });
  const std::string full = "Journal Full - Post and Process End-of-Period";
  EXPECT_EQ(RefusalOf(Writing(Sale(2))), full);
  Change(Writing(Sale(1)));
  // A header, 11 lines and three texts take the 15 reserved records, up to 32767.
  Change(Writing(Sale(11, "Inventory To Cost Of Sales Transfer\x14"), JournalRoom::kReserved));
  EXPECT_EQ(Open().journal().Entries().back().next_record, 32768);
  EXPECT_EQ(RefusalOf(Writing(Sale(1), JournalRoom::kReserved)), full);
  EXPECT_THROW(
      Change([](Company& company) { company.mutable_monthly().cost_of_sales[0] = Cents{1}; }),
      Refusal);

  Change([](Company& company) { company.ClearStatusForPeriod(); });
  Change(Writing(Sale(1)));
  EXPECT_EQ(File("J").size(), 2U * 17);
}

}  // namespace
}  // namespace quillon
