/*
 * Checks the posting by working out every account's balance along two paths: the program's own
 * trial balance report, and ledger's balance of the journal written from the same books. Both
 * texts are read by regular expression into maps from account number to signed cents, so the
 * comparison is exact integer equality. Ledger sees only the journal, so the cost of sales held in
 * the unposted books is added to its side before comparing.
 */
#include "agreement.h"

#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <string>

#include "company/company.h"
#include "measure.h"
#include "platform/host_storage.h"
#include "session_run.h"
#include "support/company_builder.h"

namespace quillon::bench {
namespace {

namespace fs = std::filesystem;

using Balances = std::map<int, std::int64_t>;

// Relies on both patterns demanding exactly two decimals: "4,852,800.32" becomes 485280032, and a
// leading minus is left for stoll to read.
std::int64_t CentsOf(std::string digits) {
  std::erase(digits, ',');
  std::erase(digits, '.');
  return std::stoll(digits);
}

// "         1010 Cash                      4,852,800.32-"
Balances ReadTrialBalance(const fs::path& report) {
  // The minus trails the amount here. getline leaves the carriage return of a CR LF ending on the
  // line, hence the optional \r.
  static const std::regex kLine(R"(^ +(\d{4}) .* ([\d,]+\.\d\d)(-?) *\r?$)");
  Balances balances;
  std::ifstream in(report, std::ios::binary);
  std::smatch match;
  for (std::string line; std::getline(in, line);) {
    if (!std::regex_match(line, match, kLine)) continue;
    const std::int64_t cents = CentsOf(match[2]);
    balances[std::stoi(match[1])] = match[3] == "-" ? -cents : cents;
  }
  return balances;
}

// "        $-4852800.32  1010"
Balances ReadLedgerBalance(const fs::path& output) {
  static const std::regex kLine(R"(^ *\$(-?[\d]+\.\d\d) +(\d+)$)");
  Balances balances;
  std::ifstream in(output);
  std::smatch match;
  for (std::string line; std::getline(in, line);) {
    if (std::regex_match(line, match, kLine)) balances[std::stoi(match[2])] = CentsOf(match[1]);
  }
  return balances;
}

void AddCostOfSalesTransfer(const fs::path& entered, Balances& balances) {
  HostStorage storage(entered);
  Drives drives(storage);
  Company company(drives, {kDrive, kCompanyCode});
  for (int department = 0; department < company.config().departments; ++department) {
    const std::int64_t cost = company.monthly().cost_of_sales[department].value();
    // Department 0's 1234567 cents go onto its cost account and off the inventory; an account that
    // ledger did not list starts from zero.
    balances[company.config().cost_of_sales_accounts[department]] += cost;
    balances[company.config().inventory_account] -= cost;
  }
}

}  // namespace

bool BooksAgree(const fs::path& self, const fs::path& books) {
  const fs::path work = books / "agreement";
  fs::remove_all(work);
  fs::copy(books / "posted", work, fs::copy_options::recursive);
  // A report copied along with the posted books must not be taken for the one that this run
  // writes.
  fs::remove(work / std::string{kDrive} / "I-ACME01.RPT");
  const bool ran = Spawn({self, "run", work, "33"}, books / "agreement.out").exit_status == 0;
  const Balances trial = ReadTrialBalance(work / std::string{kDrive} / "I-ACME01.RPT");

  const fs::path journal = books / "entered" / "journal.ledger";
  // Depth 1 folds sub-accounts such as 6003:17 into 6003, the number by which the trial balance
  // lists them.
  Spawn({"ledger", "-f", journal, "balance", "--depth", "1", "--no-total"},
        books / "ledger-balance.out");
  Balances expected = ReadLedgerBalance(books / "ledger-balance.out");
  AddCostOfSalesTransfer(books / "entered", expected);

  bool agree = ran && !expected.empty();
  for (const auto& [account, cents] : expected) {
    const auto found = trial.find(account);
    // An account that the report leaves out counts as zero, so it differs only if ledger has a
    // balance for it.
    const std::int64_t shown = found == trial.end() ? 0 : found->second;
    if (shown == cents) continue;
    std::cout << "Account " << account << ": the trial balance shows " << shown << " cents, ledger "
              << cents << '\n';
    agree = false;
  }
  return agree;
}

}  // namespace quillon::bench
