/*
 * Turns real amounts into whole cents, refusing those out of range.
 */
#include "encoding/cents.h"

#include <cmath>

namespace quillon {

// 2.5 gives 3, and -2.5 gives -2.
Cents Cents::Round(long double cents) { return Floor(cents + 0.5L); }

Cents Cents::Floor(long double cents) {
  // Written as a negation so that a NaN is refused too. The limit lies below 2^63, so the cast
  // cannot overflow.
  if (!(std::fabs(cents) < 9e18L)) RefuseTooLarge();
  return Cents{static_cast<std::int64_t>(std::floor(cents))};
}

void Cents::RefuseTooLarge() { throw Refusal("Amount Too Large"); }

}  // namespace quillon
