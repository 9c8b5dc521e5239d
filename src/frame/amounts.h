// Amounts as they are shown: "1,234.56-", the last column holding a blank or the minus sign. An
// amount too large to show gives "**** ".
#pragma once

#include <string>

#include "encoding/cents.h"

namespace quillon {

struct AmountFormat {
  Cents limit{99'999'999'999};
  int width = 15;
};

// Exactly `format.width` characters.
std::string FormatAmount(Cents amount, AmountFormat format);

// The form of the reports: 15 characters.
std::string FormatAmountPrint(Cents amount);

// For a quotient, which is rounded but keeps its sign: -0.4 prints as ".00-".
std::string FormatAmountPrint(long double cents);

}  // namespace quillon
