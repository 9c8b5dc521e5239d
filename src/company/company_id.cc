/*
 * Checks the form of company codes and passwords and builds the names of a company's files from
 * its drive, edition, code and an extension.
 */
#include "company/company_id.h"

#include <algorithm>

#include "encoding/text.h"

namespace quillon {

bool HasCodeForm(std::string_view text) {
  // The length is compared first, since front() must not be called on empty text.
  return text.size() == kPlaceholder.size() && IsCapital(text.front()) &&
         std::ranges::all_of(text, [](char c) { return IsCapital(c) || IsDigit(c) || c == '-'; });
}

bool IsCompanyCode(std::string_view text) { return HasCodeForm(text) && text != kPlaceholder; }

FilePath CompanyId::File(std::string_view extension) const {
  return FilePath(drive, edition + code + "." + std::string(extension));
}

std::string NameBeside(std::string_view name, std::string_view extension) {
  // For a name without a point, npos + 1 wraps to 0 and the extension alone is returned.
  return std::string(name.substr(0, name.rfind('.') + 1)) + std::string(extension);
}

std::string CompanyId::display() const { return std::string{'(', drive, ')', ' '} + code; }

}  // namespace quillon
