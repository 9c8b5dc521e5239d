/*
 * Prints price labels with the date and the cost turned into letters by the company's code.
 * PrintLabels encodes the date once for all the labels and looks up the item of each request;
 * PrintItemLabels then builds the name and price lines once and repeats the label `count` times,
 * so a count of 0 prints none.
 */
#include "reports/documents/labels.h"

#include "encoding/number_text.h"
#include "encoding/text.h"

namespace quillon::documents {
namespace {

constexpr int kLabelWidth = 25;
constexpr int kDateColumn = 11;

void PrintItemLabels(Frame& frame, Report& report, const Item& item, const LabelRequest& request,
                     const Line& date_line) {
  const Cents cost = request.cost.value_or(AverageCost(item.layers, Averaging::kRounded));
  Line name_line(NumberText(item.number));
  name_line.AlignTextRight(kLabelWidth, FitLeft(item.description, Item::kDescriptionLength));
  // Abs drops the minus sign, which EncodeLabelDigits would turn into the letter for 0.
  Line price_line(EncodeLabelDigits(std::to_string(Abs(cost).value()),
                                    frame.company().config().price_label_code));
  price_line.AlignTextRight(kLabelWidth, frame.FormatAmount(item.list_price));

  for (Quantity label = 0; label < request.count; ++label) {
    report.set_line_count(0);  // the stock has no pages but the labels
    report.AdvanceLine();
    report.OutputReportLine(name_line);
    report.OutputReportLine(date_line);
    report.OutputReportLine(price_line);
    // With the empty line above and the three of text, this makes up the six lines of a label.
    report.AdvanceLine(2);
  }
}

}  // namespace

std::string EncodeLabelDigits(std::string_view digits, std::string_view code) {
  constexpr int kLetterOfZero = 9;
  std::string letters;
  for (const char digit : digits) {
    // With the code "ABCDEFGHIJ", "1250" becomes "ABEJ": 1 takes the letter at index 0, and 0 the
    // one at index 9.
    const bool counts = IsDigit(digit) && digit != '0';
    letters += Slice(code, counts ? digit - '1' : kLetterOfZero, 1);
  }
  return letters;
}

void PrintLabels(Frame& frame, Report& report, const std::vector<LabelRequest>& requests,
                 Date date) {
  std::string digits = date.text();
  // Each slash would otherwise come out as the letter for 0.
  std::erase(digits, '/');
  const Line date_line = Line().PlaceText(
      kDateColumn, EncodeLabelDigits(digits, frame.company().config().price_label_code));
  for (const LabelRequest& request : requests) {
    if (const std::optional<Item> item = frame.company().items().Find(request.item)) {
      PrintItemLabels(frame, report, *item, request, date_line);
    }
  }
}

}  // namespace quillon::documents
