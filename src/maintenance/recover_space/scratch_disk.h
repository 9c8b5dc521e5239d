// The disk that holds a copy of the open orders while their files are replaced.
#pragma once

#include "frame/dialogue.h"
#include "frame/frame.h"

namespace quillon::recover_space {

// Whether the operator has to put a scratch diskette in place of the program diskette.
bool NeedsScratchDiskette(const Frame& frame);

Fault PrepareScratchDisk(Frame& frame);

// Copies the open orders to the scratch disk, rewrites the company's files and deletes the copy.
void RecoverSpace(Frame& frame);

}  // namespace quillon::recover_space
