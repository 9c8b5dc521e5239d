/*
 * Checks the stored form of backorders, daily invoices and monthly figures, and that they read
 * back as they were written. Changes go through a save of the fixture, then the raw bytes are
 * compared and a fresh company is opened.
 */
#include <string>

#include "books.h"

namespace quillon {
namespace {

using InvoiceFiles = Books;

TEST_F(InvoiceFiles, BackordersByCustomerToTheByte) {
  Change([](Company& company) {
    Backorders& table = company.mutable_backorders();
    table.RecordBackorder(2, 5, 1);
    table.RecordBackorder(1, 9, 30'000);
    table.RecordBackorder(1, 8, 2);
    table.RecordBackorder(1, 7, 3);
    // 30000 is already there and 32500 is the most an entry holds, so 2500 of the 5000 are taken.
    EXPECT_EQ(table.RecordBackorder(1, 9, 5000), 2500);
    table.Remove(1, 8);
  });
  // Entries are customer key, item key and quantity, the keys doubled: 02 00 12 00 F4 7E is
  // customer 1, item 9, 32500.
  EXPECT_EQ(File("BO"), Hex("FD 05 06 00 00 18 00 00 00 00 00 00 00") +
                            Hex("02 00 12 00 F4 7E 02 00 0E 00 03 00 04 00 0A 00 01 00"));
  EXPECT_THAT(Open().backorders().entries(),
              testing::ElementsAre(Backorder{1, 9, 32500}, Backorder{1, 7, 3}, Backorder{2, 5, 1}));
}

TEST_F(InvoiceFiles, FullBackorderTableTakesNothing) {
  Change([](Company& company) {
    Backorders& table = company.mutable_backorders();
    for (int item = 1; item <= 200; ++item) EXPECT_EQ(table.RecordBackorder(1, item, 1), 1);
    // Item 1 is refused too, although it has an entry that could grow.
    for (const int item : {1, 201}) EXPECT_EQ(table.RecordBackorder(1, item, 1), 0);
  });
}

TEST_F(InvoiceFiles, DailyInvoicesReplaceAFileThatIsNotCounted) {
  Put("VO", "stale");
  const DailyInvoice first{"10,01",   Date(3, 1, 5), 1012,     "PO, 77", {{7, 10, -4, Cents{1000}}},
                           Cents{60}, Cents{500},    Cents{25}};
  const DailyInvoice second{.date = Date(3, 1, 5)};
  for (const DailyInvoice& invoice : {first, second}) {
    Change([&](Company& company) { company.mutable_daily_invoices().AppendDailyInvoice(invoice); });
  }
  EXPECT_EQ(File("VO"), Lines("10,01|03/01/05| 1012|PO, 77  | 1| 7| 10|-4| 1000| 60|-500|-25|"
                              "|03/01/05| 0|        | 0| 0| 0| 0|"));
  EXPECT_THAT(Open().daily_invoices().entries(), testing::ElementsAre(first, second));
}

TEST_F(InvoiceFiles, MonthlyFileToTheByte) {
  const Monthly monthly{{Cents{}, Cents{250}}, {"1001"}};
  Change([&](Company& company) { company.mutable_monthly() = monthly; });
  // 7A 88 ends the 8-byte Microsoft Binary Format number 250: 0xFA / 256 * 2^8, the top bit being
  // implied.
  EXPECT_EQ(File("M"), std::string(14, 0) + Hex("7A 88") + std::string(64, 0) + "1001    " +
                           Hex("00 00 00 00 00 00 80 81"));
  // Reading stops at the end marker.
  Put("M", File("M") + "leftover");
  EXPECT_EQ(Open().monthly(), monthly);
}

}  // namespace
}  // namespace quillon
