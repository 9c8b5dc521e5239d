// An edition's system configuration file (K03SYCNF.KVO), delivered on each program diskette.
#pragma once

#include <string>

#include "frame/frame.h"

namespace quillon {

// The part of the file that all editions share.
struct EditionConfig {
  int diskette_kind = 1;  // the menu whose programs the diskette holds
  std::string title;
  std::string name;
  ShellRequest start;
  Version version;
  std::string installation;

  // The start of the name, as the lock dialogue shows it: "Inventory Control ".
  std::string short_name() const;
};

struct SystemConfig : EditionConfig {
  std::string id_line;
  bool diagnostic = false;
  ReportSettings report_settings;
  std::string diagnostic_access_code;  // empty if the file gives none
};

EditionConfig ReadEditionConfig(Drives& drives, const FilePath& path);

// This edition's file on the program drive.
FilePath SystemConfigFile(const Frame& frame);
SystemConfig ReadSystemConfig(const Frame& frame);

// The kind of the diskette in the program drive; 0 if it cannot be read.
int ReadDisketteKind(const Frame& frame);

}  // namespace quillon
