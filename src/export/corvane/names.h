// The named objects of a Corvane data file. Each of their kinds has a page of eight names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "export/corvane/pages.h"

namespace quillon::corvane {

inline constexpr int kFirstNamedKind = 20;
inline constexpr int kLastNamedKind = 30;

constexpr bool IsNamedKind(int kind) { return kind >= kFirstNamedKind && kind <= kLastNamedKind; }

// The first word, in capitals and cut to ten characters.
std::string ObjectName(std::string_view given);

struct NameEntry {
  int offset = 0;  // in the names page
  int first_page = kNoPage;
  std::string name;
};

// The entries in use, in the order of the page.
std::vector<NameEntry> NamesOfKind(const Pages& pages, int kind);

// A free entry, filled in with a name that is not yet in use. Gives the kind a page if it has none.
NameEntry NewNameEntry(Pages& pages, int kind, const std::string& name);

void WriteNameEntry(Pages& pages, int kind, const NameEntry& entry);

}  // namespace quillon::corvane
