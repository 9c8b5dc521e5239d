#pragma once

#include <string>
#include <vector>

#include "support/program_test.h"

namespace quillon {

// Two departments and two branch locations, posted as of 12/31/26. Its stock, three items, is worth
// the 2,035.00 of its inventory account; it has earned 1,300.00 in the period and 2,300.00 in the
// year.
CompanyBuilder SampleCompany();

// Prints on pages of 66 lines with a bottom margin of 6, without a left margin or an ID line.
class PrintedReportTest : public ProgramTest {
 protected:
  PrintedReportTest();

  void SetPageLength(int lines);

  // Takes what has been printed, a page at a time.
  std::vector<std::string> Pages();
};

// The text without its first `count` lines.
std::string BelowLines(int count, const std::string& text);

}  // namespace quillon
