/*
 * Checks the tables that the extractors draw from simulated company files, edition by edition. A
 * test describes a company with a builder, Export writes its files to the simulated drives and
 * runs one extractor on them, and Lines turns the table into text with the labels first. The
 * expected rows are finished text, so they fix column order, rounding, padding and signs besides
 * the values. Customer and vendor names come from more than one edition, and their columns change
 * with the source.
 */
#include "export/tables/extractors.h"

#include "encoding/text.h"
#include "encoding/text_file.h"
#include "export/tables/forms.h"
#include "support/edition_builder.h"
#include "support/program_test.h"

namespace quillon::tables {
namespace {

using editions::Customer;
using enum editions::Edition;
using ::testing::EndsWith;
using ::testing::StartsWith;

const CompanyId kOwn = {'C', "ACME01"};

// The labels and then the rows, as in a row file.
std::vector<std::string> Lines(const Table& table) {
  // Starts with one empty line, which gathers the labels; the rows are appended after it, so
  // element 0 is the heading in every expectation.
  std::vector<std::string> lines(1);
  for (const std::string& label : table.labels) lines[0] += (lines[0].empty() ? "" : ",") + label;
  TextReader file(RowFile(table, [](int) {}), "rows");
  while (!file.AtEnd()) lines.push_back(file.Line());
  return lines;
}

// Holds one set of simulated drives per test. Both Export overloads write the company first and
// then run the extractor; they differ in where the extractor's second argument comes from.
class Extractors : public ::testing::Test {
 protected:
  template <typename Extractor>
  std::vector<std::string> Export(Extractor extract, const EditionBuilder& company) {
    // Here the builder's Build returns what the extractor needs. The other overload ignores the
    // result of Build and passes kOwn itself.
    return Lines(extract(drives_, company.Build(drives_, kOwn)));
  }

  template <typename Extractor>
  std::vector<std::string> Export(Extractor extract, const CompanyBuilder& company) {
    company.Build(drives_, kOwn);
    return Lines(extract(drives_, kOwn));
  }

