/*
 * Translates between the PC character set and Unicode, line-drawing letters or plain ASCII. The
 * tables are read by position, so their order is part of the logic.
 */
#include "platform/pc_characters.h"

#include <string_view>

namespace quillon {
namespace {

constexpr std::u32string_view kBelowBlank = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr std::u32string_view kAboveTilde =
    U"⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ";
static_assert(kBelowBlank.size() == 32 && kAboveTilde.size() == 129);

constexpr int kFirstLineDrawing = 0xB0;
constexpr std::string_view kLineDrawingLetters = "aaaxuuukkuxkjjjkmvwtqnttmlvwtqnvvwwmmllnnjl00000";

struct PlainForms {
  std::u32string_view characters;
  std::string_view forms;
};

// Each pair must have equal lengths, since an index found in `characters` is used unchecked in
// `forms`.
constexpr PlainForms kPlainForms[] = {
    {U"ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖ×ØÙÚÛÜÝ", "AAAAAACEEEEIIIINOOOOOxOUUUUY"},
    {U"ßàáâãäåçèéêëìíîïñòóôõöøùúûüýÿ", "saaaaaaceeeeiiiinoooooouuuuyy"},
    {U"‘’“”‐–—−\u00A0", "''\"\"---- "},
    {U"►◄→←▲▼↑↓•∙·■", "><><^v^v*..#"},
};

}  // namespace

char32_t UnicodeOf(char character) {
  // A plain char may be signed, which would make codes from 0x80 up negative.
  const unsigned char code = character;
  if (code < ' ') return kBelowBlank[code];
  // Code 0x7F is at index 0 and 0xFF at 128, the last of the 129.
  return code > '~' ? kAboveTilde[code - '~' - 1] : code;
}

std::optional<char> LineDrawingLetterOf(char character) {
  // Code 0xC4 gives 196 - 176 = 20 and so the letter q; codes below 0xB0 come out negative.
  const int index = static_cast<unsigned char>(character) - kFirstLineDrawing;
  if (index < 0 || index >= std::ssize(kLineDrawingLetters)) return std::nullopt;
  return kLineDrawingLetters[index];
}

std::optional<char> PlainFormOf(char32_t character) {
  if (character >= ' ' && character <= '~') return static_cast<char>(character);
  for (const PlainForms& plain : kPlainForms) {
    const std::size_t index = plain.characters.find(character);
    if (index != std::u32string_view::npos) return plain.forms[index];
  }
  return std::nullopt;
}

}  // namespace quillon
