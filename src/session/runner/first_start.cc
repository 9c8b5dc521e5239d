/*
 * Prepares the machine and the shared block for this edition, then hands over to its menu through
 * the shell. The display width, the configuration and the memory check come first, so a failure
 * there leaves the session areas untouched. After that a session is created or an existing one is
 * taken over, and in both cases ClaimSession marks it as this edition's, which is what HasSession
 * later looks for.
 */
#include "session/runner/first_start.h"

#include "frame/system_config.h"

namespace quillon::runner {
namespace {

constexpr int kEdition = 3;
constexpr int kMemoryNeeded = 192'000;
constexpr int kReadConfigStep = 3761;

// What the menu's start tells the shell that it needs, besides the areas.
constexpr int kWorkMemory = 6014;

void UseEightyColumns(Frame& frame) {
  ScreenSettings screen = frame.system().screen();
  if (screen.width == 80) return;
  screen.width = 80;
  screen.FitModeToWidth(screen.is_black_and_white());
  frame.ApplyDisplaySettings(screen);
}

void CheckMemory(Frame& frame) {
  // A paragraph is 16 bytes, so 12,000 paragraphs are just enough and 11,999, or 191,984 bytes,
  // are refused.
  if (frame.block().shell_facts().memory_paragraphs * 16 < kMemoryNeeded) {
    throw ProgramStopped(frame.traits().name, "INSUFFICIENT MEMORY");
  }
}

void ShowTitleScreen(Console& console, const SystemConfig& config) {
  console.ClearScreen();
  console.NormalColour();
  console.CentreText(5, config.title);
  console.CentreText(7, config.name);
  console.CentreText(8, "Version " + config.version.text());
  console.CentreText(9, config.installation);
  console.CentreText(13, "Stock, purchase orders, invoices and the general ledger.");
  console.CentreText(15, "Back your data up before each end of period.");
}

// A fixed program drive holds the data too; beside a diskette, the first other drive does.
char DefaultDataDrive(const SystemArea& system) {
  if (system.program_drive_type() == DriveType::kFixed) return system.program_drive();
  for (char drive = 'A'; drive <= 'Z'; ++drive) {
    // Takes the first letter from A on that is in use and is not the program drive: with programs
    // in A and drives A, B and C, that is B. If there is no other, the program drive serves for
    // both.
    if (drive != system.program_drive() && system.drive_type(drive) != DriveType::kUnused) {
      return drive;
    }
  }
  return system.program_drive();
}

void CreateSession(Frame& frame, const SystemConfig& config) {
  Block& block = frame.block();
  // The reserved area is allocated before the session so that the session lies behind it; both
  // follow the system area.
  block.FreeAreasAfter(Area::kSystem);
  block.AllocateArea(Block::kReservedAreaSize);
  block.AllocateArea(SessionArea::kSize);

  SessionArea session = frame.session();
  session.Reset(frame.system());
  session.set_report_settings(config.report_settings);
  session.set_data_drive(DefaultDataDrive(frame.system()));
  session.set_id_line(config.id_line);
}

void ClaimSession(Frame& frame, const SystemConfig& config) {
  const bool on_diskettes = frame.system().program_drive_type() == DriveType::kRemovable;
  // The diskette's kind chooses the opening menu only on a removable drive and within 1 to 3. Kind
  // 2 opens menu 2 there, but menu 1 on a fixed disk.
  const bool kind_is_a_menu = config.diskette_kind >= 1 && config.diskette_kind <= 3;
  SessionArea session = frame.session();
  session.set_menu(on_diskettes && kind_is_a_menu ? config.diskette_kind : 1);
  session.set_item_index_capacity(Status::kSingleIndexCapacity);
  session.set_item_index_loaded(false);
  session.set_edition(kEdition);
  session.set_version(config.version);
  session.set_diagnostic(config.diagnostic);
  session.queue().Clear();
  session.set_title(config.title);
  // Marked last, once the edition and the other fields that HasSession's callers rely on are in
  // place.
  frame.system().set_session_is_set_up(true);
}

ShellRequest StartMenuThroughShell(Frame& frame) {
  // The index share uses the same capacity that ClaimSession stores in the session, so the two
  // have to change together.
  const int memory = 4 * Status::kSingleIndexCapacity + frame.system().size() +
                     Block::kReservedAreaSize + SessionArea::kSize + kWorkMemory;
  frame.console().ShowPleaseWait();
  return {.mode = ShellRequest::Mode::kStartWithWords,
          .program = frame.ProgramFile("03QMN.EXE").name(),
          .words = {memory, 0, 0}};
}

}  // namespace

bool HasSession(const Frame& frame) {
  // The area must be tested first, as the edition can only be read from a session that exists.
  return frame.block().has(Area::kSession) && frame.session().edition() == kEdition &&
         frame.system().session_is_set_up();
}

Successor StartEditionSession(Frame& frame) {
  UseEightyColumns(frame);
  const SystemConfig config = AtStep(kReadConfigStep, [&] { return ReadSystemConfig(frame); });
  CheckMemory(frame);
  ShowTitleScreen(frame.console(), config);

  Block& block = frame.block();
  block.FreeAreasAfter(Area::kSession);
  if (!block.has(Area::kSession)) {
    // Only a new session gets its report settings, data drive and identification line from here;
    // one that is taken over keeps its own.
    CreateSession(frame, config);
  } else if (frame.session().edition() != kEdition) {
    // A session left by another edition is moved home before it is claimed. This must precede
    // ClaimSession, which overwrites the edition number that the test reads.
    block.MoveSessionAreasHome();
  }
  ClaimSession(frame, config);
  return StartMenuThroughShell(frame);
}

}  // namespace quillon::runner
