/*
 * Creates a company through a dialogue of steps, each of which does its part of the screen or the
 * work and returns the step to take next, until kDone. The code entered is carried from step to
 * step in the dialogue's own company id, and the session learns of it only when the files exist.
 * The lock taken on confirming is held through the creation and then kept for the session.
 */
#include "maintenance/company_code/create_company.h"

#include "company/company_files.h"
#include "frame/company_lock.h"
#include "frame/data_disk.h"
#include "frame/dos_services.h"
#include "frame/system_config.h"
#include "maintenance/company_code/new_code.h"

namespace quillon::company_code {
namespace {

constexpr std::string_view kTitle = "I/C - Create Company ";
constexpr FieldBox kCodeField = {19, 36, kCodeLength};
constexpr int kConfirmRow = 20;

// The room that a new company needs, on a diskette and on a fixed disk.
constexpr std::size_t kBytesNeeded = 12'800;
constexpr int kClustersNeeded = 12;

class CreateDialogue {
 public:
  explicit CreateDialogue(Frame& frame)
      : frame_(frame), console_(frame.console()), id_(frame.company_id()) {}

  void Run() {
    for (Step step = Step::kCaution; step != Step::kDone;) step = Take(step);
  }

 private:
  enum class Step { kCaution, kCode, kConfirm, kCreate, kDone };

  Step Take(Step step);
  Step ShowCaution();
  Step AskCode();
  Step Confirm();
  Step Create();
  Fault CheckDiskFree() const;

  int column() const { return console_.half_width() - 17; }
  bool on_fixed_disk() const { return frame_.system().is_fixed(id_.drive); }

  Frame& frame_;
  Console& console_;
  // Begins as the session's company, which supplies the drive; AskCode then puts in the new code.
  CompanyId id_;
};

CreateDialogue::Step CreateDialogue::Take(Step step) {
  switch (step) {
    case Step::kCaution: return ShowCaution();
    case Step::kCode: return AskCode();
    case Step::kConfirm: return Confirm();
    case Step::kCreate: return Create();
    case Step::kDone: break;
  }
  // Reached only for kDone, at which Run's loop has already stopped.
  return Step::kDone;
}

CreateDialogue::Step CreateDialogue::ShowCaution() {
  frame_.ShowHeading(kTitle);
  console_.WriteLines(5, column(),
                      {"              CAUTION", "", "Execution of command  71 creates a",
                       "completely new set of  data."});
  if (!on_fixed_disk()) {
    console_.WriteLines(
        console_.row() + 1, column(),
        {"A  recently  formatted diskette is", "recommended  for use at this  time.", ""});
  }
  // Placed relative to the console's row, because the advice about diskettes above is not shown
  // for a fixed disk.
  console_.WriteLines(console_.row() + 1, column(),
                      {"To continue, enter the 6-character", "company code  that identifies  the",
                       "company you are creating", "", "           Otherwise"});
  return Step::kCode;
}

CreateDialogue::Step CreateDialogue::AskCode() {
  console_.NormalColour();
  console_.WriteAt(kCodeField.row, column(), "Press ");
  console_.WriteFunctionKey(1);
  const Field code = console_.EnterCapitalsWithDefault(kCodeField, kPlaceholder);
  // The end key leaves the command with nothing created. An exit that is neither this nor an
  // accepted code asks again without drawing the caution anew.
  if (code.exit == Exit::kEnd) return Step::kDone;
  if (code.exit != Exit::kAccepted) return Step::kCode;

  id_.code = code.text;
  Fault fault = CheckCompanyCode(id_.code);
  // Each test runs only if those before it found nothing, so a malformed code never causes disk
  // access. A fixed disk is judged by its free clusters, a removable one by writing a scratch file
  // of the needed size.
  if (!fault) fault = on_fixed_disk() ? CheckDiskFree() : CheckRemovableDisk(frame_, kBytesNeeded);
  if (!fault) fault = CheckCompanyExists(frame_, id_);
  return fault ? Refuse(console_, *fault, Step::kCode) : Step::kConfirm;
}

CreateDialogue::Step CreateDialogue::Confirm() {
  // A no returns to the code with the caution still in place; a failed lock starts again from the
  // caution, which draws the whole screen.
  if (!ConfirmCompanyCommand(console_, kConfirmRow, column())) return Step::kCode;
  const bool locked = LockCompanyCode(frame_, id_, [this] { frame_.ShowHeading(kTitle); });
  return locked ? Step::kCreate : Step::kCaution;
}

CreateDialogue::Step CreateDialogue::Create() {
  // Releases the lock if reading the configuration or creating the files throws. The session then
  // still has its former company, since its code is set only after both have succeeded.
  LockRelease lock(frame_.drives(), id_.LockFile());
  frame_.ShowHeading(std::string(kTitle) + ": " + id_.code);
  console_.ShowPleaseWait();
  const EditionConfig edition = ReadEditionConfig(frame_.drives(), SystemConfigFile(frame_));
  CreateCompanyFiles(frame_.drives(), id_, edition.installation);
  frame_.session().set_company_code(id_.code);
  lock.Keep();
  return Step::kDone;
}

Fault CreateDialogue::CheckDiskFree() const {
  const std::optional<DiskClusters> clusters = DiskFree(frame_.drives(), id_.drive);
  // A drive that gives no answer is reported as not ready. With an answer, 11 free clusters are
  // refused as a full disk and 12 are enough.
  if (!clusters) return DataDiskMessage(ErrorNumber::kNotReady);
  if (clusters->free < kClustersNeeded) return DataDiskMessage(ErrorNumber::kDiskFull);
  return {};
}

}  // namespace

void CreateCompany(Frame& frame) { CreateDialogue(frame).Run(); }

}  // namespace quillon::company_code
