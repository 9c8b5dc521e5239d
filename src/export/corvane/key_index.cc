/*
 * Finds records through a hash table kept in the file's pages. A key picks one of 60 bucket pages,
 * and IndexCursor goes through the 12 entries of that page and then through the overflow pages
 * linked to it. Stored records and search texts both get their keys from KeyOfCompactText, so that
 * they can be compared byte by byte. Remove has to be given the same key as Insert, since the key
 * chooses the chain.
 */
#include "export/corvane/key_index.h"

#include "encoding/fields.h"
#include "export/corvane/file_code.h"
#include "export/corvane/filing_status.h"

namespace quillon::corvane {
namespace {

constexpr int kKeyLength = 8;
constexpr int kEntrySize = 10;  // the key, and the record's first page
constexpr int kEntriesPerPage = 12;
constexpr int kOverflowBlock = 120;
constexpr int kOverflowQuarter = 122;

constexpr int kFirstBucket = 4;
constexpr int kBuckets = 60;

// "Oak" gives CFh, C1h, CBh and five zero bytes. Texts that agree in their first 8 characters
// share a key.
std::string KeyOfCompactText(std::string_view text) {
  std::string key;
  for (const char character : text.substr(0, kKeyLength)) key += ToFileCode(Capital(character));
  key.resize(kKeyLength, '\0');
  return key;
}

// Each byte is mixed into the low eight of nine bits, which are then rotated to the left.
int BucketOf(std::string_view key) {
  int bits = 0;
  for (const unsigned char byte : key) {
    bits ^= byte;
    // A first byte of C1h gives 182h; its bit 8 then comes in at the bottom in the next round.
    bits = (bits << 1 | bits >> 8) & 0x1FF;
  }
  return (bits & 0xFF) % kBuckets + kFirstBucket;
}

void SetOverflowLink(Pages& pages, int page, int next) {
  FieldWriter link;
  link.Word(next / kPagesPerBlock).Word(next % kPagesPerBlock).Integer(-1);
  pages.Write(page, kOverflowBlock, link.bytes());
}

void AddOverflowPage(Pages& pages, int last_page) {
  const int page = pages.Take();
  SetOverflowLink(pages, page, kNoPage);
  SetOverflowLink(pages, last_page, page);
}

}  // namespace

std::string KeyOfRecord(const Object& record) {
  const ScreenItems& items = record.screens.front().items;
  return KeyOfCompactText(items.empty() ? "" : CompactText(items.front().body));
}

std::string KeyToSeek(std::string_view text) {
  std::string compact;
  for (const char character : text) {
    const bool follows_word = !compact.empty() && compact.back() != ' ';
    if (character != ' ' || follows_word) compact += character;
  }
  return KeyOfCompactText(compact);
}

IndexCursor IndexCursor::AtBucketOf(std::string_view key) { return IndexCursor(BucketOf(key)); }

bool IndexCursor::Advance(const Pages& pages) {
  if (entry_ + 1 < kEntriesPerPage) {
    ++entry_;
    return true;
  }
  const int block = pages.Word(page_, kOverflowBlock);
  // The cursor stays on the last entry, so that Insert can add a page and advance again.
  if (block == 0) return false;
  // Links that run in a circle would otherwise be followed without end.
  Require(++links_followed_ < pages.count(), FilingStatus::kUnreadable);
  page_ = block * kPagesPerBlock + pages.Word(page_, kOverflowQuarter);
  entry_ = 0;
  return true;
}

int IndexCursor::Seek(const Pages& pages, std::string_view key) {
  // The search goes on from where the cursor stands, so further calls find further records with
  // the same key.
  while (Advance(pages)) {
    // A removed entry keeps its key bytes, so its record has to be looked at too.
    const bool has_key = pages.Page(page_).substr(offset(), kKeyLength) == key;
    if (has_key && record(pages) != kNoPage) return record(pages);
  }
  return kNoPage;
}

int IndexCursor::offset() const { return entry_ * kEntrySize; }

int IndexCursor::record(const Pages& pages) const {
  return pages.Word(page_, offset() + kKeyLength);
}

void KeyIndex::Insert(Pages& pages, std::string_view key, int record) {
  const int bucket = BucketOf(key);
  int& start = first_with_room_.try_emplace(bucket, bucket).first->second;
  IndexCursor cursor(start);
  do {
    while (!cursor.Advance(pages)) AddOverflowPage(pages, cursor.page());
  } while (cursor.record(pages) != kNoPage);
  pages.Write(cursor.page(), cursor.offset(), FieldWriter().Bytes(key).Word(record).bytes());
  start = cursor.page();
}

void KeyIndex::Remove(Pages& pages, std::string_view key, int record) {
  const int bucket = BucketOf(key);
  IndexCursor cursor(bucket);
  do {
    Require(cursor.Advance(pages), FilingStatus::kUnreadable);
  } while (cursor.record(pages) != record);
  pages.SetWord(cursor.page(), cursor.offset() + kKeyLength, kNoPage);
  // The freed entry may lie before the remembered page, so the next insert has to start from the
  // bucket again.
  first_with_room_.erase(bucket);
}

}  // namespace quillon::corvane
