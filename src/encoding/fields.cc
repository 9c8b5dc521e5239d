/*
 * Converts between C++ values and the bytes of a record. Each read goes through Bytes, which
 * checks the bounds and moves the offset on, so the order of calls is the order of the fields. The
 * writer only appends, and its calls must follow the same order. Both sides apply the same limit
 * to amounts.
 */
#include "encoding/fields.h"

#include <cmath>
#include <limits>

#include "encoding/text.h"
#include "platform/error.h"

namespace quillon {
namespace {

static_assert(std::numeric_limits<long double>::digits >= 56, "a double has a 56-bit mantissa");

constexpr int kExponentBias = 128;

void RequireWithin(std::int64_t value, std::int64_t lowest, std::int64_t highest) {
  if (value < lowest || value > highest) throw Refusal("Number Out of Range");
}

}  // namespace

FieldReader& FieldReader::At(int offset) {
  offset_ = offset;
  return *this;
}

int FieldReader::Word() {
  // The low byte is read in its own statement, because the operands of + have no fixed order of
  // evaluation.
  const int low = Byte();
  return low + 256 * Byte();
}

std::int64_t FieldReader::Binary(int width) {
  std::int64_t value = 0;
  for (const unsigned char byte : Bytes(width)) value = value * 256 + byte;
  return value;
}

float FieldReader::Single() { return static_cast<float>(Real(4)); }

long double FieldReader::Double() { return Real(8); }

Cents FieldReader::Amount() {
  const long double cents = Double();
  // The limit is tested before rounding, so Round only sees amounts within 56 bits.
  if (std::fabs(cents) > kLargestAmount.real()) throw DamagedFile(source_, "impossible amount");
  return Cents::Round(cents);
}

Date FieldReader::DateNumber() {
  const float number = Single();
  if (number < 0 || number > 999999) throw DamagedFile(source_, "impossible date");
  return Date::FromNumber(static_cast<int>(number));
}

std::string FieldReader::Text(int width) { return TrimTrailingBlanks(Bytes(width)); }

std::string_view FieldReader::Bytes(int count) {
  // At and Skip accept any offset; it is checked here, when bytes are taken. Subtracting the count
  // from the length avoids an overflow in offset_ + count.
  if (offset_ < 0 || count < 0 || offset_ > Length(bytes_) - count) {
    throw DamagedFile(source_, "it ends too soon");
  }
  offset_ += count;
  return bytes_.substr(offset_ - count, count);
}

long double FieldReader::Real(int width) {
  const std::string_view field = Bytes(width);
  const int exponent = static_cast<unsigned char>(field.back());
  // Exponent 0 means zero whatever the mantissa bytes hold.
  if (exponent == 0) return 0;

  std::uint64_t mantissa = 0;
  for (int i = width - 2; i >= 0; --i) {
    mantissa = mantissa << 8 | static_cast<unsigned char>(field[i]);
  }
  const int bits = 8 * (width - 1);
  const std::uint64_t top_bit = std::uint64_t{1} << (bits - 1);
  // The top mantissa bit of a stored number is taken as 1, since the sign occupies its place. For
  // 1.0 as a single, the exponent byte is 129 and the mantissa bytes are 0: 2^23 scaled by 129 -
  // 128 - 24 = -23 gives 1.
  const long double size =
      std::ldexp(static_cast<long double>(mantissa | top_bit), exponent - kExponentBias - bits);
  return (mantissa & top_bit) != 0 ? -size : size;
}

FieldWriter& FieldWriter::Integer(std::int64_t value) {
  RequireWithin(value, -32768, 32767);
  // The cast maps negatives to two's complement: -1 becomes 65535, written as two FFh bytes.
  return Word(static_cast<std::uint16_t>(value));
}

FieldWriter& FieldWriter::Word(std::int64_t value) {
  RequireWithin(value, 0, 65535);
  bytes_ += static_cast<char>(value % 256);
  bytes_ += static_cast<char>(value / 256);
  return *this;
}

FieldWriter& FieldWriter::Binary(std::int64_t value, int width) {
  RequireWithin(value, 0, LargestBinary(width));
  for (int i = width - 1; i >= 0; --i) bytes_ += static_cast<char>(value >> (8 * i));
  return *this;
}

FieldWriter& FieldWriter::Amount(Cents amount) {
  if (Abs(amount) > kLargestAmount) Cents::RefuseTooLarge();
  return Double(amount.real());
}

FieldWriter& FieldWriter::Text(std::string_view text, int width) {
  return Bytes(FitLeft(text, width));
}

FieldWriter& FieldWriter::Bytes(std::string_view bytes) {
  bytes_ += bytes;
  return *this;
}

FieldWriter& FieldWriter::Zeros(int count) {
  bytes_.append(count, '\0');
  return *this;
}

FieldWriter& FieldWriter::Real(long double value, int width) {
  if (!std::isfinite(value)) throw Refusal("Number Out of Range");
  const int bits = 8 * (width - 1);
  int exponent = 0;
  // The fraction lies from 0.5 up to 1, so scaling it by `bits` sets the top bit of the mantissa.
  // For 1.0 it is 0.5 with exponent 1, which gives the exponent byte 129.
  const long double fraction = std::frexp(std::fabs(value), &exponent);
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, bits) + 0.5L);
  if (mantissa >> bits != 0) {  // rounding carried into the next power of two
    mantissa >>= 1;
    ++exponent;
  }
  // Zero needs its own test, as its exponent of 0 would be stored as 128. Values too small for the
  // exponent byte also become zero, while those too large are refused.
  if (value == 0 || exponent + kExponentBias < 1) return Zeros(width);
  RequireWithin(exponent + kExponentBias, 1, 255);

  // A set top bit means negative, so it is cleared for positive values and left in place for the
  // others.
  if (value > 0) mantissa &= ~(std::uint64_t{1} << (bits - 1));
  for (int i = 0; i < width - 1; ++i) bytes_ += static_cast<char>(mantissa >> (8 * i));
  return Byte(exponent + kExponentBias);
}

}  // namespace quillon
