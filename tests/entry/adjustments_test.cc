/*
 * Types whole sessions into the adjustment programs, 15 and 16, and the general journal, 14, then
 * checks screens and saved books. Given lays down a company, Run starts the programs, Type sends
 * input and Dismiss answers an error message; DataFiles lets a test prove that nothing was
 * written. An amount typed without a decimal point counts cents: 60 is .60, but 150. is 150.00.
 * Both suites use the same fixture class under two names.
 */
#include "support/program_test.h"

namespace quillon {
namespace {

CostLayer At(Quantity quantity, int cost) { return {quantity, Cents{cost}}; }
JournalLine Booked(int account, int cents) { return {account, 0, Cents{cents}}; }

CompanyBuilder Store() {
  return Acme().WithItem(
      {.number = 7, .description = "Hinge", .layers = {At(10, 100), At(5, 80), At(20, 50)}});
}

class Adjustments : public ProgramTest {
 protected:
  JournalEntry Entry(int index = 0) { return Books().journal().Entries().at(index); }
  Item Stock(int item) { return Books().items().Require(item); }
};

using GeneralJournal = Adjustments;

TEST_F(Adjustments, StockMovesOnlyWithItsEntry) {
  Given(Store());
  const auto before = DataFiles();
  Run("15");
  Type("7", "2");
  // The 35 pieces are worth 24.00, or .6857 each, shown as .69. The total is only 33 times that
  // rounded cost, 22.77, and differs from what is booked later.
  EXPECT_THAT(Screen(), Shows(R"(
          Month:12         Day:26         Year:26         JE#:1




                  ------------------------------------

                  Adjustment No------> 1
                  Item Number--------> 7
                  Description--------> Hinge
                  On Hand (Book)-----> 35
                  On Hand (Actual)---> 2
                  Cost--------------->             .69
                  Total Adjustment--->           22.77-
                  All OK? (Y/N)
)"));
  Type("Y", kBack);
  Dismiss("Invalid Item Number");
  Type("7");
  // The first count already shows as the book quantity, although nothing has been saved.
  EXPECT_THAT(Row(12), Shows("> 2"));
  Type("5", "-1");
  Dismiss("Positive Number, Please");
  Type("60", "Y", kF1, "Recount", "Bin 4");
  // Two pieces of the .50 layer remain from the first count, so the shrink is 24.00 - 1.00 =
  // 23.00. The recount from 2 to 5 adds 3 at .60, an overage of 1.80, and inventory takes the net
  // 21.20.
  EXPECT_THAT(Screen(), Shows(R"(
          1200  Inventory                                   21.20-
          8501  Shrink 1                                    23.00
          8001  Overage 1                                    1.80-

          Enter explanation below:
          Recount
          Bin 4
          OK? (Y/N)
)"));
  // The explanation is complete, yet the files must not change before the final Y.
  EXPECT_EQ(DataFiles(), before);
  Type("Y");

  EXPECT_THAT(Row(2), Shows("JE#:2"));
  // Octal 024 ends each line of the explanation.
  EXPECT_EQ(Entry().description, "Recount\024Bin 4\024");
  EXPECT_THAT(Entry().lines, ElementsAre(Booked(kInventory, -2120), Booked(kShrink, 2300),
                                         Booked(kOverage, -180)));
  EXPECT_THAT(Stock(7).layers, ElementsAre(At(3, 60), At(2, 50), At(0, 50)));
}

TEST_F(Adjustments, CountWithoutAChangeUsesNoNumber) {
  Given(Store().WithCosting(Costing::kAverage));
  const auto before = DataFiles();
  Run("15", "14");
  // N turns down the count of 1. What is then confirmed changes no stock, so no entry is made and
  // number 1 stays free.
  Type("7", kBack, "7", "1", "N", "", "Y", kF2);
  EXPECT_THAT(Row(2), Shows("JE#:1"));
  Type(kF2);
  EXPECT_TRUE(HasEnded());
  EXPECT_EQ(DataFiles(), before);
}

TEST_F(Adjustments, LocationsAreCountedOneByOne) {
  Given(Store().WithBranches(2).WithItem(8, {.on_hand = 9, .cost = 100}));
  Run("15");
  Type("7", "65001");
  Dismiss("Maximum Quantity Is 65,000");
  Type("20", "5");
  EXPECT_THAT(Screen(), Shows(R"(
                  Item Number--------> 7
                  Description--------> Hinge
                  Total On Hand------> 35
                  Location Number 1--> 20
                  Location Number 2--> 5
                  Central Location---> 10
)"));
  // The central location goes from 10 to 8, which brings the total from 35 to 33.
  Type("", kBack, "8", "Y");                 // back to the central location: two are missing
  Type("8", "1", "1", kBack, kBack, kBack);  // abandoned
  Type(kF1, "", "Y");
  Type("8", "4", "5", "", "Y", kF1);  // only moved, so there is no entry

  EXPECT_EQ(Stock(7).at_branch, (std::array<Quantity, kMostBranches>{20, 5}));
  EXPECT_EQ(Stock(7).on_hand(), 33);
  EXPECT_EQ(Stock(8).at_branch, (std::array<Quantity, kMostBranches>{4, 5}));
  // Item 8 still has 9 pieces, now 4 and 5 at the branches. Its locations are saved, but the
  // journal keeps just the entry for item 7.
  EXPECT_EQ(Books().status().journal_entries, 1);
}

TEST_F(Adjustments, InitialInventoryAddsALayerOrDistributes) {
  Given(Acme().WithBranches(1).WithItem(7, {.department = 12}));
  Run("16");
  Type("7", "", "9", "", kBack, "6", "2.5");  // the distribution is taken back
  EXPECT_EQ(Row(13), "                  Cost Layer Qty-----> 6");
  // The layer of 6 comes first, then the distribution: 4 at the branch and 3 in the central
  // location make 7, so one more piece needs a cost, 3.00.
  Type("Y", "7", "", "4", "3", "300");
  EXPECT_EQ(Row(13), "                  On Hand (Actual)---> 7");
  Type("Y", kF1, "", "Y");

  EXPECT_THAT(Stock(7).layers, ElementsAre(At(1, 300), At(6, 250), At(0, 0)));
  EXPECT_EQ(Stock(7).at_branch[0], 4);
  // 6 x 2.50 + 1 x 3.00 = 18.00.
  EXPECT_THAT(Entry().lines, ElementsAre(Booked(kInventory, 1800), Booked(kOverage, -1800)));
}

TEST_F(Adjustments, LayerThatWouldOverflowIsRefusedAtItsItem) {
  Given(Acme().WithItem(7, {.on_hand = kLargestQuantity - 1, .cost = 1}));
  Run("16");
  // Stock is one below the limit, so adding 2 is refused and adding 1 still fits. The empty cost
  // takes the item's own cent.
  Type("7", "2", "", "Y");
  Dismiss("Quantity on Hand of Item 7 Out of Range");
  Type("1", "", "Y", kF1, "", "Y");
  EXPECT_THAT(Entry().lines, ElementsAre(Booked(kInventory, 1), Booked(kOverage, -1)));
}

TEST_F(Adjustments, TwentyFirstItemEndsTheEntry) {
  CompanyBuilder company = Acme().WithDepartments(10);
  // One department for each item gives every item its own shrink and overage accounts.
  for (int i = 1; i <= 10; ++i) company.WithItem(i, {.on_hand = 5, .cost = 10, .department = i});
  Given(company);
  Run("15");
  for (int i = 1; i <= 10; ++i) {
    // Counting 5 down to 4 and then up to 6 makes two adjustments an item, twenty in all.
    Type(std::to_string(i), "4", "Y", std::to_string(i), "6", "", "Y");
  }
  // The accounts appear without F1, since the twenty-first item closes the entry.
  Type("1", "", "Y");
  EXPECT_THAT(Screen(), AllOf(Shows("Overage 6"), Shows("More Accounts Follow")));
  Type("", kBack, "");
  EXPECT_THAT(Screen(), AllOf(Shows("Overage 10"), Shows("Enter explanation below:")));
  Type("", "Y");
  // Ten shrink and ten overage accounts, plus one line for inventory.
  EXPECT_EQ(Entry().lines.size(), 21);
}

TEST_F(Adjustments, FullDiskLeavesTheBooksAsTheyWere) {
  Given(Store());
  const auto before = DataFiles();
  Run("15");
  Type("7", "2", "Y", kF1, kBack);
  EXPECT_THAT(Row(9), Shows("Adjustment No------> 2"));
  Type(kF1, "");
  // Space is taken away just before the saving Y, so the failure hits the save itself. The program
  // ends, and no part of the entry may remain in the files.
  storage.SetFreeBytes('C', 20);
  Type("Y");
  Dismiss("Disk Capacity Exceeded");
  EXPECT_TRUE(HasEnded());
  EXPECT_EQ(DataFiles(), before);
}

TEST_F(GeneralJournal, EntryMustBalance) {
  Given(Acme().WithCustomer(1012));
  Run("14");
  // 1012 is a customer's number and not an account.
  for (const char* account : {"", "1", "1012"}) {
    Type(account);
    Dismiss("Invalid Account Number");
  }
  Type("1010");
  for (const char* amount : {"", "0", "10000000."}) {
    Type(amount);
    Dismiss("Invalid Amount");
  }
  // Backing up twice takes the line for 1100 out again. A minus may stand behind the amount, as
  // here, or before it, as in the correction below; 150.00 against 149.99 leaves .01, so the entry
  // can't be closed.
  Type("150.", "1100", "5", kBack, kBack, "3010", "14999-", "");
  Dismiss("Balance Must Be Zero");
  EXPECT_THAT(Screen(), Shows(R"(
          1010      Cash                                   150.00
          3010      Retained Earnings                      149.99-

          Enter account number
)"));
  EXPECT_EQ(Row(22), "                                           Total              .01");
  Type(kBack, "-150.00", "", "Dropped", kBack, "", "Wrong", " ", "Capital", "", "Y");

  EXPECT_EQ(Entry().code, JournalCode::kGeneralJournal);
  // Of the explanations typed, only the last remains; the others were replaced on the way back.
  EXPECT_EQ(Entry().description, "Capital\024");
  EXPECT_THAT(Entry().lines, ElementsAre(Booked(kCash, 15000), Booked(kCapital, -15000)));
}

TEST_F(GeneralJournal, HoldsTwelveLines) {
  Given(Acme());
  Run("14");
  for (int i = 0; i < 6; ++i) Type("1010", "1", "3010", "-1");
  // The thirteenth line is refused at its account number, before an amount is asked for, and the
  // twelve balanced lines can still be saved.
  Type("1010");
  Dismiss("Too Many Entries");
  Type("", "A", "B", "Y");
  EXPECT_EQ(Entry().lines.size(), 12);
}

TEST_F(GeneralJournal, NumberAndDateAreReachedByBackingOut) {
  // The number after 99,999 is 1 again.
  Given(Acme().With([](Company& company) { company.mutable_status().last_entry_number = 99'999; }));
  Run("14");
  EXPECT_THAT(Row(2), Shows("JE#:1"));
  Type(kBack, "0");
  Dismiss("Invalid Journal Entry No");
  // 2026 is no leap year, so February 29 is refused; 2028 is one.
  Type(kBack, kBack, kBack, "2", "29", "26");
  Dismiss("Invalid Date");
  Type("2", "29", "28", kBack, "99999", "1010", "1", "3010", "-1", "", "", "Y");

  // The date stays for the next entry, while the typed number 99999 makes the following one 1 once
  // more.
  EXPECT_EQ(Row(2), "          Month:02         Day:29         Year:28         JE#:1");
  EXPECT_EQ(Entry().date, Date(2, 29, 28));
  EXPECT_EQ(Entry().reference, "99999");
  EXPECT_EQ(Books().status().last_entry_number, 99'999);
}

TEST_F(GeneralJournal, FullDiskLeavesTheBooksAsTheyWere) {
  Given(Acme());
  const auto before = DataFiles();
  Run("14");
  Type("1010", "1", "3010", "-1", "", "");
  storage.SetFreeBytes('C', 20);
  Type("Y");
  Dismiss("Disk Capacity Exceeded");
  EXPECT_TRUE(HasEnded());
  EXPECT_EQ(DataFiles(), before);
}

}  // namespace
}  // namespace quillon
