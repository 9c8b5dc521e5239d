#pragma once

#include <string_view>

#include "entry/adjustments/save_entry.h"
#include "entry/common/session_date.h"
#include "frame/frame.h"

namespace quillon::adjustments {

struct Title {
  std::string_view name;
  int left_of_centre = 0;
};

// The top of an entry's screen: the title, the date and the entry number. The dialogues return
// kAccepted when the header is valid, or else kEnd or kFlush.
class HeaderScreen {
 public:
  HeaderScreen(Frame& frame, const Title& title);

  EntryHeader header() const { return {number_, date_.date()}; }
  void AdvanceNumber() { number_ = NextEntryNumber(number_); }

  // Clears the screen. Asks only if there is no valid date.
  Exit EnterJournalEntryHeader();

  // For the operator who has backed out of the entry's first line: asks for the number.
  Exit Revise();

 private:
  void Reset(Date date);
  void Show();

  Frame& frame_;
  Console& console_;
  Title title_;
  SessionDate date_;
  int number_ = 1;
};

}  // namespace quillon::adjustments
