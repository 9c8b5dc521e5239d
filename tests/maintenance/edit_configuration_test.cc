/*
 * Drives the configuration program with typed answers and checks the configuration, the account
 * list and the data files it leaves behind. A new company is set up from nothing and then used by
 * another program, and an existing one is edited, edited while a period is under way, or has its
 * list of prompt accounts lengthened and cut. An empty answer keeps what a field shows, so the
 * tests count empty answers to reach the field they mean. Adding or moving a field on a screen
 * shifts those counts.
 */
#include "company/company_files.h"
#include "support/program_test.h"

namespace quillon {
namespace {

class EditConfiguration : public ProgramTest {
 protected:
  // Counts answers, not fields: an account takes two, its number and the confirmation of the name
  // shown, so two accounts need Keep(4).
  void Keep(int fields) {
    for (int i = 0; i < fields; ++i) Type("");
  }
};

using EditPrompts = ProgramTest;

TEST_F(EditConfiguration, SetsUpANewCompany) {
  CreateCompanyFiles(drives(), company_id(), "");
  Run("72");
  Type("1", "3");
  for (const char* number :
       {"1010", "1100", "1200", "2010", "2100", "3010", "4001", "5001", "8001", "8501"}) {
    Type(number, "Account", "Y");
  }
  Type(kF1, kF1, "2");
  // The answers follow the order of the screen, which differs from that of Config below: 3 is the
  // invoice numbering, 1 the number of departments, and the last four are the income, cost of
  // sales, shrink and overage accounts of department 1.
  for (const char* value :
       {"3010", "1100", "3", "1010", "2100", "2010", "1200", "1", "4001", "5001", "8501", "8001"}) {
    Type(value, "");
  }
  Type("Acme, Inc.", "1 Main St", "Salem MA", "01970", "Dock 4", "Lynn MA", "01901");
  Type("555 123-4567", "E-99", "6.125", "y");
  Type("secret");
  EXPECT_EQ(Row(5), "                          Company Password");
  Type("aver", "Y", "", "y", "MONEY", "02", "y");

  // Some answers are not stored as typed: the price label code is padded with blanks to ten
  // characters, and 02 becomes 2.
  EXPECT_EQ(Books().config(), (Config{.name = "Acme, Inc.",
                                      .password = "RC@N@N",
                                      .capital_income_account = 3010,
                                      .receivables_account = 1100,
                                      .invoice_numbering = InvoiceNumbering::kOptional,
                                      .payables_account = 2010,
                                      .cash_account = 1010,
                                      .inventory_account = 1200,
                                      .sales_tax_account = 2100,
                                      .departments = 1,
                                      .cost_of_sales_accounts = {5001},
                                      .shrink_accounts = {8501},
                                      .overage_accounts = {8001},
                                      .mailing_address = {"1 Main St", "Salem MA", "01970"},
                                      .shipping_address = {"Dock 4", "Lynn MA", "01901"},
                                      .telephone = "555 123-4567",
                                      .tax_exempt_number = "E-99",
                                      .sales_tax_text = "6.125",
                                      .options_text = " 180",
                                      .price_label_code = "MONEY     ",
                                      .branches_text = "2"}));
  EXPECT_EQ(Books().account_list(), (AccountList{.income_accounts = {4001}}));

  Type("3", "3", "", "Baker", "2 Elm St", "Salem MA", "01970", "Y", kF1, kF1);
  Type("4", "3", "", "Mill", kF5, "Y", kF1, kF1);
  Type("6", "3", "", "", "1", "", "Bolt");
  Keep(7);
  Type(kF1, kF1, kF1);
  Start("K03QMN", "K03QRN");
  Type("11", "1", "");
  EXPECT_TRUE(HasEnded()) << Screen();
  EXPECT_EQ(session().queue().next().command, 11);
}

TEST_F(EditConfiguration, AccountScreensRefuseAndGoBack) {
  Given(Acme());
  const auto before = DataFiles();
  const auto refused = [&](const char* value, const char* error) {
    Type(value);
    Dismiss(error);
  };
  Run("72");
  Type("2");
  refused("0", "Account Number Must Be Entered");
  for (const char* number : {"3", "3011", "9999"}) refused(number, "Invalid Account Number");
  Type("1010");
  EXPECT_EQ(Row(21), "                      1010 : Cash");
  // Refusing the account shown brings back the configured one, 3010, instead of going on with
  // 1010.
  Type("N");
  EXPECT_THAT(Row(8), Shows("3010<-- Capital Income Account"));
  Keep(4);
  refused("4", "Must Enter 1, 2, or 3");
  // Ten answers pass five fields: the invoice numbering, cash, sales tax, payables and inventory.
  // The number of departments comes next.
  Keep(10);
  refused("11", "1 to 10 Depts Allowed");
  Type("2", "");
  EXPECT_EQ(Row(8), "                      1  4001<-  5001<-  8501<-  8001<-");
  refused("5001", "Account Must Be In Range 4000 - 4999");
  refused("4002", "Invalid Account Number");
  // Eight answers pass the four accounts of department 1. Department 2 is new and has no account
  // to keep, so the empty answer that follows is an error.
  Keep(8);
  refused("", "Account Number Must Be Entered");
  // Four steps back cross the accounts of department 1 and the fifth returns to the number of
  // departments. The other eight leave the first screen through its first field, without saving.
  for (int field = 0; field < 5 + 8; ++field) Type(kBack);
  EXPECT_THAT(Screen(), Shows("Enter option number"));
  EXPECT_EQ(DataFiles(), before);
}

TEST_F(EditConfiguration, OnlyTheLaterScreensAreOfferedDuringAPeriod) {
  Given(Acme().WithPassword("SECRET").With(
      [](Company& books) { books.mutable_status().posting = Posting::kPosted; }));
  // The company has a password, and the program refuses to run unless the session brings the same
  // one.
  session().set_password(StoredPassword("SECRET"));
  Config expected = Books().config();
  expected.password = kNoPassword;
  Run("72");
  Type("2");
  // Nine answers pass the name, two addresses of three lines, the telephone and the tax exempt
  // number. They reach the sales tax only if the account screens are left out.
  Keep(9);
  Type("100.2");
  Dismiss("Must Be Less Than 100%");
  Type("5-");
  Dismiss("Positive Number, Please");
  Type("", " ");
  EXPECT_THAT(Screen(), Not(Shows("SECRET")));
  Type(kF1, " ", "SHORT");
  Dismiss("Invalid Password");
  // A blank in place of a password takes the old one away, which is the one change expected in the
  // saved configuration.
  Type(" ", "LILO");
  EXPECT_THAT(Row(5), Shows("Company Password        None"));
  Dismiss("Invalid Response");
  Keep(5);
  Type("11");
  Dismiss("0 to 10 Locations Allowed");
  // N returns to the number of locations, where the empty answer keeps the old number before Y
  // saves.
  Type("", "N", "", "Y");
  EXPECT_EQ(Books().config(), expected);
}

TEST_F(EditPrompts, ListGrowsAndShrinksAtItsEnd) {
  Given(Acme().WithAccount(6100, "Freight").WithAccount(7999, "Duty"));
  Run("72");
  Type("5");
  for (const char* number : {"5001", "6101", "8001"}) {
    Type(number);
    Dismiss("Invalid Account Number");
  }
  // The same account may stand in the list more than once. The tenth entry completes the list
  // without an empty answer to end it.
  for (int entry = 0; entry < 10; ++entry) Type("6100");
  EXPECT_EQ(Row(13), "                         10. 6100 Freight");
  EXPECT_EQ(Row(15), "                            There are 10 accounts.");
  Type("N", "7999", "Y");
  EXPECT_EQ(Books().account_list().prompt_accounts.back(), 7999);

  Type("5", "N");
  // N leads to entry 10 and eight steps back to entry 2. The empty answer there ends the list
  // behind entry 1 and drops the other nine.
  for (int entry = 0; entry < 8; ++entry) Type(kBack);
  Type("");
  EXPECT_THAT(Screen(), Shows("There is 1 account."));
  Type("Y", "5", kBack, kBack);
  EXPECT_THAT(Screen(), Shows("Enter option number"));
  EXPECT_EQ(Books().account_list(), (AccountList{{kSales}, {6100}}));
}

}  // namespace
}  // namespace quillon
