#pragma once

#include <string>
#include <string_view>

namespace quillon::zema {

inline constexpr int kBlockLength = 128;
inline constexpr int kEntryLength = 32;
inline constexpr int kNameLength = 24;
inline constexpr int kAbbreviationLength = 8;

enum class ObjectKind : char { kDataFile = 'D', kScreen = 'F', kListing = 'R' };

// An object's entry in a catalogue, and its blocks. Most of their bytes are ZEMA's own affair, and
// are kept as they are.
struct CatalogueObject {
  // As constructed, one block that holds nothing.
  std::string entry = std::string(kEntryLength, '\0');
  std::string blocks = std::string(kBlockLength, '\0');

  std::string name() const;

  // Whether it defines the data file of that abbreviation.
  bool Defines(std::string_view abbreviation) const;

  // A copy under a new name. `related` is a data file's abbreviation, or the name of the data-file
  // object that a screen or a listing belongs to.
  CatalogueObject CopyAs(ObjectKind kind, std::string_view new_name,
                         std::string_view related) const;
};

// Capitals, digits, blanks and "_", the first a capital.
bool ValidateObjectName(std::string_view name);

// Capitals and digits, the first a capital.
bool ValidateAbbreviation(std::string_view abbreviation);

}  // namespace quillon::zema
