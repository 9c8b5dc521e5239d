/*
 * Finds the edition configuration files on the program drive and lists them as numbered options.
 * The position in the sorted vector ties the two together: the list shows kFirstEditionOption plus
 * the index, and the menu subtracts it again to find the choice.
 */
#include "session/master_menu/editions.h"

#include <algorithm>

#include "encoding/number_text.h"
#include "encoding/text.h"
#include "frame/dos_services.h"
#include "frame/system_config.h"

namespace quillon::master_menu {
namespace {

constexpr int kMostInColumn = 13;

struct ListLayout {
  int left_of_centre;
  int column_width;
};

// For one, two and three columns.
constexpr ListLayout kLayouts[] = {{15, 80}, {30, 30}, {39, 26}};
// Three columns of 13 give 39 editions, so option numbers run from 11 to 49 and keep to two
// digits.
constexpr std::size_t kMostEditions = kMostInColumn * std::size(kLayouts);

std::string EditionText(EditionConfig config) {
  constexpr std::string_view kWord = "Edition";
  const std::size_t word = config.name.find(kWord);
  if (word != std::string::npos) config.name.erase(word, kWord.size());
  return config.name + "  " + config.version.text();
}

}  // namespace

std::vector<Edition> FindEditions(const Frame& frame) {
  const char drive = frame.system().program_drive();
  const std::string pattern = frame.system().prefix_letter() + std::string("??SYCNF.KVO");
  std::vector<Edition> editions;
  for (const FoundFile& file : FindFile(frame.drives(), drive, pattern)) {
    // The two wildcard characters are the edition number: 14 from a name with \"14\" after its
    // prefix letter. The limit counts files as found, before they are sorted.
    const int number = WholePart(ValueOfText(Slice(file.name, 1, 2)));
    if (number > 0 && editions.size() < kMostEditions) {
      editions.push_back({number, FilePath(drive, file.name)});
    }
  }
  std::ranges::stable_sort(editions, {}, &Edition::number);
  return editions;
}

int ShowEditions(Frame& frame, const std::vector<Edition>& editions, int row) {
  Console& console = frame.console();
  const int count = static_cast<int>(editions.size());
  if (count == 0) {
    console.Locate(row, console.half_width() - 2);
    console.WriteReverse(" None ");
    return row;
  }
  // Rounds up: 13 editions need one column, 14 need two. The empty list has returned already, as
  // it would index kLayouts at -1.
  const int columns = (count + kMostInColumn - 1) / kMostInColumn;
  const auto [left_of_centre, width] = kLayouts[columns - 1];
  for (int i = 0; i < count; ++i) {
    const std::string text =
        EditionText(ReadEditionConfig(frame.drives(), editions[i].config_file));
    // Fills row by row: with 14 editions, the last stands in the second column, six rows down.
    // Cutting the text to width - 7 leaves room for the number, the dots and one blank.
    console.WriteAt(row + i / columns, console.half_width() - left_of_centre + i % columns * width,
                    std::to_string(kFirstEditionOption + i) + " .. " + Slice(text, 0, width - 7));
  }
  return row + (count - 1) / columns;
}

}  // namespace quillon::master_menu
