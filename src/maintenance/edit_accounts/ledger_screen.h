// The screen of an account, a customer or a vendor.
#pragma once

#include <optional>
#include <string>

#include "maintenance/edit_accounts/screens.h"

namespace quillon::edit_accounts {

struct LedgerSubject : Subject {
  LedgerGroup group;

  bool is_accounts() const { return group == LedgerGroup::kAccounts; }
};

inline constexpr LedgerSubject kAccounts = {
    {EditOption::kAccounts, "G/L Accounts", "G/L Account", "G/L account"}, LedgerGroup::kAccounts};
inline constexpr LedgerSubject kCustomers = {
    {EditOption::kCustomers, "Customers", "Customer", "customer"}, LedgerGroup::kCustomers};
inline constexpr LedgerSubject kVendors = {{EditOption::kVendors, "Vendors", "Vendor", "vendor"},
                                           LedgerGroup::kVendors};

inline constexpr int kLedgerColumn = 27;
inline constexpr int kLedgerPromptRow = 12;
inline constexpr FieldBox kLedgerNumberBox = {6, 37, 4};
inline constexpr FieldBox kLedgerNameBox = {7, 34, Ledger::kNameLength};

// `line` counts from 0.
constexpr FieldBox AddressBox(int line) { return {8 + line, 34, Addresses::kLineLength}; }

// What the operator may edit of a record.
struct LedgerDraft {
  std::string name;
  Address address;
  bool has_address = false;
};

void ShowLedgerLabels(Console& console, const LedgerSubject& subject, Function function);
void ShowAddress(Console& console, const Address& address);

// Returns what it has shown.
LedgerDraft ShowLedgerRecord(Frame& frame, const LedgerSubject& subject, Function function,
                             const LedgerRecord& record);

// Takes the place of everything below the record.
void ShowLedgerPrompt(Console& console, int column, std::string_view text);

}  // namespace quillon::edit_accounts
