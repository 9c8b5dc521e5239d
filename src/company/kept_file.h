// How a company holds its files in memory between saves.
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "company/company_id.h"
#include "encoding/record_file.h"
#include "platform/drives.h"
#include "platform/save.h"

namespace quillon {

// The kept files of one company.
struct FileSet {
  Drives& drives;
  CompanyId id;
  std::vector<SaveMember*> members;
  bool saving = false;

  // Throws std::logic_error outside a save.
  void RequireSave() const;
};

// What a file holds: read when first asked for, and written by the save that changes it. It stays
// at one address for good, also when an abandoned save has it read anew.
template <typename Contents>
class KeptFile : private SaveMember {
 public:
  using Reader = std::function<Contents(Drives&, const CompanyId&)>;
  using Writer = std::function<void(Drives&, const CompanyId&, Contents&)>;

  // Without a writer the contents are derived from other files, and cannot be changed.
  KeptFile(FileSet& files, Reader read, Writer write = nullptr)
      : files_(files), read_(std::move(read)), write_(std::move(write)) {
    files.members.push_back(this);
  }
  KeptFile(const KeptFile&) = delete;
  KeptFile& operator=(const KeptFile&) = delete;

  void Load() const {
    if (loaded_) return;
    contents_ = read_(files_.drives, files_.id);
    loaded_ = true;
  }
  void Forget() { loaded_ = false; }

  const Contents& operator*() const {
    Load();
    return *contents_;
  }
  const Contents* operator->() const { return &**this; }

  Contents& Change() {
    files_.RequireSave();
    Load();
    if constexpr (std::equality_comparable<Contents>) {
      if (!touched_) before_ = contents_;
    }
    touched_ = true;
    return *contents_;
  }

  // Does not read the file.
  void Replace(Contents contents) {
    files_.RequireSave();
    contents_ = std::move(contents);
    loaded_ = touched_ = true;
  }

  bool is_changed() const {
    if constexpr (std::equality_comparable<Contents>) {
      if (before_) return *before_ != *contents_;
    }
    return touched_;
  }

 private:
  void WriteChanges() override {
    if (is_changed()) write_(files_.drives, files_.id, *contents_);
  }

  void EndSave(bool committed) noexcept override {
    if (!committed) {
      if (before_) contents_ = std::move(before_);
      Forget();
    }
    before_.reset();
    touched_ = false;
  }

  FileSet& files_;
  Reader read_;
  Writer write_;
  mutable std::optional<Contents> contents_;
  mutable bool loaded_ = false;
  std::optional<Contents> before_;  // as the open save found them
  bool touched_ = false;
};

class KeptRecords : public KeptFile<RecordFile> {
 public:
  // A file with fewer records than `needed` gives is damaged.
  KeptRecords(FileSet& files, std::string_view extension, int record_length,
              std::function<int()> needed = nullptr);

  // Empties the file without reading it.
  void Clear() { Replace(RecordFile::Empty(id_.File(extension_), record_length_)); }

 private:
  const CompanyId& id_;
  std::string_view extension_;
  int record_length_;
};

}  // namespace quillon
