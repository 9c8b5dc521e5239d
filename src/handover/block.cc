/*
 * Lays out the hand-over block in its segment and manages the areas that share the segment with
 * it. Facts and requests are written to fixed offsets and read back from the same ones, so each
 * writer and its reader must change together. Areas are reached through a table near the top of
 * the segment: its count says which areas exist, and the newest area is the lowest. Allocation
 * therefore works like a stack, growing down towards the block and freeing from the newest back.
 */
#include "handover/block.h"

#include "encoding/text.h"
#include "platform/error.h"

namespace quillon {
namespace {

// Text fields fill their gaps exactly: the program name takes 12 bytes and a zero from 21, which
// ends just before the command tail at 34, and the tail takes 24 and a zero up to 59. A longer
// limit would run into the next field.
enum Offset {
  kBlockMark = 0,
  kPrefixLetter = 5,
  kTableAddress = 7,
  kMode = 10,
  kNetwork = 11,
  kCompiled = 12,
  kWords = 13,
  kProgramName = 21,
  kCommandTail = 34,
  kMachineModel = 59,
  kDisplayMode = 60,
  kProgramDrive = 61,
  kDosMajor = 62,
  kDosMinor = 63,
  kScreenRows = 64,
  kLeadCode = 65,
  kFunctionKeyBase = 66,
  kEnterKeyName = 67,
  kSessionIsSetUp = 79,
  kLacksBrightColours = 80,
  kScreenDelayFactor = 81,
  kKeyNamePrefix = 83,
  kMemoryParagraphs = 89,
  kPrinterFields = 91,
  kExportBytes = 111,
  kExportKind = 120,
  kBlockSize = 128,
};

// Offsets in the area table; the address of area k is the word at -2k.
enum TableOffset { kAreaCount = 0, kTableMark = 1 };

constexpr std::string_view kMark = "KVO";
constexpr int kLongestProgramName = 12;
constexpr int kLongestCommandTail = 24;
constexpr int kLongestKeyNamePrefix = 5;
constexpr int kMostAreas = 6;
// The address words lie below this point and the count and mark at and above it. Six words reach
// down to 0xFFE4, which is where the system area ends.
constexpr int kTable = 0xFFF0;
constexpr int kSystemAreaSize = 80;

// The part of the session area that all editions share.
constexpr int kSharedSessionBytes = 262;

// The zero comes on top of `room`, so a field needs one byte more than that. Bytes behind the zero
// keep what an earlier, longer text left there.
void SetTerminatedText(Region bytes, int offset, std::string_view text, int room) {
  bytes.SetBytes(offset, Slice(text, 0, room) + '\0');
}

// Must mirror Block::shell_facts(). The drive is stored as its distance from A, so C becomes 2,
// and flags are stored as 0 or 1.
void WriteShellFacts(Region block, const ShellFacts& facts) {
  block.SetByte(kProgramDrive, facts.program_drive - 'A');
  block.SetByte(kPrefixLetter, facts.prefix_letter);
  block.SetByte(kNetwork, facts.network);
  block.SetByte(kMachineModel, facts.machine_model);
  block.SetByte(kDisplayMode, facts.display_mode);
  block.SetByte(kDosMajor, facts.dos_major);
  block.SetByte(kDosMinor, facts.dos_minor);
  block.SetByte(kScreenRows, facts.screen_rows);
  block.SetByte(kLeadCode, facts.lead_code);
  block.SetByte(kFunctionKeyBase, facts.function_key_base);
  block.SetCountedText(kEnterKeyName, facts.enter_key_name, ShellFacts::kLongestEnterKeyName);
  block.SetCountedText(kKeyNamePrefix, facts.key_name_prefix, kLongestKeyNamePrefix);
  block.SetByte(kSessionIsSetUp, facts.session_is_set_up);
  block.SetByte(kLacksBrightColours, facts.lacks_bright_colours);
  block.PokeWord(kScreenDelayFactor, facts.screen_delay_factor);
  block.PokeWord(kMemoryParagraphs, facts.memory_paragraphs);
  int offset = kPrinterFields;
  for (const PrinterFieldPlace& place : facts.printer_fields) {
    block.SetByte(offset++, place.kind);
    block.SetByte(offset++, place.row);
  }
}

}  // namespace

// The new segment starts out as zeros, so whatever is not set here reads as 0 or as empty text.
Block::Block(const ShellFacts& facts) : segment_(std::make_unique<Segment>()) {
  bytes().SetBytes(kBlockMark, kMark);
  // Has to come before the first use of table(), which finds the table through this word.
  bytes().PokeWord(kTableAddress, kTable);
  bytes().SetByte(kCompiled, 1);
  WriteShellFacts(bytes(), facts);

  table().SetBytes(kTableMark, kMark);
  table().SetByte(kAreaCount, 1);
  // Gives 65520 - 12 - 80 = 65428, leaving space for six address words between the area and the
  // table. The count is already 1 by now, so that area() on the next line accepts the system area.
  SetAddress(1, kTable - 2 * kMostAreas - kSystemAreaSize);
  area(Area::kSystem).SetByte(0, kSystemAreaSize);
}

// The table is looked for where the block's own word points, so its mark also confirms that word.
bool Block::is_marked() const {
  return bytes().Bytes(kBlockMark, Length(kMark)) == kMark &&
         table().Bytes(kTableMark, Length(kMark)) == kMark;
}

// A flag counts as set only if its byte is exactly 1; another nonzero value reads as false.
ShellFacts Block::shell_facts() const {
  const Region block = bytes();
  ShellFacts facts = {.program_drive = static_cast<char>('A' + block.Byte(kProgramDrive)),
                      .prefix_letter = static_cast<char>(block.Byte(kPrefixLetter)),
                      .network = block.Byte(kNetwork) == 1,
                      .machine_model = block.Byte(kMachineModel),
                      .display_mode = block.Byte(kDisplayMode),
                      .dos_major = block.Byte(kDosMajor),
                      .dos_minor = block.Byte(kDosMinor),
                      .screen_rows = block.Byte(kScreenRows),
                      .lead_code = block.Byte(kLeadCode),
                      .function_key_base = block.Byte(kFunctionKeyBase),
                      .enter_key_name = block.CountedText(kEnterKeyName),
                      .key_name_prefix = block.CountedText(kKeyNamePrefix),
                      .session_is_set_up = block.Byte(kSessionIsSetUp) == 1,
                      .lacks_bright_colours = block.Byte(kLacksBrightColours) == 1,
                      .screen_delay_factor = block.PeekWord(kScreenDelayFactor),
                      .memory_paragraphs = block.PeekWord(kMemoryParagraphs)};
  int offset = kPrinterFields;
  for (PrinterFieldPlace& place : facts.printer_fields) {
    place.kind = block.Byte(offset++);
    place.row = block.Byte(offset++);
  }
  return facts;
}

// The texts are read at full width and then cut at the zero, which drops remains of longer ones.
ShellRequest Block::shell_request() const {
  const Region words = bytes().From(kWords);
  return {.mode = ShellRequest::Mode{bytes().Byte(kMode)},
          .program = UpToZero(bytes().Bytes(kProgramName, kLongestProgramName)),
          .tail = UpToZero(bytes().Bytes(kCommandTail, kLongestCommandTail)),
          .words = {words.PeekWord(0), words.PeekWord(2), words.PeekWord(4)}};
}

// Name and tail are cut to their room without an error, but a word outside 0 to 65535 raises error
// 5.
void Block::HandOverToShell(const ShellRequest& request) {
  bytes().SetByte(kMode, static_cast<int>(request.mode));
  SetTerminatedText(bytes(), kProgramName, request.program, kLongestProgramName);
  SetTerminatedText(bytes(), kCommandTail, request.tail, kLongestCommandTail);
  for (int i = 0; i < 3; ++i) bytes().PokeWord(kWords + 2 * i, request.words[i]);
}

ExportKind Block::export_kind() const { return ExportKind{bytes().Byte(kExportKind)}; }

void Block::set_export_kind(ExportKind kind) {
  bytes().SetByte(kExportKind, static_cast<int>(kind));
}

Region Block::export_bytes() const { return bytes().From(kExportBytes); }

int Block::area_count() const { return table().Byte(kAreaCount); }

// Address words run downward from the table: area 1 has its word at -2, area 3 at -6. The check
// matters because a freed area's word still holds its old address.
int Block::address_of(Area which) const {
  if (!has(which)) {
    throw Error(ErrorNumber::kIllegalCall,
                "the hand-over block has no area " + std::to_string(static_cast<int>(which)));
  }
  return table().PeekWord(-2 * static_cast<int>(which));
}

// The newest area is the lowest, so the free space runs from the block's end at 128 up to it. With
// just the system area that is 65428 - 128 = 65300 bytes.
int Block::room() const { return address_of(Area{area_count()}) - (kBlockAddress + kBlockSize); }

// The new area ends where the previous one begins, and its bytes are not cleared. Its number is
// simply the next one, so areas must be allocated in the order of Area.
void Block::AllocateArea(int size) {
  const int count = area_count();
  // A size equal to room() still fits and brings the area right down to the block.
  if (count >= kMostAreas || size > room()) {
    throw Error(ErrorNumber::kOutOfMemory, "the hand-over block has no room for another area");
  }
  SetAddress(count + 1, address_of(Area{count}) - size);
  table().SetByte(kAreaCount, count + 1);
}

// Makes a single area, so the one before `which` must exist already for the new one to get that
// number.
void Block::AllocateAreaIfMissing(Area which, int size) {
  if (!has(which)) AllocateArea(size);
}

// Just the count changes; the contents stay in the segment until something overwrites them.
void Block::FreeArea() { table().SetByte(kAreaCount, area_count() - 1); }

void Block::FreeAreasAfter(Area last) {
  while (area_count() > static_cast<int>(last)) FreeArea();
}

// Both areas are copied out first because the new places can overlap the old ones. Areas after the
// session area are freed too and are not allocated again.
void Block::MoveSessionAreasHome() {
  const std::string reserved = area(Area::kReserved).Bytes(0, kReservedAreaSize);
  const std::string session = area(Area::kSession).Bytes(0, kSharedSessionBytes);
  FreeAreasAfter(Area::kSystem);
  AllocateArea(kReservedAreaSize);
  AllocateArea(SessionArea::kSize);
  area(Area::kReserved).SetBytes(0, reserved);
  area(Area::kSession).SetBytes(0, session);
  // What follows the first 262 bytes is not common to the editions, so it starts as zeros instead
  // of leftovers.
  area(Area::kSession).Fill(kSharedSessionBytes, SessionArea::kSize - kSharedSessionBytes, '\0');
}

Region Block::table() const { return Region(*segment_, bytes().PeekWord(kTableAddress)); }

void Block::SetAddress(int area_number, int address) {
  table().PokeWord(-2 * area_number, address);
}

}  // namespace quillon
