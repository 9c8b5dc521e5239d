// The books that the benchmark measures: a company at the limits of its files, or a tenth of it.
#pragma once

#include <filesystem>

namespace quillon::bench {

// The counts at the limits of the formats; Tenth() divides each by ten.
struct Scale {
  int items = 7999;
  int accounts = 500;
  int customers = 2200;
  int vendors = 2200;
  int open_orders = 500;
  int backorders = 200;
  int daily_invoices = 400;           // a busy day's
  int journal_records = 32767 - 120;  // room is left for the one invoice that is timed

  Scale Tenth() const;
};

// Builds the company on drive C of `home`.
void BuildBooks(const std::filesystem::path& home, const Scale& scale);

// The company's journal in the plain-text format of the ledger yardstick, every entry balanced by
// the account that the posting would charge with its total.
void WriteLedgerJournal(const std::filesystem::path& home, const std::filesystem::path& file);

}  // namespace quillon::bench
