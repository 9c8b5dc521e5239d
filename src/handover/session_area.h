#pragma once

#include <string>
#include <string_view>

#include "encoding/date.h"
#include "handover/queue.h"
#include "handover/region.h"
#include "handover/report_settings.h"
#include "handover/system_area.h"

namespace quillon {

struct Version {
  char major = '1';
  int first = 0;
  int second = 0;

  // "1.02"
  std::string text() const;
};

// Area 3: the company, the dates, the report settings and the queue.
class SessionArea {
 public:
  static constexpr int kSize = 300;
  static constexpr int kLongestText = 70;

  // The layout counts the area's bytes from 1.
  explicit SessionArea(Region area) : bytes_(area.From(-1)) {}

  // A new session: no company, no dates, no password, and everything else 0.
  void Reset(const SystemArea& system);

  char data_drive() const { return static_cast<char>(bytes_.Byte(kDataDrive)); }
  void set_data_drive(char drive) { bytes_.SetByte(kDataDrive, drive); }
  std::string company_code() const { return bytes_.Bytes(kCompanyCode, kCodeLength); }
  void set_company_code(std::string_view code) { SetUpTo(kCompanyCode, code, kCodeLength); }

  // In its stored form. A shorter one replaces only the first characters.
  std::string password() const { return bytes_.Bytes(kPassword, kCodeLength); }
  void set_password(std::string_view stored) { SetUpTo(kPassword, stored, kCodeLength); }

  // The texts are "MM/DD/YY" until a date has been entered.
  std::string as_of_text() const { return bytes_.Bytes(kAsOfDate, kDateLength); }
  std::string today_text() const { return bytes_.Bytes(kToday, kDateLength); }
  Date as_of_date() const { return Date::FromText(as_of_text()); }
  Date today() const { return Date::FromText(today_text()); }
  void set_as_of_date(Date date) { bytes_.SetBytes(kAsOfDate, date.text()); }
  void set_today(Date date) { bytes_.SetBytes(kToday, date.text()); }

  std::string title() const { return bytes_.Bytes(kTitle, bytes_.Byte(kTitleLength)); }
  void set_title(std::string_view title) { SetText(kTitle, kTitleLength, title); }
  std::string id_line() const { return bytes_.Bytes(kIdLine, bytes_.Byte(kIdLineLength)); }
  void set_id_line(std::string_view line) { SetText(kIdLine, kIdLineLength, line); }

  ReportSettings report_settings() const;
  void set_report_settings(const ReportSettings& settings);
  Destination destination() const { return Destination{bytes_.Byte(kDestination)}; }
  void set_destination(Destination destination);

  // The session's copy of the system area's settings.
  void CopyScreenSettings(const ScreenSettings& settings);

  Queue queue() const { return Queue(bytes_.From(kQueue)); }
  int menu() const { return bytes_.Byte(kMenu); }
  void set_menu(int menu) { bytes_.SetByte(kMenu, menu); }

  // The edition that set the session up.
  int edition() const { return bytes_.Byte(kEdition); }
  void set_edition(int edition) { bytes_.SetByte(kEdition, edition); }
  Version version() const;
  void set_version(const Version& version);

  bool diagnostic() const { return bytes_.Byte(kDiagnostic) != 0; }
  void set_diagnostic(bool on) { bytes_.SetByte(kDiagnostic, on); }

  bool item_index_loaded() const { return bytes_.Byte(kItemIndexLoaded) != 0; }
  void set_item_index_loaded(bool loaded) { bytes_.SetByte(kItemIndexLoaded, loaded); }
  int item_index_capacity() const { return bytes_.PeekWord(kItemIndexCapacity); }
  void set_item_index_capacity(int items) { bytes_.PokeWord(kItemIndexCapacity, items); }

  // What a program carries across a chain to another and back: an invoice's branch location, the
  // purchase-order option, or the option that Edit Accounts shares with the transfer program.
  int kept_option() const { return bytes_.Byte(kKeptOption); }
  void set_kept_option(int option) { bytes_.SetByte(kKeptOption, option); }

  // The entries of the purchase-order program's list in area 6.
  int low_balance_count() const { return bytes_.PeekWord(kLowBalanceCount); }
  void set_low_balance_count(int count) { bytes_.PokeWord(kLowBalanceCount, count); }

 private:
  static constexpr int kCodeLength = 6;
  static constexpr int kDateLength = 8;

  enum Offset {
    kCompanyCode = 1,
    kAsOfDate = 7,
    kToday = 15,
    kTitleLength = 23,
    kDiagnostic = 24,
    kScreenWidth = 25,
    kIdLineLength = 26,
    kNormalColour = 27,
    kHighlightColour = 28,
    kFieldColour = 29,
    kBackground = 30,
    kEdition = 31,
    kReverseBackground = 32,
    kCapitals = 33,
    kBaudRate = 34,
    kBottomMargin = 36,
    kCarriedSetting = 37,
    kLineEnd = 38,
    kFormFeeds = 39,
    kBlankLineHasBlank = 40,
    kPrinterKind = 41,
    kPageLength = 42,
    kLeftMargin = 43,
    kDestination = 44,
    kSetUpCharacters = 45,
    kKeptOption = 51,
    kMenu = 52,
    kItemIndexLoaded = 53,
    kVersion = 54,
    kDisplayMode = 57,
    kProgramDriveType = 58,
    kProgramDrive = 59,
    kDataDrive = 60,
    kQueue = 61,
    kIdLine = 107,
    kTitle = 177,
    kPassword = 247,
    kItemIndexCapacity = 261,
    kLowBalanceCount = 264,
  };

  void SetUpTo(int offset, std::string_view text, int room) {
    bytes_.SetBytes(offset, text.substr(0, room));
  }
  void SetText(int offset, int length_offset, std::string_view text);

  Region bytes_;
};

}  // namespace quillon
