#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillon {

using Segment = std::array<std::uint8_t, 0x10000>;

// The block's segment as seen from a base address. Addresses wrap at its end. A value that does
// not fit its byte or word is error 5.
class Region {
 public:
  Region(Segment& segment, int base) : segment_(&segment), base_(base) {}

  Region From(int offset) const { return Region(*segment_, base_ + offset); }

  int Byte(int offset) const { return at(offset); }
  void SetByte(int offset, int value);

  // Low byte first.
  int PeekWord(int offset) const { return Byte(offset) + 256 * Byte(offset + 1); }
  void PokeWord(int offset, int value);

  std::string Bytes(int offset, int count) const;
  void SetBytes(int offset, std::string_view bytes);
  void Fill(int offset, int count, char byte);

  // A length byte followed by the characters, of which at most `room` are stored.
  std::string CountedText(int offset) const { return Bytes(offset + 1, Byte(offset)); }
  void SetCountedText(int offset, std::string_view text, int room);

 private:
  std::uint8_t& at(int offset) const {
    return (*segment_)[static_cast<std::uint16_t>(base_ + offset)];
  }

  Segment* segment_;
  int base_;
};

}  // namespace quillon
