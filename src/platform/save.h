#pragma once

#include "platform/drives.h"

namespace quillon {

// Something that keeps files in memory and changes them there during a save.
class SaveMember {
 public:
  // Hands the changes to the drives, just before the commit.
  virtual void WriteChanges() = 0;

  // The save is over. Unless it was committed, the changes in memory must be forgotten.
  virtual void EndSave(bool committed) noexcept = 0;

 protected:
  ~SaveMember() = default;
};

// The writes, creations, renames and deletions made while a Save is open take effect together or
// not at all, on however many drives. A save that is destroyed without a commit leaves no trace.
// Saves do not nest.
class [[nodiscard]] Save {
 public:
  explicit Save(Drives& drives, SaveMember* member = nullptr);
  Save(const Save&) = delete;
  Save& operator=(const Save&) = delete;
  ~Save();

  // When it returns, the changes survive a power cut. After any error but 72, they are undone.
  void Commit();

 private:
  void End(bool committed) noexcept;

  Drives& drives_;
  SaveMember* member_;
  bool open_ = true;
};

}  // namespace quillon
