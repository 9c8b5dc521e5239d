/*
 * Adds, rewrites and deletes the objects of a paged data file, and updates whatever refers to
 * them: the header, the chain of records, the key index or the table of names. The kind of an
 * object decides which of these apply. Write is the common path, filling the object through the
 * form and then storing it in the pages. An object's first page is its identity here, so
 * references to a new one are made after Write.
 */
#include "export/corvane/contents.h"

#include "export/corvane/filing_status.h"
#include "export/corvane/names.h"
#include "export/corvane/scan.h"

namespace quillon::corvane {
namespace {

constexpr int kMostRecords = 32000;

// What stands in the place of a record's number.
int NumberOfKind(int kind) {
  if (kind == kSpecialKind || kind == kFirstNamedKind) return 0xFFFD;
  if (kind == kFirstNamedKind + 1) return 0xFFFE;
  return kind == kFirstNamedKind + 2 ? 0xFFF8 : 0;
}

}  // namespace

void Contents::Add(int kind, std::string_view name, std::string_view values,
                   const FieldTable& table) {
  Require(kind != kFormKind, FilingStatus::kFormIsFixed);
  if (kind == kRecordKind) return AddRecord(values, table);
  Object object = {.number = NumberOfKind(kind)};
  if (kind == kSpecialKind) {
    Write(object, values, table);
    // Delete clears the header's entry, so the new object's page must be set after it.
    if (const int old = pages_.header(Header::kSpecialObject)) Delete(kind, old);
    return pages_.set_header(Header::kSpecialObject, object.first_page());
  }
  Require(IsNamedKind(kind), FilingStatus::kBadKind);
  NameEntry entry = NewNameEntry(pages_, kind, ObjectName(name));
  Write(object, values, table);
  entry.first_page = object.first_page();
  WriteNameEntry(pages_, kind, entry);
}

void Contents::Rewrite(int kind, int first_page, std::string_view values, const FieldTable& table) {
  Object object = ReadObject(pages_, first_page);
  // Taken before Write changes the object, since the index entry can be found only by the old key.
  const std::string old_key = KeyOfRecord(object);
  Write(object, values, table);
  const std::string key = KeyOfRecord(object);
  if (kind != kRecordKind || key == old_key) return;
  index_.Remove(pages_, old_key, first_page);
  index_.Insert(pages_, key, first_page);
}

void Contents::Delete(int kind, int first_page) {
  const Object object = ReadObject(pages_, first_page);
  if (kind == kRecordKind) {
    index_.Remove(pages_, KeyOfRecord(object), first_page);
    Unlink(object);
  } else if (kind == kSpecialKind) {
    pages_.set_header(Header::kSpecialObject, kNoPage);
  } else {
    for (const NameEntry& entry : NamesOfKind(pages_, kind)) {
      if (entry.first_page != first_page) continue;
      // The entry keeps its place and name and loses just its page.
      WriteNameEntry(pages_, kind, {entry.offset, kNoPage, entry.name});
    }
  }
  // Comes last, after the references to the object have been removed.
  FreeObject(pages_, object);
}

void Contents::UndoChanges() {
  pages_.UndoChanges();
  // The index in memory may hold keys from the changes just undone, so it is dropped as well.
  index_ = {};
}

void Contents::Write(Object& object, std::string_view values, const FieldTable& table) {
  const int screen_count = form_.FillIn(object, values, table);
  WriteObject(pages_, object, screen_count);
}

void Contents::AddRecord(std::string_view values, const FieldTable& table) {
  Object record = {.number = pages_.header(Header::kRecordCount) + 1,
                   .previous_record = pages_.header(Header::kLastRecord)};
  // With a count of 31999 one more record fits, as number 32000; the next is refused. Deleted
  // records still count.
  Require(record.number <= kMostRecords, FilingStatus::kFileFull);
  Write(record, values, table);
  index_.Insert(pages_, KeyOfRecord(record), record.first_page());
  // The former last record must point forward to the new one; the first record of a file has none
  // before it.
  if (record.previous_record != kNoPage) {
    pages_.SetWord(record.previous_record, kNextRecord, record.first_page());
  }
  pages_.set_header(Header::kLastRecord, record.first_page());
  pages_.set_header(Header::kRecordCount, record.number);
}

// The header's count stays, since it also gives the next record its number.
void Contents::Unlink(const Object& record) {
  // Taking B out of A, B, C makes C point back to A and A forward to C. If B was the last, the
  // header names A instead, or no page if B stood alone.
  if (record.next_record == kNoPage) {
    pages_.set_header(Header::kLastRecord, record.previous_record);
  } else {
    pages_.SetWord(record.next_record, kPreviousRecord, record.previous_record);
  }
  if (record.previous_record != kNoPage) {
    pages_.SetWord(record.previous_record, kNextRecord, record.next_record);
  }
}

}  // namespace quillon::corvane
