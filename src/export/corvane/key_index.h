// Finds the records of a Corvane data file by their first eight characters: 60 buckets, each a
// chain of pages with 12 entries.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "export/corvane/objects.h"

namespace quillon::corvane {

// Eight bytes in the file code, in capitals and filled up with zeros.
std::string KeyOfRecord(const Object& record);
std::string KeyToSeek(std::string_view text);

// Stands on an entry of a bucket's chain, or before the first entry of a page.
class IndexCursor {
 public:
  explicit IndexCursor(int page) : page_(page) {}
  static IndexCursor AtBucketOf(std::string_view key);

  // False at the end of the chain, where the cursor stays.
  bool Advance(const Pages& pages);

  // Advances to the next record that has the key, and gives its first page, if there is one.
  int Seek(const Pages& pages, std::string_view key);

  int page() const { return page_; }
  int offset() const;
  int record(const Pages& pages) const;

 private:
  int page_;
  int entry_ = -1;
  int links_followed_ = 0;
};

class KeyIndex {
 public:
  void Insert(Pages& pages, std::string_view key, int record);
  void Remove(Pages& pages, std::string_view key, int record);

 private:
  // For a bucket, the page before which its chain is known to be full. Without it, a ledger whose
  // names all start alike would take quadratic time.
  std::map<int, int> first_with_room_;
};

}  // namespace quillon::corvane
