#pragma once

#include "frame/frame.h"

namespace quillon::convert_disk {

// The two copies of the old data disk: the one that is read, and the one that is converted.
struct Copies {
  CompanyId old_copy;
  CompanyId new_copy;
};

// Converts the new copy in one save, and then deletes the old copy's items. `status` is that of the
// old copy. Throws a Refusal, with nothing written, if the new copy cannot take all the items.
void Convert(Frame& frame, const Copies& copies, const Status& status);

}  // namespace quillon::convert_disk
