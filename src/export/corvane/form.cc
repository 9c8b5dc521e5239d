/*
 * Turns texts and field tables into items on screens, and back. WriteForm places the labels; the
 * Form constructor reads them again and takes the gaps behind them as slots, which FillIn fills
 * and ReadValues reads by slot number. Positions count from 0 through all the rows of a screen,
 * while tables count from 1. A bad table or a text that does not fit is thrown as a FilingFailure,
 * for a StatusOf further up to catch.
 */
#include "export/corvane/form.h"

#include <algorithm>

#include "encoding/text.h"
#include "export/corvane/filing_status.h"

namespace quillon::corvane {
namespace {

using enum FilingStatus;

constexpr int kFormNumber = 0xBD98;
constexpr int kMostFormScreens = 32;
constexpr int kMostRecordScreens = 32767;
constexpr int kMostSlots = 100;
constexpr int kFirstPositionBeyondForm = 12;

bool IsPlaced(const FieldPlace& place) { return place.column >= 1 && place.row >= 1; }

// Row 2, column 5 is position kScreenColumns + 4.
int PositionOf(const FieldPlace& place) {
  return (place.row - 1) * kScreenColumns + place.column - 1;
}

// Returns the highest screen.
int CheckTable(const FieldTable& table, int most_screens) {
  // An empty table still counts as one screen.
  int highest = 1;
  for (const FieldPlace& place : table) {
    Require(place.screen >= 1 && place.screen <= most_screens, kBadScreen);
    Require(place.column >= 0 && place.row >= 0 && PositionOf(place) < kScreenPositions,
            kDoesNotFit);
    Require(place.slot >= 1 && place.slot <= kMostSlots, kBadSlot);
    highest = std::max(highest, place.screen);
  }
  return highest;
}

std::vector<std::string> FieldsOf(std::string_view text, const FieldTable& table) {
  std::vector<std::string> fields = Split(text.substr(0, text.find(kTextEnd)), kFieldEnd);
  // Missing fields become empty, and extra ones are dropped, such as the empty one behind a last
  // TAB.
  fields.resize(table.size());
  return fields;
}

// The first slot's label always starts the screen, and reaches its place by blanks.
void PlaceLabel(ScreenItems& items, std::string_view label, const FieldPlace& place) {
  Require(std::ssize(items) < kMostSlots, kTooManyLabels);
  Require(IsPlaced(place), kDoesNotFit);
  const int start = PositionOf(place);
  const int position = place.slot == 1 ? 0 : start;
  const auto next = std::ranges::lower_bound(items, position, {}, &ScreenItem::position);
  // A label put before one already there must leave at least one position between them. "Name:" in
  // slot 1 at row 1, column 3 is stored from position 0 with two blanks and ends at 7: it fails if
  // the next label is at 7, and has a slot of one position if that is at 8.
  Require(start + Length(label) < (next == items.end() ? kScreenPositions : next->position),
          kDoesNotFit);
  Require(next == items.begin() || std::prev(next)->end() <= position, kDoesNotFit);
  items.insert(next, {position, BodyOf(label, start - position)});
}

ScreenItem PlaceValue(std::string_view value, const FieldPlace& place, const Slot& slot) {
  // In a slot of 10 positions from 7, a value without a place starts at 8 and can have 9
  // characters. A slot of one position has no room for the blank.
  const int position = IsPlaced(place) ? PositionOf(place) : slot.first + (slot.length > 1 ? 1 : 0);
  Require(position >= slot.first && position + Length(value) <= slot.first + slot.length,
          kDoesNotFit);
  return {position, BodyOf(value)};
}

}  // namespace

void WriteForm(Pages& pages, std::string_view labels, const FieldTable& table) {
  const int screen_count = CheckTable(table, kMostFormScreens);
  Object form = {.number = kFormNumber, .screens = std::vector<ScreenObject>(screen_count)};
  const std::vector<std::string> fields = FieldsOf(labels, table);
  for (std::size_t i = 0; i < table.size(); ++i) {
    PlaceLabel(form.screens[table[i].screen - 1].items, fields[i], table[i]);
  }
  for (ScreenObject& screen : form.screens) {
    // Slots are derived from the items, so a screen without labels needs one item to have a slot.
    if (screen.items.empty()) screen.items.emplace_back();
  }
  WriteObject(pages, form, screen_count);

  // The screens have their page numbers only after WriteObject.
  for (int index = 0; index < screen_count; ++index) {
    pages.set_header(TableEntry(Header::kFormScreens, index), form.screens[index].pages.front());
  }
  pages.set_header(Header::kFirstFormScreen, form.first_page());
  pages.set_header(Header::kLastFormScreen, form.screens.back().pages.front());
  pages.set_header(Header::kFormScreenCount, screen_count);
}

Form::Form(const Pages& pages) {
  const Object form = ReadObject(pages, pages.header(Header::kFirstFormScreen));
  for (const ScreenObject& screen : form.screens) {
    std::vector<Slot>& slots = screens_.emplace_back();
    const ScreenItems& labels = screen.items;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const int first = labels[i].end();
      const int behind = i + 1 < labels.size() ? labels[i + 1].position : kScreenPositions;
      Require(first <= behind && first < kScreenPositions, kUnreadable);
      // The new screen is already in screens_, so the size is its number, counted from 1.
      slots.push_back({static_cast<int>(screens_.size()), first, behind - first});
    }
  }
}

