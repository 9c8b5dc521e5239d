/*
 * Fills an empty program drive and runs a session as a chain: each program returns the file of its
 * successor, which is looked up in the program table and run with the same block, until none is
 * returned.
 */
#include "shell/shell.h"

#include <algorithm>

#include "platform/save.h"
#include "shell/delivered_files.h"
#include "shell/programs.h"

namespace quillon {
namespace {

const Program& LoadProgram(Drives& drives, const FilePath& file) {
  try {
    // The bytes are dropped; the read is there so that a file that cannot be read stops the start.
    drives.Read(file);
  } catch (const Error& error) {
    throw ProgramStopped(file.name(), error.what());
  }
  const auto program = std::ranges::find_if(Programs(), [&](const Program& candidate) {
    return std::string(candidate.name) + ".EXE" == file.name();
  });
  if (program == Programs().end()) {
    throw ProgramStopped(file.name(), "it is no program of this edition");
  }
  return *program;
}

}  // namespace

void InstallOnFirstStart(Drives& drives, char program_drive) {
  // A single file of any name is enough to skip the installation.
  if (!drives.Find(program_drive, "*.*").empty()) return;
  Save save(drives);
  for (const DeliveredFile& file : DeliveredFiles(program_drive)) {
    drives.Write(FilePath(program_drive, file.name), file.bytes);
  }
  save.Commit();
}

std::optional<FilePath> StartProgram(const Machine& machine, Block& block, const FilePath& file) {
  const Program& program = LoadProgram(machine.drives, file);
  return RunProgram(machine, block, *FindTraits(program.name), program.main);
}

void RunSession(const Machine& machine, char program_drive) {
  Block block({.program_drive = program_drive});
  std::optional<FilePath> next = FilePath(program_drive, "K00BOOT.EXE");
  while (next) next = StartProgram(machine, block, *next);
}

}  // namespace quillon
