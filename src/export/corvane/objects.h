// The form, a record, the special object or a named object, as a chain of screen objects, each of
// which is a chain of pages. An object is known by the first page of its first screen.
#pragma once

#include <vector>

#include "export/corvane/pages.h"
#include "export/corvane/screen_item.h"

namespace quillon::corvane {

// The words that only an object's first screen has, by their offsets in its first page.
enum RecordWord { kRecordNumber = 6, kNextRecord = 8, kPreviousRecord = 10 };

struct ScreenObject {
  std::vector<int> pages;  // none until it is written
  ScreenItems items;
};

struct Object {
  int number = 0;
  int next_record = kNoPage;
  int previous_record = kNoPage;
  std::vector<ScreenObject> screens;

  int first_page() const { return screens.front().pages.front(); }
};

Object ReadObject(const Pages& pages, int first_page);

// Writes the object's first `screen_count` screens. One that has pages keeps its first.
void WriteObject(Pages& pages, Object& object, int screen_count);

void FreeObject(Pages& pages, const Object& object);

}  // namespace quillon::corvane
