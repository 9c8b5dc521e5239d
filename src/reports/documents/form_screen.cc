/*
 * Shows a form's header and lets the operator fill it in, field by field. PrepareForm runs a
 * HeaderDialogue, which draws the header and gives WalkFields a list of field functions; each
 * function asks for one value, stores it in the form or the job, and answers with a Move. Follow
 * translates the key that ended an entry into that Move and, when the operator leaves, records the
 * outcome for the caller. The field lists and the row numbers must agree with what ShowFormHeader
 * draws.
 */
#include "reports/documents/form_screen.h"

#include <vector>

#include "encoding/number_text.h"
#include "frame/dialogue.h"

namespace quillon::documents {
namespace {

constexpr int kTextColumn = 36;
constexpr int kFigureColumn = 48;
constexpr int kDateLength = 8;
constexpr int kMostCopies = 10;

// The rows of the two kinds of header. Three address lines follow a name.
struct Rows {
  int rule;
  int name;
  int copies;
};
constexpr Rows kOrderRows = {10, 11, 18};
// The invoice's rows are packed tightly: the shipping name on 10 with its address on 11 to 13, the
// sold-to name on 15 with 16 to 18, terms and information on 19 to 21, copies on 22, just above
// the question row.
constexpr Rows kInvoiceRows = {7, 15, 22};
constexpr int kDeliveryRow = 16;
constexpr int kCashAddressRow = 8;
constexpr int kShipToRow = 10;
constexpr int kTermsRow = 19;

// Where the terms stand among an invoice's fields, behind the names and addresses.
constexpr int kTermsField = 7;

void Show(Console& console, int row, std::string_view label, std::string_view value = "") {
  ShowLabelled(console, row, kFormColumn, label, value);
}

void ShowAddress(Console& console, int name_row, const Address& address) {
  for (const std::string& line : address) Show(console, ++name_row, "Address------>", line);
}

void ShowNamedAddress(Console& console, int name_row, std::string_view heading,
                      std::string_view name, const Address& address) {
  Show(console, name_row - 1, heading);
  Show(console, name_row, "Name--------->", name);
  ShowAddress(console, name_row, address);
}

// One pass over a form's header.
class HeaderDialogue {
 public:
  HeaderDialogue(Job& job, Form& form, Source source)
      : job_(job),
        console_(job.frame.console()),
        form_(form),
        source_(source),
        rows_(form.is_invoice() ? kInvoiceRows : kOrderRows) {}

  // kBack from before the first field; after kLeave, outcome() tells where to.
  Move Run();
  Outcome outcome() const { return outcome_; }

 private:
  void ShowFormHeader();
  bool WantsAddress();
  std::vector<FormField> OrderFields();
  std::vector<FormField> InvoiceFields();

  Move AskText(int row, std::string& text, int length = Addresses::kLineLength);
  Move AskShipToLine(int line);
  Move AskAddressLine(int line);
  Move AskDelivery();
  Move AskCopies();
  Move Confirm();
  Move Follow(Exit exit);

