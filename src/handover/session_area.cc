/*
 * Turns the session area's bytes into settings and back. Reset gives a new session its
 * placeholders and takes the drive and screen values from the system area; the other methods read
 * or write single groups of fields. Numbers go through Region's checks, so one that does not fit
 * its byte or word raises error 5, whereas long texts are cut.
 */
#include "handover/session_area.h"

#include <algorithm>

#include "encoding/text.h"

namespace quillon {

// The two numbers follow each other without a separator: '3', 1 and 2 give "3.12".
std::string Version::text() const {
  return std::string{major, '.'} + std::to_string(first) + std::to_string(second);
}

void SessionArea::Reset(const SystemArea& system) {
  bytes_.Fill(1, kSize, '\0');
  // The placeholders have to come after the zeros, which would otherwise wipe them out.
  bytes_.Fill(kCompanyCode, kCodeLength, 'Z');
  bytes_.Fill(kPassword, kCodeLength, 'Z');
  bytes_.SetBytes(kAsOfDate, "MM/DD/YY");
  bytes_.SetBytes(kToday, "MM/DD/YY");
  bytes_.Fill(kIdLine, kLongestText, 'X');
  bytes_.Fill(kTitle, kLongestText, 'X');
  bytes_.SetByte(kProgramDriveType, static_cast<int>(system.program_drive_type()));
  bytes_.SetByte(kProgramDrive, system.program_drive());
  // These are copies, so a later change to the system area's screen settings needs another call to
  // reach the session.
  CopyScreenSettings(system.screen());
}

// The flags are not read alike: a byte of 2 means false for blank_line_has_blank but true for
// form_feeds and capitals. The setter stores 0 or 1, on which both readings agree.
ReportSettings SessionArea::report_settings() const {
  return {.destination = destination(),
          .printer_kind = Destination{bytes_.Byte(kPrinterKind)},
          .left_margin = bytes_.Byte(kLeftMargin),
          .page_length = bytes_.Byte(kPageLength),
          .bottom_margin = bytes_.Byte(kBottomMargin),
          .blank_line_has_blank = bytes_.Byte(kBlankLineHasBlank) == 1,
          .form_feeds = bytes_.Byte(kFormFeeds) != 0,
          .line_end = LineEnd{bytes_.Byte(kLineEnd)},
          .capitals = bytes_.Byte(kCapitals) != 0,
          .baud_rate = bytes_.PeekWord(kBaudRate),
          .carried_setting = bytes_.Byte(kCarriedSetting),
          .set_up_characters = bytes_.CountedText(kSetUpCharacters)};
}

void SessionArea::set_report_settings(const ReportSettings& settings) {
  set_destination(settings.destination);
  bytes_.SetByte(kPrinterKind, static_cast<int>(settings.printer_kind));
  bytes_.SetByte(kLeftMargin, settings.left_margin);
  bytes_.SetByte(kPageLength, settings.page_length);
  bytes_.SetByte(kBottomMargin, settings.bottom_margin);
  bytes_.SetByte(kBlankLineHasBlank, settings.blank_line_has_blank);
  bytes_.SetByte(kFormFeeds, settings.form_feeds);
  bytes_.SetByte(kLineEnd, static_cast<int>(settings.line_end));
  bytes_.SetByte(kCapitals, settings.capitals);
  // Needs a word, as even the default of 1200 exceeds a byte.
  bytes_.PokeWord(kBaudRate, settings.baud_rate);
  bytes_.SetByte(kCarriedSetting, settings.carried_setting);
  // Characters after the fifth are dropped without an error.
  bytes_.SetCountedText(kSetUpCharacters, settings.set_up_characters,
                        ReportSettings::kMostSetUpCharacters);
}

void SessionArea::set_destination(Destination destination) {
  bytes_.SetByte(kDestination, static_cast<int>(destination));
}

void SessionArea::CopyScreenSettings(const ScreenSettings& settings) {
  bytes_.SetByte(kScreenWidth, settings.width);
  bytes_.SetByte(kNormalColour, settings.normal);
  bytes_.SetByte(kHighlightColour, settings.highlight);
  bytes_.SetByte(kFieldColour, settings.field);
  bytes_.SetByte(kBackground, settings.background);
  bytes_.SetByte(kReverseBackground, settings.reverse_background);
  bytes_.SetByte(kDisplayMode, settings.display_mode);
}

Version SessionArea::version() const {
  return {static_cast<char>(bytes_.Byte(kVersion)), bytes_.Byte(kVersion + 1),
          bytes_.Byte(kVersion + 2)};
}

void SessionArea::set_version(const Version& version) {
  // Where char is signed, a character above 127 would be negative and SetByte would refuse it; the
  // cast keeps it within 0 to 255.
  bytes_.SetByte(kVersion, static_cast<unsigned char>(version.major));
  bytes_.SetByte(kVersion + 1, version.first);
  bytes_.SetByte(kVersion + 2, version.second);
}

void SessionArea::SetText(int offset, int length_offset, std::string_view text) {
  SetUpTo(offset, text, kLongestText);
  // The length is capped like the text, so a reader is not led past the characters that were
  // stored.
  bytes_.SetByte(length_offset, std::min(Length(text), kLongestText));
}

}  // namespace quillon
