/*
 * Checks dates as text, as YYMMDD numbers, in order, in words and as typed by the user.
 */
#include "encoding/date.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(Date, TextsAndNumbers) {
  EXPECT_EQ(Date::FromNumber(50301).text(), "03/01/05");
  EXPECT_EQ(Date::FromText("12/31/86").number(), 861231);
  EXPECT_FALSE(Date::FromText("MM/DD/YY").is_set());
  EXPECT_FALSE(Date::FromText("").is_set());
}

TEST(Date, OrderRunsFrom1969To2068) {
  // An unset date sorts before all set ones here. Years 69 to 99 belong to the 1900s and 00 to 68
  // to the 2000s, so 99 comes before 0.
  EXPECT_LT(Date(), Date(1, 1, 69));
  EXPECT_LT(Date(12, 31, 99), Date(1, 1, 0));
  EXPECT_LT(Date(1, 31, 68), Date(2, 1, 68));
  EXPECT_LT(Date(12, 31, 69), Date(1, 1, 68));
}

TEST(Date, InWords) {
  EXPECT_EQ(DateInWords(Date(1, 5, 86)), "January 5, 1986");
  EXPECT_EQ(DateInWords(Date(12, 26, 26)), "December 26, 2026");
  // Unset, too early and impossible dates all fall back to the first day accepted at entry.
  for (const Date date : {Date(), Date(6, 1, 76), Date(13, 1, 86)}) {
    EXPECT_EQ(DateInWords(date), "January 1, 1977");
  }
}

TEST(Date, EntryTakesOnlyCalendarDatesFrom1977) {
  EXPECT_EQ(CheckDateEntry("010177"), Date(1, 1, 77));
  EXPECT_EQ(CheckDateEntry("02-29-00"), Date(2, 29, 0));
  // 2001 has no February 29, and 1/5/86 lacks the two-digit month and day.
  for (const char* text :
       {"12/31/76", "022901", "043186", "130186", "000186", "010086", "1/5/86", "01/0A/86", ""}) {
    EXPECT_EQ(CheckDateEntry(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace quillon
