// A Corvane data file in memory: its header, its pages of 128 bytes and their free list.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillon::corvane {

inline constexpr int kNoPage = 0;
inline constexpr int kPageSize = 128;
inline constexpr int kPagesPerBlock = 4;
inline constexpr int kPageLink = 126;  // the word that names the next page of a chain

// The words of the header that stand for themselves, and the first of each table.
enum class Header {
  kFirstFormScreen = 0,
  kLastFormScreen = 2,
  kFormScreenCount = 4,
  kRecordCount = 6,
  kLastRecord = 8,
  kLastBlock = 10,
  kFreeCount = 12,
  kFirstFree = 14,
  kFormScreens = 22,
  kFirstKindNames = 98,
  kSpecialObject = 100,
  kOtherKindNames = 104,
};

constexpr Header TableEntry(Header table, int index) {
  return Header{static_cast<int>(table) + 2 * index};
}

// Every page number is checked, so that one from a damaged file fails with a status.
class Pages {
 public:
  // A new file, with an empty index and no objects.
  Pages();
  explicit Pages(std::string file);

  const std::string& bytes() const { return bytes_; }
  int count() const;

  int header(Header word) const { return WordAt(static_cast<int>(word)); }
  void set_header(Header word, int value) { PutWord(static_cast<int>(word), value); }

  // Good until the next change.
  std::string_view Page(int page) const;
  int Word(int page, int offset) const { return WordAt(Start(page) + offset); }

  void Write(int page, int offset, std::string_view bytes) { Put(Start(page) + offset, bytes); }
  void SetWord(int page, int offset, int value) { PutWord(Start(page) + offset, value); }

  // Grows the file unless `wanted` pages can be taken as it is.
  void Reserve(int wanted);

  // The head of the free list, zeroed.
  int Take();

  // Puts the pages of a linked chain in front of the free list.
  void Free(const std::vector<int>& chain);

  // The changes since the last call of either of the other two.
  bool has_changes() const { return !replaced_.empty(); }
  void KeepChanges();
  void UndoChanges();

 private:
  int Start(int page) const;
  int WordAt(int offset) const;
  void PutWord(int offset, int value);
  void Put(int offset, std::string_view bytes);
  void Grow();

  std::string bytes_;
  std::size_t kept_size_ = 0;
  std::vector<std::pair<int, std::string>> replaced_;  // offsets, and what stood there
};

}  // namespace quillon::corvane
