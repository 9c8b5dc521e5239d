// An index image is a table as it lies in memory, behind a header of five fixed bytes and the
// table's length.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drives.h"

namespace quillon {

// The table's bytes. Whatever follows them in the file is ignored, and a length above 32,767
// gives none.
std::string LoadIndexImage(Drives& drives, const FilePath& path);
void WriteIndexImage(Drives& drives, const FilePath& path, std::string_view table);

// Most tables consist of these.
struct IndexEntry {
  int key = 0;
  int record = 0;

  bool operator==(const IndexEntry&) const = default;
};

std::vector<IndexEntry> LoadIndexEntries(Drives& drives, const FilePath& path);
void WriteIndexEntries(Drives& drives, const FilePath& path, std::span<const IndexEntry> entries);

// Keys are doubled numbers, so that a heading numbered 999.5 sorts just before account 1000.
constexpr int KeyOf(int number) { return 2 * number; }

}  // namespace quillon
