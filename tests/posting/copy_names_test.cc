/*
 * Drives the option that copies customer and vendor names from other editions into the ledger, by
 * typing at its screens and reading the resulting books. SetUp puts three source editions beside
 * the company, and StartCopy then brings up the copying for a company with the chosen transfer
 * options. The answers follow a fixed order: two screens to pass, whether to use the edition,
 * whether to take addresses if it has them, and then one answer for each name. The tests look at
 * the ledger, the index and the lock files afterwards, also when the copying is declined or cannot
 * be finished.
 */
#include "encoding/text.h"
#include "support/edition_builder.h"
#include "support/program_test.h"

namespace quillon {
namespace {

using editions::Edition;
using enum LedgerGroup;

const Address kHarbour = {"1 Harbour Road", "Unit 4", "Port Ellery, Maine 04001"};
const Address kMill = {"2 Mill Lane", "", "Dover"};

class CopyNames : public ProgramTest {
 protected:
  void SetUp() override {
    // Number 12 exists in some of the test companies too, under another name, which shows whether
    // a copy overwrites an account.
    EditionBuilder(Edition::kReceivables)
        .WithCustomer({.number = 12, .name = "Renamed"})
        .WithCustomer({.number = 15, .name = "Harbour Chandlery and Rigging", .address = kHarbour})
        .Build(drives(), company_id());
    EditionBuilder(Edition::kPayables)
        .WithVendor({.number = 1200, .name = "Mill Supply", .address = kMill})
        .WithVendor({.number = 1300, .name = "Unwanted"})
        .Build(drives(), company_id());
    // The keys are twice the account numbers, so 40 and 60 are accounts 20 and 30.
    EditionBuilder(Edition::kGeneralAccounting)
        .WithRecord(kCustomers,
                    {.class_or_address = 2, .key = 40, .name = "Twenty", .forward = Cents{9}})
        .WithRecord(kVendors, {.class_or_address = 6, .key = 60, .name = "Thirty"})
        .Build(drives(), company_id());
  }

  // Takes the company by value, so the options added here do not reach the caller's builder.
  void StartCopy(CompanyBuilder company, std::initializer_list<Option> options) {
    for (const Option option : options) company.WithOption(option);
    Given(company);
    Run("72");
    Type("7");
  }

  std::vector<int> Numbers(LedgerGroup group) {
    std::vector<int> numbers;
    for (const LedgerRecord& record : Books().ledger().Records(group)) {
      numbers.push_back(record.number());
    }
    return numbers;
  }

  Address AddressOf(LedgerGroup group, int number) {
    Company& books = Books();
    return books.addresses().ReadAddressRecord(
        books.ledger().Require(group, number).address_record());
  }

