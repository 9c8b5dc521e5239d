// The ledger file (.L) and its index (.X): accounts, customers and vendors.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "company/company_id.h"
#include "company/kept_file.h"
#include "company/status.h"
#include "encoding/cents.h"
#include "encoding/index_image.h"
#include "encoding/record_file.h"

namespace quillon {

enum class LedgerGroup { kAccounts = 0, kCustomers = 1, kVendors = 2, kDepartments = 3 };

enum class AccountClass { kAssets = 1, kLiabilities, kCapital, kIncome, kExpense };

struct LedgerRecord {
  int class_or_address = 0;  // an account's class; a customer's or vendor's address record
  int key = 0;               // KeyOf(number); odd for a heading
  std::string name;
  int chain_head = 0;  // journal records, set by the posting
  int chain_tail = 0;
  Cents current;  // debits are positive
  Cents forward;

  int number() const { return key / 2; }

  // Of a record among the accounts, which is a class, a heading or an account proper.
  bool is_class() const { return key < 100; }
  bool is_heading() const { return key % 2 != 0; }
  bool is_account() const { return !is_class() && !is_heading(); }
  AccountClass account_class() const { return static_cast<AccountClass>(class_or_address); }

  // Of a customer or vendor; 0 when there is no address.
  int address_record() const;

  bool operator==(const LedgerRecord&) const = default;
};

// The lowest number of an account proper, neither a class nor a heading.
inline constexpr int kLowestAccount = 1000;

inline constexpr int kLedgerRecordLength = 51;
LedgerRecord UnpackLedgerRecord(FieldReader fields);
std::string PackLedgerRecord(const LedgerRecord& record);

class Ledger {
 public:
  static constexpr int kNameLength = 27;

  Ledger(FileSet& files, KeptFile<Status>& status);

  // With the default chart of accounts.
  static void CreateFiles(Drives& drives, const CompanyId& id);

  bool Contains(LedgerGroup group, int number) const;
  std::optional<LedgerRecord> Find(LedgerGroup group, int number) const;
  std::optional<LedgerRecord> FindByKey(LedgerGroup group, int key) const;  // a heading too

  // Throws an error that names the number if there is no such record.
  LedgerRecord Require(LedgerGroup group, int number) const;

  // Empty if there is no such record.
  std::string NameOf(LedgerGroup group, int number) const;

  // In order of number. Those of the accounts include the classes and headings.
  std::vector<LedgerRecord> Records(LedgerGroup group) const;
  int count(LedgerGroup group) const;
  int HighestNumber(LedgerGroup group) const;  // 0 for an empty group

  // The position of a number in the index, or 0; and the record at a position.
  int FindLedgerIndexEntry(LedgerGroup group, int number) const;
  LedgerRecord ReadLedgerRecord(int position) const;

  // Whether the limits of 500 accounts and 5000 records in all allow one more.
  bool HasRoom() const;

  // Replaces the record that has the same key.
  void WriteLedgerRecord(LedgerGroup group, const LedgerRecord& record);

  // The key must be new to the group. Refuses with "Account Limit Exceeded" when the index is
  // full; the callers keep to the lower limits of HasRoom.
  void InsertLedgerRecord(LedgerGroup group, const LedgerRecord& record);

  // Leaves a spare position at the end of the index, for a record yet to be added, unless there is
  // one already. The caller keeps to the limit.
  void ReserveLedgerPosition();

  void DeleteLedgerRecord(LedgerGroup group, int number);

 private:
  friend class Company;

  int Begin(LedgerGroup group) const;
  int End(LedgerGroup group) const;

  // The first position of the group whose key is not below `key`, or the group's end.
  int FindLedgerSlot(LedgerGroup group, int key) const;
  int PositionOfKey(LedgerGroup group, int key) const;
  int RequirePosition(LedgerGroup group, int key) const;
  void MoveBoundariesBehind(LedgerGroup group, int by);

  KeptFile<Status>& status_;
  KeptFile<std::vector<IndexEntry>> index_;
  KeptRecords records_;
};

}  // namespace quillon
