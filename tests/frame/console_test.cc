/*
 * Drives the console's entry fields and messages through small programs on a simulated terminal. A
 * program started by Ask waits inside its field until Type or TypeAll sends keys, and stores the
 * result in field_ once the field is left. Checks of field_ therefore follow a finished entry,
 * while checks of the screen can be made with the field still open. A plain string is typed with
 * Enter after it, whereas Keys sends its characters alone.
 */
#include "support/program_test.h"

namespace quillon {
namespace {

// Row 5, column 10, room for six characters. The column counts from zero, so ten blanks stand
// before the field in Row(5).
constexpr FieldBox kBox = {5, 10, 6};

class Fields : public ProgramTest {
 protected:
  // Starts a program that takes one field.
  void Ask(const std::function<Field(Console&)>& enter, std::string_view program = "K03SLI") {
    // The program outlives this call, as it is still waiting for keys when Ask returns, so it
    // holds its own copy of enter and not a reference to the parameter.
    StartAs(program, [this, enter](Frame& frame) -> Successor {
      frame.console().ClearScreen();
      frame.console().SetFunctionKeys(KeyMode::kWork);
      field_ = enter(frame.console());
      return ShellRequest{};
    });
  }

  Field field_;
};

TEST_F(Fields, AdmitWhatTheirModeAllows) {
  using Enter = Field (Console::*)(FieldBox);
  // Without a point the digits are the value, with one they are scaled to hundredths, so 1234 and
  // 12.34 both give 1234. A refused key beeps and the entry goes on: 12.349 loses its third
  // decimal. Nothing may follow a closing minus, yet backspacing over minus and point makes room
  // for digits again. In 1a.-234567 three characters are refused for their kind and the 7 for want
  // of room, hence four beeps. The value of 12e5 is 12, as the e is no exponent.
  const struct {
    Enter enter;
    std::string typed;
    std::string text;
    double value;
    int beeps;
  } kCases[] = {
      {&Console::EnterNumber, "1234", "1234", 1234, 0},
      {&Console::EnterNumber, "12.349", "12.34", 1234, 1},
      {&Console::EnterNumber, "12.", "12.", 1200, 0},
      {&Console::EnterNumber, ".5.", ".5", 50, 1},
      {&Console::EnterNumber, "-12.5-", "-12.5", -1250, 1},
      {&Console::EnterNumber, "12.5-1", "12.5-", -1250, 1},
      {&Console::EnterNumber, "1.23-\b\b\b\b999", "1999", 1999, 0},
      {&Console::EnterNumber, "-", "-", 0, 0},
      {&Console::EnterDigits, "1a.-234567", "123456", 123456, 4},
      {&Console::EnterText, "12e5[`~", "12e5", 12, 3},
      {&Console::EnterCapitals, "go", "GO", 0, 0},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.typed);
    const int beeps = terminal().beeps();
    Ask([&](Console& console) { return (console.*test.enter)(kBox); });
    Type(test.typed);
    EXPECT_EQ(field_.exit, Exit::kAccepted);
    EXPECT_EQ(field_.text, test.text);
    EXPECT_EQ(field_.value, test.value);
    // The terminal counts beeps across all cases, so each case looks at the increase.
    EXPECT_EQ(terminal().beeps() - beeps, test.beeps);
  }
}

TEST_F(Fields, SayHowTheyWereLeft) {
  // The back key leaves an untouched field, but after a typed 7 it takes the typing back, and the
  // plus key then leaves with the default as Enter does. F1 is likewise ignored once something is
  // typed. F4 and the up arrow do not end the field, so F3 still decides the third row's result.
  const std::tuple<std::vector<Input>, Exit, std::string> kCases[] = {
      {{""}, Exit::kEmpty, "42"}, {{Keys("7"), kBack, Keys("+")}, Exit::kEmpty, "42"},
      {{kBack}, Exit::kBack, ""}, {{kF1}, Exit::kEnd, ""},
      {{kF2}, Exit::kFlush, ""},  {{kF4, Key::kUp, kF3}, Exit::kReview, ""},
      {{" "}, Exit::kBlank, " "}, {{Keys("7"), kF1, ""}, Exit::kAccepted, "7"},
  };
  for (const auto& [inputs, exit, text] : kCases) {
    Ask([](Console& console) { return console.EnterTextWithDefault(kBox, "42"); });
    TypeAll(inputs);
    EXPECT_EQ(field_.exit, exit);
    EXPECT_EQ(field_.text, text);
  }
}

TEST_F(Fields, MenusKnowOnlyTheEndKey) {
  // Both programs ask for the same key mode, so the program's name decides whether F2 flushes or
  // just beeps.
  const std::tuple<std::string_view, std::vector<Input>, Exit, int> kCases[] = {
      {"K03DOC", {kF2}, Exit::kFlush, 0},
      {"K03QMN", {kF2, kF1}, Exit::kEnd, 1},
  };
  for (const auto& [program, inputs, exit, beeps] : kCases) {
    Ask(
        [](Console& console) {
          console.SetFunctionKeys(KeyMode::kEndOrFlush);
          return console.EnterText(kBox);
        },
        program);
    const int beeps_before = terminal().beeps();
    TypeAll(inputs);
    EXPECT_EQ(field_.exit, exit) << program;
    EXPECT_EQ(terminal().beeps() - beeps_before, beeps) << program;
  }
}

TEST_F(Fields, DigitsOverwriteTheDefaultUnlessTheProgramBlanksIt) {
  // No Enter is sent, so the row is seen in mid-entry: 9 replaces the 1 of 1234, or the whole
  // default is blanked first.
  for (const auto& [program, shown] : {std::pair("K03SLI", "9234"), std::pair("K03MNT", "9")}) {
    Ask([](Console& console) { return console.EnterDigitsWithDefault(kBox, "1234"); }, program);
    Type(Keys("9"));
    EXPECT_EQ(Row(5), std::string(10, ' ') + shown);
  }
}

TEST_F(Fields, NoDigitOfAWideDefaultStaysBehindTheTypedAmount) {
  // The default has 15 characters and the box six, so blanking the box alone could leave digits of
  // 12.34 on the row.
  Ask([](Console& console) { return console.EnterNumberWithDefault(kBox, "         12.34 "); });
  Type(Keys("9"));
  EXPECT_EQ(Row(5), std::string(10, ' ') + "9");
}

TEST_F(Fields, HiddenTextIsNotShown) {
  Ask([](Console& console) { return console.EnterHidden(kBox); });
  Type("SECRET");
  EXPECT_EQ(field_.text, "SECRET");
  EXPECT_EQ(Row(5), "");
}

TEST_F(Fields, DiagnosticKeyStopsTheProgramOnlyWithDiagnosticsOn) {
  Ask([](Console& console) { return console.EnterText(kBox); });
  Type(Keys("1\v"));
  // Switched on while the field is already waiting, so the setting has to be read when the key
  // arrives, not when the field is opened.
  session().set_diagnostic(true);
  EXPECT_THROW(Type(Keys("\v")), ProgramStopped);
}

using Messages = ProgramTest;

TEST_F(Messages, ErrorBlinksCentredUntilAKeyIsPressed) {
  session().queue().set_current({3, 73, 99});
  StartAs("K03SLI", [](Frame& frame) -> Successor {
    frame.ShowHeading("I/C - Test");
    frame.console().ShowError("Invalid Item Number");
    frame.console().OfferFunctionKeys(KeyMode::kWork);
    return ShellRequest{};
  });
  EXPECT_EQ(Row(0), std::string(33, ' ') + "Quillon Series" + std::string(23, ' ') + "3.73.99");
  EXPECT_EQ(Row(24), std::string(27, ' ') + "Error: Invalid Item Number");
  // Column 26 is the blank just before the text, so the colours reach beyond the words.
  EXPECT_EQ(terminal().screen().at(24, 26).colours, (Colours{0, 15, true}));
  // ShowError holds the program until a key comes, so the function key line can replace the
  // message in row 24 only after this.
  Type(kF1);
  EXPECT_EQ(Row(24), "       F1: END                     F2: FLUSH                     F3: REVIEW");
}

}  // namespace
}  // namespace quillon
