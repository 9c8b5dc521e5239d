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

// Where a company's files lie.
struct CompanyId {
  char drive = 'A';
  std::string code;
  std::string edition = "I-";  // the start of every file's name

  FilePath File(std::string_view extension) const;
  FilePath LockFile() const { return File("LOK"); }
  FilePath ReportFile() const { return File("RPT"); }
  FilePath ConfigFile() const { return File("CNF"); }

  // "(C) ACME01"
  std::string display() const;
};

}  // namespace quillon
