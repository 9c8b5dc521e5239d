/*
 * Settles the disk and the names for one module's objects. Ask steps through the fields of the
 * form, and AskName puts each typed name to a check that can refuse it or call for consent to
 * replace what exists. The checks look in catalogue_, so OpenObjectCatalogue has to succeed first;
 * the drive question does not let the operator go forward until it has.
 */
#include "export/zema/target_questions.h"

#include <algorithm>
#include <utility>

#include "export/zema/messages.h"
#include "platform/error.h"

namespace quillon::zema {
namespace {

constexpr std::span<const Message> kExistsWarning(&message::kNameExists, 1);

}  // namespace

Move TargetQuestions::Ask() {
  for (int field = field::kTargetDrive; field < field::kCount;) {
    const Move move = AskField(field);
    if (move == Move::kQuit || (move == Move::kBack && field == field::kTargetDrive)) return move;
    // With two names alike the process command counts as a plain step forward, so that the
    // questions go on and a later check can refuse the duplicate.
    if (move == Move::kProcess && names_.are_distinct()) break;
    field += move == Move::kBack ? -1 : 1;
  }
  return Move::kProcess;
}

Move TargetQuestions::TakeDefaults() {
  // These names skip the checks, so nothing is asked about objects they would replace.
  names_ = defaults_;
  return OpenObjectCatalogue() ? Move::kProcess : Ask();
}

Move TargetQuestions::AskField(int field) {
  switch (field) {
    case field::kTargetDrive: return AskDrive();
    case field::kFileName: return AskObjectName(field, names_.file, {});
    case field::kAbbreviation:
      return AskName(field, names_.abbreviation,
                     [this](const std::string& answer) { return CheckAbbreviation(answer); });
    case field::kScreenName: return AskObjectName(field, names_.screen, {names_.file});
    default: return AskObjectName(field, names_.listing, {names_.file, names_.screen});
  }
}

Move TargetQuestions::AskDrive() {
  // Another disk may be chosen now, so the lock on the old one goes first, and names accepted
  // against its catalogue go back to the defaults.
  lock_.reset();
  names_ = defaults_;
  for (int field = field::kFileName; field < field::kCount; ++field) desk_.panel.Show(field, "");
  while (true) {
    const Move move = desk_.panel.AskDrive(field::kTargetDrive, drive_);
    if (!IsForward(move) || OpenObjectCatalogue()) return move;
  }
}

bool TargetQuestions::OpenObjectCatalogue() {
  Message failure = message::kMountTarget;
  try {
    if (!desk_.drives.IsReady(drive_)) {
      desk_.panel.Warn(failure);
      return false;
    }
    Lock lock = desk_.TakeLock(FilePath(drive_, "ZEMA.LOK"));
    CreateObjectCatalogue(desk_.drives, ZemaCatalogue(drive_));
    failure = message::kNoCatalogue;
    catalogue_ = Catalogue(desk_.drives, ZemaCatalogue(drive_));
    // Kept only once the catalogue is open; after an earlier exception the local lock goes out of
    // scope and lock_ is unchanged.
    lock_ = std::move(lock);
    return true;
  } catch (const LockBusy& busy) {
    desk_.panel.Tell(message::kInUse, busy.what());
  } catch (const Error& error) {
    desk_.panel.Warn(failure, error.what());
  }
  return false;
}

Move TargetQuestions::AskName(int field, std::string& name, const Check& check) {
  std::string answer = name;
  while (true) {
    const Move move = desk_.panel.Ask(field, answer);
    if (!IsForward(move)) {
      desk_.panel.Show(field, name);
      return move;
    }
    const Objection objection = check(answer);
    if (objection.refusal != nullptr) {
      desk_.panel.Warn(*objection.refusal);
      continue;
    }
    const Move reply =
        objection.warnings.empty() ? move : desk_.panel.AskToReplace(objection.warnings);
    // Declining to replace leads back to the question with the typed answer still in place, and
    // the name as it was.
    if (reply == Move::kBack) continue;
    name = answer;
    return reply;
  }
}

Move TargetQuestions::AskObjectName(int field, std::string& name,
                                    const std::vector<std::string>& taken) {
  return AskName(field, name, [&](const std::string& answer) -> Objection {
    if (!ValidateObjectName(answer) || std::ranges::count(taken, answer) > 0) {
      return {.refusal = &message::kInvalidName};
    }
    if (catalogue_.Find(answer) != nullptr) return {.warnings = kExistsWarning};
    return {};
  });
}

TargetQuestions::Objection TargetQuestions::CheckAbbreviation(
    const std::string& abbreviation) const {
  if (!ValidateAbbreviation(abbreviation)) return {.refusal = &message::kInvalidName};
  if (abbreviation.starts_with("ZEMA")) return {.refusal = &message::kSystemName};

  const std::vector<std::string> owners = catalogue_.DefinitionsOf(abbreviation);
  if (owners.empty()) return {};
  // The order of the cases matters: if the default file name were CUST, a file named CUST2 would
  // get this warning even when it owns the abbreviation itself, and would not reach the exemption
  // below.
  if (names_.file.starts_with(defaults_.file)) return {.warnings = kExistsWarning};
  if (abbreviation == defaults_.abbreviation) return {.warnings = message::kOverwriteWarning};

  // The operator has already agreed to replace the file of this name, but no other.
  if (owners == std::vector{names_.file}) return {};
  return {.warnings = kExistsWarning};
}

}  // namespace quillon::zema
