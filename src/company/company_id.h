#pragma once

#include <string>
#include <string_view>

#include "platform/file_path.h"

namespace quillon {

// Stands in an empty company-code or password field.
inline constexpr std::string_view kPlaceholder = "ZZZZZZ";

// Six characters of A-Z, 0-9 and "-", the first a letter. Passwords have the same form.
bool HasCodeForm(std::string_view text);

// The same, and not the placeholder.
bool IsCompanyCode(std::string_view text);

namespace extension {

inline constexpr std::string_view kConfig = "CNF";
inline constexpr std::string_view kAccountList = "P";
inline constexpr std::string_view kStatus = "S";
inline constexpr std::string_view kLedger = "L";
inline constexpr std::string_view kLedgerIndex = "X";
inline constexpr std::string_view kAddresses = "ADD";
inline constexpr std::string_view kJournal = "J";
inline constexpr std::string_view kItems = "INV";
inline constexpr std::string_view kItemIndex = "XX";
inline constexpr std::string_view kItemKeys = "FKY";
inline constexpr std::string_view kOrders = "PO";
inline constexpr std::string_view kOrderIndex = "POX";
inline constexpr std::string_view kOrderMap = "PBM";
inline constexpr std::string_view kBackorders = "BO";
inline constexpr std::string_view kDailyInvoices = "VO";
inline constexpr std::string_view kMonthly = "M";

}  // namespace extension

// Where a company's files lie.
struct CompanyId {
  char drive = 'A';
  std::string code;
  std::string edition = "I-";  // the start of every file's name

  FilePath File(std::string_view extension) const;
  FilePath LockFile() const { return File("LOK"); }
  FilePath ReportFile() const { return File("RPT"); }
  FilePath ConfigFile() const { return File(extension::kConfig); }
  FilePath ItemBlockFile(int block) const { return File("I" + std::to_string(block)); }

  // "(C) ACME01"
  std::string display() const;
};

// The name of the file of the same company as the file named `name` ("C:I-ACME01.INV") that has
// `extension`; to name both files of two that disagree.
std::string NameBeside(std::string_view name, std::string_view extension);

}  // namespace quillon
