#include "shell/delivered_files.h"

#include <initializer_list>
#include <string_view>

#include "encoding/text_file.h"
#include "export/zema/delivered.h"
#include "frame/traits.h"
#include "handover/system_area.h"

namespace quillon {
namespace {

constexpr std::string_view kSeriesTitle = "Quillon Series";

std::string TextOf(std::initializer_list<std::string_view> lines) {
  TextWriter text;
  for (const std::string_view line : lines) text.Line(line);
  return text.bytes();
}

std::string SystemConfiguration() {
  return TextOf({
      "1",  // the kind of diskette
      "Inventory Control program disk",
      kSeriesTitle,
      "",
      "Inventory Control and Purchasing Edition",
      "5",  // the lines of the start list: program, command tail and three words
      "K03QRN.EXE",
      "",
      "0",
      "0",
      "0",
      "1,0,0,Standard installation",  // the version, and the installation text
      "",                             // the reports' ID line
      "0",                            // diagnostics off
      "0",                            // reports go to the screen
      "0",                            // left margin
      "66",                           // page length
      "2",                            // a parallel printer
      "0",                            // blank lines are empty
      "1",                            // form feeds
      "1",                            // CR LF
      "0",
      "6",     // bottom margin
      "1200",  // baud rate
      "0",     // no conversion to capitals
      "0",
      "58,70,16",  // the diagnostic access code
  });
}

std::string DriveConfiguration(char program_drive) {
  TextWriter text;
  text.Line(kSeriesTitle).Integer(0);
  for (char drive = 'A'; drive <= 'Z'; ++drive) {
    text.Integer(static_cast<int>(drive == program_drive ? DriveType::kFixed : DriveType::kUnused));
  }
  return text.bytes();
}

}  // namespace

std::vector<DeliveredFile> DeliveredFiles(char program_drive) {
  std::vector<DeliveredFile> files = {
      {"K03SYCNF.KVO", SystemConfiguration()},
      {"K00SYCNF.KVO", DriveConfiguration(program_drive)},
      {"K99DX.KVO", TextOf({"Data Export disk", kSeriesTitle})},
  };
  for (const auto& [name, bytes] : zema::DeliveredFiles(program_drive)) {
    files.push_back({name, bytes});
  }
  for (const Traits& program : AllTraits()) {
    const std::string name(program.name);
    files.push_back({name + ".EXE",
                     TextOf({"Quillon starts " + name + " from the drive that holds this file."})});
  }
  return files;
}

}  // namespace quillon
