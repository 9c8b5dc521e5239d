/*
 * Reads and writes the screen and printer sections of one text file, in that order. A section is a
 * line with a count followed by that many lines, and a count of 0 means that there is no such
 * section. Saving one section first reads the whole old file, keeps the other section's lines
 * unparsed, and then writes everything anew. The readers that return settings take the values by
 * position, so they must keep the same order as ScreenSection and PrinterSection.
 */
#include "session/device_config.h"

#include "encoding/text.h"
#include "encoding/text_file.h"
#include "platform/error.h"
#include "session/patience.h"

namespace quillon {
namespace {

// These counts must match the lines that ScreenSection and PrinterSection write, as ReadSection
// relies on them to find the end of a section. The printer's is 11 lines plus one for each of the
// kMostSetUpCharacters slots.
constexpr int kScreenLines = 7;
constexpr int kPrinterLines = 16;
constexpr int kColour = 1;
constexpr int kBlackAndWhite = 2;
constexpr int kLastColour = 15;

// The lines of a section as they stand; a section that the file lacks has none.
struct Section {
  int count = 0;
  TextWriter lines;
};

struct Sections {
  Section screen;
  Section printer;
};

FilePath DeviceConfigFile(const Frame& frame) { return frame.ProgramFile("99CPCNF.KVO"); }

Section ReadSection(TextReader& file) {
  Section section = {file.Integer(0)};
  for (int i = 0; i < section.count; ++i) section.lines.Line(file.Line());
  return section;
}

Sections ReadOldSections(const Frame& frame) {
  try {
    return Patiently(frame.machine().terminal, [&] {
      // The reader is made inside the lambda, so that a repeated call would start again at the top
      // of the file.
      TextReader file(frame.drives(), DeviceConfigFile(frame));
      // Braces evaluate from left to right, so the screen section has been read before the test
      // for the end of the file. A file that stops there has no printer section.
      return Sections{ReadSection(file), file.AtEnd() ? Section() : ReadSection(file)};
    });
  } catch (const Error& error) {
    // Only a missing file counts as empty. Any other error goes on to the caller before something
    // is written, so an unreadable file is not replaced by one that lacks the other section.
    if (error.number() != ErrorNumber::kFileNotFound) throw;
    return {};
  }
}

void WriteSections(const Frame& frame, const Sections& sections) {
  std::string bytes;
  // The third, empty section closes the file with a count of 0.
  for (const Section& section : {sections.screen, sections.printer, Section()}) {
    bytes += TextWriter().Integer(section.count).bytes() + section.lines.bytes();
  }
  Patiently(frame.machine().terminal,
            [&] { frame.drives().Write(DeviceConfigFile(frame), bytes); });
}

Section ScreenSection(const ScreenSettings& screen) {
  Section section = {kScreenLines};
  for (const int value :
       {screen.normal, screen.highlight, screen.field, screen.background, screen.reverse_background,
        screen.width, screen.is_black_and_white() ? kBlackAndWhite : kColour}) {
    section.lines.Integer(value);
  }
  return section;
}

Section PrinterSection(const PrinterSetUp& printer) {
  const ReportSettings& settings = printer.settings;
  Section section = {kPrinterLines};
  section.lines.Line(printer.id_line)
      .Integer(settings.carried_setting)
      .Integer(static_cast<int>(settings.line_end))
      .Integer(settings.form_feeds)
      .Integer(settings.blank_line_has_blank)
      .Integer(static_cast<int>(settings.printer_kind))
      .Integer(settings.page_length)
      .Integer(settings.left_margin)
      .Integer(settings.baud_rate)
      .Integer(settings.capitals)
      .Integer(Length(settings.set_up_characters));
  // Unused slots are filled with zeros to keep the section's length fixed. With two characters the
  // count line says 2, their codes follow, and the other slots hold 0.
  std::string slots = settings.set_up_characters;
  slots.resize(ReportSettings::kMostSetUpCharacters);
  // As unsigned char, codes above 127 are written as 128 to 255 and not as negative numbers, which
  // the reader's range of 0 to 255 would not admit.
  for (const unsigned char code : slots) section.lines.Integer(code);
  return section;
}

}  // namespace

std::optional<ScreenSettings> ReadScreenSection(const Frame& frame) {
  TextReader file(frame.drives(), DeviceConfigFile(frame));
  if (file.Integer(0) == 0) return std::nullopt;
  ScreenSettings screen = {.normal = file.Integer(1, kLastColour),
                           .highlight = file.Integer(1, kLastColour),
                           .field = file.Integer(1, kLastColour),
                           .background = file.Integer(0, kLastColour),
                           .reverse_background = file.Integer(1, kLastColour),
                           .width = file.Integer()};
  if (screen.width != 40 && screen.width != 80) {
    throw DamagedFile(file.name(), "no screen has that width");
  }
  // The width must be known before the mode is fitted to it. Only 2 stands for black and white;
  // any other number is taken as colour.
  screen.FitModeToWidth(file.Integer() == kBlackAndWhite);
  return screen;
}

std::optional<PrinterSetUp> ReadPrinterSection(const Frame& frame, const ReportSettings& current) {
  TextReader file(frame.drives(), DeviceConfigFile(frame));
  // The screen section is read only to get past it; its lines are dropped.
  ReadSection(file);
  if (file.Integer(0) == 0) return std::nullopt;

  const auto byte = [&] { return file.Integer(0, 255); };
  PrinterSetUp printer = {file.Line(), current};
  ReportSettings& settings = printer.settings;
  settings.carried_setting = byte();
  settings.line_end = LineEnd{byte()};
  settings.form_feeds = byte() != 0;
  settings.blank_line_has_blank = byte() == 1;
  settings.printer_kind = Destination{file.Integer(static_cast<int>(Destination::kParallelPrinter),
                                                   static_cast<int>(Destination::kSerialPrinter))};
  settings.destination = settings.printer_kind;
  settings.page_length = file.Integer(PrinterSetUp::kShortestPage, PrinterSetUp::kLongestPage);
  settings.left_margin = file.Integer(0, PrinterSetUp::kWidestMargin);
  settings.baud_rate = file.Integer(0, 65535);
  settings.capitals = byte() != 0;
  // Only as many codes are read as the count says; the filled slots behind them are left unread.
  settings.set_up_characters.resize(file.Integer(0, ReportSettings::kMostSetUpCharacters));
  for (char& code : settings.set_up_characters) code = static_cast<char>(byte());
  return printer;
}

void WriteScreenSection(const Frame& frame, const ScreenSettings& screen) {
  WriteSections(frame, {ScreenSection(screen), ReadOldSections(frame).printer});
}

void WritePrinterSection(const Frame& frame, const PrinterSetUp& printer) {
  // The old file has to be read before WriteSections replaces it.
  Section screen = ReadOldSections(frame).screen;
  if (screen.count == 0) screen = ScreenSection(frame.system().screen());
  WriteSections(frame, {screen, PrinterSection(printer)});
}

}  // namespace quillon
