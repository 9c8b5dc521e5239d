// Each layout is read once from bytes placed by hand. The builder must then give what it was told.
#include <functional>
#include <utility>
#include <vector>

#include "editions/fixture.h"
#include "encoding/text.h"

namespace quillon::editions {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// What nobody should read is FFh, which is neither a text nor an amount.
std::string Record(int length, std::initializer_list<std::pair<int, std::string>> fields) {
  // A field must end inside the record, or replace lengthens it and moves the records after it.
  std::string bytes(length, '\xFF');
  for (const auto& [offset, field] : fields) bytes.replace(offset, field.size(), field);
  return bytes;
}

std::string Words(std::initializer_list<int> words) {
  FieldWriter fields;
  for (const int word : words) fields.Integer(word);
  return fields.bytes();
}

std::string Doubles(std::initializer_list<int> values) {
  FieldWriter fields;
  for (const int value : values) fields.Double(value);
  return fields.bytes();
}

// The length in the header is of no account.
const std::string kIndexHeader = "\xFD\5\6\0\0\xFF\xFF"s;

using Readers = EditionsTest;

TEST_F(Readers, GeneralLedger) {
  // The first number tells how many items precede the eight boundaries, here one. The boundaries
  // 1, 1, 3 then give customers index entries 1 and 2 and leave the vendors none.
  Put(kGeneral, "S", Lines({1, 0, 1, 1, 3, 3, 3, 3, 3, 3}));
  // Each index entry is a key and a record number, and entry 0 is unused. Customers come in index
  // order, so record 2 is read before record 1. The key -2 stands for 32770, twice the number
  // 16385.
  Put(kGeneral, "X", kIndexHeader + Words({0, 0, 24, 2, -2, 1}));
  const std::string rest = FitLeft("Smith", 27) + Words({8, 9}) + Doubles({-250, 1000});
  Put(kGeneral, "L", Words({5, -2}) + rest + Words({6, 24}) + rest);

  const LedgerRecord smith = {6, 24, "Smith", 8, 9, Cents{-250}, Cents{1000}};
  const auto customers = ReadLedgerRecords(drives_, kGeneral, LedgerGroup::kCustomers);
  ASSERT_EQ(customers.size(), 2u);
  EXPECT_EQ(customers[0], smith);
  EXPECT_EQ(customers[1].number(), 16385);
  EXPECT_THAT(ReadLedgerKeys(drives_, kGeneral, LedgerGroup::kCustomers), ElementsAre(24, 32770));
  EXPECT_THAT(ReadLedgerKeys(drives_, kGeneral, LedgerGroup::kVendors), IsEmpty());

  EditionBuilder builder(Edition::kGeneralAccounting);
  builder.WithAccount(1010).WithRecord(LedgerGroup::kVendors, smith).Build(drives_, kOwn);
  EXPECT_THAT(ReadLedgerRecords(drives_, kGeneral, LedgerGroup::kVendors), ElementsAre(smith));
}

TEST_F(Readers, LedgerEmployeesByConfigurationOrByLinks) {
  const auto put_files = [&](int configured) {
    EditionBuilder(Edition::kGeneralAccounting)
        .WithPayrollAccounts(configured)
        .Build(drives_, kOwn);
    Put(kGeneral, "S", Lines({0, 1, 1, 1, 1, 2, 2, 2, 2}));
    Put(kGeneral, "X", kIndexHeader + Words({0, 0, 14, 1}));
    // The employee's record links to pairs of accounts: 2 for the first pair and the third, 0 for
    // those missing. Record 2 holds two accounts of three amounts, the first of which is added to
    // the others: 1, 10, 100 is read as 1, 11, 101.
    Put(kGeneral, "L",
        Record(51, {{4, FitLeft("Jones", 27)}, {35, Words({2, 0, 2, 0})}}) +
            Record(51, {{2, Doubles({1, 10, 100, 2, 20, 200})}}));
  };
  const auto read = [&](PayrollAccounts which) {
    return ReadLedgerEmployees(drives_, kGeneral, which);
  };
  const PayrollAccount odd = {Cents{1}, Cents{11}, Cents{101}};
  const PayrollAccount even = {Cents{2}, Cents{22}, Cents{202}};
  const LedgerEmployee linked = {7, "Jones", {odd, even, {}, {}, odd, even}};

  // Eight accounts are configured, but the reading stops at the first zero link, after two.
  put_files(8);
  EXPECT_THAT(read(PayrollAccounts::kConfigured),
              ElementsAre(LedgerEmployee{7, "Jones", {odd, even}}));
  // With one configured, the second account of the linked pair is left out. Following all links
  // goes past the gap and ignores the setting.
  put_files(1);
  EXPECT_THAT(read(PayrollAccounts::kConfigured), ElementsAre(LedgerEmployee{7, "Jones", {odd}}));
  EXPECT_THAT(read(PayrollAccounts::kAllLinked), ElementsAre(linked));

  EditionBuilder(Edition::kGeneralAccounting).WithLedgerEmployee(linked).Build(drives_, kOwn);
  EXPECT_THAT(read(PayrollAccounts::kAllLinked), ElementsAre(linked));
}

TEST_F(Readers, Receivables) {
  Put(kCustomers, "S", Lines({0, 1, 2, 2, 3, 3, 4, 4}) + ZeroLines(5));
  // Entry 1 is the account, entry 2 the payment definition and entry 3 the customer, as the bounds
  // in S divide them.
  Put(kCustomers, "X", kIndexHeader + Words({0, 0, 4001, 9, 5, 1, 1001, 1}));
  Put(kCustomers, "RL", Record(34, {{4, Doubles({2500})}}));
  // A customer takes two 108-byte records. The third address line runs across them, 12 characters
  // in the first and 18 in the second. The index number 1001 and the record's own 1002 are both
  // kept.
  Put(kCustomers, "CL",
      Record(108, {{0, Words({1002})},
                   {6, FitLeft("Smith", 30) + FitLeft("One", 30) + FitLeft("Two", 30)},
                   {96, "Springfield "}}) +
          Record(108, {{0, FitLeft("TX", 18) + Words({14, 2871, 9131})},
                       {25, "V" + Words({0, 0, 1500}) + "R "},
                       {38, Words({0, 1, 2, 0, -1, -2, -1, 0, -1, 0, 0, -3, 0, 0, 4})},
                       {68, Words({0, 0, 5, 0, 0, 6, 0, 0, 7, 0, 0, 8, 0, 0, 9})},
                       {102, Words({2, 3})}}));
  // Large values are three words in base 32767, each with its own sign. The phone number is 14 *
  // 32767 * 32767 + 2871 * 32767 + 9131. The words 0, 1, 2 make 32769, and -1, 0, -1 make
  // -1,073,676,290.
  const Customer smith = {
      .number = 1001,
      .stored_number = 1002,
      .name = "Smith",
      .address = {"One", "Two", "Springfield TX"},
      .phone = 15'125'551'234,
      .type = 'V',
      .payment = Cents{1500},
      .category = "R ",
      .aging = {Cents{32769}, Cents{-32769}, Cents{-1'073'676'290}, Cents{-3}},
      .finance_charges = Cents{4},
      .total_charges = Cents{5},
      .high_balance = Cents{6},
      .credits = Cents{7},
      .debits = Cents{8},
      .unaged = Cents{9},
      .past_due_this_year = 2,
      .past_due_ever = 3,
  };
  // The same expectations run twice, first on the hand-made bytes and then on the builder's.
  const auto expect_company = [&] {
    EXPECT_THAT(ReadCustomers(drives_, kCustomers), ElementsAre(smith));
    EXPECT_THAT(ReadPaymentDefinitions(drives_, kCustomers), ElementsAre(Pair(5, Cents{2500})));
    EXPECT_THAT(ReadReceivablesAccounts(drives_, kCustomers), ElementsAre(4001));
  };
  expect_company();

  EditionBuilder builder(Edition::kReceivables);
  builder.WithCustomer(smith).WithPaymentDefinition(5, 2500).WithAccount(4001).Build(drives_, kOwn);
  expect_company();
}

TEST_F(Readers, Payables) {
  Put(kVendors, "S", Lines({2, 7, 7, 15}) + ZeroLines(13) + "2\r\n4\r\n");
  Put(kVendors, "X", kIndexHeader + Words({9, 9, 2200, 0, 2400, 1, 9, 9}));
  const Vendor vendor = {
      .number = 1200,
      .stored_number = 1201,
      .name = FitLeft("Bolt", 22),
      .address = {FitLeft("One", 22), FitLeft("Two", 22), FitLeft("Three", 22)},
      .phone = "555-1234    ",
      .due_days = 30,
      .discount_days = 10,
      .discount_rate = 250,
      .current_purchases = Cents{1},
      .current_payments = Cents{-2},
      .forward_purchases = Cents{3},
      .forward_payments = Cents{-4},
      .high_balance = Cents{6},
  };
  // Two 120-byte records make a vendor. Its texts keep their padding, and the fifth amount, 5,
  // belongs to no field and must be skipped.
  Put(kVendors, "10",
      Record(120, {{2, vendor.name + vendor.address[0] + vendor.address[1] + vendor.address[2]},
                   {90, vendor.phone + Words({1201, 30, 10, 250})}}) +
          Record(120, {{0, Doubles({1, -2, 3, -4, 5, 6})}}));
  EXPECT_THAT(ReadVendors(drives_, kVendors), ElementsAre(vendor));

  EditionBuilder(Edition::kPayables).WithVendor(vendor).Build(drives_, kOwn);
  EXPECT_THAT(ReadVendors(drives_, kVendors), ElementsAre(vendor));
}

TEST_F(Readers, Jobs) {
  const WorkCode paint = {"PAINT", FitLeft("Painting", 25), "HR", 12345, 2};
  const JobDetail known = {"PAINT", paint, 1.5, Cents{100}, 0.5, Cents{200}, 40};
  // The index has no such work code, so this detail keeps the code but has no work attached.
  JobDetail unknown = known;
  unknown.work_code = "ROOF ";
  unknown.work.reset();
  const Job open = {"J1   ", FitLeft("Barn", 23), Cents{7}, Cents{8}, false, {known, unknown}};
  const Job closed = {"J1   ", FitLeft("Barn", 23), Cents{7}, Cents{8}, true, {}};

  Put(kJobs, "S", Lines({0, 1, 1, 1, 3, 4, 4}));
  // An entry is six characters of key and a record number. Each pair of characters is swapped, so
  // 1J stands for J1 and APNI T for PAINT. Both jobs have the same code and are told apart by
  // their records, 2 and 3.
  Put(kJobs, "X", kIndexHeader + "........1J    \2\0"s + "1J    \3\0APNI T\1\0"s);
  const std::string job = Record(50, {{0, "J1   " + Doubles({7, 8}) + open.description}});
  // The word at offset 48 of an open job is its first detail record, here 2. The closed job,
  // marked C, has FFh there, which must not be followed.
  Put(kJobs, "M",
      Record(51, {{0, "PAINTHR" + Doubles({12345}) + paint.description}, {42, "2"}}) +
          job.substr(0, 48) + "\2\0 "s + job + "C");
  const std::string figures = "\0\0\x40\x81"s + Doubles({100, 200}) + Words({40, -1});
  // Details form a chain: record 2 (PAINT) links to record 1 (ROOF), whose 0 ends it. So the
  // details come in the opposite order to the file.
  Put(kJobs, "E", "ROOF " + figures + "\0\0\0\0\0\x80PAINT"s + figures + "\1\0\0\0\0\x80"s);
  EXPECT_THAT(ReadJobs(drives_, kJobs), ElementsAre(open, closed));

  EditionBuilder builder(Edition::kJobCost);
  builder.WithJob(open).WithWorkCode(paint).WithJob(closed).Build(drives_, kOwn);
  EXPECT_THAT(ReadJobs(drives_, kJobs), ElementsAre(open, closed));
}

TEST_F(Readers, Payroll) {
  const auto totals = [](int gross) {
    // 63 is the sum of the stored amounts 6 to 12. The last of these, 12, is also a total by
    // itself, and 13 to 15 are not returned.
    return PayrollTotals{Cents{gross}, Cents{2},  Cents{3},  Cents{4},  Cents{5},
                         Cents{63},    Cents{12}, Cents{16}, Cents{17}, Cents{18},
                         Cents{19},    Cents{20}, Cents{21}, Cents{22}};
  };
  const Employee ann = {
      .number = "  17",
      .mark = 200,
      .last_name = FitLeft("Jones", 15),
      .first_name = FitLeft("Ann", 15),
      .middle_initial = "B",
      .address = {FitLeft("One", 25), FitLeft("Two", 25), FitLeft("Three", 25)},
      .social_security_number = "123-45-6789",
      .federal = {"N", "M", " 2"},
      .state = {"Y", "S", " 1"},
      .pay_type = "H",
      .salary = "  1234.56",
      .rates = {{{"1.50     ", "10       "},
                 {"2.50     ", "20       "},
                 {"3.50     ", "30       "}}},
      .commission_schedule = "4",
      .hired = "01/15/85",
      .terminated = "02/16/86",
      .department = "03",
      .phone = "512/555-1234",
      .to_date = {totals(100), totals(300), totals(900)},
  };
  Put(kEmployees, "S", Lines({9, 9, 9, 9, 9, 1}) + ZeroLines(24));
  // An employee spans three 128-byte records. The state settings cross the first border, with Y as
  // the last byte of one record and S 1 at the start of the next. The mark 200 is the byte C8h
  // after the number.
  Put(kEmployees, "EMP",
      Record(128, {{0, "  17\xC8"},
                   {6, ann.last_name + ann.first_name + "B"},
                   {37, ann.address[0] + ann.address[1] + ann.address[2]},
                   {112, "123-45-6789NM 2Y"}}) +
          Record(128, {{0, "S 1"},
                       {15, "H  1234.561.50     10       2.50     20       3.50     30       4"}}) +
          Record(128, {{55, "01/15/8502/16/8603512/555-1234"}}));
  // Each period has its own file of two 100-byte records, 12 amounts in the first and 10 in the
  // second.
  for (const auto& [extension, gross] : {std::pair{"MTD", 100}, {"QTD", 300}, {"YTD", 900}}) {
    Put(kEmployees, extension,
        Record(100, {{0, Doubles({gross, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})}}) +
            Record(100, {{0, Doubles({13, 14, 15, 16, 17, 18, 19, 20, 21, 22})}}));
  }
  EXPECT_THAT(ReadEmployees(drives_, kEmployees), ElementsAre(ann));

  EditionBuilder(Edition::kPayroll).WithEmployee(ann).WithEmployee(ann).Build(drives_, kOwn);
  EXPECT_THAT(ReadEmployees(drives_, kEmployees), ElementsAre(ann, ann));
}

TEST_F(Readers, EmptyLedgersNeedNoRecordFiles) {
  for (const EditionInfo& info : kEditions) {
    if (info.edition != Edition::kInventory) EditionBuilder(info.edition).Build(drives_, kOwn);
  }
  EXPECT_THAT(ReadLedgerRecords(drives_, kGeneral, LedgerGroup::kAccounts), IsEmpty());
  EXPECT_THAT(ReadLedgerEmployees(drives_, kGeneral, PayrollAccounts::kConfigured), IsEmpty());
  EXPECT_THAT(ReadCustomers(drives_, kCustomers), IsEmpty());
  EXPECT_THAT(ReadPaymentDefinitions(drives_, kCustomers), IsEmpty());
  EXPECT_THAT(ReadJobs(drives_, kJobs), IsEmpty());
  EXPECT_THAT(ReadEmployees(drives_, kEmployees), IsEmpty());
  EXPECT_THAT(ReadVendors(drives_, kVendors), IsEmpty());
}

TEST_F(Readers, DamageNamesItsFile) {
  const auto build = [&] {
    EditionBuilder(Edition::kGeneralAccounting).WithLedgerEmployee({7}).Build(drives_, kOwn);
    EditionBuilder(Edition::kReceivables).WithCustomer({1}).WithCustomer({2}).Build(drives_, kOwn);
    EditionBuilder(Edition::kJobCost).WithJob({.details = {{}, {}}}).Build(drives_, kOwn);
    EditionBuilder(Edition::kPayroll).WithEmployee({}).Build(drives_, kOwn);
    EditionBuilder(Edition::kPayables).WithVendor({1}).Build(drives_, kOwn);
  };
  const auto read_all = [&] {
    ReadLedgerEmployees(drives_, kGeneral, PayrollAccounts::kAllLinked);
    ReadCustomers(drives_, kCustomers);
    ReadJobs(drives_, kJobs);
    ReadEmployees(drives_, kEmployees);
    ReadVendors(drives_, kVendors);
  };
  // In an index, offset 13 is the record number of entry 1: 7 bytes of header, 4 of entry 0 and 2
  // of key. A wrong one is blamed on the customer file. In the jobs' E file, offset 29 is the link
  // of record 1, the end of the chain 2, 1, and setting it to 2 makes a loop. Byte 127 of the
  // vendor file is the exponent of an amount, which FFh puts out of range.
  const std::pair<std::string, std::function<void()>> kCases[] = {
      {"G-ACME01.X",
       [&] {
         // Entry 1 has a key but no record number.
         Put(kGeneral, "X", kIndexHeader + Words({0, 0, 14}));
       }},
      {"G-ACME01.L", [&] { Patch(kGeneral, "L", 35, Words({2})); }},
      {"G-ACME01.S",
       [&] {
         // The boundaries fall from 2 back to 1, though they may not decrease.
         Put(kGeneral, "S", Lines({0, 1, 1, 1, 2, 1, 1, 1, 1}));
       }},
      {"G-ACME01.S",
       [&] {
         Put(kGeneral, "S", Lines({0, 1, 1, 1, -1, 1, 1, 1, 1}));
       }},
      {"A-ACME01.CL", [&] { Patch(kCustomers, "X", 13, Words({2})); }},
      {"A-ACME01.CL", [&] { Patch(kCustomers, "X", 13, Words({5})); }},
      {"J-ACME01.E", [&] { Patch(kJobs, "E", 29, Words({2})); }},
      {"J-ACME01.E", [&] { Patch(kJobs, "E", 29, Words({-1})); }},
      {"P-ACME01.QTD", [&] { Put(kEmployees, "QTD", std::string(199, '\0')); }},
      {"P-ACME01.S", [&] { Put(kEmployees, "S", ZeroLines(29)); }},
      {"APACME01.S",
       [&] {
         Put(kVendors, "S", Lines({0, 14}) + ZeroLines(15));
       }},
      {"APACME01.10", [&] { Patch(kVendors, "10", 127, "\xFF"); }},
  };
  for (const auto& [file, damage] : kCases) {
    // Building anew removes the damage of the case before, and the first read shows that the files
    // were whole.
    build();
    ASSERT_NO_THROW(read_all());
    damage();
    EXPECT_THAT(read_all, FailsWith("C:" + file + " is damaged"));
  }

  // The index may be at fault as much as the file, so it is named too.
  build();
  Patch(kGeneral, "X", 13, Words({9}));
  EXPECT_THAT(read_all, FailsWith("C:G-ACME01.L is damaged: it has no record 9, which "
                                  "C:G-ACME01.X names"));
}

}  // namespace
}  // namespace quillon::editions
