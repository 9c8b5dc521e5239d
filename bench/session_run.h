// Runs the programs in this process, on the host's drives, as one operator's session would.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "handover/block.h"
#include "platform/key.h"

namespace quillon::bench {

inline constexpr char kDrive = 'C';
inline constexpr char kCompanyCode[] = "ACME01";

// What the operator does: queues commands ("31", "25.99") from the edition menu, or starts an
// export program from the export menu (K99DIF builds the files of `export_kind`); then types
// What a script repeats for each document that the books hold.
enum class Documents { kNone, kOpenOrders, kDailyInvoices };

// `keys`, then `for_each_document` once for each of the `documents`, and then `closing_keys`.
struct Script {
  std::vector<std::string> commands;
  std::string program = "K99DIF";
  ExportKind export_kind = ExportKind::kDif;
  std::vector<Key> keys;
  Documents documents = Documents::kNone;
  std::vector<Key> for_each_document;
  std::vector<Key> closing_keys;
  int timed_key = -1;  // the key whose work is timed on its own, if any
};

struct Outcome {
  bool finished = false;  // every key taken, and the run back where it began
  std::chrono::microseconds timed_work{-1};
  std::string screen;  // where a run that did not finish stopped
};

// Puts the programs on drive C of `home`, if it holds none.
void Install(const std::filesystem::path& home);

Outcome RunScript(const std::filesystem::path& home, const Script& script);

}  // namespace quillon::bench
