/*
 * Converts between an edition and the file prefix in a company's id, both ways through kEditions;
 * a prefix that no row has throws std::logic_error.
 */
#include "editions/edition.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quillon::editions {

CompanyId CompanyIn(Edition edition, char drive, std::string_view code) {
  return {drive, std::string(code), std::string(InfoOf(edition).prefix)};
}

Edition EditionOf(const CompanyId& id) {
  const auto info = std::ranges::find(kEditions, id.edition, &EditionInfo::prefix);
  if (info == kEditions.end()) throw std::logic_error("no edition has the prefix " + id.edition);
  return info->edition;
}

}  // namespace quillon::editions
