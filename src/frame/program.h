// A program's life: its start, the error trap around it, and the way to its successor.
#pragma once

#include <functional>
#include <optional>

#include "frame/frame.h"
#include "platform/error.h"

namespace quillon {

using ProgramMain = std::function<Successor(Frame&)>;

// Runs a program in a fresh frame. Returns the file of the program to start next, or nothing if
// the operator has left the system; throws ProgramStopped if the program names no successor.
std::optional<FilePath> RunProgram(const Machine& machine, Block& block, const Traits& traits,
                                   const ProgramMain& main);

// The trap's text, up to the Enter that ends it; for a program that recovers in its own way.
void ShowTerminalError(Frame& frame, const Error& error);

}  // namespace quillon
