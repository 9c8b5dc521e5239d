/*
 * Leads the operator from the first screen through the building of files to the program that runs
 * next. Run first looks for a transfer that part two has handed back, and otherwise begins with
 * the company form; ExportLedgers then builds file after file from the menu. An empty Successor
 * means going back to the first screen, and a filled one ends the dialogue. The choices are kept
 * in request_, which the menu reads by reference.
 */
#include "export/tables/tables.h"

#include "encoding/text.h"
#include "encoding/text_file.h"
#include "export/corvane_transfer.h"
#include "export/tables/build.h"
#include "export/tables/company_form.h"
#include "export/tables/diskettes.h"
#include "export/tables/ledger_menu.h"
#include "frame/dos_services.h"

namespace quillon::tables {
namespace {

constexpr std::string_view kMasterMenu = "99MENU.EXE";
constexpr std::string_view kPartTwo = "99CVN.EXE";

// The heading is the second line of the settings file; the first is read only to pass over it.
std::string ReadExportSettings(const Frame& frame) {
  TextReader settings(frame.drives(), ExportSettingsFile(frame));
  settings.Line();
  return settings.Line();
}

// Prefers the session's data drive, then a fixed program drive. Failing both, it takes the highest
// drive letter in use other than the program drive: with the program in A and drives A and B in
// use, the answer is B.
char DefaultSourceDrive(const Frame& frame) {
  if (frame.block().has(Area::kSession)) return frame.session().data_drive();
  const SystemArea system = frame.system();
  if (system.program_drive_type() == DriveType::kFixed) return system.program_drive();
  for (char drive = 'Z'; drive >= 'A'; --drive) {
    const bool in_system = system.drive_type(drive) != DriveType::kUnused;
    if (in_system && drive != system.program_drive()) return drive;
  }
  return system.program_drive();
}

class ExportDialogue {
 public:
  explicit ExportDialogue(Frame& frame)
      : frame_(frame),
        request_{.product = ProductOf(frame.block().export_kind()),
                 .heading = ReadExportSettings(frame),
                 .source_drive = DefaultSourceDrive(frame),
                 .target_drive = frame.system().program_drive()},
        menu_(frame, request_) {}

  Successor Run();

 private:
  bool FinishCorvaneTransfer();
  std::optional<Successor> ExportLedgers();
  Successor StartCorvanePartTwo(const LedgerSource& ledger);

  Frame& frame_;
  Request request_;
  // Must stay below request_: members are built in the order declared, and the menu's reference
  // has to outlive no more than the request itself.
  LedgerMenu menu_;
};

Successor ExportDialogue::Run() {
  ShowExportTitle(frame_.console(), request_);
  frame_.console().SetFunctionKeys(KeyMode::kEndOnly);
  frame_.BeginMainWork();
  // A finished transfer leaves the menu on the screen with its company filled in, so the form is
  // skipped.
  std::optional<Successor> next = FinishCorvaneTransfer() ? ExportLedgers() : std::nullopt;
  while (!next) {
    if (FillInCompanyForm(frame_, request_)) {
      menu_.ShowLedgerMenu();
      next = ExportLedgers();
    } else if (AwaitStartUpDiskette(frame_, frame_.ProgramFile(kMasterMenu))) {
      // Leaving the form leads to the master menu once its diskette is in; if that wait is given
      // up, the title is drawn again and the form comes back.
      next = frame_.StartThroughShell(kMasterMenu);
    } else {
      ShowExportTitle(frame_.console(), request_);
    }
  }
  return *next;
}

// If part two has come back and left its transfer file, takes up the company where part one left
// it, and returns true with the menu shown.
bool ExportDialogue::FinishCorvaneTransfer() {
  Block& block = frame_.block();
  if (block.export_kind() == request_.product.kind) return false;
  block.set_export_kind(ExportKind::kCorvane);  // first, so that no restart comes here again
  const std::optional<CorvaneHandOver> hand_over = ReadCorvaneHandOver(block);
  if (!hand_over) return false;
  const FilePath path = hand_over->transfer_file();
  // Without the hand-over or its file there is nothing to take up, and the dialogue starts at the
  // form.
  if (FindFile(frame_.drives(), path.drive(), path.name()).empty()) return false;

  TextReader file(frame_.drives(), path);
  const TransferHeader header = ReadTransferHeader(file);
  request_.source_drive = header.source_drive;
  request_.target_drive = header.target_drive;
  request_.code = FitLeft(header.code, Length(kPlaceholder));
  CheckExportCompanyCode(frame_.console(), header.code);
  // Needs the drives and the code set above, and must come before the menu, which lists the
  // ledgers of the request.
  FindCompanyEditions(frame_, request_, request_.code);
  frame_.drives().Delete(path);
  menu_.ShowFileBuilt("", header.data_file);
  return true;
}

// Nothing when the operator goes back to the first screen.
std::optional<Successor> ExportDialogue::ExportLedgers() {
  while (const std::optional<LedgerSource> ledger = menu_.Choose()) {
    // If the target disk is not confirmed, nothing is built and the menu returns as after a build
    // that made no file.
    const BuildResult result =
        ConfirmTargetDisk(frame_, request_.source_drive, request_.target_drive)
            ? BuildLedgerFile(frame_, request_, *ledger)
            : BuildResult::kNotBuilt;
    if (result == BuildResult::kFailed) {
      // Released before the wait for a diskette, so that the company is not kept locked while the
      // operator is busy with it.
      menu_.ReleaseLock();
      AwaitExportDiskette(frame_);
      return Restart{};
    }
    if (result == BuildResult::kNotBuilt) {
      menu_.ShowLedgerMenu();
      continue;
    }
    if (request_.product.kind == ExportKind::kCorvane) return StartCorvanePartTwo(*ledger);
    // After a job ledger the option stays as the default for the next choice; after other ledgers
    // the field starts empty.
    if (!ledger->is_jobs()) menu_.ForgetOption();
    menu_.ShowFileBuilt(ledger->name, request_.OutputFile(*ledger));
  }
  return std::nullopt;
}

Successor ExportDialogue::StartCorvanePartTwo(const LedgerSource& ledger) {
  AwaitExportDisketteForPartTwo(frame_);
  WriteCorvaneHandOver(frame_.block(), HandOverFor(frame_, request_, ledger),
                       request_.source_drive);
  // Has to happen before the return, because the end of the dialogue destroys the menu and would
  // release the lock that part two takes over. If a step above throws, the lock is still released.
  menu_.KeepLock();
  return frame_.StartThroughShell(kPartTwo);
}

}  // namespace

Successor Run(Frame& frame) { return ExportDialogue(frame).Run(); }

}  // namespace quillon::tables
