/*
 * Pins the byte layout of the records exported for accounts, customers, vendors, employees and
 * items. Tests build an entry as an accounting edition or the ledger holds it, convert it to one
 * fixed-length record, and compare slices at known offsets. Text is compared directly, while
 * numbers are decoded first by At. Customers, vendors and employees can come from their own
 * edition or from the ledger, and both sources must yield the same length and layout.
 */
#include "export/zema/records/records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "encoding/text.h"
#include "export/zema/records/data_record.h"

namespace quillon::zema {
namespace {

using ::testing::DoubleEq;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Pointwise;

// Reads consecutive numbers from any offset. Copying the bytes avoids misaligned access, since
// many fields start at odd offsets such as 35 or 157. The bytes are taken in the host's order, so
// the expected values hold on a little-endian machine. If the record ends early, the numbers not
// reached stay zero, and an offset beyond the end makes substr throw.
template <typename Number>
std::vector<Number> At(const std::string& record, int offset, int count) {
  std::vector<Number> numbers(count);
  const std::string bytes = record.substr(offset, count * sizeof(Number));
  std::memcpy(numbers.data(), bytes.data(), bytes.size());
  return numbers;
}

// Amounts are stored as doubles in whole currency units, so Cents{-2550} is expected as -25.5.
constexpr auto Reals = At<double>;
constexpr auto Integers = At<std::int16_t>;
constexpr auto Longs = At<std::int32_t>;

std::string Zeros(int count) { return std::string(count, '\0'); }

// A ledger key is twice the account number, so Entry(4000) has key 8000 and its record must show
// 4000 again. The two balances add up to 74.50, the total that several tests look for.
LedgerRecord Entry(int number) {
  return {.class_or_address = 4,
          .key = 2 * number,
          .name = "Name",
          .current = Cents{-2550},
          .forward = Cents{10000}};
}

TEST(ZemaRecords, DayNumbers) {
  EXPECT_EQ(DateToDayNumber("01/15/85"), 31002);
  // Day 1 is 1 March 1900. A blank date is not zero but 4273, which is why the employee tests
  // expect that number wherever a date is missing.
  EXPECT_EQ(DateToDayNumber("03/01/00"), 1);
  EXPECT_EQ(DateToDayNumber("        "), 4273);
  // The day is stored low byte first. It needs all sixteen bits here, so reading it as a signed
  // number would make it negative.
  EXPECT_EQ(DataRecord().Day("03/01/99").bytes(), "\x40\x8D");  // 36,160
}

TEST(ZemaRecords, Account) {
  const std::string record = AccountRecord(Entry(4000));
  ASSERT_EQ(record.size(), 59);
  // The six zero bytes and 0x59 0x40 are one double, 100.0, which is the balance brought forward
  // at offset 27. The current balance and the sum of both follow at 35.
  EXPECT_EQ(record.substr(0, 35), FitLeft("Name", 27) + Zeros(6) + "\x59\x40");
  EXPECT_THAT(Reals(record, 35, 2), ElementsAre(-25.5, 74.5));

  // Number, department and type. The numbers sit on both sides of the limits where the type
  // changes, such as 1499 and 1500. From 4000 the department is the last digit, with 0 counted as
  // 10: 5003 gives 3 and 8000 gives 10. Below 4000, and for 9999, there is no department.
  constexpr int kCases[][3] = {
      {1499, 0, 11}, {1500, 0, 12},  {1800, 0, 13}, {2599, 0, 21}, {2600, 0, 22},
      {3999, 0, 31}, {4000, 10, 41}, {5003, 3, 51}, {7999, 9, 61}, {8000, 10, 42},
      {8501, 1, 62}, {9998, 8, 62},  {9999, 0, 43},
  };
  for (const auto& [number, department, type] : kCases) {
    EXPECT_THAT(Integers(AccountRecord(Entry(number)), 51, 4),
                ElementsAre(number, department, type, 4));
  }
}

TEST(ZemaRecords, Customer) {
  // The two numbers differ to show that the stored one, 12, reaches the record.
  const std::string record =
      CustomerRecord({.number = 1,
                      .stored_number = 12,
                      .name = "Baker",
                      .address = {"One", "Two", "Three"},
                      .phone = 15125551234,
                      .payment = Cents{1500},
                      .category = "XY",
                      .aging = {Cents{100}, Cents{200}, Cents{300}, Cents{400}},
                      .finance_charges = Cents{500},
                      .total_charges = Cents{600},
                      .high_balance = Cents{700},
                      .credits = Cents{-800},
                      .debits = Cents{900},
                      .past_due_this_year = 2,
                      .past_due_ever = 3},
                     {.ages_balances = true});
  ASSERT_EQ(record.size(), 243);
  EXPECT_THAT(Integers(record, 0, 1), ElementsAre(12));
  EXPECT_EQ(record.substr(2, 130), FitLeft("Baker", 30) + FitLeft("One", 30) + FitLeft("Two", 30) +
                                       FitLeft("Three", 30) + "5125551234");
  // Past due is the sum of the three older periods, 2 + 3 + 4 = 9; with the current 1 that makes a
  // total of 10.
  EXPECT_THAT(Reals(record, 132, 3), ElementsAre(9, 1, 10));
  EXPECT_EQ(record[156], 'A');
  EXPECT_THAT(Reals(record, 157, 1), ElementsAre(15));
  EXPECT_EQ(record.substr(165, 2), "XY");
  EXPECT_THAT(Integers(record, 167, 2), ElementsAre(2, 3));
  // Credits and debits change sign in the record: -8.00 becomes 8 and 9.00 becomes -9. The four
  // aging periods and the three remaining amounts keep theirs.
  EXPECT_THAT(Reals(record, 171, 9), ElementsAre(8, -9, 1, 2, 3, 4, 5, 6, 7));

  // The number carries a 1 in front of the phone digits, which is dropped. It keeps a leading zero
  // from getting lost, as in 012, and a number without area code is aligned to the right. Zero
  // means no phone and gives blanks.
  EXPECT_EQ(CustomerRecord({.phone = 15551234}, {}).substr(122, 10), "   5551234");
  EXPECT_EQ(CustomerRecord({.phone = 10125551234}, {}).substr(122, 10), "0125551234");
  EXPECT_EQ(CustomerRecord({.phone = 0}, {}).substr(122, 10), Blanks(10));
}

TEST(ZemaRecords, CustomerBalanceIsAgedByItsType) {
  const struct {
    char type;
    bool aged;
    std::array<int, 4> stored;
    std::vector<double> balances;  // past due, current, total
    std::vector<double> periods;
  } cases[] = {
      {'A', true, {100, 0, -20, 0}, {0, 81, 81}, {81, 0, 0, 0}},
      {'V', true, {200, 1, 2, 3}, {26, 181, 207}, {181, 20, 1, 5}},
      {'V', true, {100, 0, 0, 0}, {15, 86, 101}, {86, 15, 0, 0}},
      {'F', true, {200, 0, 0, 0}, {15, 186, 201}, {186, 15, 0, 0}},
      {'F', true, {10, 0, 0, 0}, {10, 1, 11}, {1, 10, 0, 0}},
      {'F', true, {-10, 0, 0, 0}, {0, -9, -9}, {-9, 0, 0, 0}},
      {'V', false, {200, 1, 2, 3}, {0, 207, 207}, {0, 0, 0, 0}},
  };
  // Each customer has a payment of 15.00 and an unaged amount of 1.00, which joins the current
  // period. V makes the larger of the payment and ten percent of the first balance due: 20 of 200,
  // but 15 of 100. F makes the payment due, limited to the balance, and nothing when that is
  // negative. So for V with 200, 1, 2 and 3, current is 200 + 1 - 20 = 181 and past due is 20 + 1
  // + 5 = 26. Without aging, the whole 207 is current and the periods stay zero.
  for (const auto& [type, aged, stored, balances, periods] : cases) {
    editions::Customer customer{.type = type, .payment = Cents{1500}, .unaged = Cents{100}};
    for (int i = 0; i < 4; ++i) customer.aging[i] = Cents{100 * stored[i]};
    const std::string record =
        CustomerRecord(customer, {.ages_balances = aged, .revolving_rate = 1000});
    EXPECT_THAT(Reals(record, 132, 3), Pointwise(DoubleEq(), balances)) << type << stored[0];
    EXPECT_THAT(Reals(record, 187, 4), Pointwise(DoubleEq(), periods)) << type << stored[0];
  }
}

TEST(ZemaRecords, Vendor) {
  const std::string record = VendorRecord({.stored_number = 33,
                                           .name = "Mill",
                                           .address = {"One", "Two", "Three"},
                                           .phone = "512/555-1234",
                                           .due_days = 30,
                                           .discount_days = 10,
                                           .discount_rate = 250,
                                           .current_purchases = Cents{10000},
                                           .current_payments = Cents{-4000},
                                           .forward_purchases = Cents{700},
                                           .forward_payments = Cents{-900},
                                           .high_balance = Cents{-12000}});
  ASSERT_EQ(record.size(), 197);
  EXPECT_EQ(record.substr(0, 105), "\x21" + Zeros(1) + FitLeft("Mill", 22) + Zeros(5) +
                                       FitLeft("One", 22) + FitLeft("Two", 22) +
                                       FitLeft("Three", 22) + "5125551234");
  EXPECT_THAT(Integers(record, 105, 2), ElementsAre(30, 10));
  // Payments and the high balance lose their minus sign. The derived values are forward 7 - 9 =
  // -2, current 100 - 40 = 60, their sum 58, all payments 40 + 9 = 49 and all purchases 100 + 7 =
  // 107.
  EXPECT_THAT(Reals(record, 109, 11), ElementsAre(2.5, 100, 40, 120, -2, 60, 58, 7, 9, 49, 107));
  // A short vendor phone is aligned to the left, unlike a customer's.
  EXPECT_EQ(VendorRecord({.phone = "555-1234    "}).substr(95, 10), "5551234   ");
}

TEST(ZemaRecords, CustomerAndVendorOfTheLedger) {
  const std::string start = "\x0C" + Zeros(1) + FitLeft("Name", 27);
  const std::string customer = LedgerCustomerRecord(Entry(12));
  // The ledger knows just a number, a name and balances. The name has 27 characters, and zero
  // bytes fill the rest of the 30. Addresses are blank, and the phone is ten '0' characters rather
  // than blanks.
  EXPECT_EQ(customer.substr(0, 132), start + Zeros(3) + Blanks(90) + "0000000000");
  // The balance brought forward takes the place of the past due amount, followed by current and
  // total.
  EXPECT_THAT(Reals(customer, 132, 3), ElementsAre(100, -25.5, 74.5));
  EXPECT_EQ(customer.substr(156), " " + Zeros(8) + "  " + Zeros(76));

  const std::string vendor = LedgerVendorRecord(Entry(12));
  EXPECT_EQ(vendor.substr(0, 141), start + Blanks(66) + "0000000000" + Zeros(36));
  // Offset 141 is where the vendor edition puts its own forward, current and total balances, the
  // -2, 60 and 58 of the test above.
  EXPECT_THAT(Reals(vendor, 141, 3), ElementsAre(100, -25.5, 74.5));
  EXPECT_EQ(vendor.substr(165), Zeros(32));
}

TEST(ZemaRecords, Employee) {
  // Numbers and dates come as text with blanks on either side, so this entry varies the padding on
  // purpose.
  editions::Employee employee = {
      .number = "  42",
      .mark = 'T',
      .last_name = "Stone",
      .first_name = "Ann",
      .middle_initial = "B",
      .address = {"One", "Two", "Three"},
      .social_security_number = "123-45-6789",
      .federal = {"N", "M", " 2"},
      .state = {"Y", "S", "1 "},
      .pay_type = "H",
      .salary = "  1200.50",
      .rates = {{{"12.50    ", "40.5     "}, {" 18.75   ", " 8       "}, {"  25.00  ", "2"}}},
      .commission_schedule = "3",
      .hired = "01/15/85",
      .terminated = "        ",
      .department = " 7",
      .phone = "1512555-1234"};
  const auto dollars = [](int whole) { return Cents{100 * whole}; };
  // Fourteen amounts become thirteen totals in the record: the sixth and seventh, 70 and 15, are
  // added into one.
  employee.to_date[0] = {dollars(1),  dollars(2),  dollars(3),  dollars(4), dollars(5),
                         dollars(70), dollars(15), dollars(7),  dollars(8), dollars(9),
                         dollars(10), dollars(11), dollars(12), dollars(13)};
  employee.to_date[1].gross_pay = dollars(20);
  employee.to_date[2].gross_pay = dollars(30);

  const std::string record = EmployeeRecord(employee);
  ASSERT_EQ(record.size(), 718);
  EXPECT_EQ(record.substr(0, 139), "\x2A" + Zeros(1) + FitLeft("Stone", 15) + FitLeft("Ann", 15) +
                                       Zeros(12) + "B" + FitLeft("One", 25) + FitLeft("Two", 25) +
                                       FitLeft("Three", 25) + "123456789" + "5125551234");
  EXPECT_THAT(Integers(record, 139, 3), ElementsAre(31002, 4273, 7));
  EXPECT_EQ(record.substr(145, 9), "NM\x02" + Zeros(1) + "YS\x01" + Zeros(1) + "H");
  // Hours lose their fraction, so 40.5 gives 40. The third rate, with two blanks before it, is
  // expected as 0, while one blank before 18.75 does no harm.
  EXPECT_THAT(Reals(record, 154, 7), ElementsAre(1200.5, 12.5, 40, 18.75, 8, 0, 2));
  EXPECT_THAT(Integers(record, 210, 1), ElementsAre(3));
  EXPECT_THAT(Reals(record, 212, 3), ElementsAre(1, 20, 30));
  // Totals are grouped by kind, three doubles each for the three entries of to_date. Total n
  // therefore starts at 188 + 24n, and the first at 212.
  for (int total = 2; total <= 13; ++total) {
    EXPECT_THAT(Reals(record, 188 + 24 * total, 3), ElementsAre(total == 6 ? 85 : total, 0, 0));
  }
  // These 192 bytes are '0' characters, not zero bytes. They are the area in which
  // LedgerEmployeeRecord puts its accounts.
  EXPECT_EQ(record.substr(524), std::string(192, '0') + "T" + Zeros(1));

  EXPECT_EQ(EmployeeRecord({.phone = "512/555-1234"}).substr(129, 10), "5125551234");
  EXPECT_EQ(EmployeeRecord({.phone = "NONE        "}).substr(129, 10), Blanks(10));
}

TEST(ZemaRecords, EmployeeOfTheLedger) {
  editions::LedgerEmployee employee{.number = 42, .name = "Ann Stone"};
  employee.accounts[2] = {Cents{100}, Cents{300}, Cents{700}};
  const std::string record = LedgerEmployeeRecord(employee);
  // The ledger doesn't split names, so the last name stays blank and the whole name starts where
  // the first name belongs.
  EXPECT_EQ(record.substr(0, 139), "\x2A" + Zeros(1) + Blanks(15) + FitLeft("Ann Stone", 122));
  EXPECT_THAT(Integers(record, 139, 3), ElementsAre(4273, 4273, 0));
  EXPECT_EQ(record.substr(145, 427), "  " + Zeros(2) + "  " + Zeros(2) + " " + Zeros(418));
  // Account entries take 24 bytes each from 524, which puts accounts[2] at 572.
  EXPECT_THAT(Reals(record, 572, 3), ElementsAre(1, 3, 7));
  EXPECT_EQ(record.substr(596), Zeros(122));
}

TEST(ZemaRecords, Item) {
  Item item = {.number = 7,
               .description = "Widget",
               .category = "HW",
               .unit = "EA",
               .vendor = 33,
               .vendor_reference = "W-7",
               .department = 5,
               .taxable = false,
               .list_price = Cents{12345},
               .reorder_point = 21,
               .reorder_quantity = 22,
               .on_order = 23,
               .on_backorder = 24,
               .layers = {{{50000, Cents{100}}, {6, Cents{200}}, {5, Cents{400}}}},
               .at_branch = {40000, 4},
               .period = {-3, Cents{800}, Cents{900}},
               .year = {70000, Cents{1000}, Cents{1100}}};
  const std::string record = ItemRecord(item);
  ASSERT_EQ(record.size(), 194);
  EXPECT_EQ(record.substr(0, 38), "\x07" + Zeros(1) + FitLeft("Widget", 15) + "\x21" + Zeros(1) +
                                      FitLeft("W-7", 12) + "HW\x05" + Zeros(1) + "NEA");
  // The 7 at offset 86 is the sum of the three layer amounts, 1 + 2 + 4; the third layer's own
  // amount lies apart from the others, at 178. For both period and year, the last amount comes
  // before the middle one.
  const std::pair<int, double> reals[] = {{38, 123.45}, {58, 1},   {70, 2},   {86, 7}, {102, 9},
                                          {110, 8},     {118, 11}, {126, 10}, {178, 4}};
  for (const auto& [offset, value] : reals) EXPECT_THAT(Reals(record, offset, 1), Each(value));
  // Two quantities are derived: 50000 + 6 + 5 = 50011 in all layers, and 50011 - 40004 = 10007
  // after taking off what is at the branches. Values above 32,767 show that these fields are 32
  // bits wide.
  const std::pair<int, int> longs[] = {
      {46, -3}, {50, 70000}, {54, 50000},  {66, 6},  {78, 5},  {82, 50011}, {94, 23},
      {98, 24}, {134, 22},   {138, 40000}, {142, 4}, {174, 0}, {186, 21},   {190, 10007}};
  for (const auto& [offset, value] : longs) EXPECT_THAT(Longs(record, offset, 1), Each(value));

  // A quantity beyond 32 bits must be refused, as cutting it down would export a wrong number.
  item.year.turns = 3'000'000'000;
  EXPECT_THROW(ItemRecord(item), Refusal);
}

}  // namespace
}  // namespace quillon::zema
