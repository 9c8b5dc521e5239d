// The resident shell: it keeps the hand-over block and runs one program after another.
#pragma once

#include <optional>

#include "frame/successor.h"
#include "handover/block.h"
#include "platform/machine.h"

namespace quillon {

// Puts the delivered files on the program drive, in one save, if it holds no file at all.
void InstallOnFirstStart(Drives& drives, char program_drive);

// Runs the program that `file` stands for, and returns the file of the next; nothing when the
// operator has left the system. Throws ProgramStopped if the program cannot start, or stops.
std::optional<FilePath> StartProgram(const Machine& machine, Block& block, const FilePath& file);

// A whole session, from the start-up program until the operator leaves.
void RunSession(const Machine& machine, char program_drive);

}  // namespace quillon