  // Only the company's own lock file may be left. A lock that was taken on a source edition must
  // be gone by the time the menu is back.
  void ExpectMenu() {
    EXPECT_THAT(Row(14), Shows("Enter Option Number Or Press"));
    EXPECT_THAT(drives().Find('C', "*.LOK"),
                ElementsAre(::testing::Field(&FileInfo::name, "I-ACME01.LOK")));
  }
};

TEST_F(CopyNames, SharesItsMenuWithEditAccounts) {
  StartCopy(Acme(), {});
  Dismiss("Not Configured to Copy");
  ExpectMenu();
  Type("3");
  EXPECT_THAT(Row(0), Shows(" 3.72.3"));
  EXPECT_THAT(programs_run(), ElementsAre("K03QRN", "K03MNT", "K03XMT", "K03MNT"));
}

// The order in which the options are given does not matter: A/P comes first, then A/R, then
// general accounting.
TEST_F(CopyNames, TakesEachSourceInTurnWithItsAddresses) {
  StartCopy(Acme().WithCustomer(12).WithVendor(1100).WithVendor(2000),
            {Option::kTransferToPayables, Option::kTransferToReceivables,
             Option::kTransferToGeneralAccounting});
  EXPECT_THAT(Row(0), Shows(" 3.72.7"));
  Type("", "", "Y");
  EXPECT_EQ(Row(6), Blanks(25) + "from  the A/P edition? (Y/N)");
  Type("", "Y");
  EXPECT_EQ(Row(10), Blanks(27) + "1200 Mill Supply");
  EXPECT_EQ(Row(12), Blanks(27) + "Copy this vendor to I/C?");
  EXPECT_EQ(Row(18), "     Status  1: 2");
  // The empty answer and F1 decide nothing here. Y then copies vendor 1200 and N declines 1300.
  Type("", kF1, "Y", "N");
  EXPECT_EQ(Row(6), Blanks(25) + "names from the A/R edition.");
  Type("", "", "Y", "Y");
  EXPECT_EQ(Row(5), Blanks(25) + "Vendor account numbers and");
  Type("", "", "Y", "Y");
  ExpectMenu();
  Type(kF1);

  EXPECT_TRUE(HasEnded());
  // General accounting's customer 20 is missing, since with A/R also enabled that edition is asked
  // for vendors only.
  EXPECT_THAT(Numbers(kCustomers), ElementsAre(12, 15));
  EXPECT_THAT(Numbers(kVendors), ElementsAre(30, 1100, 1200, 2000));
  // An account that the ledger already has keeps its own name.
  EXPECT_EQ(Books().ledger().NameOf(kCustomers, 12), "Customer 12");
  // The name is cut to 27 characters, which takes the last two letters off "Rigging".
  EXPECT_EQ(Books().ledger().NameOf(kCustomers, 15), "Harbour Chandlery and Riggi");
  EXPECT_EQ(AddressOf(kCustomers, 15), kHarbour);
  EXPECT_EQ(AddressOf(kVendors, 1200), kMill);
  EXPECT_EQ(AddressOf(kVendors, 30), Address{});
}

TEST_F(CopyNames, LeavesTheAddressesOutIfToldTo) {
  StartCopy(Acme(), {Option::kTransferToPayables, Option::kTransferToReceivables});
  Type("", "", "Y", kBack, "", "", "Y", "N", "Y", "N", "", "", "Y", "N");
  ExpectMenu();
  // The first field stays 0 when the address is declined, and the key 2400 is twice 1200.
  EXPECT_EQ(Books().ledger().Require(kVendors, 1200), (LedgerRecord{0, 2400, "Mill Supply"}));
  EXPECT_EQ(Books().ledger().Require(kCustomers, 15).class_or_address, 0);
}

TEST_F(CopyNames, GeneralAccountingGivesBothButNoOnesAddress) {
  StartCopy(Acme().WithCustomer(12, "", kMill), {Option::kTransferToGeneralAccounting});
  Type("", "", "Y");
  EXPECT_THAT(Row(12), Shows("Copy this account to I/C?"));
  Type("Y");
  ExpectMenu();
  // The customer's 2 is replaced by 0, and the forward balance of 9 cents stays behind. The vendor
  // below keeps its 6.
  EXPECT_EQ(Books().ledger().Require(kCustomers, 20), (LedgerRecord{0, 40, "Twenty"}));
  EXPECT_EQ(Books().ledger().Require(kVendors, 30), (LedgerRecord{6, 60, "Thirty"}));
}

TEST_F(CopyNames, PassingOverAndDecliningChangeNothing) {
  StartCopy(Acme(), {Option::kTransferToPayables, Option::kTransferToGeneralAccounting});
  const auto before = DataFiles();
  Type(kF1, "", kF1, "", "", "Y", "N");
  ExpectMenu();

  // The second attempt meets a lock file of the A/P edition.
  storage.Put("C:APACME01.LOK", "");
  Type("7", "", "", "Y", "N", kF1);
  // ExpectMenu allows only the company's own lock, so the one placed here has to go first.
  storage.Erase("C:APACME01.LOK");
  ExpectMenu();
  EXPECT_EQ(DataFiles(), before);
}

// A position is reserved before the answer is known, and a declined one serves for the next
// vendor. With N, Y the single new account takes it and nothing is left over. With Y, N the free
// group moves by 1 but the last boundary by 2, because 1300 never used its position.
TEST_F(CopyNames, DecliningAVendorLeavesThePositionReservedForIt) {
  const struct {
    const char* first;  // the answers for vendors 1200 and 1300
    const char* second;
    int added;
    int spare;
  } kCases[] = {{"Y", "N", 1, 1}, {"N", "Y", 1, 0}, {"Y", "Y", 2, 0}};
  for (const auto& c : kCases) {
    StartCopy(Acme(), {Option::kTransferToPayables});
    const int first_free = Books().status().boundaries[Status::kFreeGroup];
    Type("", "", "Y", "N", c.first, c.second);
    ExpectMenu();
    Type(kF1);

    const auto& boundaries = Books().status().boundaries;
    EXPECT_EQ(boundaries[Status::kFreeGroup], first_free + c.added) << c.first << c.second;
    EXPECT_EQ(boundaries.back(), first_free + c.added + c.spare);
    const std::vector<IndexEntry> index =
        LoadIndexEntries(drives(), company_id().File(extension::kLedgerIndex));
    ASSERT_EQ(std::ssize(index), first_free + c.added + c.spare);
    if (c.spare > 0) {
      // With entries counted from 0, the last of first_free + 2 entries is number first_free + 1,
      // so the spare entry names its own position.
      EXPECT_EQ(index.back(), (IndexEntry{0, first_free + 1}));
    }
  }
}

TEST_F(CopyNames, KeepsWhatFitsIntoTheLedger) {
  StartCopy(Acme().With([](Company& books) {
    // Vendors are added until the free group begins at 4998, which leaves room for customer 12 but
    // not for 15.
    for (int number = 1; books.status().boundaries[Status::kFreeGroup] < 4998; ++number) {
      books.mutable_ledger().InsertLedgerRecord(kVendors, {.key = KeyOf(number)});
    }
  }),
            {Option::kTransferToReceivables});
  Type("", "", "Y", "N");
  Dismiss("Account Limit Exceeded");
  ExpectMenu();
  EXPECT_THAT(Numbers(kCustomers), ElementsAre(12));
}

// The disk fills twice: first before any vendor is offered, then at 1300, after 1200 has been
// accepted. In both cases the files must be as they were, so the copy of 1200 is given up with the
// rest.
TEST_F(CopyNames, FullDiskEndsThePass) {
  StartCopy(Acme(), {Option::kTransferToPayables});
  const auto before = DataFiles();
  storage.SetFreeBytes('C', 2048);
  Type("", "", "Y", "Y");
  Dismiss("Disk Capacity Exceeded");

  storage.SetFreeBytes('C', std::nullopt);
  Type("7", "", "", "Y", "Y", "Y");
  storage.SetFreeBytes('C', 100);
  Type("Y");
  Dismiss("Disk Capacity Exceeded");
  ExpectMenu();
  EXPECT_EQ(DataFiles(), before);
}

// With keys of twice the number, 16383 gives 32766, which fits into a signed 16-bit integer, and
// 16384 gives 32768, which does not.
TEST_F(CopyNames, NumberThatTheLedgerCannotHoldIsLeftOut) {
  EditionBuilder(Edition::kReceivables)
      .WithCustomer({.number = 16383})
      .WithCustomer({.number = 16384})
      .Build(drives(), company_id());
  StartCopy(Acme(), {Option::kTransferToReceivables});
  Type("", "", "Y", "N");
  Dismiss("Account 16384 Cannot Be Copied");
  EXPECT_THAT(Numbers(kCustomers), ElementsAre(16383));
}

TEST_F(CopyNames, InsistsOnTheMaintenanceDiskAfterASwap) {
  storage.Insert('B');
  // The company's data are on B, so that the disk in C can be changed without taking them away.
  session().set_data_drive('B');
  StartCopy(Acme(), {Option::kTransferToReceivables});
  block().system().set_program_drive_type(DriveType::kRemovable);
  Type("", "", "Y", "N", "");
  EXPECT_EQ(Row(13), Blanks(14) + "(1) Remove the A/R disk from drive C.");
  Type(kF1, "");
  Dismiss("Disk in Drive C Not I/C Maintenance");
  // Without this file the disk in C has just been refused. With it the same disk passes as the
  // maintenance disk.
  storage.Put("C:K03SYCNF.KVO", "3\r\n");
  Type("", kF1);

  EXPECT_TRUE(HasEnded());
  EXPECT_THAT(Numbers(kCustomers), ElementsAre(12, 15));
}

}  // namespace
}  // namespace quillon
