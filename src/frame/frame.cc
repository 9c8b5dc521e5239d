/*
 * Gives a running program its view of the hand-over block. Paths, headings and display settings go
 * through the block's system and session areas at each call, while the company is built on first
 * use and then kept.
 */
#include "frame/frame.h"

namespace quillon {

Frame::Frame(const Machine& machine, Block& block, const Traits& traits)
    : machine_(machine),
      block_(block),
      traits_(traits),
      console_(machine.terminal, block, traits) {}

Company& Frame::company() {
  if (!company_) company_.emplace(drives(), company_id());
  return *company_;
}

FilePath Frame::ProgramFile(std::string_view rest_of_name) const {
  return FilePath(system().program_drive(), system().prefix_letter() + std::string(rest_of_name));
}

ShellRequest Frame::StartThroughShell(std::string_view rest_of_name) const {
  return {.mode = ShellRequest::Mode::kStart, .program = ProgramFile(rest_of_name).name()};
}

std::string Frame::FormatAmount(Cents amount) const {
  return quillon::FormatAmount(amount, traits_.amounts);
}

void Frame::ShowHeading(std::string_view subtitle) {
  ShowHeading(subtitle, queue().current().screen_number());
}

void Frame::ShowHeading(std::string_view subtitle, std::string_view screen_number) {
  console_.ClearScreen();
  console_.HighlightColour();
  console_.CentreText(0, session().title());
  console_.CentreText(1, subtitle);
  console_.ShowScreenNumber(screen_number);
  console_.NormalColour();
}

// The system area is written without a test, but the block may lack a session area, so that copy
// depends on one being there. Monochrome counts as black and white for the terminal.
void Frame::ApplyDisplaySettings(const ScreenSettings& settings) {
  system().set_screen(settings);
  if (block_.has(Area::kSession)) session().CopyScreenSettings(settings);
  machine_.terminal.SetBlackAndWhite(settings.is_black_and_white() || settings.is_monochrome());
  console_.NormalColour();
}

}  // namespace quillon
