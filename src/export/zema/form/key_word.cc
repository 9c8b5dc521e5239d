/*
 * Builds the number of a key from its code: the break key and extended keys are handled directly,
 * and characters are looked up in a table of keyboard rows.
 */
#include "export/zema/form/key_word.h"

#include <string_view>

namespace quillon::zema {
namespace {

constexpr int kBreakWord = 0xFF00;

// Keys with consecutive scan codes.
struct KeyRow {
  int first_scan_code;
  std::string_view plain;
  std::string_view shifted;
};

constexpr KeyRow kKeyRows[] = {
    {1, "\x1B", ""},
    {2, "1234567890-=\b\t", "!@#$%^&*()_+\x7F"},
    {16, "qwertyuiop[]\r", "QWERTYUIOP{}"},
    {30, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {43, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
    {57, " ", ""},
};

int ScanCode(char character) {
  for (const KeyRow& row : kKeyRows) {
    for (const std::string_view keys : {row.plain, row.shifted}) {
      const std::size_t place = keys.find(character);
      if (place != std::string_view::npos) return row.first_scan_code + static_cast<int>(place);
    }
  }
  // Control characters lie 64 below their letters: Ctrl-A, 1, is looked up as 'A', which gives 256
  // * 30 + 1 = 7681. Tab, Enter, Backspace and Esc do not get this far, as the table holds them.
  const bool is_typed_with_control = character > 0 && character < ' ';
  return is_typed_with_control ? ScanCode(static_cast<char>(character + '@')) : 0;
}

}  // namespace

int KeyWord(Key key) {
  const int code = CodeOf(key);
  if (code == 0) return kBreakWord;
  return IsExtended(key) ? 256 * code : 256 * ScanCode(static_cast<char>(code)) + code;
}

}  // namespace quillon::zema
