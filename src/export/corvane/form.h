// A file's form: the labels on its screens, and the slots between them that take the values.
//
// A text holds a label or a value for each entry of its field table. Each ends with TAB, the last
// with TAB or CR; those that are missing are empty.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "export/corvane/objects.h"

namespace quillon::corvane {

inline constexpr char kFieldEnd = '\t';
inline constexpr char kTextEnd = '\r';

// All count from 1. A value whose column or row is 0 stands one blank behind its label.
struct FieldPlace {
  int screen = 1;
  int slot = 1;
  int column = 0;
  int row = 0;

  bool operator==(const FieldPlace&) const = default;
};

using FieldTable = std::vector<FieldPlace>;

struct Slot {
  int screen = 1;
  int first = 0;   // position
  int length = 0;  // in positions

  bool operator==(const Slot&) const = default;
};

// Into a new file.
void WriteForm(Pages& pages, std::string_view labels, const FieldTable& table);

class Form {
 public:
  explicit Form(const Pages& pages);

  std::vector<Slot> AllSlots() const;

  // Puts the values into their slots, and gives the object the screens that it lacks for them.
  // Returns the highest screen of the table.
  int FillIn(Object& object, std::string_view values, const FieldTable& table) const;

 private:
  std::vector<Slot> SlotsOf(int screen) const;

  std::vector<std::vector<Slot>> screens_;
};

// Makes `text` the object's values, and gives each entry of the table the column and row of its
// own. What would make the text longer than `room` is left out, and fails as cut short.
void ReadValues(const Object& object, int room, std::string& text, FieldTable& table);

}  // namespace quillon::corvane
