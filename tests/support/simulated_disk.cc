/*
 * Works out what a disk holds after a power cut, first its names and then the bytes of the files
 * still named.
 */
#include "support/simulated_disk.h"

#include <algorithm>

namespace quillon {
namespace {

// Far less than a sector, so that the small files of the tests are torn too.
constexpr std::size_t kTearSize = 16;

void Tear(SimulatedFile& file, const std::function<bool()>& survives) {
  if (file.bytes == file.synced_bytes) return;
  std::string& kept = file.synced_bytes;
  // If the new size survives without its bytes, the added part reads as zeros.
  if (survives()) kept.resize(file.bytes.size());
  const std::size_t size = std::min(kept.size(), file.bytes.size());
  for (std::size_t start = 0; start < size; start += kTearSize) {
    if (survives()) file.bytes.copy(&kept[start], std::min(kTearSize, size - start), start);
  }
  file.bytes = kept;
}

}  // namespace

void SimulatedDisk::LosePower(const std::function<bool()>& survives) {
  std::erase_if(synced_names,
                [&](const auto& entry) { return !names.contains(entry.first) && survives(); });
  for (const auto& [name, file] : names) {
    if (survives()) synced_names[name] = file;
  }
  names = synced_names;
  // This follows the names, so that a file whose removal was lost is torn too.
  for (const auto& [name, file] : names) Tear(*file, survives);
}

}  // namespace quillon
