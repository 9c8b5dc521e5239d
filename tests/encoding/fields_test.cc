/*
 * Writes values into the binary fields of the data files and reads them back, comparing the exact
 * bytes. FieldWriter chains its calls into one string, and FieldReader takes fields off in the
 * same order, so a record's writer and reader must agree on sequence and widths. Values that don't
 * fit throw Refusal on writing; bytes that make no sense throw an Error naming the file.
 */
#include "encoding/fields.h"

#include <gmock/gmock.h>

#include <cmath>

namespace quillon {
namespace {

using namespace std::literals;

FieldReader Reader(std::string_view bytes) { return FieldReader(bytes, "C:I-ACME01.L"); }

auto IsDamage(const std::string& fault) {
  return testing::ThrowsMessage<Error>("C:I-ACME01.L is damaged: " + fault);
}

TEST(Fields, IntegersAreLowByteFirstAndBinaryFieldsHighByteFirst) {
  // 258 is 0102h and is stored as 02 01, while the binary 66051, 010203h, keeps its order 01 02
  // 03.
  const std::string_view bytes = "\x02\x01\x00\x80\xFE\xFF\x01\x02\x03\xFF\xFF\xFF\xFF"sv;
  FieldWriter writer;
  writer.Integer(258).Integer(-32768).Word(65534).Binary(66051, 3).Binary(4294967295, 4);
  EXPECT_EQ(writer.bytes(), bytes);

  FieldReader reader = Reader(bytes);
  EXPECT_EQ(reader.Integer(), 258);
  EXPECT_EQ(reader.Integer(), -32768);
  EXPECT_EQ(reader.Word(), 65534);
  EXPECT_EQ(reader.Binary(3), 66051);
  EXPECT_EQ(reader.Binary(4), 4294967295);
  EXPECT_TRUE(reader.AtEnd());
}

TEST(Fields, Singles) {
  // The last byte is the exponent plus 80h, and the sign takes the place of the mantissa's leading
  // one. 10 is .625 times 2 to the 4th: exponent 84h, mantissa A0h, stored as 20h.
  const std::pair<float, std::string_view> cases[] = {
      {0, "\0\0\0\0"sv},      {1, "\0\0\0\x81"sv},          {-0.5F, "\0\0\x80\x80"sv},
      {10, "\0\0\x20\x84"sv}, {0.1F, "\xCD\xCC\x4C\x7D"sv}, {770101, "\x50\x03\x3C\x94"sv},
  };
  for (const auto& [value, bytes] : cases) {
    EXPECT_EQ(FieldWriter().Single(value).bytes(), bytes) << value;
    EXPECT_EQ(Reader(bytes).Single(), value);
  }
  EXPECT_EQ(Reader("\x12\x34\x56\0"sv).Single(), 0) << "exponent 0 is 0, whatever the mantissa";
}

TEST(Fields, AmountsKeepEveryCent) {
  const std::pair<Cents, std::string_view> cases[] = {
      {Cents{0}, "\0\0\0\0\0\0\0\0"sv},
      {Cents{-1}, "\0\0\0\0\0\0\x80\x81"sv},
      {Cents{12345}, "\0\0\0\0\0\xE4\x40\x8E"sv},
      {kLargestAmount, "\xFF\xFF\xFF\xFF\xFF\xFF\x7F\xB8"sv},
  };
  for (const auto& [amount, bytes] : cases) {
    EXPECT_EQ(FieldWriter().Amount(amount).bytes(), bytes) << amount.value();
    EXPECT_EQ(Reader(bytes).Amount(), amount);
  }
}

TEST(Fields, DoubleIsRoundedToItsMantissa) {
  EXPECT_EQ(FieldWriter().Double(0.1L).bytes(), "\xCD\xCC\xCC\xCC\xCC\xCC\x4C\x7D"sv);
  // The value needs 60 bits, so it rounds up to 1 and the carry raises the exponent to 81h. The
  // next one is too small for any exponent and becomes 0.
  EXPECT_EQ(FieldWriter().Double(1 - std::ldexp(1.0L, -60)).bytes(), "\0\0\0\0\0\0\0\x81"sv);
  EXPECT_EQ(FieldWriter().Double(1e-50L).bytes(), "\0\0\0\0\0\0\0\0"sv);
}

TEST(Fields, TextsAreCutOrPaddedAndComeBackTrimmed) {
  EXPECT_EQ(FieldWriter().Text("Widgets", 4).Text(" A", 4).bytes(), "Widg A  ");
  // Trailing blanks go, but the leading one is kept.
  EXPECT_EQ(Reader("Widg A  ").At(4).Text(4), " A");
}

TEST(Fields, NothingWraps) {
  EXPECT_THROW(FieldWriter().Integer(32768), Refusal);
  EXPECT_THROW(FieldWriter().Integer(-32769), Refusal);
  EXPECT_THROW(FieldWriter().Word(65536), Refusal);
  EXPECT_THROW(FieldWriter().Binary(16777216, 3), Refusal);
  EXPECT_THROW(FieldWriter().Byte(-1), Refusal);
  // An IEEE single can hold 2e38, but this format stops near 1.7e38.
  EXPECT_THROW(FieldWriter().Single(2e38F), Refusal);
  EXPECT_THROW(FieldWriter().Double(NAN), Refusal);
  EXPECT_THROW(FieldWriter().Amount(-kLargestAmount - Cents{1}), Refusal);
}

TEST(Fields, DamageNamesTheFile) {
  EXPECT_THAT([] { Reader("abc").Skip(2).Integer(); }, IsDamage("it ends too soon"));
  // Exponent B9h makes this 2 to the 56th, one more than the largest amount.
  EXPECT_THAT([] { Reader("\0\0\0\0\0\0\0\xB9"sv).Amount(); }, IsDamage("impossible amount"));
  EXPECT_THAT([] { Reader("\0\0\x80\x81"sv).DateNumber(); }, IsDamage("impossible date"));
}

}  // namespace
}  // namespace quillon
