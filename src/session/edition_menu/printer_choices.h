// The fields of the printer configuration that hold a number.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "handover/report_settings.h"

namespace quillon::edition_menu {

// The kinds of field in the shell's layout table.
enum PrinterField {
  kPrinterType = 1,
  kLinesPerPage,
  kLeftMargin,
  kLineAdvance,
  kTopOfForm,
  kControlCharacters,
  kLineEnd,
  kBaudRate,
  kCapitals,
  kIdLine,
};

struct NumberChoice {
  PrinterField kind;
  std::string_view label;
  std::array<std::string_view, 3> meanings;  // of the numbers, one a row
  int length;
  bool (*allows)(int number);
  int (*get)(const ReportSettings& settings);
  void (*set)(ReportSettings& settings, int number);
  std::string_view error = "Invalid Option";
};

// Null for the other kinds.
const NumberChoice* FindNumberChoice(int kind);

// The characters of up to five codes with commas between them, or none for "NONE". Nothing if a
// code is above 255.
std::optional<std::string> ParseControlCharacters(std::string_view text);

}  // namespace quillon::edition_menu
