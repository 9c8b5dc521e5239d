/*
 * Keeps a constant table with one row per program and finds a row by the program's name. The rows
 * share the prompts and key sets defined before the table, and a member that a row leaves out
 * takes its default from Traits. Nothing changes at run time, so the span and pointers given out
 * stay valid throughout the run.
 */
#include "frame/traits.h"

#include <algorithm>

namespace quillon {
namespace {

// The other two of the four choices stay without text and so are none.
constexpr Prompt kFlushOnTwo = {{{23, "1: END "}, {46, "2: FLUSH "}}};
constexpr Prompt kFlushOnThree = {{{23, "1: END "}, {46, "3: FLUSH "}}};

constexpr WorkKeys kReportKeys = {
    {'Q', 'F', 'S', 'G'}, {{{6, "1: END "}, {26, "2: FLUSH "}, {46, "3: STOP "}, {66, "4: GO "}}}};
// The 0 keeps F2 silent while S and G stay on F3 and F4, so the prompt skips from 1 to 3.
constexpr WorkKeys kListKeys = {{'Q', 0, 'S', 'G'},
                                {{{6, "1: END "}, {34, "3: STOP "}, {64, "4: GO "}}}};
constexpr WorkKeys kLineKeys = {{1, 2, 6},
                                {{{6, "1: END "}, {34, "2: FLUSH "}, {64, "3: REVIEW "}}}};

// Amounts count cents: this one is 99,999,999.99, a cent below the round figure, whereas the next
// two are the round figures themselves.
constexpr Cents kBelowHundredMillion{9'999'999'999};
constexpr Cents kBillion{100'000'000'000};
constexpr Cents kTenBillion{1'000'000'000'000};

using enum Trap;

// Rows are told apart by name, since numbers repeat: two rows have 351 and several have 0.
constexpr Traits kTraits[] = {
    {"K00BOOT", 100, kOff},
    {"K99MENU", 0, kOff},
    {.name = "K03QRN", .number = 303, .knows_only_end_key = true},
    {.name = "K03QMN", .number = 304, .knows_only_end_key = true},
    {"K03PRQ", 311, kNamesFullDisk, kFlushOnTwo, kLineKeys, {kBelowHundredMillion, 17}, true},
    {"K03DOC", 311.1F, kTerminalError, kFlushOnTwo, kReportKeys, {kBelowHundredMillion, 15}},
    {"K03RCV", 312, kNamesFullDisk, kFlushOnTwo, kLineKeys, {kBillion, 15}},
    {"K03SLI", 313, kNamesFullDisk, kFlushOnTwo, kLineKeys, {kBillion, 15}},
    {"K03ADJ", 314, kNamesFullDisk, kFlushOnTwo, kListKeys, {kBillion, 17}},
    {"K03JNL", 321, kTerminalError, kFlushOnThree, kReportKeys},
    {"K03ILS", 325, kTerminalError, kFlushOnThree, kReportKeys},
    {"K03CST", 331, kNamesFullDisk},
    {"K03ORD", 331.1F, kTerminalError, kFlushOnThree, kListKeys, {}, false, SpeedKeys::kNone},
    {"K03GLP", 331.2F, kTerminalError, kFlushOnThree, kReportKeys},
    {"K03FIN", 332, kTerminalError, kFlushOnThree, kReportKeys},
    {"K03ANA", 334, kTerminalError, kFlushOnThree, kReportKeys},
    {"K03CLS", 341, kTerminalError, kFlushOnThree, kListKeys},
    {"K03XMT", 351, kNamesFullDisk, kFlushOnThree, kListKeys},
    {"K03UPG", 351, kNamesFullDisk, kFlushOnThree, kListKeys},
    {"K03NCO", 371, kNamesFullDisk, kFlushOnTwo, kListKeys},
    {.name = "K03MNT",
     .number = 372.1F,
     .end_prompt = kFlushOnThree,
     .work = kListKeys,
     .amounts = {kTenBillion, 14},
     .digits_blank_the_default = true,
     .speed_keys = SpeedKeys::kUnlimited},
    {"K03SCH", 373, kTerminalError, kFlushOnThree, kReportKeys},
    {"K03CMP", 375},
    {"K99DIF", 0, kTerminalError, kFlushOnThree, kListKeys},
    {"K99CVN", 0, kOff},
    {"KVOFORM", 0, kOff},
};

}  // namespace

std::span<const Traits> AllTraits() { return kTraits; }

const Traits* FindTraits(std::string_view name) {
  const Traits* traits = std::ranges::find(kTraits, name, &Traits::name);
  // The end of the table is not a row, so it must become null before it reaches the caller.
  return traits == std::end(kTraits) ? nullptr : traits;
}

}  // namespace quillon
