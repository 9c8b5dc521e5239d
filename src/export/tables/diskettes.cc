/*
 * Holds the program until the disk it needs is in a drive, or until the operator gives up where
 * that is allowed. ConfirmTargetDisk asks first and probes afterwards, since a disk that reads
 * well may still be the wrong one. The other waits look for their file first and trouble the
 * operator only if it cannot be had. Those for the Data Export diskette share AwaitSettingsFile
 * and have no way out, while ConfirmTargetDisk and AwaitStartUpDiskette return false when the
 * operator leaves.
 */
#include "export/tables/diskettes.h"

#include <optional>
#include <string>
#include <vector>

#include "frame/data_disk.h"
#include "frame/dos_services.h"

namespace quillon::tables {
namespace {

// The rows above this one are not cleared, so the title on rows 0 and 1 stays.
constexpr int kFirstClearedRow = 4;
constexpr int kPromptRow = 10;

void ClearWorkArea(Console& console) {
  console.Locate(kFirstClearedRow, 0);
  console.ClearToScreenEnd();
  console.NormalColour();
}

void WriteWhenReady(Console& console, int row, int column) {
  console.WriteAt(row, column, "When ready, press ");
  console.WriteEnterKey();
  console.Write(" ");
}

std::string TargetDiskMessage(ErrorNumber number, char drive) {
  if (number == ErrorNumber::kDiskFull) return "Disk Capacity Exceeded";
  if (number == ErrorNumber::kWriteProtected) return "Disk Write Protected";
  return std::string("Error Condition in Drive ") + drive;
}

bool AskForTargetDisk(Console& console, char drive) {
  constexpr int kColumn = 18;
  ClearWorkArea(console);
  console.WriteLines(kPromptRow, kColumn,
                     {"Please  be  sure that the disk on which you",
                      std::string("want to create this file is in drive ") + drive + "."});
  WriteWhenReady(console, kPromptRow + 4, kColumn);
  console.WriteAt(kPromptRow + 7, kColumn, "Otherwise, to exit press ");
  console.WriteFunctionKey(1);
  console.Write(" ");
  // Enter gives kEmpty. Any other exit counts as leaving.
  return console.AwaitExit() == Exit::kEmpty;
}

// The lines stand an empty row apart.
void AskForExportDiskette(Console& console, const std::vector<std::string>& lines) {
  constexpr int kColumn = 15;
  ClearWorkArea(console);
  int row = kPromptRow;
  for (const std::string& line : lines) {
    console.WriteAt(row, kColumn, line);
    // Two lines stand on rows 10 and 12, which puts the closing prompt on row 14.
    row += 2;
  }
  WriteWhenReady(console, row, kColumn);
  // Other exits are passed over, since this screen offers none.
  while (console.AwaitExit() != Exit::kEmpty) {
  }
}

void AwaitSettingsFile(Frame& frame, const std::vector<std::string>& request,
                       const std::string& unreadable) {
  while (true) {
    try {
      // The contents are not used. Reading the file shows both that the right diskette is in and
      // that it can be read.
      frame.drives().Read(ExportSettingsFile(frame));
      return;
    } catch (const Error& error) {
      // A missing file means that another diskette is in the drive, so the right one is asked for.
      // Other errors are shown as a disk that cannot be read. Either way the loop then tries
      // again.
      if (error.number() == ErrorNumber::kFileNotFound) {
        AskForExportDiskette(frame.console(), request);
      } else {
        frame.console().ShowError(unreadable);
      }
    }
  }
}

bool AskForStartUpDiskette(Console& console, char drive) {
  constexpr int kRow = 5;
  // The longest line has 30 characters, so starting 15 to the left of the middle centres it:
  // column 25 on a screen of 80.
  const int column = console.half_width() - 15;
  console.ClearScreen();
  console.NormalColour();
  console.WriteLines(kRow, column,
                     {"Please  replace  the  disk  in",
                      std::string("drive ") + drive + " with the Start-Up disk."});
  WriteWhenReady(console, kRow + 3, column);
  console.WriteAt(kPromptRow, column, "Otherwise, press ");
  console.WriteFunctionKey(1);
  // A field of no length takes no text, just the key that ends it.
  return console.EnterText({kPromptRow, console.half_width() + 7, 0}).exit == Exit::kEmpty;
}

}  // namespace

FilePath ExportSettingsFile(const Frame& frame) { return frame.ProgramFile("99DX.KVO"); }

bool ConfirmTargetDisk(Frame& frame, char source_drive, char target_drive) {
  if (frame.system().drive_type(target_drive) != DriveType::kRemovable) return true;
  // FindCompanyEditions has its own probe for a source drive that is not fixed, so no second
  // question is put for the same drive.
  if (target_drive == source_drive) return true;
  while (AskForTargetDisk(frame.console(), target_drive)) {
    const std::optional<ErrorNumber> failure = ProbeDataDisk(frame.drives(), target_drive);
    if (!failure) return true;
    // A failed probe leads back to the question, so false comes only from the operator.
    frame.console().ShowError(TargetDiskMessage(*failure, target_drive));
  }
  return false;
}

void AwaitExportDiskette(Frame& frame) {
  const std::string drive = {frame.system().program_drive()};
  AwaitSettingsFile(frame, {"Please insert your Data Export diskette in drive " + drive + "."},
                    "Unable to Read Disk in Drive " + drive);
}

void AwaitExportDisketteForPartTwo(Frame& frame) {
  const std::string drive = {frame.system().program_drive()};
  AwaitSettingsFile(frame,
                    {"In order to complete part two of the Corvane Transfer",
                     "please insert your Data Export diskette in drive " + drive + "."},
                    "Unable To Read Data Export Disk");
}

bool AwaitStartUpDiskette(Frame& frame, const FilePath& file) {
  // With the file already in place, no screen is shown.
  while (FindFile(frame.drives(), file.drive(), file.name()).empty()) {
    if (!AskForStartUpDiskette(frame.console(), file.drive())) return false;
  }
  return true;
}

}  // namespace quillon::tables
