/*
 * Checks both carriers of a Corvane export between programs: the few bytes left in the shared
 * block and the heading of the transfer file. Each is written, compared byte for byte and read
 * back.
 */
#include "export/corvane_transfer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/error.h"

namespace quillon {
namespace {

TEST(CorvaneTransfer, HandOverBytes) {
  Block block;
  EXPECT_EQ(ReadCorvaneHandOver(block), std::nullopt);

  const CorvaneHandOver hand_over = {'B', 'A', editions::Edition::kPayables, "ACME01"};
  WriteCorvaneHandOver(block, hand_over, 'D');
  EXPECT_EQ(block.bytes().Bytes(111, 10), "BA\006ACME01D");
  EXPECT_EQ(ReadCorvaneHandOver(block), hand_over);
  EXPECT_EQ(CorvaneSourceDrive(block), 'D');
  EXPECT_EQ(hand_over.transfer_file().text(), "B:APACME01.CVN");
}

TEST(CorvaneTransfer, Heading) {
  const std::vector<std::string> labels = {"Name", "Phone"};
  TransferHeader header = {FilePath('C', "G-ACME01.FGL"), 'A', "ACME01", 'C', 5, false, true};
  const std::string heading = TransferHeading(header, labels);
  // The flags false and true come out as R and F.
  EXPECT_EQ(heading, "C:G-ACME01.FGL,A,ACME01,C, 5,CVN1,R,F\r\nName,Phone\r\n");

  TextReader file(heading, "C:G-ACME01.CVN");
  EXPECT_EQ(ReadTransferHeader(file), header);
  EXPECT_EQ(file.Line(), "Name,Phone");

  header.expected_rows = 10000;
  // The count has room for four digits, so 10000 comes out as 0000.
  EXPECT_THAT(TransferHeading(header, labels), testing::HasSubstr(",C,0000,CVN1,"));
}

TEST(CorvaneTransfer, DamagedHeaderNamesTheFile) {
  // In turn: too few fields, a path that leaves its folder, an empty drive and a count of five
  // digits. The message must name the file being read, not the one in the line.
  for (const char* line :
       {"C:G-ACME01.FGL,A,ACME01,C", "C:../ACME01.FGL,A,ACME01,C, 5,CVN1,R,F",
        "C:G-ACME01.FGL,,ACME01,C, 5,CVN1,R,F", "C:G-ACME01.FGL,A,ACME01,C,12345,CVN1,R,F"}) {
    TextReader file(line, "C:G-ACME01.CVN");
    EXPECT_THAT([&] { ReadTransferHeader(file); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("C:G-ACME01.CVN is damaged")))
        << line;
  }
}

}  // namespace
}  // namespace quillon