  // Must stay ahead of drives_, which is constructed from it, because members are initialized in
  // the order of their declaration.
  SimulatedStorage storage_;
  Drives drives_{storage_};
};

// Cents have no zero before the point while thousandths do, so -7 gives -.07 but -999 gives
// -0.999. The float 0.1F must not show the digits that widening to double brings out
// (0.10000000149), and negative zero loses its sign. Line ends and the end-of-file character 1A
// each become one blank, since they would otherwise cut a row or the file short.
TEST(Values, Texts) {
  const std::pair<Value, std::string> cases[] = {
      {FormatCents(Cents{0}), ".00"},
      {FormatCents(Cents{-7}), "-.07"},
      {FormatCents(Cents{100}), "1.00"},
      {FormatThousandths(0), "0.000"},
      {FormatThousandths(-999), "-0.999"},
      {FormatThousandths(12345), "12.345"},
      {Real(0.1F), ".1"},
      {Real(-0.07), "-.07"},
      {Real(-0.0), "0"},
      {Real(12345678.0F), "12345678"},
      {Text("a\r\nb\x1A"), "a  b "},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(value.text, text);
}

TEST_F(Extractors, GeneralLedgerLeavesOutClassesAndHeadings) {
  EditionBuilder company(kGeneralAccounting);
  // The plain keys 2 and 2999 belong to a class and a heading, and account 999 lies below the
  // first account range; none of the three gets a row. A key made by KeyOf marks a real account,
  // as with 3999.
  company.WithRecord(LedgerGroup::kAccounts, {.key = 2, .name = "Assets"})
      .WithAccount(999)
      .WithRecord(LedgerGroup::kAccounts, {.key = 2999, .name = "Heading"})
      .WithRecord(LedgerGroup::kAccounts, {.class_or_address = 3,
                                           .key = KeyOf(3999),
                                           .name = "Stock, common, paid",
                                           .current = Cents{-45},
                                           .forward = Cents{12345}})
      .WithAccount(4000, "Sales")
      .WithAccount(9999, "Transfer");
  // The year to date is forward plus current: 123.45 - .45 = 123.00. The department is the last
  // digit of the accounts from 4000 up, with 0 read as 10, so 4000 gives 10 and 9999 gives 9,
  // while 3999 gives 0. Commas in a name become blanks, which keeps the columns apart.
  EXPECT_THAT(Export(ExportGeneralLedger, company),
              ElementsAre("Account Name,Balance Forward,Current Activity,Year To Date Balance,"
                          "Account Number,Department,Account Type,Account Category",
                          "Stock  common  paid,123.45,-.45,123.00,3999,0,31,3",
                          "Sales,.00,.00,.00,4000,10,41,1", "Transfer,.00,.00,.00,9999,9,43,1"));
}

TEST_F(Extractors, AccountTypesAtTheEndsOfTheirRanges) {
  const std::pair<int, std::string> cases[] = {
      {1499, "11"}, {1799, "12"}, {1999, "13"}, {2599, "21"}, {2999, "22"}, {3999, "31"},
      {4999, "41"}, {5999, "51"}, {7999, "61"}, {8499, "42"}, {9998, "62"},
  };
  // The ranges join without gaps: each starts one above the end of the one before, so after 1499
  // comes 1500 to 1799. The last stops at 9998 because 9999 has a type of its own, 43, as the test
  // above shows.
  int first = 1000;
  for (const auto& [last, type] : cases) {
    // Builds the company anew on the same drives; the two rows expected below show that accounts
    // of the previous pass are gone.
    const auto ends = EditionBuilder(kGeneralAccounting).WithAccount(first).WithAccount(last);
    // The final 1 is the category that WithAccount gives; the comma in front keeps the type from
    // matching the tail of a longer number.
    const auto has_type = EndsWith("," + type + ",1");
    EXPECT_THAT(Export(ExportGeneralLedger, ends), ElementsAre(testing::_, has_type, has_type));
    first = last + 1;
  }
}

// General Accounting supplies balances and no addresses for names. The year to date is again a
// sum, 1.00 + .05 = 1.05, and a balance that was not set counts as zero, so Bo's .00 - .09 gives
// -.09.
TEST_F(Extractors, NamesOfGeneralAccounting) {
  EditionBuilder company(kGeneralAccounting);
  company.WithRecord(LedgerGroup::kCustomers,
                     {.key = KeyOf(12), .name = "Ann", .current = Cents{5}, .forward = Cents{100}});
  company.WithRecord(LedgerGroup::kVendors, {.key = KeyOf(7), .name = "Bo", .current = Cents{-9}});
  EXPECT_THAT(Export(ExportCustomerNames, company),
              ElementsAre("Customer Name,Balance Forward,Current Activity,Year To Date Balance,"
                          "Customer Number",
                          "Ann,1.00,.05,1.05,12"));
  EXPECT_THAT(Export(ExportVendorNames, company),
              ElementsAre("Vendor Name,Balance Forward,Current Activity,Year To Date Balance,"
                          "Vendor Number",
                          "Bo,.00,-.09,-.09,7"));
}

// From Inventory Control the same two extractors give three address lines in place of balances.
// Each line is filled to 30 characters, so "1 Elm" takes 25 blanks, and an address that was not
// given still yields three full blank columns.
TEST_F(Extractors, NamesOfInventoryControl) {
  const auto company =
      Acme().WithCustomer(12, "Ann", Address{"1 Elm", "Suite 2", "Waco, TX"}).WithVendor(7, "Bo");
  EXPECT_THAT(Export(ExportCustomerNames, company),
              ElementsAre("Customer Name,Address L1,Address L2,Address L3,Customer Number",
                          "Ann,1 Elm" + Blanks(25) + ",Suite 2" + Blanks(23) + ",Waco  TX" +
                              Blanks(22) + ",12"));
  const std::string none = "," + Blanks(30);
  EXPECT_THAT(Export(ExportVendorNames, company),
              ElementsAre("Vendor Name,Address L1,Address L2,Address L3,Vendor Number",
                          "Bo" + none + none + none + ",7"));
}

TEST_F(Extractors, EmployeesOfGeneralAccounting) {
  editions::LedgerEmployee employee = {.number = 4, .name = "Cy"};
  // Fills every account alike, so only the count of payroll accounts can cause the zeros in the
  // row: three accounts show their amounts and the other five give 15 times .00.
  employee.accounts.fill({Cents{100}, Cents{300}, Cents{900}});
  EXPECT_THAT(
      Export(
          ExportEmployeeLedger,
          EditionBuilder(kGeneralAccounting).WithPayrollAccounts(3).WithLedgerEmployee(employee)),
      ElementsAre(AllOf(StartsWith("Employee Name,Employee Number,Account1 MTD,Account1 QTD,"
                                   "Account1 YTD,Account2 MTD,"),
                        EndsWith(",Account8 YTD")),
                  "Cy,4,1.00,3.00,9.00,1.00,3.00,9.00,1.00,3.00,9.00,"
                  ".00,.00,.00,.00,.00,.00,.00,.00,.00,.00,.00,.00,.00,.00,.00"));
}

// One company is exported twice, first with aged balances and then with a single balance. For type
// P the payment is the number of a definition and not an amount: 3 finds 25.00, while 4 is not
// defined and gives .00. Customer 14 has no type, which comes out as A, and its payment 3 is not
// looked up.
TEST_F(Extractors, CustomersInBothForms) {
  const Customer customer = {.number = 12,
                             .name = "Ann",
                             .address = {"1 Elm", "Suite 2", "Waco"},
                             .phone = 15125551234,
                             .type = 'P',
                             .payment = Cents{3},
                             .category = "R1",
                             .aging = {Cents{10000}, Cents{200}, Cents{-500}, Cents{400}},
                             .finance_charges = Cents{11},
                             .total_charges = Cents{22},
                             .high_balance = Cents{33},
                             .credits = Cents{44},
                             .debits = Cents{-55},
                             .unaged = Cents{6},
                             .past_due_this_year = 1,
                             .past_due_ever = 2};
  EditionBuilder company(kReceivables);
  company.WithPaymentDefinition(3, 2500).WithCustomer(customer);
  company.WithCustomer({.number = 13, .phone = 15551234, .type = 'P', .payment = Cents{4}});
  company.WithCustomer({.number = 14, .payment = Cents{3}});

  const auto labels = [](const std::string& balances) {
    return "Customer Number,Customer Name,Address L1,Address L2,Address L3,Phone,Account Type,"
           "Payment Definition,User Category,Times Past Due YTD,Times Past Due Life,"
           "Credits This Period,Debits This Period," +
           balances + ",Finance Charges YTD,Total Charges YTD,High Balance";
  };
  // The first digit of the stored phone number is not shown, so 15125551234 becomes 512/555-1234
  // and 15551234 becomes 555-1234. Credits and debits change sign on the way out: 44 gives -.44
  // and -55 gives .55.
  const std::string start = "12,Ann,1 Elm,Suite 2,Waco,512/555-1234,P,25.00,R1,1,2,-.44,.55,";
  // A negative period is shown as .00 and taken off the revolving balance instead: 100.00 - 5.00 =
  // 95.00.
  EXPECT_THAT(Export(ExportCustomers, company),
              ElementsAre(labels("Revolving Balance,Aging Period 2,Aging Period 3,Aging Period 4"),
                          start + "95.00,2.00,.00,4.00,.11,.22,.33",
                          StartsWith("13,,,,,555-1234,P,.00,"), StartsWith("14,,,,,,A,.00,")));
  // The single balance adds the four periods and the unaged amount: 100.00 + 2.00 - 5.00 + 4.00 +
  // .06 = 101.06.
  EXPECT_THAT(Export(ExportCustomers, company.WithSingleBalance()),
              ElementsAre(labels("Customer Balance"), start + "101.06,.11,.22,.33", testing::_,
                          testing::_));
}

// For types V and F the payment due moves out of the current period into the second column. The
// old second period then appears in the third column, and the old third and fourth are added in
// the last: 2.00 + 3.00 = 5.00.
TEST_F(Extractors, PaymentDueLeavesTheCurrentPeriod) {
  // For V the payment due is the larger of the fixed payment and the revolving rate. In the first
  // case 10 percent of 200.09 is 20.00, more than 15.00, and 180.09 stays. In the second 25.00
  // beats 20.00, and the unaged .07 joins what stays: 175.07.
  struct Case {
    char type;
    // Amounts in cents. For F the payment cannot exceed the current period, so 10.00 is due where
    // 25.00 was agreed. A negative second period lowers the balance instead of showing: 90.00 -
    // 25.00 - 1.00 = 64.00.
    int payment, current, second, credits, unaged;
    std::string periods;
  };
  // The third and fourth period hold 2.00 and 3.00, and the revolving rate is 10 percent.
  const Case cases[] = {
      {'V', 1500, 20009, 100, 0, 0, "180.09,20.00,1.00,5.00"},
      {'V', 2500, 20000, 100, 0, 7, "175.07,25.00,1.00,5.00"},
      {'F', 2500, 1000, 100, 0, 7, ".00,10.00,1.00,5.00"},
      {'F', 2500, 9000, -100, 0, 0, "64.00,25.00,.00,5.00"},
      {'F', 2500, 9000, 100, 3106, 7, "65.00,25.00,1.00,5.00"},
      {'F', 2500, 9000, 100, 3107, 7, "90.00,.00,1.00,5.00"},
  };
  // The last two cases stand on either side of a limit. Payment, older periods and unaged amount
  // come to 25.00 + 1.00 + 2.00 + 3.00 + .07 = 31.07. Credits of 31.06 leave the payment due;
  // credits of 31.07 cover it, so nothing is due and 90.00 stays whole.
  for (const Case& c : cases) {
    EditionBuilder company(kReceivables);
    company.WithRevolvingRate(1000).WithCustomer(
        {.number = 1,
         .type = c.type,
         .payment = Cents{c.payment},
         .aging = {Cents{c.current}, Cents{c.second}, Cents{200}, Cents{300}},
         .credits = Cents{c.credits},
         .unaged = Cents{c.unaged}});
    // Only the end of the last line is compared; the three zeros after the periods are the charges
    // and the high balance, which the cases leave unset.
    EXPECT_THAT(Export(ExportCustomers, company).back(),
                EndsWith("," + c.periods + ",.00,.00,.00"));
  }
}

// Three branches are set up, so the fourth quantity, 9, must count nowhere. Central is what the
// branches leave of the stock: 10 + 20 + 30 = 60, less 4 + 5 + 6, gives 45.
TEST_F(Extractors, ItemsCountOnlyTheCompanysBranches) {
  const Item item = {.number = 7,
                     .description = "Bolt",
                     .category = "HW",
                     .unit = "EA",
                     .vendor = 3,
                     .vendor_reference = "B-1",
                     .department = 2,
                     .taxable = false,
                     .list_price = Cents{995},
                     .reorder_point = 8,
                     .reorder_quantity = 50,
                     .on_order = 11,
                     .on_backorder = 12,
                     .layers = {{{10, Cents{250}}, {20, Cents{200}}, {30, Cents{5}}}},
                     .at_branch = {4, 5, 6, 9},
                     .period = {13, Cents{1400}, Cents{1500}},
                     .year = {16, Cents{1700}, Cents{1800}}};
  // The extended cost adds quantity times cost over the layers: 25.00 + 40.00 + 1.50 = 66.50. The
  // period and year records hold cost before sales, but the columns show sales first.
  EXPECT_THAT(
      Export(ExportItems, Acme().WithDepartments(2).WithBranches(3).WithVendor(3).WithItem(item)),
      ElementsAre("Item Number,Description,Primary Vendor No.,Vendor Reference,Category,"
                  "Department No.,Unit Measure,List Price,Period Turn,Annual Turn,On Hand L1,"
                  "Cost L1,On Hand L2,Cost L2,On Hand L3,Cost L3,Total On Hand,"
                  "Total Extended Cost,Quantity On Order,Quantity On Backorder,Period Sales,"
                  "Period Cost,YTD Sales,YTD Cost,Reorder Quantity,Central,"
                  "BR1,BR2,BR3,BR4,BR5,BR6,BR7,BR8,BR9,BR10,Reorder Point",
                  "7,Bolt           ,3,B-1         ,HW,2,EA,"
                  "9.95,13,16,10,2.50,20,2.00,30,.05,60,66.50,11,12,"
                  "15.00,14.00,18.00,17.00,50,45,4,5,6,0,0,0,0,0,0,0,8"));
}

TEST_F(Extractors, UnknownWorkCodeInheritsNothing) {
  EditionBuilder company(kJobCost);
  company.WithWorkCode({"DIG", "Digging", "CY", 12345, 2});
  // A closed job gets no row, although its detail uses a known work code.
  company.WithJob({.code = "J0", .closed = true, .details = {{.work_code = "DIG"}}});
  company.WithJob({"J1",
                   "Barn",
                   Cents{50000},
                   Cents{2500},
                   false,
                   {{"DIG", {}, 10.1F, Cents{12000}, 4, Cents{4900}, 40}, {.work_code = "LOST"}}});
  // The job's own columns are repeated on each of its detail rows.
  const std::string job = "J1   ,Barn                   ,500.00,25.00,";
  // LOST follows a row whose code was found, so values left over from DIG would show here. Its
  // description is a single blank, its unit is empty and its cost and type are zero.
  EXPECT_THAT(
      Export(ExportJobs, company),
      ElementsAre("Job Code,Job Description,Cash Received,Retainage,Work Code,"
                  "Work Description,Unit Of Measure,Cost Per Unit,Cost Type,"
                  "Estimated Quantity,Estimated Cost,Actual Quantity,Actual Cost,"
                  "Percent Complete",
                  job + "DIG  ,Digging                  ,CY,12.345,2,10.1,120.00,4,49.00,40",
                  job + "LOST , ,,0.000,0,0,.00,0,.00,0"));
}

TEST_F(Extractors, EmployeesOfPayroll) {
  // The totals have distinct values so that a shifted column shows at once. The seventh, 99, has
  // no column: after .06 the row goes on with .07.
  const editions::PayrollTotals month = {Cents{1},  Cents{2},  Cents{3},  Cents{4}, Cents{5},
                                         Cents{6},  Cents{99}, Cents{7},  Cents{8}, Cents{9},
                                         Cents{10}, Cents{11}, Cents{12}, Cents{13}};
  // Numbers are stored as text, and the columns treat them differently: 0042, 02 and " 1" lose
  // their padding, while department 07 stays as it is. Rates are rounded to two places, 1.005 to
  // 1.01 and 7.124 to 7.12, and empty standard hours give 0.
  const editions::Employee employee = {
      .number = "0042",
      .last_name = "Smith",
      .first_name = "Dee",
      .middle_initial = "Q",
      .address = {"a", "b", "c"},
      .social_security_number = "123-45-6789",
      .federal = {"N", "M", "02"},
      .state = {"Y", "S", " 1"},
      .pay_type = "H",
      .salary = "1234.56",
      .rates = {{{"19.99", "37.5"}, {"1.005", "8"}, {"7.124", ""}}},
      .commission_schedule = "3",
      .hired = "01/02/85",
      .terminated = "03/04/86",
      .department = "07",
      .phone = "512-555-1234",
      .to_date = {month, {.gross_pay = Cents{200}}, {.vacation_days = Cents{300}}}};
  std::string labels =
      "Employee Number,Last Name,First Name,Middle Initial,Address L1,Address L2,Address L3,"
      "Social Security Number,Phone,Date of Hire,Date of Termination,Department Number,FIT Exempt,"
      "FIT Filing Status,FIT Exemptions,SIT Exempt,SIT Filing Status,SIT Exemptions,Pay Type,"
      "Salary Amount,Rate 1 Rate,Rate 1 Standard Hours,Rate 2 Rate,Rate 2 Standard Hours,"
      "Rate 3 Rate,Rate 3 Standard Hours,Commission Schedule No.";
  for (const char* total : {"Gross Pay", "Reported Tips", "Sick Pay", "Vacation Pay",
                            "Expense Reim", "Deductions", "Net Pay", "Rate 1 Hours", "Rate 2 Hours",
                            "Rate 3 Hours", "Tips Deemed Wages", "Sick Days", "Vacation Days"}) {
    // The three spans of one total stand side by side, giving 13 * 3 = 39 columns; the values in
    // the row are grouped the same way.
    for (const char* span : {" MTD", " QTD", " YTD"}) labels.append(",").append(total).append(span);
  }
  EXPECT_THAT(Export(ExportEmployees, EditionBuilder(kPayroll).WithEmployee(employee)),
              ElementsAre(labels,
                          "42,Smith          ,Dee            ,Q,a                        ,"
                          "b                        ,c                        ,123-45-6789,"
                          "512-555-1234,01/02/85,03/04/86,07,N,M,2,Y,S,1,H,"
                          "1234.56,19.99,37.5,1.01,8,7.12,0,3,"
                          ".01,2.00,.00,.02,.00,.00,.03,.00,.00,.04,.00,.00,.05,.00,.00,"
                          ".06,.00,.00,.07,.00,.00,.08,.00,.00,.09,.00,.00,.10,.00,.00,"
                          ".11,.00,.00,.12,.00,.00,.13,.00,3.00"));
}

TEST_F(Extractors, VendorsOfPayables) {
  EditionBuilder company(kPayables);
  // The derived columns come from four amounts. Forward is 7.00 - 2.00 = 5.00, current is 100.00 -
  // 40.00 = 60.00, and together they make 65.00. Over the year, payments are -40.00 - 2.00 =
  // -42.00 and purchases 107.00.
  company.WithVendor({.number = 7,
                      .name = "Bo",
                      .address = {"a", "b", "c"},
                      .phone = "555-1234",
                      .due_days = 30,
                      .discount_days = 10,
                      .discount_rate = 250,
                      .current_purchases = Cents{10000},
                      .current_payments = Cents{-4000},
                      .forward_purchases = Cents{700},
                      .forward_payments = Cents{-200},
                      .high_balance = Cents{12000}});
  // The numbers become 15, 35 and 40, so the rows keep the order of the loop. Rates are hundredths
  // of a percent, and the small ones differ in form: 25 gives 0.25, 5 gives .05, and 0 gives a
  // zero followed by a blank. Days that were not set are shown as one blank.
  for (const int rate : {25, 5, 0})
    company.WithVendor({.number = 40 - rate, .discount_rate = rate});
  EXPECT_THAT(Export(ExportVendors, company),
              ElementsAre("Vendor Number,Vendor Name,Address L1,Address L2,Address L3,Phone,"
                          "Due Days,Discount Days,Discount Percent,Current Purchases,"
                          "Current Payments,High Balance,Balance Forward,Current Activity,"
                          "Year To Date,Balance Fwd Purchases,Balance Fwd Payments,YTD Payments,"
                          "YTD Purchases",
                          "7,Bo                    ,a                     ,b                     ,"
                          "c                     ,555-1234    ,30,10,2.50,"
                          "100.00,-40.00,120.00,5.00,60.00,65.00,7.00,-2.00,-42.00,107.00",
                          Shows(", , ,0.25,"), Shows(", , ,.05,"), Shows(", , ,0 ,")));
}

}  // namespace
}  // namespace quillon::tables
