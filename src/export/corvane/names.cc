/*
 * Keeps the named objects of each kind in a page that a header word points to. An entry is 14
 * bytes: first page, length, name and zeros, and it is free while its first page is kNoPage.
 * NewNameEntry only picks a place, so the caller must set first_page and then call WriteNameEntry
 * before the entry counts as used.
 */
#include "export/corvane/names.h"

#include <algorithm>

#include "encoding/fields.h"
#include "encoding/text.h"
#include "export/corvane/file_code.h"
#include "export/corvane/filing_status.h"

namespace quillon::corvane {
namespace {

constexpr int kEntries = 8;
constexpr int kEntrySize = 14;
constexpr int kLongestName = 10;

// Kind 20 has its own word at 98. The others are in the table at 104, so kind 21 is at 104 and
// kind 30 at 122.
Header NamesPageWord(int kind) {
  if (kind == kFirstNamedKind) return Header::kFirstKindNames;
  return TableEntry(Header::kOtherKindNames, kind - kFirstNamedKind - 1);
}

}  // namespace

std::string ObjectName(std::string_view given) {
  const std::string words = TrimBlanks(given);
  std::string name = Slice(words.substr(0, words.find(' ')), 0, kLongestName);
  std::ranges::transform(name, name.begin(), Capital);
  return name;
}

std::vector<NameEntry> NamesOfKind(const Pages& pages, int kind) {
  const int page = pages.header(NamesPageWord(kind));
  if (page == kNoPage) return {};
  std::vector<NameEntry> entries;
  FieldReader fields(pages.Page(page), "");
  for (int offset = 0; offset < kEntries * kEntrySize; offset += kEntrySize) {
    const int first_page = fields.At(offset).Word();
    if (first_page == kNoPage) continue;
    const int length = fields.Byte();
    Require(length <= kLongestName, FilingStatus::kUnreadable);
    entries.push_back({offset, first_page, std::string(fields.Bytes(length))});
  }
  return entries;
}

NameEntry NewNameEntry(Pages& pages, int kind, const std::string& name) {
  const Header word = NamesPageWord(kind);
  if (pages.header(word) == kNoPage) pages.set_header(word, pages.Take());
  int offset = 0;
  for (const NameEntry& entry : NamesOfKind(pages, kind)) {
    Require(entry.name != name, FilingStatus::kNameExists);
    // Entries come in page order, so the offset stops at the first gap: with 0 and 28 taken it
    // stays at 14. The loop still runs on, to find a duplicate name behind the gap.
    if (entry.offset == offset) offset += kEntrySize;
  }
  Require(offset < kEntries * kEntrySize, FilingStatus::kNamesFull);
  return {.offset = offset, .name = name};
}

void WriteNameEntry(Pages& pages, int kind, const NameEntry& entry) {
  FieldWriter fields;
  fields.Word(entry.first_page).Byte(Length(entry.name)).Bytes(entry.name);
  fields.Zeros(kEntrySize - Length(fields.bytes()));
  pages.Write(pages.header(NamesPageWord(kind)), entry.offset, fields.bytes());
}

}  // namespace quillon::corvane
