#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace quillon {

// A drive letter and an 8.3 name, in capitals. No other path can be made, so no typed text can
// reach outside a drive.
class FilePath {
 public:
  // Throws error 64 unless `drive` is a letter and `name` an 8.3 name.
  FilePath(char drive, std::string_view name);

  // From "C:NAME.EXT", or from "NAME.EXT" on `current_drive`.
  static FilePath Parse(std::string_view text, char current_drive);

  // Both accept either case.
  static bool IsValidName(std::string_view name);
  static bool IsValidDrive(char drive);

  // A character as it stands in a path.
  static char Capital(char c);

  // The name and the extension are matched apart: * stands for the rest of either, and ? for one
  // character or, at the end, for none. A pattern that ends in * needs no extension.
  bool Matches(std::string_view pattern) const;

  char drive() const { return drive_; }
  const std::string& name() const { return name_; }

  // "C:NAME.EXT"
  std::string text() const { return std::string{drive_, ':'} + name_; }

  auto operator<=>(const FilePath&) const = default;

 private:
  char drive_;
  std::string name_;
};

}  // namespace quillon
