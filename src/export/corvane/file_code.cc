/*
 * Translates single characters between PC code and the file's code. The plain characters, those
 * from 80h to AFh and the listed symbols each have a range of their own in the file, so ToPcCode
 * can tell them apart by value alone. Capital stays within PC code and so has to be applied before
 * ToFileCode.
 */
#include "export/corvane/file_code.h"

#include <string_view>

#include "platform/file_path.h"

namespace quillon::corvane {
namespace {

// The line-drawing characters and symbols that the file has, in the order of their codes there.
constexpr std::string_view kSymbols =
    "\xB3\xB4\xBF\xC0\xC1\xC2\xC3\xC4\xC5\xD9\xDA\xDB\xE0\xE1\xE2\xE3\xE4\xE5\xE6"
    "\xEB\xEC\xED\xEE\xF0\xF1\xF2\xF3\xF6\xF7\xF8\xF9\xFA\xFE";
constexpr int kFirstSymbol = 0x30;

constexpr int kPlainShift = 0x80;      // 21h to 7Fh
constexpr int kAccentedShift = -0x10;  // 80h to AFh

struct Accented {
  std::string_view letters;
  char capital;
};

// Each letter stands in one row only, so the order of the rows does not matter.
constexpr Accented kAccented[] = {
    {"\x81", '\x9A'},
    {"\x84", '\x8E'},
    {"\x86", '\x8F'},
    {"\x87", '\x80'},
    {"\x91", '\x92'},
    {"\x94", '\x99'},
    {"\xA4", '\xA5'},
    {"\x83\x85\xA0", 'A'},
    {"\x82\x88\x89\x8A\x90", 'E'},
    {"\x8B\x8C\x8D\xA1", 'I'},
    {"\x93\x95\xA2", 'O'},
    {"\x96\x97\xA3", 'U'},
    {"\x98", 'Y'},
};

}  // namespace

char ToFileCode(char pc_character) {
  const int code = static_cast<unsigned char>(pc_character);
  // Control characters become blanks too, and come back as 20h.
  if (code <= ' ') return kFileBlank;
  if (code < 0x80) return static_cast<char>(code + kPlainShift);
  if (code < 0xB0) return static_cast<char>(code + kAccentedShift);
  const std::size_t symbol = kSymbols.find(pc_character);
  return symbol == std::string_view::npos ? kFileBlank : static_cast<char>(kFirstSymbol + symbol);
}

char ToPcCode(char file_character) {
  const int code = static_cast<unsigned char>(file_character);
  // The tests run from the top down, each relying on the one before: C1h gives 41h, and 72h, being
  // below A0h, gives 82h.
  if (code >= 0xA0) return static_cast<char>(code - kPlainShift);
  if (code >= 0x70) return static_cast<char>(code - kAccentedShift);
  const int symbol = code - kFirstSymbol;
  return symbol >= 0 && symbol < std::ssize(kSymbols) ? kSymbols[symbol] : ' ';
}

char Capital(char pc_character) {
  for (const Accented& accented : kAccented) {
    if (accented.letters.find(pc_character) != std::string_view::npos) return accented.capital;
  }
  return FilePath::Capital(pc_character);
}

}  // namespace quillon::corvane
