/*
 * Holds the fixed messages of the reformatter, each with the row and column where it starts. They
 * share rows 22 to 25, below the panel's module names on rows 11 to 15, so one message can cover
 * another. Most stand on row 24, which leaves row 23 free for the error text that Panel::Warn can
 * put above them.
 */
#pragma once

#include "export/zema/form/form_engine.h"

namespace quillon::zema::message {

inline constexpr std::string_view kInvalidSelection =
    "You have made an invalid selection. Please try again";

// One row higher than kInvalidName, on the row that Panel::Warn uses for a cause, so the two
// cannot be shown together.
inline constexpr Message kInvalidAnswer = {23, 1, kInvalidSelection};
inline constexpr Message kInvalidName = {24, 1, kInvalidSelection};
inline constexpr Message kNoFiles = {24, 1, "No files of specified type were found."};
inline constexpr Message kWrongPassword = {24, 1, "Password is not correct. Please try again"};
inline constexpr Message kInUse = {24, 1, "The files requested are being used on the network."};
// The 56 characters of kReplaceQuestion run over this place on row 25, so the panel draws it again
// after that question.
inline constexpr Message kMasterMenuKey = {25, 31, "F1: Master Menu"};
inline constexpr Message kRecordsExported = {23, 29, "Records Exported"};

inline constexpr Message kNameExists = {
    24, 1, "The selection made is an existing 'ZEMA' name you have built"};
inline constexpr Message kSystemName = {
    24, 1, "Abbreviation cannot begin with 'ZEMA'. Used for System names"};
inline constexpr Message kReplaceQuestion = {
    25, 1, "Enter 'Y' to REPLACE this format or 'N' to rename it Y/N"};
// One sentence over three rows, which leaves row 25 free for kReplaceQuestion.
inline constexpr Message kOverwriteWarning[] = {
    {22, 1, "If the ZEMA File Name is changed, then the abbreviated name should"},
    {23, 1, "also be changed; otherwise existing data will be written over and,"},
    {24, 1, "unless backed up, will be unrecoverable"},
};

inline constexpr Message kMountSource = {
    24, 1, "Mount Accounting data diskette-press any key to continue."};
inline constexpr Message kMountTarget = {24, 1,
                                         "Mount ZEMA data diskette-press any key to continue."};
inline constexpr Message kInsertDataDisk = {
    24, 1, "Remove program disk and replace with data disk. Press Enter to continue."};
inline constexpr Message kInsertStartupDisk = {
    24, 1, "Remove data disk and replace with startup disk. Press Enter to continue."};

inline constexpr Message kNoCatalogue = {
    24, 1, "This system doesn't have an 'ZEMA' data disk. If possible mount and retry"};
inline constexpr Message kNoTemplates = {
    24, 1, "The distination disk must contain the KVO.JPT and KVO.SSF files."};
inline constexpr Message kUnrecoverable = {
    24, 1, "An unrecoverable error was encountered processing the Accounting file"};

}  // namespace quillon::zema::message
