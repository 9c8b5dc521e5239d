/*
 * Checks what has been handed over, makes a data file from the transfer file, and then has
 * K99DIF.EXE started. The block's export kind tells how it went: it is set to kCorvaneFinished
 * before the work, and discarding the transfer file puts kCorvane back. Diskettes may be changed
 * on the way, so files are looked for again before they are used, and the run goes on until the
 * needed diskettes are back in place.
 */
#include "export/corvane/corvane.h"

#include "export/corvane/data_file.h"
#include "export/corvane/prompts.h"
#include "export/corvane_transfer.h"
#include "frame/company_lock.h"
#include "frame/dos_services.h"

namespace quillon::corvane {
namespace {

constexpr std::string_view kPartOne = "K99DIF.EXE";
constexpr int kLeastPercentFree = 70;

struct Transfer {
  TransferHeader header;
  std::string label_line;
  TextReader rows;
};

bool FileExists(Drives& drives, const FilePath& path) {
  return !FindFile(drives, path.drive(), path.name()).empty();
}

// A drive whose space cannot be read leaves `space` empty and counts as having no room. Exactly 70
// percent is not enough: of 1000 bytes, 700 free give 70000 > 70000, which is false, while 701
// pass.
bool DriveHasRoom(Drives& drives, char drive) {
  std::optional<DiskSpace> space;
  StatusOf([&] { space = drives.Space(drive); });
  return space && space->free_bytes * 100 > space->total_bytes * kLeastPercentFree;
}

std::string MessageFor(FilingStatus status) {
  if (status == FilingStatus::kFileFull) return "Corvane File Full";
  if (status == FilingStatus::kDiskFull) return "Disk Capacity Exceeded";
  return status == FilingStatus::kWriteProtected ? "Diskette Write Protected" : "Unable to Write";
}

class PartTwo {
 public:
  PartTwo(Frame& frame, const CorvaneHandOver& hand_over, char source_drive)
      : drives_(frame.drives()),
        block_(frame.block()),
        prompts_(frame.machine().terminal),
        program_drive_(hand_over.program_drive),
        company_(hand_over.CompanyOn(source_drive)),
        transfer_file_(hand_over.transfer_file()) {}

  void CvnMain();

 private:
  bool AskCorvaneDiskette();
  bool Convert();
  std::optional<Transfer> ReadTransferFile();
  std::optional<char> CheckTargetRoom(const TransferHeader& header);
  bool Build(Transfer& transfer, const FilePath& path);
  bool NameDriveInTransferFile(char drive);
  void FinishPartTwo();
  void DiscardTransferFile();

