// The reformatter's one screen.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "export/zema/form/form_engine.h"
#include "export/zema/modules.h"

namespace quillon::zema {

inline constexpr int kScreenNumber = 4;

// The screen's fields, in the order of the form file.
namespace field {

inline constexpr int kSourceDrive = 0;
inline constexpr int kCompanyCode = 1;
constexpr int Edition(Module module) { return 3 * static_cast<int>(module) + 2; }
constexpr int Answer(Module module) { return Edition(module) + 1; }
constexpr int Password(Module module) { return Edition(module) + 2; }
inline constexpr int kTargetDrive = 17;
inline constexpr int kFileName = 18;
inline constexpr int kAbbreviation = 19;
inline constexpr int kScreenName = 20;
inline constexpr int kListingName = 21;
inline constexpr int kCount = 22;

}  // namespace field

constexpr int RowOf(Module module) { return 11 + static_cast<int>(module); }

// Where the operator wants to go from a question.
enum class Move { kNext, kBack, kProcess, kQuit };

// Whether the answer counts.
constexpr bool IsForward(Move move) { return move == Move::kNext || move == Move::kProcess; }

class Panel {
 public:
  Panel(Terminal& terminal, FormSettings settings);

  // Throws unless the file's screen has all the fields. Only Tell works before it.
  void LoadForm(Drives& drives, const FilePath& path);

  // With empty fields.
  void Draw();

  void Show(int field, std::string_view value);
  void ShowModuleName(Module module, std::string_view name, ColourBits colour);

  // Takes down the warnings when the field is left.
  Move Ask(int field, std::string& value);
  Move AskDrive(int field, char& drive);

  // Asks whether to replace what the warnings speak of. "N" gives kBack, and leaves them up.
  Move AskToReplace(std::span<const Message> warnings);

  // A warning stays during the next question; what is told stays until a key is pressed. `cause`
  // is an error's own text.
  void Warn(const Message& message, std::string_view cause = "");
  void Tell(const Message& message, std::string_view cause = "");

  // The same, without the key that leads to the master menu.
  void AskForDisk(const Message& message);

  // The stages of building a module.
  void ShowProcessing();
  void ShowRecordCount(int count);
  void ShowUpdating();
  void ShowDone();
  void ClearProgress();

 private:
  Move Edit(const FormField& field, std::string& value);
  void ClearWarnings();
  void ShowStatus(const Message& status, ColourBits colour);

  Terminal& terminal_;
  FormEngine engine_;
  Form form_;
  std::vector<Message> warnings_;
};

}  // namespace quillon::zema
