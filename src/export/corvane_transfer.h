// What passes between the two parts of a Corvane transfer: the transfer file (.CVN), which holds a
// ledger's rows, and the hand-over bytes that say where it is.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "company/company_id.h"
#include "editions/edition.h"
#include "encoding/text_file.h"
#include "handover/block.h"
#include "platform/drives.h"

namespace quillon {

struct CorvaneHandOver {
  char transfer_drive = 'A';
  char program_drive = 'A';
  editions::Edition edition = {};  // that supplies the ledger
  std::string code;

  CompanyId CompanyOn(char drive) const { return editions::CompanyIn(edition, drive, code); }
  FilePath transfer_file() const { return CompanyOn(transfer_drive).File("CVN"); }

  bool operator==(const CorvaneHandOver&) const = default;
};

// The source drive takes the place of the export kind, which part two must set again.
void WriteCorvaneHandOver(Block& block, const CorvaneHandOver& hand_over, char source_drive);

// Nothing unless the bytes name two drives, an edition and a company.
std::optional<CorvaneHandOver> ReadCorvaneHandOver(const Block& block);

// Good only until the export kind is set again.
char CorvaneSourceDrive(const Block& block);

struct TransferHeader {
  FilePath data_file;  // to be built, on the target drive
  char source_drive = 'A';
  std::string code;
  char target_drive = 'A';
  int expected_rows = 0;  // the file keeps the last four digits; of jobs, not of their rows
  bool source_is_fixed = false;
  bool target_is_fixed = false;

  bool operator==(const TransferHeader&) const = default;
};

// The file's first two lines. Behind them come the rows, each a line of fields joined by commas,
// and the byte 1Ah.
std::string TransferHeading(const TransferHeader& header, std::span<const std::string> labels);

// Takes line 1 from a reader that stands at the start of a transfer file. The lines that are left
// are the labels and then the rows. One that is no header is thrown as damage.
TransferHeader ReadTransferHeader(TextReader& file);

// Has the header say that the data file was built on the source drive, `drive`, after all.
void SetDataFileDrive(Drives& drives, const FilePath& transfer_file, char drive);

}  // namespace quillon
