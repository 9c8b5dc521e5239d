/*
 * Finds out which modules of which company are to be built. Ask walks a numbered list: the drive,
 * the company code, then one question for each offer. OfferModules makes the offers once a code is
 * given, so the list grows while it is being walked. The steps share straight_: once the process
 * command sets it, the module answers stand without being asked, but passwords not yet accepted
 * are still asked for, and going back clears it.
 */
#include "export/zema/source_questions.h"

#include <algorithm>

#include "editions/config.h"
#include "encoding/text.h"
#include "export/zema/messages.h"
#include "frame/dos_services.h"
#include "platform/error.h"

namespace quillon::zema {
namespace {

enum Question { kDrive, kCompanyCode, kFirstModule };

// "GA" for general accounting.
std::string EditionLetters(const CompanyId& company) {
  const std::string_view abbreviation = InfoOf(editions::EditionOf(company)).abbreviation;
  return {abbreviation.front(), abbreviation.back()};
}

}  // namespace

std::optional<std::deque<Supply>> SourceQuestions::Ask() {
  straight_ = false;
  while (question_ < kFirstModule + std::ssize(offers_)) {
    const Move move = AskQuestion();
    if (move == Move::kQuit) return std::nullopt;
    if (move == Move::kProcess) straight_ = true;
    if (move == Move::kBack) straight_ = false;
    // Back from the drive question stays at 0 and asks it again.
    question_ = std::max(question_ + (move == Move::kBack ? -1 : 1), 0);
  }
  // The loop ends one past the last question: with three offers question_ is 5 here, and 4 is
  // where the next Ask resumes.
  --question_;

  std::deque<Supply> chosen;
  for (const Offer& offer : offers_) {
    if (offer.wanted) chosen.push_back(offer.supply);
  }
  return chosen;
}

Move SourceQuestions::AskQuestion() {
  if (question_ == kDrive) return AskDrive();
  if (question_ == kCompanyCode) return AskCompanyCode();
  return AskModule(offers_[question_ - kFirstModule]);
}

Move SourceQuestions::AskDrive() {
  while (true) {
    const Move move = desk_.panel.AskDrive(field::kSourceDrive, drive_);
    if (!IsForward(move)) return move;
    // When the program was started from a diskette in this same drive, its disk has to make room
    // for the data disk first.
    if (drive_ == desk_.program_drive && (drive_ == 'A' || drive_ == 'B')) {
      desk_.panel.AskForDisk(message::kInsertDataDisk);
    }
    if (drive_ != 'A' || desk_.drives.IsReady(drive_)) return move;
    desk_.panel.Warn(message::kMountSource);
  }
}

// On the way to processing the code stands, but unless its companies were found under it on this
// drive they are looked for again. With no code given there is nothing to look for.
Move SourceQuestions::AskCompanyCode() {
  // The first offer can speak for the rest, since OfferModules makes them all from the same drive_
  // and code_.
  const bool found_here = !offers_.empty() && offers_.front().supply.company.drive == drive_ &&
                          offers_.front().supply.company.code == code_;
  if (straight_ && (found_here || (offers_.empty() && code_ == kPlaceholder))) {
    return Move::kProcess;
  }
  const Move move = straight_ ? Move::kProcess : desk_.panel.Ask(field::kCompanyCode, code_);
  if (!IsForward(move)) return move;
  OfferModules();
  if (!offers_.empty()) return move;
  desk_.panel.Warn(message::kNoFiles);
  // Leads to the drive question and, through Ask, clears straight_, so that the operator can
  // correct either answer.
  return Move::kBack;
}

// On the way to processing the answer stands, but a module is still not built without its
// edition's password.
Move SourceQuestions::AskModule(Offer& offer) {
  const Supply& supply = offer.supply;
  Move move = Move::kProcess;
  while (true) {
    if (!straight_) {
      std::string answer = offer.wanted ? "Y" : "N";
      move = desk_.panel.Ask(field::Answer(supply.info.module), answer);
      // The answer is stored before the move is looked at, so a Y or N typed when going back is
      // kept. Other text is refused only on the way forward, and the question then shows the last
      // valid answer again.
      if (answer == "Y" || answer == "N") {
        offer.wanted = answer == "Y";
      } else if (IsForward(move)) {
        desk_.panel.Warn(message::kInvalidAnswer);
        continue;
      }
    }
    // One password opens all modules taken from the same edition, so it is asked for only until it
    // has been accepted once.
    if (!IsForward(move) || !offer.wanted || opened_editions_.contains(supply.company.edition)) {
      return move;
    }
    move = AskPassword(supply);
    if (move != Move::kBack) return move;
    // Back from the password returns to this module's own answer, which must now really be asked;
    // with straight_ still set the loop would come right back to the password.
    straight_ = false;
  }
}

Move SourceQuestions::AskPassword(const Supply& supply) {
  while (true) {
    std::string typed;
    const Move move = desk_.panel.Ask(field::Password(supply.info.module), typed);
    if (!IsForward(move)) return move;
    if (CheckCompanyPassword(supply.company, typed)) {
      opened_editions_.insert(supply.company.edition);
      return move;
    }
  }
}

bool SourceQuestions::CheckCompanyPassword(const CompanyId& company, const std::string& typed) {
  try {
    const Lock lock = desk_.TakeLock(company.LockFile());
    const auto password = editions::ReadEditionConfig(desk_.drives, company).password;
    // An edition without a password accepts anything typed. Otherwise only the typed text is put
    // in upper case, so abc matches a stored ABC.
    if (!password || TrimBlanks(*password) == UpperCaseLetters(typed)) return true;
    desk_.panel.Warn(message::kWrongPassword);
  } catch (const LockBusy& busy) {
    desk_.panel.Tell(message::kInUse, busy.what());
  } catch (const Error& error) {
    desk_.panel.Warn(message::kUnrecoverable, error.what());
  }
  return false;
}

std::optional<CompanyId> SourceQuestions::FindEditionFiles(editions::Edition edition) const {
  CompanyId company = CompanyIn(edition, drive_, code_);
  const std::string name = company.edition + code_ + "." + std::string(extension::kConfig);
  // The name contains what the operator typed as the code, so it is checked before the disk is
  // searched for it.
  if (!FilePath::IsValidName(name) || FindFile(desk_.drives, drive_, name).empty()) {
    return std::nullopt;
  }
  return company;
}

// The passwords given so far may have been another company's.
void SourceQuestions::OfferModules() {
  opened_editions_.clear();
  offers_.clear();
  const std::optional<CompanyId> ledger = FindEditionFiles(editions::Edition::kGeneralAccounting);
  for (const ModuleInfo& info : kModules) {
    std::optional<CompanyId> company = FindEditionFiles(info.own_edition);
    // A module's own edition comes first; the ledger's company stands in only for modules that the
    // ledger can supply.
    if (!company && info.is_in_ledger()) company = ledger;
    if (company) offers_.push_back({{info, *company}});
    // Modules without files are shown too, as blanks, which wipe what an earlier code left on the
    // form.
    desk_.panel.ShowModuleName(info.module, company ? info.name : "", kNormal);
    desk_.panel.Show(field::Edition(info.module), company ? EditionLetters(*company) : "");
    desk_.panel.Show(field::Answer(info.module), company ? "Y" : "");
  }
}

}  // namespace quillon::zema
