/*
 * Finds which bytes of a stored file its patches really change. Patches are merged into stretches,
 * each stretch is read once and overlaid in memory, and the two versions are compared page by page
 * to give the old bytes and the new. Bytes past the end of what was read have no old counterpart.
 */
#include "platform/file_difference.h"

#include <algorithm>

namespace quillon {
namespace {

// Changes this close together are read and written in one piece.
constexpr std::size_t kPageSize = 4096;

struct Stretch {
  std::size_t start = 0;
  std::size_t end = 0;
};

std::vector<Stretch> EditedStretches(const EditedFile& edited) {
  std::vector<Stretch> apart;
  for (const Patch& patch : edited.patches) apart.push_back({patch.offset, patch.end()});
  std::ranges::sort(apart, {}, &Stretch::start);
  std::vector<Stretch> joined;
  for (const Stretch& stretch : apart) {
    // After a stretch that ends at 10, a patch starting at 4106 still joins it, and one at 4107
    // starts another.
    if (joined.empty() || stretch.start > joined.back().end + kPageSize) joined.push_back(stretch);
    joined.back().end = std::max(joined.back().end, stretch.end);
  }
  return joined;
}

// `after` is no shorter than `before`.
std::vector<Stretch> DifferingStretches(std::string_view before, std::string_view after) {
  const auto page_differs = [&](std::size_t start) {
    return !after.substr(start).starts_with(before.substr(start, kPageSize));
  };
  std::vector<Stretch> stretches;
  for (std::size_t page = 0; page < before.size(); page += kPageSize) {
    std::size_t start = page;
    while (page < before.size() && page_differs(page)) page += kPageSize;
    if (page == start) continue;
    // The first and last pages of the run each hold a difference, so the trimming below needs no
    // bounds checks.
    std::size_t end = std::min(page, before.size());
    while (before[start] == after[start]) ++start;
    while (before[end - 1] == after[end - 1]) --end;
    stretches.push_back({start, end});
  }
  return stretches;
}

}  // namespace

FileDifference Compare(Storage& storage, const FilePath& path, const EditedFile& edited) {
  FileDifference difference;
  for (const auto& [offset, limit] : EditedStretches(edited)) {
    const std::optional<std::string> found = storage.ReadAt(path, offset, limit - offset);
    const std::string_view before = found ? *found : std::string_view();
    std::string after(before);
    after.resize(limit - offset);
    edited.Overlay(offset, after);
    for (const auto& [start, end] : DifferingStretches(before, after)) {
      // Without a file, `before` is empty and gives no stretches, so `found` is set here.
      difference.old_bytes.push_back({offset + start, found->substr(start, end - start)});
      difference.new_bytes.push_back({offset + start, after.substr(start, end - start)});
    }
    // A missing file gets a write even if that write is empty.
    if (!found || after.size() > before.size()) {
      difference.new_bytes.push_back({offset + before.size(), after.substr(before.size())});
    }
  }
  return difference;
}

}  // namespace quillon
