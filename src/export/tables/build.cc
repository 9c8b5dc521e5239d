/*
 * Turns one ledger's records into the text of the chosen export kind and puts it on disk. Run goes
 * in a fixed order: prove that the ledger can be read and is not empty, settle whether an old
 * output file may go, make the whole text in memory, then write it under a Save. For Corvane the
 * text goes to a transfer file instead, at the place that HandOverFor works out, and that file's
 * header names the output file still to be built.
 */
#include "export/tables/build.h"

#include "editions/status.h"
#include "encoding/number_text.h"
#include "encoding/text.h"
#include "export/tables/forms.h"
#include "frame/dialogue.h"
#include "platform/save.h"

namespace quillon::tables {
namespace {

constexpr int kFirstWorkRow = 3;
constexpr int kReplaceRow = 10;
constexpr int kReplaceColumn = 23;
// Row 14 is the fifth line of the prompt that starts on kReplaceRow, so adding or dropping a line
// there moves this field too. Two characters are just enough for GO.
constexpr FieldBox kReplaceField = {14, 53, 2};
constexpr int kStatusRow = 19;

class Build {
 public:
  Build(Frame& frame, const Request& request, const LedgerSource& ledger)
      : frame_(frame),
        console_(frame.console()),
        drives_(frame.drives()),
        request_(request),
        ledger_(ledger),
        output_(request.OutputFile(ledger)) {}

  BuildResult Run();

 private:
  bool CanReadPayrollStatus() const;
  bool AskReplaceOutputFile();
  std::string Contents(const Table& table);
  TransferHeader HeaderOf(const Table& table) const;
  void ShowExportStatus(int done, int expected);
  BuildResult Write(std::string_view contents);
  std::string WriteErrorMessage(ErrorNumber number) const;

  ExportKind kind() const { return request_.product.kind; }
  std::string target() const { return {request_.target_drive}; }

