/*
 * Holds one file in memory as pages and runs the operations on it through Operate, which writes or
 * marks the changes and then keeps or undoes them. Creating and opening stand outside it, since
 * they make the open file in the first place. The scan belongs to the open file: a read sets its
 * current object, and a rewrite or delete acts on that object.
 */
#include "export/corvane/filing_file.h"

#include <algorithm>

namespace quillon::corvane {
namespace {

using enum FilingStatus;

void ListNames(const Pages& pages, int kind, int room, std::string& text) {
  std::string names;
  for (const NameEntry& entry : NamesOfKind(pages, kind)) names += entry.name + kFieldEnd;
  names += kTextEnd;
  // The names AB and C need six characters with two TABs and the CR. A room of 5 loses the CR and
  // counts as cut short, but the caller still gets what fits.
  text = names.substr(0, std::max(room, 0));
  Require(text == names, kCutShort);
}

}  // namespace

FilingStatus FilingFile::CreateFilingFile(std::string_view name, WriteThrough write_through,
                                          std::string_view labels, const FieldTable& table) {
  file_.reset();
  const auto create = [&] {
    const FilePath path = PathOf(name);
    Require(!drives_.Exists(path), kFileExists);
    Pages pages;
    WriteForm(pages, labels, table);
    const bool at_once = write_through == WriteThrough::kOn;
    // Written before the pages are moved away and before file_ is set, so that a failed write
    // leaves no file open.
    if (at_once) drives_.Write(path, pages.bytes());
    // With kOff the file starts as unwritten, so that the close writes it even if no record was
    // added.
    file_ = {path, write_through, Contents(std::move(pages)), !at_once};
  };
  return StatusOf(create, kCannotCreate);
}

FilingStatus FilingFile::OpenFilingFile(std::string_view name, WriteThrough write_through) {
  file_.reset();
  const auto open = [&] {
    const FilePath path = PathOf(name);
    file_ = {path, write_through, Contents(Pages(drives_.Read(path)))};
  };
  return StatusOf(open, kCannotOpen);
}

FilingStatus FilingFile::CloseFilingFile() {
  const FilingStatus status = Operate([&] {
    if (file_->is_unwritten) Write();
  });
  file_.reset();
  return status;
}

FilingStatus FilingFile::AddFilingRecord(int kind, std::string_view name, std::string_view values,
                                         const FieldTable& table) {
  if (!file_) return kNotOpen;
  // Taken before the add, since the scan has to forget the object that the header named until
  // then.
  const int special_object = file_->contents.pages().header(Header::kSpecialObject);
  const FilingStatus status = Operate([&] { file_->contents.Add(kind, name, values, table); });
  if (status == kOk && kind == kSpecialKind && file_->scan) file_->scan->Forget(special_object);
  return status;
}

FilingStatus FilingFile::StartFilingScan(int kind, std::string_view name) {
  return Operate([&] { file_->scan.emplace(file_->contents.pages(), kind, name); });
}

FilingStatus FilingFile::ReadFilingObject(int room, std::string& text, FieldTable& table) {
  return Operate([&] {
    Require(file_->scan.has_value(), kNoScan);
    text.clear();
    Scan& scan = *file_->scan;
    const Pages& pages = file_->contents.pages();
    if (scan.lists_names()) return ListNames(pages, scan.kind() + kNameListDistance, room, text);
    // The scan has moved on even if the text is then cut short, since UndoChanges covers the
    // contents and not the scan.
    ReadValues(scan.Next(pages), room, text, table);
  });
}

FilingStatus FilingFile::RewriteFilingRecord(std::string_view values, const FieldTable& table) {
  return Operate([&] {
    const Scan& scan = ScanToChange();
    file_->contents.Rewrite(scan.kind(), scan.current(), values, table);
  });
}

FilingStatus FilingFile::DeleteFilingObject() {
  const FilingStatus status = Operate([&] {
    const Scan& scan = ScanToChange();
    file_->contents.Delete(scan.kind(), scan.current());
  });
  // Only after success: if the write failed, the delete has been undone and the object must stay
  // the current one.
  if (status == kOk) file_->scan->Forget(file_->scan->current());
  return status;
}

FilingStatus FilingFile::ListFilingSlots(int room, std::vector<Slot>& slots) {
  return Operate([&] {
    slots = file_->contents.form().AllSlots();
    if (std::ssize(slots) <= room) return;
    slots.resize(std::max(room, 0));
    throw FilingFailure(kCutShort);
  });
}

FilePath FilingFile::PathOf(std::string_view name) const {
  if (name.ends_with(':')) name.remove_suffix(1);
  return FilePath::Parse(name, current_drive_);
}

FilingStatus FilingFile::Operate(const std::function<void()>& work) {
  if (!file_) return kNotOpen;
  const FilingStatus status = StatusOf([&] {
    work();
    if (!file_->contents.pages().has_changes()) return;
    // Done inside StatusOf, so that a failed write has the changes undone in memory as well.
    if (file_->write_through == WriteThrough::kOn) return Write();
    file_->is_unwritten = true;
  });
  if (status == kOk) {
    file_->contents.KeepChanges();
  } else {
    file_->contents.UndoChanges();
  }
  return status;
}

const Scan& FilingFile::ScanToChange() const {
  const std::optional<Scan>& scan = file_->scan;
  Require(scan && scan->current() != kNoPage, kNoObject);
  Require(scan->kind() != kFormKind, kFormIsFixed);
  return *scan;
}

void FilingFile::Write() { drives_.Write(file_->path, file_->contents.pages().bytes()); }

}  // namespace quillon::corvane
