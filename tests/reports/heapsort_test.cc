/*
 * Checks SortKeys on entries that carry a one-letter key and their starting place, so a result
 * like 231 shows which entry went where.
 */
#include "reports/heapsort.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace quillon {
namespace {

// Sorts the characters of `keys`, and gives the places they came from, counted from 1.
std::string PlacesInOrder(std::string_view keys) {
  struct Entry {
    std::string key;
    int place;
  };
  std::vector<Entry> entries;
  for (const char key : keys) entries.push_back({{key}, static_cast<int>(entries.size()) + 1});
  SortKeys(entries);
  std::string places;
  for (const Entry& entry : entries) places += std::to_string(entry.place);
  return places;
}

TEST(SortKeys, OrdersByKey) {
  EXPECT_EQ(PlacesInOrder(""), "");
  EXPECT_EQ(PlacesInOrder("a"), "1");
  EXPECT_EQ(PlacesInOrder("cab"), "231");
  EXPECT_EQ(PlacesInOrder("eicagbhdf"), "463819572");
}

// The sort is not stable: of four equal keys the first stays at the root of the heap, is swapped
// to the end and comes out last.
TEST(SortKeys, LeavesEqualKeysInTheOrderOfTheHeap) {
  EXPECT_EQ(PlacesInOrder("aaaa"), "2341");
  EXPECT_EQ(PlacesInOrder("abb"), "132");
}

}  // namespace
}  // namespace quillon
