/*
 * Reads and writes text files that hold one value a line, with a blank before numbers that aren't
 * negative and one behind every number. Values out of range raise an Error that names the file.
 */
#include "encoding/text_file.h"

#include <gmock/gmock.h>

namespace quillon {
namespace {

TextReader Reader(const std::string& bytes) { return TextReader(bytes, "C:I-ACME01.S"); }

TEST(TextFile, OneValueALine) {
  const std::string bytes = " Acme, Inc.\r\n 9999 \r\n-1 \r\n 8000.01 \r\n 123456789012 \r\n";
  TextWriter writer;
  writer.Line(" Acme, Inc.").Integer(9999).Integer(-1).Single(8000.01F).Amount(Cents{123456789012});
  EXPECT_EQ(writer.bytes(), bytes);

  TextReader reader = Reader(bytes);
  EXPECT_EQ(reader.Line(), " Acme, Inc.");
  EXPECT_EQ(reader.Integer(), 9999);
  EXPECT_EQ(reader.Integer(), -1);
  EXPECT_EQ(static_cast<float>(reader.Number()), 8000.01F);
  EXPECT_EQ(reader.Amount(), Cents{123456789012});
  EXPECT_TRUE(reader.AtEnd());
}

TEST(TextFile, ItemsAndOtherLineEnds) {
  // A line may end with LF, CR or both, and 1Ah ends the file, so stray is never read. Quotes keep
  // the comma inside c, d.
  TextReader reader = Reader(" a b ,\"c, d\" \n\r\n2.5\rlast\x1Astray");
  EXPECT_EQ(reader.Item(), "a b");
  EXPECT_EQ(reader.Item(), "c, d");
  // The empty line counts as 0, and 2.5 on the next one is rounded up to 3.
  EXPECT_EQ(reader.Number(), 0);
  EXPECT_EQ(reader.Integer(), 3);
  EXPECT_EQ(reader.Line(), "last");
  EXPECT_THAT([&] { reader.Line(); }, testing::Throws<Error>(testing::Property(
                                          &Error::number, ErrorNumber::kInputPastEnd)));
}

TEST(TextFile, DamageNamesTheFile) {
  const auto is_damage = testing::ThrowsMessage<Error>(testing::StartsWith("C:I-ACME01.S is dam"));
  EXPECT_THAT([] { Reader("12x\r\n").Number(); }, is_damage);
  EXPECT_THAT([] { Reader("32768\r\n").Integer(); }, is_damage);
  EXPECT_THAT([] { Reader("0\r\n").Integer(1, 9); }, is_damage);
  // The largest amount is about 7.2e16, so 1e17 is damage even though it is a valid number.
  EXPECT_THAT([] { Reader("1D+17\r\n").Amount(); }, is_damage);
  EXPECT_THAT([] { Reader("\"").Item(); }, is_damage);
}

}  // namespace
}  // namespace quillon
