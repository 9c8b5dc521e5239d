#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "company/company.h"
#include "frame/console.h"
#include "frame/successor.h"
#include "frame/traits.h"
#include "handover/block.h"
#include "platform/machine.h"

namespace quillon {

// Everything a program is given. Each start of a program gets a fresh one.
class Frame {
 public:
  Frame(const Machine& machine, Block& block, const Traits& traits);

  const Machine& machine() const { return machine_; }
  const Traits& traits() const { return traits_; }
  Drives& drives() const { return machine_.drives; }
  Console& console() { return console_; }

  Block& block() const { return block_; }
  SystemArea system() const { return block_.system(); }
  SessionArea session() const { return block_.session(); }
  Queue queue() const { return session().queue(); }

  // The session's company. The files stay those of the company first asked for.
  CompanyId company_id() const { return {session().data_drive(), session().company_code()}; }
  Company& company();

  // A file of the program drive whose name starts with the prefix letter: "03CST.EXE".
  FilePath ProgramFile(std::string_view rest_of_name) const;

  // The request that starts such a file through the shell.
  ShellRequest StartThroughShell(std::string_view rest_of_name) const;

  // In this program's width.
  std::string FormatAmount(Cents amount) const;

  // Clears the screen and shows the session's title, `subtitle` below it and the screen number
  // of the current command. Leaves the normal colour in force.
  void ShowHeading(std::string_view subtitle);
  void ShowHeading(std::string_view subtitle, std::string_view screen_number);

  // Makes these the settings of the system, the session and the display.
  void ApplyDisplaySettings(const ScreenSettings& settings);

  // The step that an error is reported at, unless it brings its own.
  int step() const { return step_; }

  // A program calls this when its set-up is done.
  void BeginMainWork() { step_ = 601; }

 private:
  Machine machine_;
  Block& block_;
  const Traits& traits_;
  Console console_;
  std::optional<Company> company_;
  int step_ = 101;
};

}  // namespace quillon
