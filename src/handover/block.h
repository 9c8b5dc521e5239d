#pragma once

#include <memory>

#include "handover/region.h"
#include "handover/session_area.h"
#include "handover/shell_facts.h"
#include "handover/system_area.h"

namespace quillon {

// The areas, in the order in which they are allocated.
enum class Area { kSystem = 1, kReserved, kSession, kItemIndex, kWork, kLowBalance };

enum class ExportKind { kDif = 1, kPendrel = 2, kCorvane = 3, kCorvaneFinished = 4 };

// The hand-over block and its areas, in one 64 KiB segment: all that outlives a program besides
// the files. The block lies at the bottom, and the areas are taken from the top downward.
class Block {
 public:
  static constexpr int kReservedAreaSize = 10;

  // As the shell prepares it for the start-up program, with only the system area allocated.
  explicit Block(const ShellFacts& facts = {});

  // Whether the block and its area table both bear their marks.
  bool is_marked() const;

  ShellFacts shell_facts() const;
  ShellRequest shell_request() const;
  void HandOverToShell(const ShellRequest& request);

  ExportKind export_kind() const;
  void set_export_kind(ExportKind kind);

  // The nine bytes that the export programs keep for themselves.
  Region export_bytes() const;

  // The block itself, from its first byte.
  Region bytes() const { return Region(*segment_, kBlockAddress); }

  SystemArea system() const { return SystemArea(area(Area::kSystem)); }

  // The session area must have been allocated.
  SessionArea session() const { return SessionArea(area(Area::kSession)); }

  int area_count() const;
  bool has(Area which) const { return area_count() >= static_cast<int>(which); }

  // Error 5 if the area has not been allocated.
  Region area(Area which) const { return Region(*segment_, address_of(which)); }
  int address_of(Area which) const;

  // The size of the largest area that can still be allocated.
  int room() const;

  // Error 7 if there is no room, or the table is full.
  void AllocateArea(int size);
  void AllocateAreaIfMissing(Area which, int size);
  void FreeArea();
  void FreeAreasAfter(Area last);

  // Another edition may have given the reserved and the session area other sizes. Moves them to
  // where this edition has them, with their contents.
  void MoveSessionAreasHome();

 private:
  static constexpr int kBlockAddress = 0;

  Region table() const;
  void SetAddress(int area_number, int address);

  std::unique_ptr<Segment> segment_;
};

}  // namespace quillon
