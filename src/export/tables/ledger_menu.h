#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "export/tables/request.h"
#include "frame/company_lock.h"
#include "frame/frame.h"

namespace quillon::tables {

// The menu of a company's ledgers. It holds the lock of the chosen one's edition until the next
// choice, or until it is destroyed.
class LedgerMenu {
 public:
  LedgerMenu(Frame& frame, const Request& request)
      : frame_(frame), console_(frame.console()), request_(request) {}

  void ShowLedgerMenu();

  // The menu again, saying where a ledger's data are now.
  void ShowFileBuilt(std::string_view ledger_name, const FilePath& file);

  // On the menu as shown, takes an option, the lock and the password. Nothing if the operator
  // leaves.
  std::optional<LedgerSource> Choose();

  void ForgetOption() { last_option_.clear(); }
  void ReleaseLock() { lock_.reset(); }

  // Leaves the lock for the next program to release.
  void KeepLock() {
    if (lock_) lock_->Keep();
  }

 private:
  void ShowOptionPrompt();
  std::optional<LedgerSource> EnterLedgerOption();
  bool Lock(const LedgerSource& ledger);
  bool Admits(const CompanyId& id);
  bool EnterExportPassword(std::string_view expected);

  Frame& frame_;
  Console& console_;
  const Request& request_;
  std::string last_option_;
  std::optional<LockRelease> lock_;
};

}  // namespace quillon::tables
