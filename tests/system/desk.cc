/*
 * Gives a test its own session on ready-made companies and judges what the run did to them.
 * TradingDisk serves both as the starting contents and as the standard for HasChangedTheBooks.
 * BrokenBooks compares nothing with it, but checks the invariants of each company it finds on the
 * disk.
 */
#include "desk.h"

#include "company/company_files.h"
#include "shell/shell.h"
#include "support/invariants.h"
#include "trading_company.h"

namespace quillon {

namespace {

// The companies are built once, and each desk starts from a copy of the disk.
const SimulatedStorage::Files& TradingDisk() {
  static const SimulatedStorage::Files disk = [] {
    SimulatedStorage storage;
    Drives drives(storage);
    InstallOnFirstStart(drives, 'C');
    GivenTradingCompanies(drives);
    return storage.files('C');
  }();
  return disk;
}

}  // namespace

// Disks is the first base, so storage exists when Workstation receives it. Workstation installs
// the system on that disk first; Insert then puts the prepared one in its place.
Desk::Desk() : Workstation(storage) { storage.Insert('C', TradingDisk()); }

int Desk::Press(const std::vector<Key>& keys) {
  return static_cast<int>(keys.size()) - terminal().Press(keys);
}

bool Desk::HasChangedTheBooks() {
  const auto books = [](const SimulatedStorage::Files& disk) {
    SimulatedStorage::Files files = disk;
    std::erase_if(files, [](const auto& file) {
      return !file.first.starts_with("I-ACME01.") || file.first.ends_with(".LOK") ||
             file.first.ends_with(".RPT");
    });
    return files;
  };
  return books(storage.files('C')) != books(TradingDisk());
}

std::vector<std::string> Desk::BrokenBooks() {
  std::vector<std::string> broken;
  for (const auto& [name, bytes] : storage.files('C')) {
    if (!name.starts_with("I-") || !name.ends_with(".CNF")) continue;
    // The code lies between "I-" and ".CNF", six characters in all: "I-ACME01.CNF" gives "ACME01".
    const CompanyId id = {'C', name.substr(2, name.size() - 6)};
    if (!CompanyExists(drives(), id)) continue;
    for (const std::string& fault : BrokenInvariants(drives(), id)) broken.push_back(fault);
  }
  return broken;
}

}  // namespace quillon
