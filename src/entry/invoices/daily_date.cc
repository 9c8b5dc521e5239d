/*
 * Keeps the daily invoice file from mixing dates. When the stored invoices bear another date than
 * the session's, a caution explains the choice, and only a typed GO erases them; other ways out
 * leave the file as it is.
 */
#include "entry/invoices/daily_date.h"

#include "entry/common/entry_frame.h"

namespace quillon::invoices {
namespace {

constexpr int kFirstRow = 4;
constexpr int kCautionRow = 6;
constexpr int kTextRow = 8;
constexpr int kAnswerRow = 21;

void ShowCaution(Console& console, int column, const std::string& date) {
  console.NormalColour();
  console.LocateAndClearToBottom(kFirstRow);
  console.Locate(kCautionRow, console.half_width() - 6);
  console.WriteReverse(" CAUTION ");
  console.WriteLines(kTextRow, column,
                     {"The inventory data disk contains", "daily  invoice  information  for",
                      "invoices  dated  " + date + ".", "", "Enter `"});
  console.WriteInFieldColour("GO");
  console.Write("'  to  erase   the");
  console.WriteLines(
      console.row() + 1, column,
      {"daily  invoice  information.", "", "To  enter  invoices,   backspace",
       "and change the date to  " + date, "", "           Otherwise", "", "press   "});
  console.WriteFunctionKey(1);
  console.Write(" or ");
  console.WriteReverse(" F2 ");
  // The sentence ends with "to Menu 1.", which the caller writes in front of the answer field.
  console.Write("  to  return ");
}

void EraseDailyInvoices(Company& company) {
  // The erasure is made inside a save and completed by Commit.
  Save save = company.BeginSave();
  company.mutable_daily_invoices().Erase();
  save.Commit();
}

}  // namespace

Exit CheckDailyInvoiceDate(Frame& frame, Date date) {
  const std::vector<DailyInvoice>& invoices = frame.company().daily_invoices().entries();
  // The first entry's date stands for the whole file. An empty file fits any date.
  if (invoices.empty() || invoices.front().date == date) return Exit::kAccepted;

  Console& console = frame.console();
  const int column = console.half_width() - 17;
  ShowCaution(console, column, invoices.front().date.text());
  console.OfferFunctionKeys(KeyMode::kEndOrFlush);
  while (true) {
    ShowLabelled(console, kAnswerRow, column, "to Menu 1. ");
    const Field answer = console.EnterCapitals(console.Here(2));
    if (answer.text == "GO") break;
    // Any other text, or a blank answer, asks again; the remaining exits go back to the caller
    // with nothing erased.
    if (!answer.is_entered() && answer.exit != Exit::kBlank) return answer.exit;
  }
  EraseDailyInvoices(frame.company());
  return Exit::kAccepted;
}

}  // namespace quillon::invoices
