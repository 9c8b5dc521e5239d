/*
 * Puts the questions that come before some listings and turns the answers into item numbers, a
 * search text or passes. Each question loops until it has a usable answer or the operator leaves.
 * The callers read an empty vector or an empty optional as a wish for no report, so a refused
 * entry is asked again here and not returned.
 */
#include "reports/listings/questions.h"

#include <string_view>

#include "encoding/number_text.h"
#include "encoding/text.h"
#include "frame/dialogue.h"

namespace quillon::listings {
namespace {

constexpr int kMostEnteredItems = 40;
constexpr int kItemNumberDigits = 4;
constexpr int kLongestDescriptionSearch = 6;

// The grid in which the entered item numbers are shown.
constexpr int kGridRow = 6;
constexpr int kGridColumns = 5;
constexpr int kGridCellWidth = 6;
constexpr int kGridLeftOfCentre = 16;

// The count sheet's two questions.
constexpr int kFirstBodyRow = 3;
constexpr int kQuestionColumn = 25;
constexpr FieldBox kBranchField = {8, 56, 3};
constexpr FieldBox kQuantityField = {10, 59, 1};

struct Locations {
  int first = 0;
  int last = 0;
};

void PromptOrF1(Console& console, int row, int column, const std::string& prompt) {
  console.NormalColour();
  console.WriteAt(row, column, prompt + "or press ");
  console.WriteFunctionKey(1);
  console.Write(" ");
}

// Places count from 0 and fill the grid row by row. Place 7 goes to row 6 + 1 = 7 and, on a screen
// with a half width of 40, to column 40 - 16 + 2 * 6 = 36. The 40 places end on row 13.
void ShowInGrid(Console& console, int place, int number) {
  console.LocateAndClearLine(
      kGridRow + place / kGridColumns,
      console.half_width() - kGridLeftOfCentre + place % kGridColumns * kGridCellWidth);
  console.Write(PadLeft(std::to_string(number), kGridCellWidth));
}

std::optional<Locations> AskLocations(Console& console, int branches) {
  while (true) {
    console.NormalColour();
    console.WriteLines(kBranchField.row, kQuestionColumn,
                       {"Enter branch number or `All'", "0 for central location"});
    const Field field = console.EnterCapitalsWithDefault(kBranchField, "");
    if (!field.is_entered()) return std::nullopt;
    // Entry is in capitals, so `All' arrives as ALL. It covers the central location as well as the
    // branches: with 3 branches, locations 0 to 3.
    if (field.text == "ALL") return Locations{0, branches};
    // An empty field or one that starts with a letter is asked again without an error message.
    if (field.text.empty() || field.text.front() > '9') continue;

    const double value = FieldValue(field.text);
    const int branch = WholePart(value);
    // The comparison with the whole part refuses fractions: 1.5 gives branch 1, which differs from
    // the value. 0 is accepted as the central location.
    if (branch == value && branch >= 0 && branch <= branches) return Locations{branch, branch};
    console.ShowError("Invalid Branch Location");
  }
}

// Both ends are included, so a single location, with first equal to last, gives one pass.
std::vector<Pass> PassesOver(Locations locations, int branches, bool shows_quantity) {
  std::vector<Pass> passes;
  for (int location = locations.first; location <= locations.last; ++location) {
    passes.push_back(
        {.branches = branches, .location = location, .shows_quantity = shows_quantity});
  }
  return passes;
}

}  // namespace

std::vector<int> AskItemNumbers(Console& console, const Items& items) {
  console.OfferFunctionKeys(KeyMode::kEndOnly);
  std::vector<int> numbers;
  while (true) {
    PromptOrF1(console, 4, 10, "Enter the item number ");
    const Field field = console.EnterDigitsWithDefault(console.Here(kItemNumberDigits), "");
    // Leaving with the end key keeps the numbers entered so far, just as an empty field does.
    if (field.exit == Exit::kEnd || field.exit == Exit::kEmpty) return numbers;
    if (field.exit != Exit::kAccepted) continue;

    const int held = static_cast<int>(numbers.size());
    // The limit is tested before the number is looked up, so after 40 items any further number is
    // refused until the operator ends the entry. Duplicates are not tested for: a number entered
    // twice is held twice.
    if (held == kMostEnteredItems) {
      console.ShowError("Too Many Items");
    } else if (!items.Contains(field.number())) {
      console.ShowError("Invalid Item Number");
    } else {
      ShowInGrid(console, held, field.number());
      numbers.push_back(field.number());
    }
  }
}

std::optional<std::string> AskSearchText(Console& console, KeyList list) {
  const bool is_category = list == KeyList::kCategory;
  const int length = is_category ? Item::kCategoryLength : kLongestDescriptionSearch;
  console.OfferFunctionKeys(KeyMode::kEndOnly);
  while (true) {
    PromptOrF1(console, 10, 15,
               std::string("Enter search ") + (is_category ? "category " : "description "));
    const Field field = console.EnterText(console.Here(length));
    if (field.exit == Exit::kEnd) return std::nullopt;
    if (field.exit == Exit::kBack) continue;
    // An empty entry is no refusal but searches for a single blank. A category is then fitted to
    // its full length, while a description stays as short as it was typed.
    const std::string text = field.exit == Exit::kAccepted ? field.text : " ";
    return is_category ? FitLeft(text, length) : text;
  }
}

std::vector<Pass> AskCountSheets(Console& console, int branches) {
  console.OfferFunctionKeys(KeyMode::kEndOrFlush);
  while (true) {
    const std::optional<Locations> locations =
        branches > 0 ? AskLocations(console, branches) : Locations{};
    if (!locations) return {};

    const Field answer = DemandYesNo(console, kQuantityField.row, kQuestionColumn,
                                     "List with quantity on hand? (Y/N) ");
    if (answer.is_entered()) {
      console.LocateAndClearToBottom(kFirstBodyRow);
      return PassesOver(*locations, branches, answer.is_yes());
    }
    // Going back from the quantity question leads to the branch question. If that was not asked,
    // there is no earlier step and going back leaves the questions altogether.
    if (answer.exit != Exit::kBack || branches == 0) return {};
    console.LocateAndClearLine(kQuantityField.row, kQuantityField.column);
  }
}

}  // namespace quillon::listings