  Drives& drives_;
  Block& block_;
  Prompts prompts_;
  const char program_drive_;
  const CompanyId company_;
  const FilePath transfer_file_;
  // Set once the header has been accepted; until then FinishPartTwo does not ask for the company's
  // diskette.
  bool has_read_header_ = false;
  // Set only by a build that succeeded, and kept even if the transfer file is discarded later.
  std::optional<FilePath> built_;
};

void PartTwo::CvnMain() {
  // Declared first, so that it is destroyed last, after FinishPartTwo has the diskettes back.
  const LockRelease part_ones_lock(drives_, company_.LockFile());
  block_.set_export_kind(ExportKind::kCorvaneFinished);
  if (!AskCorvaneDiskette() || !Convert()) DiscardTransferFile();
  FinishPartTwo();
}

bool PartTwo::AskCorvaneDiskette() {
  while (!FileExists(drives_, transfer_file_)) {
    if (!prompts_.AskForCorvaneDiskette(transfer_file_.drive())) return false;
  }
  return true;
}

// Returns whether the transfer file is to stay, for part one to say where the data now are.
bool PartTwo::Convert() {
  std::optional<Transfer> transfer = ReadTransferFile();
  if (!transfer) return false;
  has_read_header_ = true;
  const FilePath& wanted = transfer->header.data_file;
  const std::optional<char> drive = CheckTargetRoom(transfer->header);
  if (!drive || !Build(*transfer, FilePath(*drive, wanted.name()))) return false;
  // On the drive that the header names, nothing has to be changed there. If another drive cannot
  // be named, the transfer file is discarded, but the data file stays.
  return *drive == wanted.drive() || NameDriveInTransferFile(*drive);
}

// Nothing for an empty file, or once the reason has been shown. The header must name one of the
// company's Corvane files, since the file that it names is replaced.
std::optional<Transfer> PartTwo::ReadTransferFile() {
  try {
    TextReader file(drives_, transfer_file_);
    if (file.AtEnd()) return std::nullopt;
    TransferHeader header = ReadTransferHeader(file);
    std::string label_line = file.Line();
    if (header.data_file.Matches(company_.edition + company_.code + ".F?L")) {
      // The reader moves along with its place in the file, just behind the label line, so that
      // Build goes on with the first row.
      return Transfer{std::move(header), std::move(label_line), std::move(file)};
    }
  } catch (const Error&) {
    // Damage and a failing disk get the same message.
  }
  prompts_.ShowError("Unable to Read " + transfer_file_.text());
  return std::nullopt;
}

// The drive to build the file on; nothing if the operator gives up.
std::optional<char> PartTwo::CheckTargetRoom(const TransferHeader& header) {
  char drive = header.target_drive;
  // With a fixed disk on either side the space is not checked. Otherwise the header's drive is
  // tried first, and the company's drive after each prompt.
  if (header.target_is_fixed || header.source_is_fixed) return drive;
  while (!DriveHasRoom(drives_, drive)) {
    if (!prompts_.AskForBlankDiskette(header.target_drive, company_.drive)) return std::nullopt;
    drive = company_.drive;
  }
  return drive;
}

bool PartTwo::Build(Transfer& transfer, const FilePath& path) {
  const auto show_status = [&](std::optional<int> written) {
    prompts_.ShowStatus(written, transfer.header.expected_rows);
  };
  show_status(std::nullopt);
  // This uses up the rows, so a Transfer can be built from only once.
  const FilingStatus status =
      BuildDataFile(drives_, path, transfer.label_line, transfer.rows, show_status);
  if (status == FilingStatus::kOk) {
    built_ = path;
  } else {
    prompts_.ShowError(MessageFor(status));
  }
  return built_.has_value();
}

bool PartTwo::NameDriveInTransferFile(char drive) {
  // The diskette may have been changed since the file was read.
  return FileExists(drives_, transfer_file_) &&
         StatusOf([&] { SetDataFileDrive(drives_, transfer_file_, drive); }) == FilingStatus::kOk;
}

// The transfer file is deleted before its diskette has to come out.
void PartTwo::FinishPartTwo() {
  while (true) {
    MissingDiskettes missing;
    if (!FileExists(drives_, FilePath(program_drive_, kPartOne))) {
      missing.data_export = program_drive_;
    }
    if (has_read_header_ && !FileExists(drives_, company_.ConfigFile())) {
      missing.company = company_.drive;
    }
    if (!missing.data_export && !missing.company) return;
    const char drive = transfer_file_.drive();
    // With the transfer file and the program both on drive A and K99DIF.EXE not found there, the
    // file is given up before the prompt. For the company's diskette this happens only while the
    // file is still there.
    if (missing.data_export == drive ||
        (missing.company == drive && FileExists(drives_, transfer_file_))) {
      DiscardTransferFile();
    }
    prompts_.AskToPutBack(missing, company_.code, built_);
  }
}

void PartTwo::DiscardTransferFile() {
  DosDelete(drives_, transfer_file_);
  block_.set_export_kind(ExportKind::kCorvane);
}

}  // namespace

Successor Run(Frame& frame) {
  const std::optional<CorvaneHandOver> hand_over = ReadCorvaneHandOver(frame.block());
  const char source_drive = CorvaneSourceDrive(frame.block());
  // PartTwo fills its members from the hand-over and the drive, so both are checked before it is
  // made.
  if (!hand_over || !FilePath::IsValidDrive(source_drive)) {
    throw ProgramStopped(frame.traits().name, "no transfer has been handed over");
  }
  frame.BeginMainWork();
  PartTwo(frame, *hand_over, source_drive).CvnMain();
  return ShellRequest{.mode = ShellRequest::Mode::kStart, .program = std::string(kPartOne)};
}

}  // namespace quillon::corvane
