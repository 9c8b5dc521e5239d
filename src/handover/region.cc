/*
 * Checks numbers before storing them and copies text byte by byte, reaching the segment through
 * at(), which wraps addresses.
 */
#include "handover/region.h"

#include "encoding/text.h"
#include "platform/error.h"

namespace quillon {
namespace {

void RequireUpTo(int value, int highest) {
  if (value < 0 || value > highest) {
    throw Error(ErrorNumber::kIllegalCall,
                std::to_string(value) + " does not fit its place in the hand-over block");
  }
}

}  // namespace

void Region::SetByte(int offset, int value) {
  RequireUpTo(value, 255);
  at(offset) = static_cast<std::uint8_t>(value);
}

void Region::PokeWord(int offset, int value) {
  // Checks the whole word first, so a bad value changes neither byte. 1000 is stored as 232 and
  // then 3.
  RequireUpTo(value, 65535);
  SetByte(offset, value % 256);
  SetByte(offset + 1, value / 256);
}

std::string Region::Bytes(int offset, int count) const {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += static_cast<char>(at(offset + i));
  return bytes;
}

void Region::SetBytes(int offset, std::string_view bytes) {
  for (const char byte : bytes) at(offset++) = static_cast<std::uint8_t>(byte);
}

void Region::Fill(int offset, int count, char byte) { SetBytes(offset, std::string(count, byte)); }

void Region::SetCountedText(int offset, std::string_view text, int room) {
  // Cut before the length is taken, so that the length byte matches the characters stored.
  text = text.substr(0, room);
  SetByte(offset, Length(text));
  SetBytes(offset + 1, text);
}

}  // namespace quillon
