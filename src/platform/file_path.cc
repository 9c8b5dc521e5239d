/*
 * Checks, capitalises and matches drive letters and 8.3 names. Parsing ends in the constructor,
 * which rejects a bad drive or name, so a path that exists has passed both checks. Matching relies
 * on the stored name being in capitals and raises only the pattern.
 */
#include "platform/file_path.h"

#include <algorithm>

#include "platform/error.h"

namespace quillon {
namespace {

bool IsLetter(char c) { return FilePath::Capital(c) >= 'A' && FilePath::Capital(c) <= 'Z'; }

bool IsNamePart(std::string_view part, std::size_t longest) {
  constexpr std::string_view kOtherCharacters = "0123456789!#$%&'()-@^_`{}~";
  return !part.empty() && part.size() <= longest && std::ranges::all_of(part, [&](char c) {
    return IsLetter(c) || kOtherCharacters.find(c) != std::string_view::npos;
  });
}

// Whatever follows a * in the pattern is ignored. A ? past the end of the part passes, so AB?
// matches AB.
bool PartMatches(std::string_view part, std::string_view pattern) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '*') return true;
    if (pattern[i] == '?') continue;
    if (i >= part.size() || part[i] != FilePath::Capital(pattern[i])) return false;
  }
  return part.size() <= pattern.size();
}

std::string_view Stem(std::string_view name) { return name.substr(0, name.find('.')); }

std::string_view Extension(std::string_view name) {
  // Without a point the start is held to the name's length, as substr throws beyond it; the result
  // is then empty.
  return name.substr(std::min(Stem(name).size() + 1, name.size()));
}

}  // namespace

FilePath::FilePath(char drive, std::string_view name) : drive_(Capital(drive)), name_(name) {
  std::ranges::transform(name_, name_.begin(), Capital);
  if (!IsLetter(drive) || !IsValidName(name)) {
    throw Error(ErrorNumber::kBadFileName, text() + " is not a valid file name");
  }
}

FilePath FilePath::Parse(std::string_view text, char current_drive) {
  if (text.size() >= 2 && text[1] == ':') return FilePath(text[0], text.substr(2));
  return FilePath(current_drive, text);
}

bool FilePath::IsValidName(std::string_view name) {
  // Only the first point divides the name. A second falls into the extension, where no point is
  // allowed, so A.B.C fails, as does A. with its empty extension.
  const std::size_t point = name.find('.');
  return IsNamePart(name.substr(0, point), 8) &&
         (point == std::string_view::npos || IsNamePart(name.substr(point + 1), 3));
}

bool FilePath::IsValidDrive(char drive) { return IsLetter(drive); }

char FilePath::Capital(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool FilePath::Matches(std::string_view pattern) const {
  // A* matches AB.TXT, but A*. has a point and so matches only names without an extension.
  const bool any_extension = Stem(pattern) == pattern && pattern.ends_with('*');
  return PartMatches(Stem(name_), Stem(pattern)) &&
         (any_extension || PartMatches(Extension(name_), Extension(pattern)));
}

}  // namespace quillon
