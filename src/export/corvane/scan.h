// A walk over the objects of one kind.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "export/corvane/key_index.h"
#include "export/corvane/names.h"

namespace quillon::corvane {

// The kinds of object besides the named ones.
inline constexpr int kFormKind = 1;
inline constexpr int kRecordKind = 2;
inline constexpr int kSpecialKind = 3;

// A scan of the kind that lies this far below a named kind lists that kind's names.
inline constexpr int kNameListDistance = 11;

class Scan {
 public:
  // `name` is the key of the records, or the name of the named object, that the scan is to yield.
  // Without one it yields all, records from the newest to the oldest.
  Scan(const Pages& pages, int kind, std::string_view name);

  int kind() const { return kind_; }
  bool lists_names() const { return IsNamedKind(kind_ + kNameListDistance); }

  // The first page of the object last read, if it is still there.
  int current() const { return current_; }

  // Fails if there is no further object.
  Object Next(const Pages& pages);

  // To be called when the object that starts at this page is deleted.
  void Forget(int first_page);

 private:
  int NextPage(const Pages& pages);
  int NextNamedPage(const Pages& pages);

  int kind_;
  std::string name_;
  std::string key_;
  std::optional<IndexCursor> cursor_;  // for records by key
  int next_name_offset_ = 0;
  int current_ = kNoPage;
  int next_ = kNoPage;
  int objects_read_ = 0;
};

}  // namespace quillon::corvane
