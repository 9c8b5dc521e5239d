// The address file (.ADD) of the customers and vendors.
#pragma once

#include <array>
#include <string>

#include "encoding/record_file.h"

namespace quillon {

// Three lines, without trailing blanks.
using Address = std::array<std::string, 3>;

class Addresses {
 public:
  static constexpr int kLineLength = 30;

  // Three empty lines for record 0, and for a record that the file does not hold.
  Address ReadAddressRecord(int record) const;

  // Takes a record from the free list, or a new one, and returns its number.
  int AllocateAddressRecord();
  void WriteAddressRecord(int record, const Address& address);
  void ReleaseAddressRecord(int record);
};

}  // namespace quillon
