/*
 * Reads configuration files whose values are known only by their order. Each read moves the reader
 * on, so values that are not wanted must still be read, and the order of the statements is the
 * file's layout. ReadEditionConfig stops after the shared part, while ReadSystemConfig goes on
 * with the settings behind it.
 */
#include "frame/system_config.h"

#include <algorithm>
#include <vector>

#include "encoding/number_text.h"
#include "encoding/text.h"
#include "encoding/text_file.h"
#include "platform/error.h"

namespace quillon {
namespace {

int NumberOfLine(std::string_view line) { return WholePart(ValueOfText(line)); }

ShellRequest ReadStartList(TextReader& file) {
  std::vector<std::string> lines(file.Integer(0, 255));
  for (std::string& line : lines) line = file.Line();
  // All the lines counted are read before the list is cut or padded to five. With a count of 7 the
  // last two are dropped, but the reader still stands at the version.
  lines.resize(5);
  const auto word = [&](int line) { return std::clamp(NumberOfLine(lines[line]), 0, 65535); };
  return {ShellRequest::Mode::kStartWithWords,
          TrimBlanks(lines[0]),
          lines[1],
          {word(2), word(3), word(4)}};
}

EditionConfig ReadEditionPart(TextReader& file) {
  EditionConfig config;
  config.diskette_kind = NumberOfLine(file.Line());
  file.Line();
  config.title = file.Line();
  file.Line();
  config.name = file.Line();
  config.start = ReadStartList(file);
  // A braced list is evaluated from left to right, so the three reads keep the file's order.
  config.version = {FitLeft(file.Item(), 1).front(), file.Integer(0, 255), file.Integer(0, 255)};
  if (!file.AtEnd()) config.installation = file.Item();
  return config;
}

ReportSettings ReadReportSettings(TextReader& file) {
  const auto byte = [&] { return file.Integer(0, 255); };
  ReportSettings settings;
  settings.destination = Destination{file.Integer(0, 4)};
  settings.left_margin = byte();
  settings.page_length = byte();
  settings.printer_kind = Destination{file.Integer(0, 4)};
  // Only 1 turns this on, whereas any value but 0 turns on form feeds and capitals.
  settings.blank_line_has_blank = byte() == 1;
  settings.form_feeds = byte() != 0;
  settings.line_end = LineEnd{byte()};
  settings.carried_setting = byte();
  settings.bottom_margin = byte();
  settings.baud_rate = file.Integer(0, 65535);
  settings.capitals = byte() != 0;
  return settings;
}

}  // namespace

std::string EditionConfig::short_name() const {
  // The earlier mark wins: "Inventory Control and Sales" gives "Inventory Control ". With neither
  // mark, both searches return npos and the whole name is kept.
  return name.substr(0, std::min(name.find('E'), name.find("and")));
}

EditionConfig ReadEditionConfig(Drives& drives, const FilePath& path) {
  TextReader file(drives, path);
  return ReadEditionPart(file);
}

FilePath SystemConfigFile(const Frame& frame) { return frame.ProgramFile("03SYCNF.KVO"); }

SystemConfig ReadSystemConfig(const Frame& frame) {
  TextReader file(frame.drives(), SystemConfigFile(frame));
  SystemConfig config{ReadEditionPart(file)};
  config.id_line = file.Line();
  config.diagnostic = file.Integer() == 1;
  config.report_settings = ReadReportSettings(file);
  file.Number();  // the thirteenth setting is for other editions
  if (!file.AtEnd()) config.diagnostic_access_code = file.Line();
  return config;
}

int ReadDisketteKind(const Frame& frame) {
  try {
    // Only the first line is read, so the kind is found even if something further down could not
    // be.
    return NumberOfLine(TextReader(frame.drives(), SystemConfigFile(frame)).Line());
  } catch (const Error&) {
    return 0;
  }
}

}  // namespace quillon
