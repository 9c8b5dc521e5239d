// The address file (.ADD) of the customers and vendors.
#pragma once

#include <array>
#include <string>

#include "company/kept_file.h"

namespace quillon {

// Three lines, without trailing blanks.
using Address = std::array<std::string, 3>;

// Record 1 is the header, and 6 and 7 are never given out.
constexpr bool IsAddressRecord(int record) { return record > 1 && record != 6 && record != 7; }

class Addresses {
 public:
  static constexpr int kLineLength = 30;

  explicit Addresses(FileSet& files);

  // Writes the header of a file without addresses, unless the file holds some.
  static void StartFile(Drives& drives, const CompanyId& id);

  // Three empty lines for record 0, and for a record that the file does not hold.
  Address ReadAddressRecord(int record) const;

  // Takes a record from the free list, or a new one, and returns its number.
  int AllocateAddressRecord();
  void WriteAddressRecord(int record, const Address& address);
  void ReleaseAddressRecord(int record);

 private:
  void RequireInUse(int record) const;

  KeptRecords records_;
};

}  // namespace quillon
