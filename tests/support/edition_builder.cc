/*
 * Writes the files of a company in the layouts of the other editions, field by field. A With
 * method typically packs one record with FieldWriter, adds it to the file of an extension through
 * Append and enters the returned record number in an index group through Index. Build then writes
 * the configuration, the status file and the index table from the numbers, items and groups
 * gathered so far. The status file gives the positions of the groups in the index table, so the
 * two must go through the groups in the same order. The slots of numbers_ differ in meaning
 * between editions, so a builder should get just the calls meant for its own.
 */
#include "support/edition_builder.h"

#include <utility>

#include "company/config.h"
#include "encoding/index_image.h"
#include "encoding/text.h"
#include "encoding/text_file.h"

namespace quillon {
namespace {

using editions::Edition;

// Stores a large number as three digits of base 32767, the highest first, so that each lower digit
// fits a signed 16-bit integer. 100000 becomes 0, 3 and 1699, since 3 * 32767 + 1699 = 100000.
void ThreeWords(FieldWriter& fields, std::int64_t value) {
  constexpr int kBase = 32767;
  fields.Integer(value / kBase / kBase).Integer(value / kBase % kBase).Integer(value % kBase);
}

void Repeat(TextWriter& file, int count, std::string_view line) {
  for (int i = 0; i < count; ++i) file.Line(line);
}

// Fills two records of 100 bytes each. The first ends with the 52 zero bytes after the six opening
// amounts, and the second starts with the further deductions; at 8 bytes an amount, both come to
// exactly 100.
FieldWriter TotalsRecords(const editions::PayrollTotals& totals) {
  FieldWriter fields;
  fields.Amount(totals.gross_pay).Amount(totals.reported_tips).Amount(totals.sick_pay);
  fields.Amount(totals.vacation_pay).Amount(totals.reimbursements).Amount(totals.deductions);
  fields.Zeros(6 * 8 + 4).Amount(totals.further_deductions).Zeros(2 * 8).Amount(totals.net_pay);
  fields.Amount(totals.rate_1_hours).Amount(totals.rate_2_hours).Amount(totals.rate_3_hours);
  fields.Amount(totals.tips_deemed_wages).Amount(totals.sick_days).Amount(totals.vacation_days);
  return fields.Zeros(2 * 8 + 4);
}

}  // namespace

EditionBuilder::EditionBuilder(Edition edition) : edition_(edition) {
  if (edition == Edition::kGeneralAccounting) {
    WithControlAccounts(1100, 2010).WithPayrollAccounts(8);
  }
  // Naming the key creates an empty entry, so Build writes this file even for a company whose jobs
  // have no details.
  if (edition == Edition::kJobCost) files_["E"];
}

EditionBuilder& EditionBuilder::WithPassword(std::string_view plain) {
  password_ = StoredPassword(plain);
  return *this;
}

EditionBuilder& EditionBuilder::WithStatusItem(int item, int value) {
  // Item 0 can be set but is not written, as the status file starts with item 1. The call at()
  // throws for an item above 30.
  items_.at(item) = value;
  return *this;
}

EditionBuilder& EditionBuilder::WithControlAccounts(int receivables, int payables) {
  numbers_[2] = receivables;
  numbers_[4] = payables;
  return *this;
}

EditionBuilder& EditionBuilder::WithPayrollAccounts(int count) {
  numbers_[10] = count;
  return *this;
}

EditionBuilder& EditionBuilder::WithAccount(int number, std::string name) {
  // Receivables gets an index entry pointing to record 1 and no ledger record, so the name is
  // dropped.
  if (edition_ == Edition::kReceivables) return Index(0, number, 1);
  return WithRecord(LedgerGroup::kAccounts,
                    {.class_or_address = 1, .key = KeyOf(number), .name = std::move(name)});
}

EditionBuilder& EditionBuilder::WithRecord(LedgerGroup group, const LedgerRecord& record) {
  FieldWriter fields;
  // The fields must add up to the record length of 51: four integers of 2 bytes, a name of 27 and
  // two amounts of 8.
  fields.Integer(record.class_or_address).Integer(record.key).Text(record.name, 27);
  fields.Integer(record.chain_head).Integer(record.chain_tail);
  fields.Amount(record.current).Amount(record.forward);
  return Index(static_cast<int>(group), record.key, Append("L", 51, fields));
}

EditionBuilder& EditionBuilder::WithLedgerEmployee(const editions::LedgerEmployee& employee) {
  FieldWriter fields;
  fields.Integer(0).Integer(KeyOf(employee.number)).Text(employee.name, 27).Zeros(4);
  // The eight accounts go in pairs into up to four records of their own, and the employee's record
  // links to them. They are added first because their record numbers must be known by then.
  for (int first = 0; first < 8; first += 2) {
    FieldWriter pair;
    pair.Integer(0);
    for (const auto& [month, quarter, year] :
         {employee.accounts[first], employee.accounts[first + 1]}) {
      // Quarter and year are stored as what they exceed the month by: 100, 250 and 900 become 100,
      // 150 and 800.
      pair.Amount(month).Amount(quarter - month).Amount(year - month);
    }
    // A pair without figures consists of zero bytes alone. It gets no record, and its link is 0,
    // which cannot be mistaken for a record because Append counts from 1.
    const bool is_empty = pair.bytes().find_first_not_of('\0') == std::string::npos;
    fields.Integer(is_empty ? 0 : Append("L", 51, pair.Zeros(1)));
  }
  return Index(3, KeyOf(employee.number), Append("L", 51, fields.Zeros(8)));
}

EditionBuilder& EditionBuilder::WithSingleBalance() {
  numbers_[1] = 1;
  return *this;
}

EditionBuilder& EditionBuilder::WithInvoiceIndex() {
  // WithControlAccounts keeps the payables account in this same slot, which for receivables is a
  // switch.
  numbers_[4] = 1;
  return *this;
}

EditionBuilder& EditionBuilder::WithRevolvingRate(int hundredths_of_percent) {
  numbers_[10] = hundredths_of_percent;
  return *this;
}

EditionBuilder& EditionBuilder::WithCustomer(const editions::Customer& customer) {
  FieldWriter fields;
  // The record carries stored_number while the index entry below uses number, so a test can make
  // the two differ.
  fields.Integer(customer.stored_number).Zeros(4).Text(customer.name, 30);
  for (const std::string& line : customer.address) fields.Text(line, 30);
  ThreeWords(fields, customer.phone);
  fields.Text("", 1).Byte(customer.type);
  ThreeWords(fields, customer.payment.value());
  fields.Text(customer.category, 2).Zeros(4);
  for (const Cents amount : customer.aging) ThreeWords(fields, amount.value());
  for (const Cents amount :
       {customer.finance_charges, customer.total_charges, customer.high_balance, customer.credits,
        customer.debits, customer.unaged}) {
    ThreeWords(fields, amount.value());
  }
  fields.Zeros(4).Integer(customer.past_due_this_year).Integer(customer.past_due_ever).Zeros(2);
  // A customer is longer than 108 bytes and runs on into a further record; the index points to the
  // first.
  return Index(4, customer.number, Append("CL", 108, fields));
}

EditionBuilder& EditionBuilder::WithPaymentDefinition(int code, std::int64_t cents) {
  return Index(2, code,
               Append("RL", 34, FieldWriter().Zeros(4).Amount(Cents{cents}).Text("", 20).Zeros(2)));
}

EditionBuilder& EditionBuilder::WithJob(const editions::Job& job) {
  int next = 0;
  // The details form a chain in which each holds the number of the next, so they are written from
  // last to first. In an empty file three details land in records 3, 2 and 1: the job points to 3,
  // 3 to 2, 2 to 1, and record 1 ends the chain with 0.
  for (auto detail = job.details.rbegin(); detail != job.details.rend(); ++detail) {
    FieldWriter fields;
    fields.Text(detail->work_code, 5).Single(detail->estimated_quantity);
    fields.Amount(detail->estimated_cost).Amount(detail->actual_cost);
    fields.Integer(detail->percent_complete).Zeros(2).Integer(next);
    next = Append("E", 35, fields.Single(detail->actual_quantity));
  }
  FieldWriter fields;
  fields.Text(job.code, 5).Amount(job.cash_received).Amount(job.retainage);
  fields.Text(job.description, 23).Zeros(4).Integer(next).Bytes(job.closed ? "C" : "O");
  return Index(2, job.code, Append("M", 51, fields));
}

EditionBuilder& EditionBuilder::WithWorkCode(const editions::WorkCode& work) {
  FieldWriter fields;
  fields.Text(work.code, 5).Text(work.unit, 2).Double(work.unit_cost).Text(work.description, 25);
  fields.Zeros(2).Text(std::to_string(work.cost_type), 1).Zeros(8);
  // Work codes share the file of the jobs and its record numbers; what separates them is the index
  // group, 3 here and 2 for a job.
  return Index(3, work.code, Append("M", 51, fields));
}

EditionBuilder& EditionBuilder::WithEmployee(const editions::Employee& employee) {
  FieldWriter fields;
  fields.Text(employee.number, 4).Byte(employee.mark).Text("", 1).Text(employee.last_name, 15);
  fields.Text(employee.first_name, 15).Text(employee.middle_initial, 1);
  for (const std::string& line : employee.address) fields.Text(line, 25);
  fields.Text(employee.social_security_number, 11);
  for (const editions::Withholding& tax : {employee.federal, employee.state}) {
    fields.Text(tax.exempt, 1).Text(tax.filing_status, 1).Text(tax.exemptions, 2);
  }
  fields.Text("", 12).Text(employee.pay_type, 1).Text(employee.salary, 9);
  for (const auto& [dollars, hours] : employee.rates) fields.Text(dollars, 9).Text(hours, 9);
  fields.Text(employee.commission_schedule, 1).Text("", 48 + 55);
  fields.Text(employee.hired, 8).Text(employee.terminated, 8).Text(employee.department, 2);
  Append("EMP", 128, fields.Text(employee.phone, 12).Text("", 43));
  // Each of the three totals files gets two records per employee, so the second employee's totals
  // start at record 3. The files must be added to in step, because payroll has no index and an
  // employee is found by position.
  Append("MTD", 100, TotalsRecords(employee.to_date[0]));
  Append("QTD", 100, TotalsRecords(employee.to_date[1]));
  Append("YTD", 100, TotalsRecords(employee.to_date[2]));
  // Counts the employees; the status file gives this number as its sixth line.
  ++items_[6];
  return *this;
}

EditionBuilder& EditionBuilder::WithVendor(const editions::Vendor& vendor) {
  FieldWriter fields;
  fields.Zeros(2).Text(vendor.name, 22);
  for (const std::string& line : vendor.address) fields.Text(line, 22);
  fields.Text(vendor.phone, 12).Integer(vendor.stored_number).Integer(vendor.due_days);
  fields.Integer(vendor.discount_days).Integer(vendor.discount_rate).Zeros(10);
  fields.Amount(vendor.current_purchases).Amount(vendor.current_payments);
  fields.Amount(vendor.forward_purchases).Amount(vendor.forward_payments);
  fields.Zeros(8).Amount(vendor.high_balance).Zeros(72);
  return Index(0, KeyOf(vendor.number), Append("10", 120, fields));
}

CompanyId EditionBuilder::Build(Drives& drives, const CompanyId& company) const {
  const CompanyId id = editions::CompanyIn(edition_, company.drive, company.code);
  drives.Write(id.ConfigFile(), ConfigFile());
  drives.Write(id.File("S"), StatusFile());
  if (edition_ != Edition::kPayroll) WriteIndexImage(drives, id.File("X"), IndexTable());
  for (const auto& [extension, bytes] : files_) drives.Write(id.File(extension), bytes);
  return id;
}

int EditionBuilder::Append(const std::string& extension, int record_length,
                           const FieldWriter& fields) {
  // Counts from 1: with 102 bytes already in a file of 51-byte records, the next record is 3. The
  // fields must fill whole records, or the numbers given out afterwards no longer match the
  // positions.
  const int record = Length(files_[extension]) / record_length + 1;
  files_[extension] += fields.bytes();
  return record;
}

EditionBuilder& EditionBuilder::Index(int group, int key, int record) {
  // Keys above 32767 do not fit a signed 16-bit integer and are stored as negative numbers: 40000
  // becomes -7232.
  const int stored_key = key > 32767 ? 32768 - key : key;
  groups_[group].push_back(FieldWriter().Integer(stored_key).Integer(record).bytes());
  return *this;
}

EditionBuilder& EditionBuilder::Index(int group, std::string_view code, int record) {
  const std::string c = FitLeft(code, 6);
  // The code is stored as three 16-bit words with the bytes of each exchanged, so ABCDEF is
  // written as BADCFE. With the record number an entry takes 8 bytes, against 4 for a numeric key.
  const std::string swapped = {c[1], c[0], c[3], c[2], c[5], c[4]};
  groups_[group].push_back(FieldWriter().Bytes(swapped).Integer(record).bytes());
  return *this;
}

std::string EditionBuilder::ConfigFile() const {
  TextWriter file;
  if (edition_ == Edition::kPayables) {
    // Payables has the password on a line of its own after the four text lines, not between the
    // \x14 marks of the first line. The escape ends before the V because that is no hexadecimal
    // digit; a text starting with A to F would alter the byte.
    Repeat(file.Line("Acme Supply\x14Version 1"), 4, "text");
    Repeat(file.Line(password_), 30, " 0 ");
    return file.bytes();
  }
  file.Line("Acme Supply\x14" + password_ + "\x14Version 1");
  if (edition_ == Edition::kReceivables) Repeat(file, 4, "text");
  for (const int number : numbers_) file.Integer(number);
  if (edition_ == Edition::kReceivables) Repeat(file, 3, " 0 ");
  if (edition_ == Edition::kPayroll) Repeat(file, 26, "0");
  return file.bytes();
}

std::string EditionBuilder::StatusFile() const {
  TextWriter file;
  if (edition_ == Edition::kPayroll) {
    for (int item = 1; item <= 30; ++item) file.Integer(items_[item]);
    return file.bytes();
  }
  if (edition_ == Edition::kPayables) {
    Repeat(file.Integer(8), 8, " 0 ");
    // The 13 zeros and the two numbers on the next line make up the 15 values announced. With
    // three vendors the last number is 5.
    Repeat(file.Integer(15), 13, " 0 ");
    return file.Integer(2).Integer(2 + std::ssize(groups_[0])).bytes();
  }
  const bool receivables = edition_ == Edition::kReceivables;
  const int count = receivables ? 15 : 10;
  file.Integer(count);
  for (int item = 1; item <= count; ++item) file.Integer(items_[item]);

  const int groups = receivables ? 6 : edition_ == Edition::kJobCost ? 5 : 7;
  // Writes where each group starts in the index table, then the position after the last one.
  // Groups of 2 and 1 entries give 1, 3 and 4, and an empty group repeats the position before it.
  std::int64_t position = 1;
  file.Integer(position);
  for (int group = 0; group < groups; ++group) file.Integer(position += std::ssize(groups_[group]));
  if (receivables) Repeat(file, 5, " 0 ");
  return file.bytes();
}

std::string EditionBuilder::IndexTable() const {
  // An entry of zeros fills position 0, so that the positions in the status file can count from 1.
  // Its width must equal that of a real entry, 8 bytes for the codes of job cost and 4 otherwise.
  std::string table(edition_ == Edition::kJobCost ? 8 : 4, '\0');
  for (const std::vector<std::string>& group : groups_) {
    for (const std::string& entry : group) table += entry;
  }
  return table;
}

}  // namespace quillon
