#pragma once

#include <string>

#include "frame/dialogue.h"
#include "posting/transfer/diskettes.h"
#include "posting/transfer/screens.h"

namespace quillon::transfer {

enum class Selection {
  kAccepted,  // the company is there, and the caller must release its lock
  kAgain,
  kLeft,  // with F1
  kLockRefused,
};

// Asks where another edition keeps the company, makes sure that it is there, and takes its lock.
class TargetDialogue {
 public:
  enum class Purpose { kTransfer, kCopy };

  TargetDialogue(Frame& frame, Diskettes& diskettes, Edition edition, Purpose purpose);

  // Shows the three lines of `intro` and goes through the dialogue once. What was entered is the
  // default of the next time.
  Selection EnterTargetDriveAndCode(std::initializer_list<std::string_view> intro);

  const CompanyId& target() const { return target_; }
  bool copies_addresses() const { return copies_addresses_; }

 private:
  Field Ask(FieldBox box, const std::string& prompt, const std::string& shown);
  Move AskDrive();
  Move AskCode();
  Move Confirm();
  bool AskCopyAddresses();
  Fault CheckTargetData() const;
  void SetFunctionKeys();

  Frame& frame_;
  Console& console_;
  Diskettes& diskettes_;
  const Edition edition_;
  const Purpose purpose_;
  const std::string abbreviation_;
  CompanyId target_;
  bool copies_addresses_ = false;
};

}  // namespace quillon::transfer
