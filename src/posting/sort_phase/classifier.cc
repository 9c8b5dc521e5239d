/*
 * Splits journal lines between chains and period totals. The constructor lays out the summary
 * once, and its order matters at both ends: cost-of-sales lines find an entry by index from the
 * front, while AmountOf counts back from the end. PostJournalLine then adds each line to the
 * totals and returns the chains that it joins.
 */
#include "posting/sort_phase/classifier.h"

#include <algorithm>
#include <utility>

namespace quillon::sort_phase {
namespace {

constexpr int kFirstIncomeStatementAccount = 4000;

}  // namespace

Classifier::Classifier(const Config& config, const AccountList& list, std::string journal)
    : config_(config), journal_(std::move(journal)) {
  // Zero accounts take no entry, so they do not count in the positions. With two income accounts
  // in use, these are at 0 and 1, sales tax at 2 and inventory at 3.
  for (const int account : list.income_accounts) {
    if (account != 0) summary_.push_back({account, SummaryType::kInvoices});
  }
  summary_.push_back({config.sales_tax_account, SummaryType::kInvoices});
  summary_.push_back({config.inventory_account, SummaryType::kPurchases});
  for (const int account : list.prompt_accounts) {
    if (account != 0) summary_.push_back({account, SummaryType::kPurchases});
  }
  // These seven must stay last and in the reverse order of Control: kChecks is 7 back from the
  // end, kTransfer 1 back. An entry added after them would shift every control amount.
  summary_.insert(summary_.end(), {{config.disbursements_account, SummaryType::kChecks},
                                   {config.cash_account, SummaryType::kReceipts},
                                   {config.payables_account, SummaryType::kPurchases},
                                   {config.receivables_account, SummaryType::kInvoices},
                                   {config.cash_account, SummaryType::kInvoices},
                                   {config.capital_income_account, SummaryType::kNetIncome},
                                   {config.income_transfer_account, SummaryType::kIncomeTransfer}});
}

Placement Classifier::PostJournalLine(JournalCode code, const JournalLine& line) {
  bool summarised = false;
  switch (code) {
    // The summary takes the opposite sign, so a line of 100.00 puts -100.00 on the control entry
    // and the two balance.
    case JournalCode::kCashDisbursements: AmountOf(kChecks) -= line.amount; break;
    case JournalCode::kCashReceipts: AmountOf(kReceipts) -= line.amount; break;
    case JournalCode::kInvoiceRegister:
      summarised = AddToOwnEntry(SummaryType::kInvoices, line);
      AmountOf(line.second_key != 0 ? kReceivables : kCashSales) -= line.amount;
      break;
    case JournalCode::kMerchandisePurchased:
      summarised = AddToOwnEntry(SummaryType::kPurchases, line);
      AmountOf(kPayables) -= line.amount;
      break;
    // Returns early: the line joins no chain and adds nothing to net income.
    case JournalCode::kCostOfSales: AddByPosition(line); return {};
    case JournalCode::kGeneralJournal: break;
  }
  AddNetIncome(line);
  // A summarised line stays out of its account's chain but can still join that of its customer or
  // vendor.
  return {!summarised, ClassifyAccount(code, line)};
}

void Classifier::AddNetIncome(const JournalLine& line) {
  if (line.account < kFirstIncomeStatementAccount) return;
  AmountOf(kCapital) += line.amount;
  AmountOf(kTransfer) -= line.amount;
}

// In place of an account, a line of the cost-of-sales journal has a position in the summary.
void Classifier::AddByPosition(const JournalLine& line) {
  if (line.account >= std::ssize(summary_)) {
    throw DamagedFile(journal_,
                      "a CS line names " + std::to_string(line.account) + ", which is no summary");
  }
  summary_[line.account].amount += line.amount;
}

bool Classifier::AddToOwnEntry(SummaryType type, const JournalLine& line) {
  // The search stops before the seven control entries. Otherwise an invoice line of the
  // receivables account would land in the control entry that also takes its offset.
  const auto end = summary_.end() - kChecks;
  const auto own = std::find_if(summary_.begin(), end, [&](const SummaryEntry& entry) {
    return entry.type == type && entry.account == line.account;
  });
  if (own == end) return false;
  own->amount += line.amount;
  return true;
}

std::optional<LedgerGroup> Classifier::ClassifyAccount(JournalCode code,
                                                       const JournalLine& line) const {
  // The order of the tests matters. The two registers decide by journal alone, whatever the
  // account; after them, a sales-tax line with a second key is let through without a chain, and
  // any other account must be receivables or payables.
  if (line.second_key == 0) return std::nullopt;
  if (code == JournalCode::kInvoiceRegister) return LedgerGroup::kCustomers;
  if (code == JournalCode::kMerchandisePurchased) return LedgerGroup::kVendors;
  if (line.account == config_.sales_tax_account) return std::nullopt;
  if (line.account == config_.receivables_account) return LedgerGroup::kCustomers;
  if (line.account == config_.payables_account) return LedgerGroup::kVendors;
  throw DamagedFile(journal_, "a line of account " + std::to_string(line.account) +
                                  " names customer or vendor " + std::to_string(line.second_key) +
                                  ", but the account is neither receivables nor payables");
}

}  // namespace quillon::sort_phase
