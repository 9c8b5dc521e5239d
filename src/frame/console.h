#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "frame/field.h"
#include "frame/traits.h"
#include "handover/block.h"
#include "platform/machine.h"

namespace quillon {

// Which function keys work.
enum class KeyMode {
  kEndOrFlush = 1,  // F1 and F2
  kNone = 2,
  kWork = 3,     // the program's own: those of a report, or of a document's lines
  kEndOnly = 4,  // F1
  kAddress = 5,  // F1 and F5
};

// A program's screen and keyboard. Rows and columns count from 0.
class Console {
 public:
  Console(Terminal& terminal, const Block& block, const Traits& traits);

  int width() const { return settings().width; }
  int half_width() const { return width() / 2; }
  int message_row() const { return system_.message_row(); }
  int row() const { return screen_.row(); }
  int column() const { return screen_.column(); }

  // The cursor, and clearing. The first line is cleared from the cursor, which stays.
  void Locate(int row, int column) { screen_.MoveCursor(row, column); }
  void MoveToColumn(int column) { Locate(row(), column); }
  void ShowCursor() { screen_.set_cursor_visible(true); }
  void HideCursor() { screen_.set_cursor_visible(false); }
  void ClearScreen();
  void ClearToLineEnd() { ClearLines(1); }
  void ClearLines(int count);
  void ClearToScreenEnd() { ClearLines(Screen::kRows); }
  void LocateAndClearLine(int row, int column = 0) { LocateAndClearLines(row, column, 1); }
  void LocateAndClearLines(int row, int column, int count);
  void LocateAndClearToBottom(int row, int column = 0);  // all but the message row
  void ClearLinesFromColumn(FieldBox box);               // just the box

  // Colours. RestoreColour returns to the last of the first three.
  void NormalColour() { UseForeground(settings().normal); }
  void HighlightColour() { UseForeground(settings().highlight); }
  void FieldColour() { UseForeground(settings().field); }
  void ReverseColour() { SetColours(settings().background, settings().reverse_background); }
  void RestoreColour() { SetColours(foreground_, settings().background); }
  void SetColours(int foreground, int background);

  // Texts, in the colours in force.
  void Write(std::string_view text) { screen_.Write(text, colours_); }
  void WriteAt(int row, int column, std::string_view text);
  void WriteLine(std::string_view text);  // and on to the start of the next row
  void WriteLines(int row, int column, std::initializer_list<std::string_view> lines);
  void CentreText(int row, std::string_view text);  // and on to the start of the next row
  int CentredColumn(std::string_view text) const;

  // Texts in a colour of their own, which is then restored.
  void WriteReverse(std::string_view text);
  void CentreReverse(int row, std::string_view text);
  void WriteInFieldColour(std::string_view text);
  void ShowValue(FieldBox box, std::string_view text);  // in the field colour, filling the box
  void WriteEnterKey() { WriteReverse(system_.enter_key_name()); }
  void WriteFunctionKey(int number);  // " F1 "
  void ShowBlinking(std::string_view text);
  void ShowScreenNumber(std::string_view text);

  // The message row. The first three wait for a key.
  void ShowError(std::string_view text);
  void ShowMessage(std::string_view text);
  void WaitKeyAndClearMessage();
  void ShowPleaseWait() { ShowPleaseWait(message_row()); }
  void ShowPleaseWait(int row);
  void ShowNotice(int row, std::string_view text);  // alone on the row, centred and blinking
  void ShowPrintControlPrompt(KeyMode mode);
  void Beep() { terminal_.Beep(); }

  // The progress of a long job, on row 20.
  void ShowStatus(int done, int total, const std::string& label = "Status");

  // Keys. A key's code is its character's, or for a function key the one that the key mode gives
  // it; 0 for a key that has none.
  void SetFunctionKeys(KeyMode mode);
  void OfferFunctionKeys(KeyMode mode);  // sets them and shows their prompt
  int WaitKeyCode() { return KeyCode(terminal_.WaitKey()); }
  int PollKeyCode();

  // Stops the program if `code` is that of the diagnostic key and diagnostics are on.
  void ObeyDiagnosticKey(int code) const;

  // Fields. They leave the field colour in force. With a default, the cursor returns to the
  // field's start; without, the field is not drawn first and the cursor stays behind the text.
  FieldBox Here(int length) const { return {row(), column(), length}; }
  Field EnterDigits(FieldBox box) { return EditField(box, {FieldMode::kDigits}); }
  Field EnterNumber(FieldBox box) { return EditField(box, {FieldMode::kNumber}); }
  Field EnterText(FieldBox box) { return EditField(box, {FieldMode::kText}); }
  Field EnterCapitals(FieldBox box);  // text, given back in capitals
  Field EnterHidden(FieldBox box, char echo = ' ');
  Field EnterDigitsWithDefault(FieldBox box, std::string_view shown);
  Field EnterNumberWithDefault(FieldBox box, std::string_view shown, int decimals = 2);
  Field EnterTextWithDefault(FieldBox box, std::string_view shown);
  Field EnterCapitalsWithDefault(FieldBox box, std::string_view shown);
  Field EnterYesNoWithDefault(int row, int column, std::string_view shown);

  // A field of length 0 at the cursor.
  Exit AwaitExit() { return EnterText(Here(0)).exit; }

  // For reports: moves everything below the headings up by a row.
  void ScrollReportWindow();

  // Waits for `delay` seconds, scaled by the shell's factor.
  void ScreenDelay(double delay);

 private:
  struct FieldKind {
    FieldMode mode;
    int decimals = 2;
    char echo = ' ';
    int default_length = 0;
  };

  ScreenSettings settings() const { return system_.screen(); }
  bool diagnostic() const { return block_.has(Area::kSession) && block_.session().diagnostic(); }
  void UseForeground(int foreground);
  int KeyCode(Key key) const;

  Field EditFieldWithDefault(FieldBox box, FieldKind kind, std::string_view shown);
  Field EditField(FieldBox box, FieldKind kind);
  std::optional<Field> ActOnKey(int code, FieldBox box, FieldKind kind, FieldText& typed);
  bool TypeCharacter(int code, FieldBox box, FieldKind kind, FieldText& typed);

  Terminal& terminal_;
  Screen& screen_;
  const Block& block_;
  const SystemArea system_;
  const ShellFacts facts_;
  const Traits& traits_;
  Colours colours_;
  int foreground_ = 0;
  FunctionKeys function_keys_ = {};
};

}  // namespace quillon
