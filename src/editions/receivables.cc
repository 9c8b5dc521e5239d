/*
 * Reads what receivables keeps behind its index: customers, payment definitions and the accounts
 * open for posting. Each reader asks for one group of index entries. Customers and definitions
 * then follow the entries' record numbers into a file of their own, which is not opened if the
 * group is empty, while for accounts the keys are the whole answer. A customer of type P and the
 * definitions meet through the code, which is the key of the returned map.
 */
#include "editions/receivables.h"

#include <cstdlib>

#include "editions/index.h"
#include "editions/status.h"
#include "encoding/fields.h"
#include "encoding/record_file.h"

namespace quillon::editions {
namespace {

enum Group { kAccountGroup = 0, kDefinitionGroup = 2, kCustomerGroup = 4 };

constexpr int kCustomerRecordLength = 108;
constexpr int kNameOffset = 6;
constexpr int kTextLength = 30;
constexpr int kTypeOffset = kCustomerRecordLength + 25;
constexpr int kCategoryLength = 2;
constexpr int kAmountsOffset = kCustomerRecordLength + 38;
constexpr int kPastDueOffset = kCustomerRecordLength + 102;

constexpr int kDefinitionRecordLength = 34;
constexpr int kDefinitionAmountOffset = 4;

// Three digits to the base 32,767, the highest first. Those of a negative number are negative.
std::int64_t ReadThreeWordNumber(FieldReader& fields) {
  // The words 0, 3 and 1699 make 3 * 32767 + 1699 = 100000, or 1,000.00 as money.
  constexpr int kBase = 32767;
  std::int64_t size = 0;
  bool negative = false;
  for (int i = 0; i < 3; ++i) {
    const int word = fields.Integer();
    // One negative word makes the whole number negative, since a zero word can't show the sign.
    // The sizes are therefore added up without signs, and the sign is put on at the end: 0, -3 and
    // -1699 make -100000.
    negative = negative || word < 0;
    size = size * kBase + std::abs(word);
  }
  return negative ? -size : size;
}

Customer ReadCustomerRecord(const RecordFile& list, const CompanyId& id, IndexEntry entry) {
  const std::string bytes = ReadRecordPair(list, id, entry.record);
  FieldReader fields(bytes, list.name());
  // Each call moves the shared reader on by three words, so the order of the assignments below is
  // the order of the fields in the record.
  const auto amount = [&] { return Cents{ReadThreeWordNumber(fields)}; };

  Customer customer;
  customer.number = entry.key;
  customer.stored_number = fields.Integer();
  customer.name = fields.At(kNameOffset).Text(kTextLength);
  for (std::string& line : customer.address) line = fields.Text(kTextLength);
  customer.phone = ReadThreeWordNumber(fields);
  customer.type = fields.At(kTypeOffset).Bytes(1).front();
  customer.payment = amount();
  customer.category = fields.Bytes(kCategoryLength);

  fields.At(kAmountsOffset);
  for (Cents& period : customer.aging) period = amount();
  customer.finance_charges = amount();
  customer.total_charges = amount();
  customer.high_balance = amount();
  customer.credits = amount();
  customer.debits = amount();
  customer.unaged = amount();
  customer.past_due_this_year = fields.At(kPastDueOffset).Integer();
  customer.past_due_ever = fields.Integer();
  return customer;
}

}  // namespace

std::vector<Customer> ReadCustomers(Drives& drives, const CompanyId& id) {
  const std::vector<IndexEntry> entries = ReadIndexGroup(drives, id, kCustomerGroup);
  if (entries.empty()) return {};
  const RecordFile list(drives, id.File("CL"), kCustomerRecordLength);
  std::vector<Customer> customers;
  for (const IndexEntry entry : entries) customers.push_back(ReadCustomerRecord(list, id, entry));
  return customers;
}

std::map<int, Cents> ReadPaymentDefinitions(Drives& drives, const CompanyId& id) {
  const std::vector<IndexEntry> entries = ReadIndexGroup(drives, id, kDefinitionGroup);
  if (entries.empty()) return {};
  const RecordFile file(drives, id.File("RL"), kDefinitionRecordLength);
  std::map<int, Cents> amounts;
  for (const IndexEntry entry : entries) {
    // If a code came twice in the index, emplace would keep the amount of the first.
    amounts.emplace(entry.key,
                    ReadIndexedRecord(file, id, entry.record).At(kDefinitionAmountOffset).Amount());
  }
  return amounts;
}

std::set<int> ReadReceivablesAccounts(Drives& drives, const CompanyId& id) {
  return ReadGroupKeys(drives, id, kAccountGroup);
}

}  // namespace quillon::editions
