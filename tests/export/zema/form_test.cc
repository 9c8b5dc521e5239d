/*
 * Checks the form engine from its data files up to live editing. The first tests pin key words,
 * the byte layout of settings and screens, and text alignment as plain conversions. The fixture
 * then runs the editor as a program on a simulated terminal: Edit starts it, Type feeds it keys,
 * and the final value and exit command are read back from members once the entry has ended.
 */
#include "encoding/fields.h"
#include "export/zema/delivered.h"
#include "export/zema/form/form_engine.h"
#include "export/zema/form/key_word.h"
#include "support/program_test.h"

namespace quillon::zema {
namespace {

class ZemaForm : public ProgramTest {
 protected:
  // The lambda copies the field because the argument is usually a temporary that ends with this
  // call, while the editor still waits for keys. The value and the exit command are members for
  // the same reason. The exit command is written when EditFields returns, so until then it keeps
  // what it held before.
  void Edit(const FormField& field, const std::string& initial) {
    value = initial;
    terminal().Start([this, field] {
      exit = FormEngine(terminal(), settings).EditFields({&field, 1}, {&value, 1});
    });
  }

  FormSettings settings = DeliveredSettings();
  std::string value;
  Command exit = Command::kIgnored;
};

TEST(ZemaKeys, KeyWordsAreThoseOfThePcKeyboard) {
  // The high byte is the keyboard's scan code and the low byte the character: 'a' is scan code
  // 0x1E with 0x61. F1 and Up have no character, so their low byte is zero.
  const std::pair<Key, int> cases[] = {
      {Key::kEnter, 0x1C0D},       {Key::kBackspace, 0x0E08},   {Key::kTab, 0x0F09},
      {Key::kEscape, 0x011B},      {Key::kF1, 0x3B00},          {Key::kUp, 0x4800},
      {CharacterKey('a'), 0x1E61}, {CharacterKey('?'), 0x353F}, {CharacterKey(' '), 0x3920},
      {CharacterKey(25), 0x1519},  {CharacterKey(0), 0xFF00},
  };
  for (const auto& [key, word] : cases) EXPECT_EQ(KeyWord(key), word);
}

TEST(ZemaFormFiles, SettingsLieAtTheirOffsets) {
  std::string bytes(2696, '\0');
  // Bindings start at 256 and take ten bytes per command, so command 40 lies at 656: a count of
  // two, then the two key words. Six bytes replace six, which keeps the later offsets in place.
  bytes.replace(256 + 10 * 40, 6, FieldWriter().Word(2).Word(0x3C00).Word(0x1E61).bytes());
  bytes[1222] = 40;
  // Attributes are six-byte entries from 2256, with the colour in the third byte; entry 19
  // therefore has it at 2372.
  bytes[2256 + 6 * 19 + 2] = 0x1F;
  FormSettings expected = {.bindings = {{Command{40}, {0x3C00, 0x1E61}}}, .width = 40};
  expected.attributes[19] = 0x1F;
  bytes[256 + 10 * 30] = 1;  // a binding of no mode
  EXPECT_EQ(UnpackSettings(bytes, "", KeyMode::kW), expected);
  EXPECT_EQ(UnpackSettings(PackSettings(expected), "", KeyMode::kW), expected);
  // Input cut short of the full 2,696 bytes is refused rather than read as partly default
  // settings.
  EXPECT_THROW(UnpackSettings(bytes.substr(0, 2000), "", KeyMode::kW), Error);
}

TEST(ZemaFormFiles, EachModeHasItsOwnBindings) {
  FormSettings all;
  for (const int number : {26, 27, 36, 37, 59, 60, 61, 62, 63}) all.bindings[Command{number}] = {1};
  // Packs the nine bindings together and unpacks them for one mode, so what is missing from the
  // result was filtered out on reading.
  const auto bound = [&](KeyMode mode) {
    std::vector<int> numbers;
    const FormSettings settings = UnpackSettings(PackSettings(all), "", mode);
    for (const auto& [command, keys] : settings.bindings)
      numbers.push_back(static_cast<int>(command));
    return numbers;
  };
  EXPECT_THAT(bound(KeyMode::kC), ElementsAre(26));
  EXPECT_THAT(bound(KeyMode::kG), ElementsAre(26, 61, 62));
  EXPECT_THAT(bound(KeyMode::kW), ElementsAre(26, 37, 59));
}

TEST(ZemaFormFiles, ScreenLiesAtItsOffsets) {
  FieldWriter file;
  file.Zeros(8).Word(14).Word(1).Word(1);
  file.Zeros(2).Word(3).Word(4).Byte(2).Bytes("Title").Zeros(36);
  // The file holds the flags byte (9) before the length word (7), the reverse of their order in
  // FormField. The word 2 after the padding is what makes the field a short number.
  file.Zeros(2).Word(5).Word(6).Byte(1).Byte(9).Word(7).Bytes("NR*").Zeros(33).Word(2).Zeros(6);
  const Form form = {{{3, 4, 2, "Title"}}, {{5, 6, 1, 7, 9, 'N', 'R', '*', true}}};
  EXPECT_EQ(ReadScreen(file.bytes(), "", 1), form);
  EXPECT_EQ(ReadScreen(file.bytes(), "", 0), Form{});
  EXPECT_EQ(PackScreen(form, 1), file.bytes());
}

TEST(ZemaFields, ValuesAreAligned) {
  EXPECT_EQ(AlignedText({.length = 5, .flags = kMustFill, .type = 'N'}, "42"), "00042");
  EXPECT_EQ(AlignedText({.length = 5, .flags = kMustFill, .type = 'N'}, "-42"), "-0042");
  EXPECT_EQ(AlignedText({.length = 5, .type = 'N', .alignment = 'R'}, "-42"), "  -42");
  // The text is cut to the length before it is stripped: " *ABCDEF" becomes " *ABC", and dropping
  // the leading blank and fill character leaves "ABC".
  EXPECT_EQ(AlignedText({.length = 5, .alignment = 'L', .fill = '*'}, " *ABCDEF"), "ABC");
}

TEST_F(ZemaForm, EditingKeys) {
  Edit({2, 3, kEntry, 6, kCapitals | kBeeps, 'A'}, "ABCD");
  // The cursor starts on A. The x overwrites it as a capital, the digit is refused by a field of
  // type A, and Backspace after Right removes the B.
  Type(Key::kLeft, Keys("x1"), Key::kRight, kBack);
  EXPECT_EQ(Row(1), "  XCD___");
  EXPECT_EQ(terminal().beeps(), 1);
  // Delete cuts everything from the cursor on, and Right doesn't move past the end of the text.
  // The field is full after G, so h, i and j are dropped.
  Type(Key::kRight, Key::kDelete, Key::kRight, Keys(" efghij"));
  EXPECT_EQ(Row(1), "  XC EFG");
  Type(CharacterKey(21), "q ");
  EXPECT_EQ(Row(1), "  Q");
  EXPECT_EQ(value, "Q");
  EXPECT_EQ(exit, Command::kAccept);
}

TEST_F(ZemaForm, ExitCodes) {
  // A plain string is typed with Enter after it, while Keys sends just its characters. Two blanks
  // fill the field yet count as no entry, and Up leaves a required field even when it is empty.
  const std::tuple<int, Input, Command> cases[] = {
      {kLeavesWhenFull, Keys("AB"), Command::kFull},
      {kLeavesWhenFull | kRequired, "  ", Command::kRequired},
      {kRequired, Key::kUp, Command::kBack},
      {kMustFill, "A", Command::kNotFilled},
      {kMustFill, "AB", Command::kAccept},
  };
  for (const auto& [flags, keys, expected] : cases) {
    Edit({.length = 2, .flags = flags}, "");
    Type(keys);
    EXPECT_EQ(exit, expected);
  }
}

TEST_F(ZemaForm, FullFieldLeadsToTheNextUntilACommandEndsTheEntry) {
  const FormField fields[] = {{1, 1, kEntry, 2, kLeavesWhenFull},
                              {1, 4, kEntry, 2, kLeavesWhenFull},
                              {1, 7, kEntry, 2, kLeavesWhenFull}};
  std::string values[] = {"", "", "EF"};
  terminal().Start([&] { exit = FormEngine(terminal(), settings).EditFields(fields, values); });
  Type(Keys("ABC"));
  EXPECT_EQ(Row(0), "AB C_ EF");
  Type(Key::kTab);
  EXPECT_EQ(exit, Command::kTab);
  EXPECT_THAT(values, ElementsAre("AB", "C", "EF"));
}

TEST_F(ZemaForm, BindingOfTwoKeysNeedsBothInOrder) {
  settings.bindings[Command{40}] = {0x3C00, 0x1E61};
  Edit({.length = 5, .flags = kBeeps, .type = 'N', .is_short = true}, "0");
  // F2 alone is held as the start of the binding; b doesn't complete it, and the digits after it
  // are taken as ordinary input. The 99999 exceeds a short number and comes back as 32767.
  Type(kF2, Keys("b"), Keys("99999"));
  EXPECT_EQ(terminal().beeps(), 1);
  Type(kF2, Keys("a"));
  EXPECT_EQ(exit, Command{40});
  EXPECT_EQ(value, "32767");
}

TEST_F(ZemaForm, FieldWrapsAtTheScreenWidthInItsColour) {
  settings.width = 10;
  // In 0x9E the low four bits give foreground 14, the next three give background 1, and the top
  // bit sets the flag. Colours are checked on the D, which has wrapped to the second row.
  settings.attributes[19] = 0x9E;
  FormEngine(terminal(), settings).ShowField({1, 8, kHighlight, 5}, "ABCDE");
  EXPECT_EQ(Row(0) + "|" + Row(1), "       ABC|DE");
  EXPECT_EQ(terminal().screen().at(1, 0).colours, (Colours{14, 1, true}));
}

}  // namespace
}  // namespace quillon::zema
