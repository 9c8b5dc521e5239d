/*
 * Reads and changes the parts of an object that the catalogue works with: its kind, its name, and
 * the name or abbreviation it is tied to. The name stands both in the entry and in the first
 * block; CopyAs changes the two together, while name() reads the entry alone. CopyAs does not
 * validate its names, so that has to come before it.
 */
#include "export/zema/catalogue_object.h"

#include <algorithm>

#include "encoding/text.h"

namespace quillon::zema {
namespace {

constexpr int kNameOffset = 1;  // in the entry and in the first block
constexpr int kLastWordOffset = 30;
constexpr int kRelatedOffset = 25;
constexpr int kScreenRelatedOffset = 62;

// A name that leaves room ends with a zero byte; the bytes behind that stay.
void PutName(std::string& bytes, int offset, std::string_view name, int width) {
  // For "STOCK" this replaces 6 bytes, the zero included. A name of the full width goes in without
  // a zero, and a longer one is cut.
  const std::string field = Slice(std::string(name) + '\0', 0, width);
  bytes.replace(offset, field.size(), field);
}

bool IsName(std::string_view name, int longest, std::string_view other_characters) {
  return !name.empty() && Length(name) <= longest && IsCapital(name.front()) &&
         std::ranges::all_of(name, [&](char c) {
           return IsCapital(c) || IsDigit(c) || other_characters.find(c) != std::string_view::npos;
         });
}

}  // namespace

std::string CatalogueObject::name() const {
  return UpToZero(entry.substr(kNameOffset, kNameLength));
}

bool CatalogueObject::Defines(std::string_view abbreviation) const {
  return ObjectKind{entry.front()} == ObjectKind::kDataFile &&
         UpToZero(blocks.substr(kRelatedOffset, kAbbreviationLength)) == abbreviation;
}

CatalogueObject CatalogueObject::CopyAs(ObjectKind kind, std::string_view new_name,
                                        std::string_view related) const {
  CatalogueObject copy = *this;
  copy.entry.front() = static_cast<char>(kind);
  PutName(copy.entry, kNameOffset, new_name, kNameLength);
  // The first block and block count just before these two bytes stay as copied, until
  // Catalogue::EntryFile sets them.
  copy.entry.replace(kLastWordOffset, 2, 2, '\0');
  PutName(copy.blocks, kNameOffset, new_name, kNameLength);
  PutName(copy.blocks, kind == ObjectKind::kScreen ? kScreenRelatedOffset : kRelatedOffset, related,
          kind == ObjectKind::kDataFile ? kAbbreviationLength : kNameLength);
  return copy;
}

bool ValidateObjectName(std::string_view name) { return IsName(name, kNameLength, " _"); }

bool ValidateAbbreviation(std::string_view abbreviation) {
  return IsName(abbreviation, kAbbreviationLength, "");
}

}  // namespace quillon::zema
