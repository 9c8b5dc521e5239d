/*
 * Checks the screens for accounts, customers and vendors, which share one set of options: 1 shows
 * a record, 2 changes, 3 adds, 4 deletes and 5 scrolls. The tests type a dialogue, then read the
 * ledger and address records back to see what was stored. They also cover what surrounds the
 * screens: the password, the option kept in the session between two programs, the limits on disk
 * space and accounts, and the uses of a record that forbid its deletion. The rule that gives an
 * account its class is tested directly, without the program.
 */
#include "encoding/text.h"
#include "maintenance/edit_accounts/account_rules.h"
#include "support/program_test.h"

namespace quillon {
namespace {

using EditAccounts = ProgramTest;
using EditLedger = ProgramTest;
using enum LedgerGroup;

// The cases are the two ends of each range. From 8000 on the first digit no longer decides:
// numbers up to 8499 belong to class 4 and those from 8500 to class 5.
TEST(AccountRules, ClassFollowsTheNumber) {
  const std::pair<int, int> cases[] = {{1000, 1}, {1999, 1}, {2000, 2}, {2999, 2}, {3000, 3},
                                       {3999, 3}, {4000, 4}, {4999, 4}, {5000, 5}, {7999, 5},
                                       {8000, 4}, {8499, 4}, {8500, 5}, {9998, 5}};
  for (const auto& [number, account_class] : cases) {
    EXPECT_EQ(edit_accounts::ClassOfAccount(number), AccountClass{account_class}) << number;
  }
}

TEST_F(EditAccounts, NeedsThePassword) {
  Given(Acme().WithPassword("SECRET"));
  // An option is kept when the program refuses to start. The later run must open with the menu and
  // not act on that old option.
  session().set_kept_option(6);
  Start("K03MNT", "K03QRN");
  Dismiss("Invalid Password");
  EXPECT_TRUE(HasEnded());

  session().set_password(StoredPassword("SECRET"));
  Run("72");
  EXPECT_EQ(Row(6), "                        1   Edit I/C General Ledger Accounts");
  Type("8");
  Dismiss("Invalid Option");
  Type("", kBack, kF1);
  EXPECT_TRUE(HasEnded());
}

TEST_F(EditAccounts, SharesItsMenuWithTheTransferProgram) {
  Given(Acme());
  // With an option kept in the session the program skips its menu and opens the vendor screen at
  // once. The option is cleared when it is taken, so it cannot be acted on a second time.
  session().set_kept_option(4);
  Start("K03MNT", "K03XMT");
  EXPECT_THAT(Row(0), Shows(" 3.72.4"));
  EXPECT_THAT(Row(1), Shows("I/C - Editing Vendors: (C) ACME01"));
  EXPECT_EQ(session().kept_option(), 0);
  // Option 7 is not handled here: the program ends and leaves the number in the session for the
  // program that follows.
  Type(kBack, "7");
  EXPECT_TRUE(HasEnded());
  EXPECT_EQ(session().kept_option(), 7);
}

TEST_F(EditLedger, AddedAccountIsSavedAtOnce) {
  Given(Acme());
  Run("72");
  Type("1", "3");
  // New accounts need a number from 1000 to 9998. 999 lies just below that range and 9999 just
  // above it.
  for (const char* number : {"", "999", "9999"}) {
    Type(number);
    Dismiss("Invalid G/L Account Number");
  }
  Type("1010");
  Dismiss("G/L Account Already Exists");
  Type("8200", "", "  ");
  Dismiss("Invalid Name");
  Type("Intrest", "N", "Interest", "Y");
  terminal().HangUp();
  // The key is twice the number, 2 x 8200 = 16400, and class 4 follows from the range 8000 to
  // 8499.
  EXPECT_EQ(Books().ledger().Find(kAccounts, 8200),
            (LedgerRecord{.class_or_address = 4, .key = 16400, .name = "Interest"}));
}

TEST_F(EditLedger, SuggestsTheNumberAfterTheLastCustomer) {
  // The suggestion is the last number plus one, so 12 gives 13. Nothing is suggested after 9999,
  // and the expected row then ends behind its label, which is why its blanks are trimmed.
  for (const auto& [last, suggested] : {std::pair{0, "1"}, {12, "13"}, {9999, ""}}) {
    Given(last == 0 ? Acme() : Acme().WithCustomer(last));
    Run("72");
    Type("3", "3");
    EXPECT_EQ(Row(6), TrimTrailingBlanks(std::string(28, ' ') + "Number:  " + suggested)) << last;
    Type(kF1, kF1, kF1);
  }
}

TEST_F(EditLedger, HeadingsGoByTheirOwnNumbers) {
  Given(Acme());
  Run("72");
  Type("1", "2", "100");
  EXPECT_EQ(Row(6), "                            Number : 100");
  EXPECT_EQ(Row(7), "                            Name: Current Assets");
  Type("Liquid Assets", "Y");
  EXPECT_EQ(Row(12), "                              G/L Account Changed");
  // A heading has an odd key. 1999 is one less than the key 2000 of account 1000, so the heading
  // sorts directly before the accounts that may follow it.
  EXPECT_EQ(Books().ledger().ReadLedgerRecord(6),
            (LedgerRecord{.class_or_address = 1, .key = 1999, .name = "Liquid Assets"}));
  Type("4", "100");
  Dismiss("Headings Cannot Be Deleted");
  Type(kBack, "1", "101");
  Dismiss("Invalid G/L Account Number");
}

TEST_F(EditLedger, AddressIsEnteredRemovedAndItsRecordUsedAgain) {
  Given(Acme().WithCustomer(12));
  Run("72");
  Type("3", "3", "", "Baker", "1 Main St", kBack, "", "Salem", "0197");
  EXPECT_EQ(Row(12), "                        This address will be stored on disk");
  Type("N", "01970", "Y", kF1, "1", "13");
  EXPECT_EQ(Row(10), "                  Address line 3: 01970");
  EXPECT_EQ(Books().addresses().ReadAddressRecord(2), (Address{"1 Main St", "Salem", "01970"}));

  // F5 removes the address of customer 13 and frees record 2, which the next address entered, that
  // of customer 12, takes over. Customer 13 is left with record number 0, which means no address.
  Type("2", "13", "", kF5);
  EXPECT_EQ(Row(8), "                  Address line 1:  NONE");
  Type("Y", "2", "12", "", "Box 9", "", "", "Y");
  EXPECT_EQ(Books().ledger().Require(kCustomers, 13).address_record(), 0);
  EXPECT_EQ(Books().ledger().Require(kCustomers, 12).address_record(), 2);

  Type("4", "12", "N", "4", "12", "Y");
  EXPECT_EQ(Row(12), "                           Customer  12  Deleted");
  // Deleting customer 12 has freed record 2 once more. A vendor gets it now, since customers and
  // vendors keep their addresses in the same file.
  Type(kF1, "4", "3", "", "Mill", "Dock 4", "", "", "Y");
  EXPECT_FALSE(Books().ledger().Contains(kCustomers, 12));
  EXPECT_EQ(Books().ledger().Require(kVendors, 1).address_record(), 2);
}

TEST_F(EditLedger, WhatIsInUseCannotBeDeleted) {
  Given(Acme()
            .WithAccount(1500, "Van", 100)
            .WithAccount(6100, "Freight")
            .With([](Company& books) { books.mutable_account_list().prompt_accounts[0] = 6100; })
            .WithCustomer(12)
            .WithVendor(3)
            .WithItem(7)
            .WithBackorder({12, 7, 1})
            .WithOrder({.vendor = 3, .number = "1", .lines = {{.item = 7, .open = 1}}}));
  const auto before = DataFiles();
  // Each case gives the menu option, the number to delete and the refusal expected. Together they
  // reach the different uses of a record set up above, and the data files must be the same after
  // all of them.
  const std::array<const char*, 3> cases[] = {
      {"1", "9999", "Transfer Account Cannot Be Deleted"},
      {"1", "1200", "Account is Used In Company Configuration."},
      {"1", "4001", "Account is Used In Company Configuration."},
      {"1", "8501", "Account is Used In Company Configuration."},
      {"1", "6100", "Account is Used In Merchandise Purchased Prompts."},
      {"1", "1500", "Account Balance Is Not Zero"},
      {"3", "12", "Backordered Items This Customer"},
      {"4", "3", "Open Purchase Orders This Vendor"},
  };
  Run("72");
  for (const auto& [option, number, error] : cases) {
    Type(option, "4", number);
    Dismiss(error);
    Type(kF1);
  }
  EXPECT_EQ(DataFiles(), before);
}

TEST_F(EditLedger, NothingIsDeletedOnceEntriesAreMade) {
  Given(Acme().WithCustomer(12).WithEntry(
      {.date = Date(12, 1, 26), .lines = {{kCash, 0, Cents{5}}, {kCapital, 0, Cents{-5}}}}));
  Run("72");
  // The refusal comes as soon as deletion is chosen, before a number is asked for.
  Type("3", "4");
  Dismiss("Journal Entries Have Been Made");
}

TEST_F(EditLedger, AdditionNeedsRoom) {
  Given(Acme().With([](Company& books) {
    // Fills the ledger up to one account below its limit of 500. At most 499 numbers from 6000 on
    // are used, so the loop ends by 6498 and leaves 7000 and 7001 free for the dialogue.
    for (int number = 6000; books.ledger().count(kAccounts) < 499; ++number) {
      books.mutable_ledger().InsertLedgerRecord(kAccounts, {5, KeyOf(number), "Expense"});
    }
  }));
  Run("72");
  storage.SetFreeBytes('C', 2 * 1024);
  Type("3", "3", "", "Baker", "", "", "", "Y");
  Dismiss("Disk Capacity Exceeded");
  // The space is given back before the second half, so that account 7001 is refused for the limit
  // alone.
  storage.SetFreeBytes('C', std::nullopt);
  Type(kF1, kF1, "1", "3", "7000", "Last", "Y", "7001");
  Dismiss("Account Limit Exceeded");
  EXPECT_EQ(Books().ledger().count(kAccounts), 500);
  EXPECT_EQ(Books().ledger().count(kCustomers), 0);
}

TEST_F(EditLedger, ScrollStartsAtAHeadingAndObeysTheOperator) {
  Given(Acme());
  Run("72");
  PressAtLine(7, kF3);
  Type("1", "5", "200");
  EXPECT_THAT(Screen(), Shows("\n\n             200 Current Liabilities\n"
                              "            2010 Accounts Payable\n"
                              "            2100 Sales Tax Payable\n\n"
                              "             260 Long Term Liabilities\n"));
  Type(kF1);
  // Going back must restore the menu without any line of the list left on the screen.
  EXPECT_THAT(Screen(), AllOf(Shows("5   Scroll G/L Accounts"), Not(Shows("Liabilities"))));
}

}  // namespace
}  // namespace quillon