  Frame& frame_;
  Console& console_;
  Drives& drives_;
  const Request& request_;
  const LedgerSource& ledger_;
  // Worked out once, from the constructor's arguments. The members above are references, so the
  // request and the ledger must outlive the Build.
  const FilePath output_;
};

BuildResult Build::Run() {
  console_.LocateAndClearToBottom(kFirstWorkRow);
  if (ledger_.edition == editions::Edition::kPayroll && !CanReadPayrollStatus()) {
    return Refuse(console_, "Check Data Disk", BuildResult::kFailed);
  }
  // This stands outside the try blocks, so an error in a source file goes on to the caller instead
  // of being shown here.
  const Table table = ledger_.extract(drives_, request_.CompanyOf(ledger_));
  if (table.expected_count() == 0) {
    return Refuse(console_, "No Ledger Records", BuildResult::kNotBuilt);
  }
  try {
    // A refusal ends the build before the contents are made. For Corvane, too, the file looked for
    // is output_, although Write puts the text elsewhere.
    if (drives_.Exists(output_) && !AskReplaceOutputFile()) return BuildResult::kNotBuilt;
  } catch (const Error& error) {
    const std::string number = NumberText(static_cast<int>(error.number()));
    return Refuse(console_, "Error Condition in Drive " + target() + number, BuildResult::kFailed);
  }
  console_.ShowPleaseWait();
  return Write(Contents(table));
}

// The status itself is thrown away. What counts is whether reading it raises an Error.
bool Build::CanReadPayrollStatus() const {
  try {
    editions::ReadPayrollStatus(drives_, request_.CompanyOf(ledger_));
    return true;
  } catch (const Error&) {
    return false;
  }
}

bool Build::AskReplaceOutputFile() {
  console_.NormalColour();
  console_.WriteLines(kReplaceRow, kReplaceColumn,
                      {std::string(ledger_.name) + " for  company  " + request_.code,
                       "already exists on disk in  drive  " + target() + ".",
                       "Enter 'GO' to replace existing file.", "", "Otherwise, to exit press "});
  console_.WriteFunctionKey(1);
  while (true) {
    // An empty or a wrong answer brings the field back; GO or an exit key ends the loop.
    const Field answer = console_.EnterCapitalsWithDefault(kReplaceField, "");
    if (answer.exit == Exit::kBack || answer.exit == Exit::kEnd) return false;
    if (answer.text == "GO") return true;
  }
}

std::string Build::Contents(const Table& table) {
  const Progress progress = [&](int done) { ShowExportStatus(done, table.expected_count()); };
  if (kind() == ExportKind::kDif) return DifFile(ledger_.title(), table, progress);
  if (kind() == ExportKind::kPendrel) return RowFile(table, progress);
  // What is neither DIF nor Pendrel is Corvane: the same rows as Pendrel's, behind a heading.
  return TransferHeading(HeaderOf(table), table.labels) + RowFile(table, progress);
}

TransferHeader Build::HeaderOf(const Table& table) const {
  return {.data_file = output_,
          .source_drive = request_.source_drive,
          .code = request_.code,
          .target_drive = request_.target_drive,
          .expected_rows = table.expected_count(),
          .source_is_fixed = frame_.system().is_fixed(request_.source_drive),
          .target_is_fixed = frame_.system().is_fixed(request_.target_drive)};
}

void Build::ShowExportStatus(int done, int expected) {
  const std::string total = NumberText(expected);
  console_.NormalColour();
  // Padding the count to the width of the total keeps the centred line from shifting, as it would
  // between 9 and 10 of 120.
  console_.CentreText(kStatusRow,
                      " Status " + PadLeft(NumberText(done), Length(total)) + " :" + total);
  frame_.machine().terminal.Refresh();
}

BuildResult Build::Write(std::string_view contents) {
  try {
    // The changes count only with Commit. An exception destroys the uncommitted Save on its way
    // out of the block, before the message is shown.
    Save save(drives_);
    if (kind() == ExportKind::kCorvane) {
      // The old output file goes in the same Save as the new transfer file, so a failed write does
      // not lose it.
      drives_.Delete(output_);
      drives_.Write(HandOverFor(frame_, request_, ledger_).transfer_file(), contents);
    } else {
      drives_.Write(output_, contents);
    }
    save.Commit();
  } catch (const Error& error) {
    return Refuse(console_, WriteErrorMessage(error.number()), BuildResult::kFailed);
  }
  console_.LocateAndClearLine(kStatusRow);
  return BuildResult::kBuilt;
}

// The wording depends on the kind as well as on the error. With target B, a write-protected disk
// gives "Disk Write Protected" for DIF and "Unable To Write To Drive B" for Pendrel, while Corvane
// has one text for all errors, which names both causes.
std::string Build::WriteErrorMessage(ErrorNumber number) const {
  const bool is_full = number == ErrorNumber::kDiskFull;
  const bool is_protected = number == ErrorNumber::kWriteProtected;
  std::string unable = "Unable To Write To Drive " + target();
  if (kind() == ExportKind::kDif) {
    if (is_full) return "Disk Capacity Exceeded";
    return is_protected ? "Disk Write Protected" : unable;
  }
  const bool cannot_create = is_protected || number == ErrorNumber::kNotReady;
  if (kind() == ExportKind::kPendrel && cannot_create) return unable;
  return "Disk Capacity Exceeded or " + unable;
}

}  // namespace

BuildResult BuildLedgerFile(Frame& frame, const Request& request, const LedgerSource& ledger) {
  return Build(frame, request, ledger).Run();
}

CorvaneHandOver HandOverFor(const Frame& frame, const Request& request,
                            const LedgerSource& ledger) {
  const char program_drive = frame.system().program_drive();
  const bool is_fixed = frame.system().program_drive_type() == DriveType::kFixed;
  // With a fixed program drive C and target B the transfer file goes to C. With the program on a
  // diskette in A and target B it goes to B.
  return {.transfer_drive = is_fixed ? program_drive : request.target_drive,
          .program_drive = program_drive,
          .edition = ledger.edition,
          .code = request.code};
}

}  // namespace quillon::tables
