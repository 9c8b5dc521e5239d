/*
 * Runs the dialogues for two kinds of label job and turns the answers into a list of LabelRequest
 * for PrintLabels. PrintPriceLabels shows the options, lets the date be changed and collects
 * requests for all or selected items; PrintReceiptLabels builds them from the lines of the receipt
 * it takes over. Both hand the list to AlignAndPrint, whose Outcome drives their loops: kRestart
 * draws the screen again, and the others leave. When collecting gives no requests,
 * PrintPriceLabels returns to its options with the date kept.
 */
#include "reports/documents/label_run.h"

#include "encoding/text.h"
#include "frame/dialogue.h"
#include "handover/document_area.h"
#include "reports/documents/form.h"
#include "reports/documents/labels.h"

namespace quillon::documents {
namespace {

// A field's column depends on the text before it: the date label has 26 characters from column 22,
// so its field starts at 48. A changed text needs a changed column.
constexpr FieldBox kDateField = {6, 48, 8};
constexpr FieldBox kOptionField = {12, 56, 1};
constexpr FieldBox kPerItemField = {14, 49, 4};
constexpr FieldBox kExtraField = {14, 55, 4};

constexpr int kListRow = 4;
constexpr int kListColumn = 19;
constexpr int kEntriesInRow = 4;
// 50 entries fill 13 rows of up to four, from row 5 to row 17, and so stay above the prompt on row
// 19.
constexpr int kMostSelected = 50;
constexpr std::string_view kEntryHeading = "Item--Qty ";
constexpr int kPromptRow = 19;
constexpr FieldBox kItemField = {kPromptRow, 58, 4};
constexpr FieldBox kCountField = {kPromptRow, 55, 4};

// The values are the numbers that the operator types; AskLabelOption relies on kSelectedItems
// being the highest.
enum LabelOption { kLabelDate, kAllItems, kSelectedItems };

using Requests = std::vector<LabelRequest>;

// Gives `when_printed` if the operator lets the labels be printed.
Outcome AlignAndPrint(Job& job, const Requests& requests, Date date, Outcome when_printed) {
  // A yes prints the pattern and asks again, so it can be repeated until the form sits right; a no
  // goes on to the labels. Output to the screen needs no alignment and skips the question.
  while (job.report.destination() != Destination::kScreen) {
    const Field answer = AskOnRow(job.frame.console(), kPromptRow, kAlignQuestion);
    if (answer.is_no()) break;
    if (!answer.is_yes()) return RestartOrFlush(answer.exit);
    PrintAlignmentPattern(job.report, 1);
  }
  const auto print = [&] { PrintLabels(job.frame, job.report, requests, date); };
  // PrintPriceLabels passes kRestart to offer its options again, PrintReceiptLabels kEnd because
  // its one receipt is then done.
  return PrintDocument(job, print) ? when_printed : Outcome::kEnd;
}

std::string LabelDateText(Date date) {
  return date.is_set() ? date.text() : std::string(kDateMask);
}

void ShowLabelOptions(Console& console, Date date) {
  console.HighlightColour();
  console.WriteAt(4, kFormColumn, "Price Label Options");
  ShowLabelled(console, kDateField.row, kFormColumn,
               "0  Label Date (MM/DD/YY): ", LabelDateText(date));
  console.WriteLines(8, kFormColumn, {"1  All Item Numbers", "", "2  Selected Item Numbers"});
}

Date AskLabelDate(Console& console, Date shown) {
  while (true) {
    const Field field = console.EnterTextWithDefault(kDateField, LabelDateText(shown));
    if (const std::optional<Date> date = CheckDateEntry(field.text)) {
      console.ShowValue(kDateField, date->text());
      return *date;
    }
    console.ShowError("Invalid Date");
  }
}

// Asks until one of the two ways to print is chosen, or F1 or F2 is pressed.
Field AskLabelOption(Console& console, Date& date) {
  // Option 0 changes `date` in place and asks again, so the caller gets back 1, 2 or a field left
  // with F1 or F2.
  while (true) {
    ShowLabelled(console, kOptionField.row, kFormColumn, "Enter option number or press ");
    console.WriteFunctionKey(1);
    Field option = console.EnterDigits(kOptionField);
    if (IsWayOut(option.exit)) return option;
    if (option.exit != Exit::kAccepted) continue;
    if (option.number() == kLabelDate) {
      date = AskLabelDate(console, date);
    } else if (option.number() > kSelectedItems) {
      console.ShowError("Invalid Option");
    } else {
      return option;
    }
  }
}

// Gives nothing if the operator goes back.
std::optional<Requests> AskForAllItems(Console& console, const Items& items) {
  ShowLabelled(console, kPerItemField.row, kFormColumn, "Number of labels per item");
  const Field count = AskUntilValid(
      console, [&] { return console.EnterDigitsWithDefault(kPerItemField, "1"); },
      [](const Field& field) { return field.number() < 1 ? Fault("Invalid Quantity") : Fault(); });
  if (!count.is_entered()) return std::nullopt;
  Requests requests;
  for (const int number : items.Numbers()) requests.push_back({number, count.number()});
  return requests;
}

Field AskItem(Console& console) {
  console.LocateAndClearLine(kPromptRow);
  ShowLabelled(console, kPromptRow, kFormColumn + 1, "Enter item number or press ");
  console.WriteEnterKey();
  return console.EnterDigits(kItemField);
}

// Gives nothing for Backspace.
std::optional<int> AskLabelCount(Console& console) {
  while (true) {
    ShowLabelled(console, kPromptRow, kFormColumn, "Enter number of labels per item?");
    const Field count = console.EnterDigits(kCountField);
    if (count.exit == Exit::kBack) return std::nullopt;
    if (count.number() >= 1) return count.number();
    console.ShowError("Invalid Quantity");
  }
}

// Puts the item into the list on the screen, and adds it with its count unless the operator goes
// back.
void SelectItem(Console& console, Requests& requests, int item) {
  // The box follows from the number of requests: with 6 in the list, the row is 4 + 1 + 6 / 4 = 6
  // and the column 19 + 6 % 4 * 10 = 39. An item given up adds no request, so the next one takes
  // the same box.
  const int entry = static_cast<int>(requests.size());
  const FieldBox box = {kListRow + 1 + entry / kEntriesInRow,
                        kListColumn + entry % kEntriesInRow * Length(kEntryHeading), 9};
  const std::string item_text = PadLeft(std::to_string(item), 4);
  console.ShowValue(box, item_text);
  const std::optional<int> count = AskLabelCount(console);
  // Item 42 with 3 labels becomes "  42    3", 4 + 5 characters for the box of 9.
  console.ShowValue(box, count ? item_text + PadLeft(std::to_string(*count), 5) : "");
  if (count) requests.push_back({item, *count});
}

// Gives nothing if the operator selects no item, or gives the list up.
std::optional<Requests> AskForSelectedItems(Console& console, const Items& items) {
  console.NormalColour();
  console.LocateAndClearLines(kListRow, 0, kPromptRow - kListRow + 1);
  console.MoveToColumn(kListColumn);
  for (int i = 0; i < kEntriesInRow; ++i) console.Write(kEntryHeading);

  Requests requests;
  // The fiftieth item closes the list by itself. F1 or an empty entry closes it earlier and keeps
  // what it holds, while F2 drops it.
  while (std::ssize(requests) < kMostSelected) {
    const Field item = AskItem(console);
    if (item.exit == Exit::kFlush) return std::nullopt;
    if (item.exit == Exit::kEnd || item.exit == Exit::kEmpty) break;
    if (items.Contains(item.number())) {
      SelectItem(console, requests, item.number());
    } else {
      console.ShowError("Invalid Item Number");
    }
  }
  if (requests.empty()) return std::nullopt;
  return requests;
}

}  // namespace

Outcome PrintPriceLabels(Job& job) {
  Console& console = job.frame.console();
  const Items& items = job.frame.company().items();
  const Date today = job.frame.session().today();
  Date date = today;
  Outcome outcome = Outcome::kRestart;
  while (outcome == Outcome::kRestart) {
    ShowDocumentTitle(job);
    ShowLabelOptions(console, date);
    // Without a date for the session, the label date is asked before the options; later rounds
    // offer the last one entered.
    if (!today.is_set()) date = AskLabelDate(console, date);
    const Field option = AskLabelOption(console, date);
    if (IsWayOut(option.exit)) return EndOrFlush(option.exit);

    const auto ask = option.number() == kAllItems ? AskForAllItems : AskForSelectedItems;
    if (const std::optional<Requests> requests = ask(console, items)) {
      outcome = AlignAndPrint(job, *requests, date, Outcome::kRestart);
    }
  }
  return outcome;
}

Outcome PrintReceiptLabels(Job& job) {
  Console& console = job.frame.console();
  // Taken over ahead of the loop, so that a restart asks again about the same lines.
  const Document receipt = TakeOverDocument(job.frame.block(), DocumentKind::kReceipt);
  Outcome outcome = Outcome::kRestart;
  while (outcome == Outcome::kRestart) {
    ShowDocumentTitle(job);
    ShowLabelled(console, kExtraField.row, kFormColumn, "Number of extra labels per item");
    const Field extra = console.EnterDigitsWithDefault(kExtraField, "0");
    if (IsWayOut(extra.exit)) return Outcome::kEnd;
    if (!extra.is_entered()) continue;

    Requests requests;
    for (const DocumentLine& line : receipt.lines) {
      // A line for 3 units with 2 extra gives 5 labels. The line's price is passed as the cost,
      // which keeps PrintItemLabels from using the average.
      requests.push_back({line.item, line.quantity + extra.number(), line.price});
    }
    outcome = AlignAndPrint(job, requests, job.frame.session().today(), Outcome::kEnd);
  }
  return outcome;
}

}  // namespace quillon::documents
