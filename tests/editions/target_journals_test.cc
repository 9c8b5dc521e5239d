/*
 * Sends journal entries into the books of a G/A or an A/R company and compares the resulting files
 * byte by byte. Each test first lays down the target's files, through a builder or Put, then calls
 * Send, which runs the edition's writer within one Save. The J file holds fixed records, 17 bytes
 * in G/A and 10 in A/R, and the S file counts those in use, so records and counters must change
 * together.
 */
#include "editions/target_journals.h"

#include <vector>

#include "editions/fixture.h"
#include "platform/save.h"

namespace quillon::editions {
namespace {

// The date 1/1/86 is 860101, D1FC5h; the amount is 100.
const std::string kDate = "\x50\xFC\x51\x94";
// Only the sign bit differs from kDate: 51h becomes D1h.
const std::string kNegativeDate = "\x50\xFC\xD1\x94";
// 100 needs 7 bits, hence the exponent byte 80h + 7 = 87h. The sign replaces the leading one bit,
// so C8h becomes 48h here and stays C8h in the credit. Without the s suffix the string would end
// at its first zero byte.
const std::string kDebit = "\0\0\0\0\0\0\x48\x87"s;
const std::string kCredit = "\0\0\0\0\0\0\xC8\x87"s;

// One line, which credits account 4001 (FA1h) with 100.
JournalEntry Entry(JournalCode code, std::string reference, int second_key = 0) {
  return {.code = code,
          .date = Date(1, 1, 86),
          .reference = std::move(reference),
          .lines = {{.account = 4001, .second_key = second_key, .amount = Cents{-100}}}};
}

class TargetJournals : public EditionsTest {
 protected:
  // An exception from either writer skips Commit, which is how a refused transfer leaves the
  // target as it was. 1010 is the account to which the A/R receipts are booked.
  void Send(const CompanyId& target, const std::vector<JournalEntry>& entries) {
    Save save(drives_);
    if (EditionOf(target) == Edition::kReceivables) {
      WriteTargetJournalAR(drives_, target, entries, 1010);
    } else {
      WriteTargetJournalGA(drives_, target, entries);
    }
    save.Commit();
  }

