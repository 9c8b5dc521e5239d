/*
 * Yields one object for each call of Next, from a source that the constructor picks: a page number
 * in next_, an index cursor for records by key, or the names page of a named kind. A kind that
 * lists names has no source here, so Next fails for it with kNoObject.
 */
#include "export/corvane/scan.h"

#include <utility>

#include "export/corvane/filing_status.h"

namespace quillon::corvane {

Scan::Scan(const Pages& pages, int kind, std::string_view name)
    : kind_(kind), name_(ObjectName(name)), key_(KeyToSeek(name)) {
  if (kind == kFormKind) {
    next_ = pages.header(Header::kFirstFormScreen);
  } else if (kind == kSpecialKind) {
    next_ = pages.header(Header::kSpecialObject);
  } else if (kind != kRecordKind) {
    Require(IsNamedKind(kind) || lists_names(), FilingStatus::kBadKind);
  } else if (name_.empty()) {
    next_ = pages.header(Header::kLastRecord);
  } else {
    cursor_ = IndexCursor::AtBucketOf(key_);
  }
}

Object Scan::Next(const Pages& pages) {
  current_ = kNoPage;
  const int page = NextPage(pages);
  Require(page != kNoPage, FilingStatus::kNoObject);
  // Record links in a damaged file could form a loop. A file has no more objects than pages, so
  // this count ends the walk.
  Require(++objects_read_ <= pages.count(), FilingStatus::kUnreadable);
  Object object = ReadObject(pages, page);
  current_ = page;
  if (kind_ == kRecordKind) next_ = object.previous_record;
  return object;
}

void Scan::Forget(int first_page) {
  if (current_ == first_page) current_ = kNoPage;
  if (next_ == first_page) next_ = kNoPage;
}

int Scan::NextPage(const Pages& pages) {
  if (cursor_) return cursor_->Seek(pages, key_);
  // The exchange makes the form and the special object come once. For records, Next refills next_
  // with the previous record.
  return IsNamedKind(kind_) ? NextNamedPage(pages) : std::exchange(next_, kNoPage);
}

int Scan::NextNamedPage(const Pages& pages) {
  for (const NameEntry& entry : NamesOfKind(pages, kind_)) {
    if (entry.offset < next_name_offset_ || !(name_.empty() || entry.name == name_)) continue;
    // Offsets are multiples of 14, so one more is enough to pass this entry: after 14, the next
    // can be 28.
    next_name_offset_ = entry.offset + 1;
    return entry.first_page;
  }
  return kNoPage;
}

}  // namespace quillon::corvane
