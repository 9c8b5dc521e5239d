// What a Corvane data file holds, and the changes that keep its chains, index and names in step.
#pragma once

#include <string_view>
#include <utility>

#include "export/corvane/form.h"
#include "export/corvane/key_index.h"

namespace quillon::corvane {

// Failures are thrown, and leave changes half made until UndoChanges.
class Contents {
 public:
  explicit Contents(Pages pages) : pages_(std::move(pages)), form_(pages_) { KeepChanges(); }

  const Pages& pages() const { return pages_; }
  const Form& form() const { return form_; }

  // A special object takes the place of the one that is there.
  void Add(int kind, std::string_view name, std::string_view values, const FieldTable& table);

  // The slots that the table does not name keep their values.
  void Rewrite(int kind, int first_page, std::string_view values, const FieldTable& table);

  void Delete(int kind, int first_page);

  void KeepChanges() { pages_.KeepChanges(); }
  void UndoChanges();

 private:
  void Write(Object& object, std::string_view values, const FieldTable& table);
  void AddRecord(std::string_view values, const FieldTable& table);
  void Unlink(const Object& record);

  Pages pages_;
  Form form_;
  KeyIndex index_;
};

}  // namespace quillon::corvane
