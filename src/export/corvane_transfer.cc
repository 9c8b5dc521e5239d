/*
 * Passes the facts of a transfer on in two forms. The hand-over puts drives, edition and code at
 * fixed bytes of a block, and ReadCorvaneHandOver gives nothing unless they are plausible. A
 * transfer file opens with a line of eight fields and a line of labels, written by
 * TransferHeading, and ReadTransferHeader parses the first of them. Writer and reader share the
 * enums below, so a change of order there affects both.
 */
#include "export/corvane_transfer.h"

#include <algorithm>
#include <vector>

#include "encoding/number_text.h"
#include "encoding/text.h"
#include "platform/error.h"

namespace quillon {
namespace {

// The code fills the six bytes from 3 to 8, up to where kSource begins.
enum HandOverByte { kTransferDrive = 0, kProgramDrive = 1, kEdition = 2, kCode = 3, kSource = 9 };

// In the order of the line. kDataFile must stay first, because SetDataFileDrive overwrites the
// first byte of the file.
enum HeaderField {
  kDataFile,
  kSourceDrive,
  kCompanyCode,
  kTargetDrive,
  kExpectedRows,
  kTag,
  kSourceType,
  kTargetType,
  kFieldCount,
};

constexpr int kCountWidth = 4;

std::string JoinedByCommas(std::span<const std::string> fields) {
  std::string line;
  // Each field brings a comma and the first comma is cut off, which also works without fields.
  // Nothing is quoted, so a field must not contain a comma.
  for (const std::string& field : fields) line += "," + field;
  return line.erase(0, 1);
}

bool IsDriveField(const std::string& field) { return field.size() == 1 && IsCapital(field[0]); }

bool IsHeader(const std::vector<std::string>& fields) {
  if (fields.size() != kFieldCount) return false;
  const std::string& file = fields[kDataFile];
  const auto is_on = [&](HeaderField drive) { return file.starts_with(fields[drive] + ":"); };
  // The order matters: once a letter and colon have matched, the name has the two characters that
  // substr(2) skips.
  return IsDriveField(fields[kSourceDrive]) && IsDriveField(fields[kTargetDrive]) &&
         (is_on(kTargetDrive) || is_on(kSourceDrive)) && FilePath::IsValidName(file.substr(2)) &&
         Length(fields[kExpectedRows]) <= kCountWidth;
}

}  // namespace

void WriteCorvaneHandOver(Block& block, const CorvaneHandOver& hand_over, char source_drive) {
  Region bytes = block.export_bytes();
  bytes.SetByte(kTransferDrive, hand_over.transfer_drive);
  bytes.SetByte(kProgramDrive, hand_over.program_drive);
  // One higher than the edition, so that a zero byte stands for none.
  bytes.SetByte(kEdition, static_cast<int>(hand_over.edition) + 1);
  bytes.SetBytes(kCode, FitLeft(hand_over.code, kSource - kCode));
  bytes.SetByte(kSource, source_drive);
}

std::optional<CorvaneHandOver> ReadCorvaneHandOver(const Block& block) {
  const Region bytes = block.export_bytes();
  const int edition = bytes.Byte(kEdition);
  // Tested before the cast below, so that no value outside the list becomes an Edition.
  if (edition < 1 || edition > std::ssize(editions::kEditions)) return std::nullopt;
  CorvaneHandOver hand_over = {.transfer_drive = static_cast<char>(bytes.Byte(kTransferDrive)),
                               .program_drive = static_cast<char>(bytes.Byte(kProgramDrive)),
                               .edition = editions::Edition{edition - 1},
                               .code = bytes.Bytes(kCode, kSource - kCode)};
  if (!IsCapital(hand_over.transfer_drive) || !IsCapital(hand_over.program_drive) ||
      !IsCompanyCode(hand_over.code)) {
    return std::nullopt;
  }
  return hand_over;
}

// Gives the byte as it stands, without the test for a capital that the other two drives get.
char CorvaneSourceDrive(const Block& block) {
  return static_cast<char>(block.export_bytes().Byte(kSource));
}

std::string TransferHeading(const TransferHeader& header, std::span<const std::string> labels) {
  const std::string count = NumberText(header.expected_rows);
  std::vector<std::string> fields(kFieldCount);
  fields[kDataFile] = header.data_file.text();
  fields[kSourceDrive] = header.source_drive;
  fields[kCompanyCode] = header.code;
  fields[kTargetDrive] = header.target_drive;
  // Keeps the last four characters, the most that IsHeader accepts: 12345 goes in as 2345.
  fields[kExpectedRows] = count.substr(std::max(Length(count) - kCountWidth, 0));
  fields[kTag] = "CVN1";
  fields[kSourceType] = header.source_is_fixed ? "F" : "R";
  fields[kTargetType] = header.target_is_fixed ? "F" : "R";
  return TextWriter().Line(JoinedByCommas(fields)).Line(JoinedByCommas(labels)).bytes();
}

TransferHeader ReadTransferHeader(TextReader& file) {
  const std::vector<std::string> fields = Split(file.Line(), ',');
  if (!IsHeader(fields)) throw DamagedFile(file.name(), "its first line is no transfer header");
  return {.data_file = FilePath::Parse(fields[kDataFile], fields[kTargetDrive].front()),
          .source_drive = fields[kSourceDrive].front(),
          .code = fields[kCompanyCode],
          .target_drive = fields[kTargetDrive].front(),
          .expected_rows = WholePart(ValueOfText(fields[kExpectedRows])),
          .source_is_fixed = fields[kSourceType] == "F",
          .target_is_fixed = fields[kTargetType] == "F"};
}

// The file begins with the drive letter of the data file, so one byte points it to another drive
// and nothing else moves. IsHeader accepts the result only if that drive is the source or the
// target.
void SetDataFileDrive(Drives& drives, const FilePath& transfer_file, char drive) {
  drives.WriteAt(transfer_file, 0, std::string{drive});
}

}  // namespace quillon
