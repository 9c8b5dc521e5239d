#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace quillon {

// Sorts `entries` by their member `key`, ascending. The order in which these very steps leave equal
// keys shows in the reports, so no other sort can take their place.
template <typename Entry>
void SortKeys(std::vector<Entry>& entries) {
  const auto sift_down = [&](Entry held, std::size_t place, std::size_t end) {
    for (std::size_t child = 2 * place + 1; child < end; child = 2 * place + 1) {
      if (child + 1 < end && entries[child].key < entries[child + 1].key) ++child;
      if (!(held.key < entries[child].key)) break;
      entries[place] = std::move(entries[child]);
      place = child;
    }
    entries[place] = std::move(held);
  };

  for (std::size_t parents = entries.size() / 2; parents > 0; --parents) {
    sift_down(std::move(entries[parents - 1]), parents - 1, entries.size());
  }
  for (std::size_t end = entries.size(); end > 1; --end) {
    sift_down(std::exchange(entries[end - 1], std::move(entries[0])), 0, end - 1);
  }
}

}  // namespace quillon