  Job& job_;
  Console& console_;
  Form& form_;
  const Source source_;
  const Rows rows_;
  // Kept by Follow so that AskAddressLine can see which key ended the entry, which the Move alone
  // does not tell.
  Exit last_exit_ = Exit::kEmpty;
  Outcome outcome_ = Outcome::kRestart;
};

Move HeaderDialogue::Run() {
  ShowFormHeader();
  // A cash sale without an address starts at the terms and skips the seven name and address fields
  // before them.
  const int first = form_.is_cash_sale() && !WantsAddress() ? kTermsField : 0;
  return WalkFields(form_.is_invoice() ? InvoiceFields() : OrderFields(), first);
}

void HeaderDialogue::ShowFormHeader() {
  ShowFormSummary(console_, form_);
  Show(console_, rows_.rule, std::string(kRuleLength, '-'));
  if (form_.is_invoice()) {
    ShowNamedAddress(console_, kShipToRow, "Shipping", form_.ship_to_name, form_.ship_to_address);
    ShowNamedAddress(console_, rows_.name, "Sold To", form_.name, form_.address);
    Show(console_, kTermsRow, "Terms-------->", form_.terms);
    Show(console_, kTermsRow + 1, "Info Line 1-->", form_.information[0]);
    Show(console_, kTermsRow + 2, "Info Line 2-->", form_.information[1]);
  } else {
    ShowAddress(console_, rows_.name, form_.address);
    Show(console_, kDeliveryRow, "Required Delivery Date-->");
  }
  Show(console_, rows_.copies, "Number Of Copies (1-10)->", NumberText(job_.copies));
}

bool HeaderDialogue::WantsAddress() {
  Field answer;
  // Asks again until the answer is a clear yes or no, so no other key leaves the form from here.
  while (!answer.is_yes() && !answer.is_no()) {
    answer = AskYesNo(console_, kCashAddressRow, kFormColumn, "Enter address? (Y/N) ", "N");
  }
  if (answer.is_yes()) console_.LocateAndClearLine(kCashAddressRow);
  return answer.is_yes();
}

std::vector<FormField> HeaderDialogue::OrderFields() {
  return {
      [this] { return AskAddressLine(0); }, [this] { return AskAddressLine(1); },
      [this] { return AskAddressLine(2); }, [this] { return AskDelivery(); },
      [this] { return AskCopies(); },       [this] { return Confirm(); },
  };
}

// kTermsField is an index into this list: the shipping name is 0, its address 1 to 3, the
// customer's address 4 to 6 and the terms 7. A field added before the terms must move it.
std::vector<FormField> HeaderDialogue::InvoiceFields() {
  return {
      [this] { return AskText(kShipToRow, form_.ship_to_name, Ledger::kNameLength); },
      [this] { return AskShipToLine(0); },
      [this] { return AskShipToLine(1); },
      [this] { return AskShipToLine(2); },
      [this] { return AskAddressLine(0); },
      [this] { return AskAddressLine(1); },
      [this] { return AskAddressLine(2); },
      [this] { return AskText(kTermsRow, form_.terms); },
      [this] { return AskText(kTermsRow + 1, form_.information[0]); },
      [this] { return AskText(kTermsRow + 2, form_.information[1]); },
      [this] { return AskCopies(); },
      [this] { return Confirm(); },
  };
}

Move HeaderDialogue::AskText(int row, std::string& text, int length) {
  const Field field = console_.EnterTextWithDefault({row, kTextColumn, length}, text);
  const Move move = Follow(field.exit);
  // The text is stored when the dialogue moves forward; what was typed before going back or
  // leaving is dropped.
  if (move == Move::kNext) text = field.text;
  return move;
}

// The shipping address is offered as the customer's own too.
Move HeaderDialogue::AskShipToLine(int line) {
  const Move move = AskText(kShipToRow + 1 + line, form_.ship_to_address[line]);
  if (move != Move::kNext) return move;
  // Passing a shipping line overwrites the same line of the customer's address, also when the
  // operator comes back to it later. After the third line the sold-to block is drawn again to show
  // the result.
  form_.address[line] = form_.ship_to_address[line];
  if (line + 1 == std::ssize(form_.address)) ShowAddress(console_, rows_.name, form_.address);
  return move;
}

// The second line has ways out of its own, of which a lone blank is one.
Move HeaderDialogue::AskAddressLine(int line) {
  const Move move = AskText(rows_.name + 1 + line, form_.address[line]);
  // Relies on the order of the Exit values: those up to kBack keep the ordinary move, and the
  // later ones leave the form from this line. The outcome set here replaces the one that Follow
  // may have recorded.
  if (line != 1 || last_exit_ <= Exit::kBack) return move;
  const bool ends = form_.is_invoice() && source_ == Source::kHandedOver;
  outcome_ = ends ? Outcome::kEnd : Outcome::kRestart;
  return Move::kLeave;
}

// Accepts a date, ASAP or NONE, and shows the stored form of it in the field. Anything else is
// refused and asked again.
Move HeaderDialogue::AskDelivery() {
  const FieldBox box = {kDeliveryRow, kFigureColumn, kDateLength};
  const Field field = console_.EnterCapitalsWithDefault(box, form_.delivery);
  if (const Move move = Follow(field.exit); move != Move::kNext) return move;

  // The field starts with the mask, so an empty entry on the untouched mask means no date. Once a
  // value has been stored, that value is offered instead.
  if (field.exit == Exit::kEmpty && field.text == kDateMask) {
    form_.delivery = "NONE";
  } else if (field.text == "ASAP" || field.text == "NONE") {
    form_.delivery = field.text;
  } else if (const std::optional<Date> date = CheckDateEntry(field.text)) {
    form_.delivery = date->text();
  } else {
    return Refuse(console_, "Invalid Date", Move::kAgain);
  }
  console_.ShowValue(box, form_.delivery);
  return Move::kNext;
}

Move HeaderDialogue::AskCopies() {
  const FieldBox box = {rows_.copies, kFigureColumn, 2};
  const Field field = console_.EnterDigitsWithDefault(box, std::to_string(job_.copies));
  if (const Move move = Follow(field.exit); move != Move::kNext) return move;
  // The field takes two digits, so 0 and 11 to 99 can be typed and are refused here.
  if (field.number() < 1 || field.number() > kMostCopies) {
    return Refuse(console_, "1 to 10 Copies, Please", Move::kAgain);
  }
  // The number is kept in the job, not in the form, so it survives when the header is started over
  // and is offered again.
  job_.copies = field.number();
  console_.ShowValue(box, std::to_string(job_.copies));
  return Move::kNext;
}

Move HeaderDialogue::Confirm() {
  const Field answer = AskOnRow(console_, kQuestionRow, "All OK? (Y/N) ");
  // On an invoice the end key just repeats this question; on an order it goes through Follow like
  // the other exits. A no steps back to the number of copies.
  if (answer.exit == Exit::kEnd && form_.is_invoice()) return Move::kAgain;
  return answer.is_no() ? Move::kBack : Follow(answer.exit);
}

// Going back is tested first, then the keys that leave; every other exit, an empty entry included,
// moves on to the next field.
Move HeaderDialogue::Follow(Exit exit) {
  last_exit_ = exit;
  if (exit == Exit::kBack) return Move::kBack;
  if (!IsWayOut(exit)) return Move::kNext;
  outcome_ = RestartOrFlush(exit);
  return Move::kLeave;
}

}  // namespace

// Also used by the lists, before the operator has decided to print. A cash sale shows customer
// number 0 and the name Cash.
void ShowFormSummary(Console& console, const Form& form) {
  const Document& document = form.document;
  console.LocateAndClearLines(5, 0, 17);
  if (form.is_invoice()) {
    Show(console, 3, "Customer No:C-", NumberText(document.party));
    Show(console, 4, "Name: ", form.name);
    Show(console, 5, "Customer Purchase Order # Ref ------> ", document.order_number);
    Show(console, 6, "Customer Invoice Number ------------> ", document.invoice_number);
  } else {
    Show(console, 5, "Vendor No:V-", NumberText(document.party));
    Show(console, 6, "Name:", form.name);
    Show(console, 8, "Purchase Order # ", document.order_number);
    Show(console, 9, "Order Date ", document.date.text());
  }
}

std::optional<Outcome> PrepareForm(Job& job, Form& form, Source source) {
  // Going back from before the first field restores this copy and starts the header again, so
  // half-entered texts vanish. On kNext the caller's form holds the completed texts.
  const Form on_file = form;
  while (true) {
    HeaderDialogue dialogue(job, form, source);
    const Move move = dialogue.Run();
    if (move == Move::kNext) return std::nullopt;
    if (move == Move::kLeave) return dialogue.outcome();
    form = on_file;
  }
}

}  // namespace quillon::documents