  EditionBuilder general_{Edition::kGeneralAccounting};
  EditionBuilder receivables_{Edition::kReceivables};
};

TEST_F(TargetJournals, GeneralAccountingGetsEntriesBehindItsCountedRecords) {
  const std::string boundaries = Lines({1, 2, 3, 4, 5, 6, 7, 8});
  // The eighth number says that one record is in use, so the k record stays and the s record
  // behind it is overwritten.
  Put(kGeneral, "S",
      Lines({10, -5, 41, 0, 0, 860101, 2, 1, 20, 30}) + " 8000.01 \r\n" + boundaries);
  Put(kGeneral, "J", std::string(17, 'k') + std::string(17, 's'));
  JournalEntry general = Entry(JournalCode::kGeneralJournal, "7");
  general.description = "Seventeen letters";
  general.lines.push_back({1010, 12, Cents{100}, 3, 4});

  Send(kGeneral, {general, Entry(JournalCode::kInvoiceRegister, "A"),
                  Entry(JournalCode::kInvoiceRegister, "B"), Entry(JournalCode::kCashReceipts, "C"),
                  Entry(JournalCode::kMerchandisePurchased, "D")});

  const std::string line = "\x81\xA1\x0F\0\0"s + kCredit + "\0\0\0\0"s;
  // The reference 7 gives way to 42, one above the 41 in S. Behind it stand the number of lines
  // less one and the number of description records: 17 letters at 16 a record take 2. A line's
  // first byte is 80h plus its position.
  EXPECT_EQ(Get(kGeneral, "J"), std::string(17, 'k') +                                   //
                                    "\6" + kDate + "42      \1\0\2\0"s + line +          //
                                    "\x82\xF2\3\x0C\0"s + kDebit + "\3\0\4\0"s +         //
                                    "\0Seventeen letter\0s               "s +            //
                                    "\3" + kNegativeDate + "A       \0\0\0\0"s + line +  //
                                    "\3" + kDate + "B       \0\0\0\0"s + line +          //
                                    "\2" + kNegativeDate + "C       \0\0\0\0"s + line +  //
                                    "\4" + kDate + "D       \0\0\0\0"s + line);
  // Five records for the general entry and two for each of the other four make 13, so the count
  // goes from 1 to 14. The gains of 6 and 5 in the last two numbers match the lines and entries
  // sent.
  EXPECT_EQ(Get(kGeneral, "S"),
            Lines({10, -5, 42, 0, 0, 860101, 1, 14, 26, 35}) + " 8000.01 \r\n" + boundaries);
}

TEST_F(TargetJournals, ReceivablesGetsInvoicesReceiptsAndTheIndex) {
  receivables_.WithInvoiceIndex().WithStatusItem(10, 5).WithStatusItem(12, 7).Build(drives_, kOwn);
  JournalEntry sale = Entry(JournalCode::kInvoiceRegister, "77", 1001);
  sale.lines.push_back(sale.lines[0]);

  Send(kCustomers, {sale, Entry(JournalCode::kCashReceipts, "", 1001),
                    Entry(JournalCode::kInvoiceRegister, "")});

  const std::string line = "\xA1\x0F" + kCredit;
  const std::string trailer(10, ' ');
  // A header fills two records, and a blank one closes the entry. The receipt's line appears as
  // account 1010 with its sign reversed, and an empty reference becomes I/C with the second key.
  // The literal is split before 77 because \3 and 77 together would be read as the one octal
  // escape \377.
  EXPECT_EQ(Get(kCustomers, "J"),
            "\2" + kNegativeDate + "\0\0\0\2\1\xE9\3"s + "77      " + line + line + trailer +  //
                "\3" + kNegativeDate + "\0\0\0\1\1\xE9\3I/C 1001\xF2\3"s + kDebit + trailer +  //
                "\2" + kDate + "\0\0\0\1\1\0\0I/C 0   "s + line + trailer);
  // Both invoices are indexed, the receipt is not.
  EXPECT_EQ(Get(kCustomers, "CI"), "77      \xE9\3I/C 0   \0\0"s);
  EXPECT_EQ(Get(kCustomers, "S"), Lines({15}) + ZeroLines(8) + Lines({3, 8, 13, 20, 1, 0, 2}) +
                                      Repeated(" 1 \r\n", 7) + Lines({200, -100, 100, 0, 0}));
}

TEST_F(TargetJournals, NoIndexIsWrittenUnlessTheTargetKeepsOne) {
  receivables_.Build(drives_, kOwn);
  Send(kCustomers, {Entry(JournalCode::kInvoiceRegister, "77", 12)});
  EXPECT_FALSE(drives_.Exists(kCustomers.File("CI")));
}

TEST_F(TargetJournals, LongEntryGoesWhole) {
  general_.Build(drives_, kOwn);
  JournalEntry adjustment = Entry(JournalCode::kGeneralJournal, "1");
  adjustment.lines.resize(21, adjustment.lines[0]);
  Send(kGeneral, {adjustment});
  const std::string journal = Get(kGeneral, "J");
  ASSERT_EQ(journal.size(), 22 * 17u);
  // 21 lines less one; the last record then starts with 80h + 21 = 95h.
  EXPECT_EQ(journal[13], 20);
  EXPECT_EQ(journal[21 * 17], '\x95');
}

TEST_F(TargetJournals, WhatCannotBeTransferredChangesNothing) {
  general_.WithStatusItem(7, 32765).Build(drives_, kOwn);
  Put(kGeneral, "J", std::string(32765 * 17, 'k'));
  receivables_.WithStatusItem(11, 32763).Build(drives_, kOwn);
  Put(kCustomers, "J", std::string(32763 * 10, 'k'));
  const SimulatedStorage::Files before = storage_.files('C');
  const JournalEntry sale = Entry(JournalCode::kInvoiceRegister, "77");

  // A one-line sale takes 2 records in G/A and 4 in A/R. Two sales would end at 32769 and 32771,
  // while a single one ends at 32767 in both files and still fits, as the last two calls show.
  EXPECT_THAT([&] { Send(kGeneral, {sale, sale}); }, FailsWith("G/A Journal Full"));
  EXPECT_THAT([&] { Send(kCustomers, {sale, sale}); }, FailsWith("A/R Journal Full"));
  EXPECT_THAT(
      [&] {
        Send(kGeneral, {sale, Entry(JournalCode::kCostOfSales, "")});
      },
      FailsWith("CS Entry Cannot Be Transferred"));
  EXPECT_THAT([&] { Send(kCustomers, {Entry(JournalCode::kCashDisbursements, "")}); },
              FailsWith("CD Entry Cannot Be Transferred"));
  EXPECT_TRUE(storage_.files('C') == before);

  EXPECT_NO_THROW(Send(kGeneral, {sale}));
  EXPECT_NO_THROW(Send(kCustomers, {sale}));
}

TEST_F(TargetJournals, DamagedTargetIsNamed) {
  general_.WithStatusItem(7, 3).Build(drives_, kOwn);
  // The count of 3 is checked against the J file even when there is nothing to send.
  EXPECT_THAT([&] { Send(kGeneral, {}); }, FailsWith("C:G-ACME01.J is damaged"));
  general_.WithStatusItem(7, -1).Build(drives_, kOwn);
  EXPECT_THAT([&] { Send(kGeneral, {}); }, FailsWith("C:G-ACME01.S is damaged"));
  // Fifteen lines, where the S file in the first test has nineteen.
  Put(kGeneral, "S", Lines({6}) + ZeroLines(6 + 8));
  EXPECT_THAT([&] { Send(kGeneral, {}); }, FailsWith("C:G-ACME01.S is damaged"));
}

}  // namespace
}  // namespace quillon::editions