std::vector<Slot> Form::AllSlots() const {
  std::vector<Slot> all;
  for (const std::vector<Slot>& slots : screens_) all.insert(all.end(), slots.begin(), slots.end());
  return all;
}

int Form::FillIn(Object& object, std::string_view values, const FieldTable& table) const {
  const int highest = CheckTable(table, kMostRecordScreens);
  const std::vector<std::string> fields = FieldsOf(values, table);
  for (int screen = 1; screen <= highest; ++screen) {
    const std::vector<Slot> slots = SlotsOf(screen);
    // A table that names only screen 3 still gives the object screens 1 and 2.
    if (screen > std::ssize(object.screens)) object.screens.emplace_back();
    // Items and slots are matched by index, so slots without an item get an empty one. Items that
    // the table does not name keep their values.
    ScreenItems& items = object.screens[screen - 1].items;
    while (items.size() < slots.size()) items.push_back({slots[items.size()].first});
    for (std::size_t i = 0; i < table.size(); ++i) {
      const FieldPlace& place = table[i];
      if (place.screen != screen) continue;
      Require(place.slot <= std::ssize(slots), kBadSlot);
      items[place.slot - 1] = PlaceValue(fields[i], place, slots[place.slot - 1]);
    }
  }
  return highest;
}

std::vector<Slot> Form::SlotsOf(int screen) const {
  if (screen <= std::ssize(screens_)) return screens_[screen - 1];
  return {{screen, kFirstPositionBeyondForm, kScreenPositions - kFirstPositionBeyondForm}};
}

void ReadValues(const Object& object, int room, std::string& text, FieldTable& table) {
  // With two fields and a room of 10, 8 characters are spare. ABCDE leaves 3, FGHI is cut to FGH
  // and brings `spare` to -1, so the text fills the room and the read fails as cut short.
  int spare = room - std::max(static_cast<int>(table.size()), 1);  // each field's end comes first
  std::string values;
  for (FieldPlace& place : table) {
    // A screen that the object lacks gives an empty value and leaves the entry's column and row
    // alone.
    if (place.screen >= 1 && place.screen <= std::ssize(object.screens)) {
      const ScreenItems& items = object.screens[place.screen - 1].items;
      Require(place.slot >= 1 && place.slot <= std::ssize(items), kBadSlot);
      const ScreenItem& item = items[place.slot - 1];
      place.column = item.position % kScreenColumns + 1;
      place.row = item.position / kScreenColumns + 1;
      const std::string value = item.text();
      values += value.substr(0, std::max(spare, 0));
      spare -= Length(value);
    }
    if (&place != &table.back()) values += kFieldEnd;
  }
  text = (values + kTextEnd).substr(0, std::max(room, 0));
  Require(spare >= 0, kCutShort);
}

}  // namespace quillon::corvane
