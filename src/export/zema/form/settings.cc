/*
 * Reads and writes a configuration file whose parts lie at fixed offsets. UnpackSettings jumps to
 * each part it needs, while PackSettings can only append and fills the gaps with zeros. The parts
 * must therefore be written in the order of their offsets.
 */
#include "export/zema/form/settings.h"

#include "encoding/fields.h"
#include "encoding/text.h"
#include "platform/error.h"

namespace quillon::zema {
namespace {

constexpr int kBindingsOffset = 256;
// The number of keys and room for four key words, two bytes each: 2 + 4 * 2. Binding 2 starts at
// 256 + 10 * 2 = 276.
constexpr int kBindingLength = 10;
constexpr int kMostKeys = 4;
constexpr int kBottomRowOffset = 1218;
constexpr int kWidthOffset = 1222;
constexpr int kLastRowOffset = 1226;
constexpr int kFirstAttributeOffset = 2258;
constexpr int kColourLength = 6;
constexpr int kFileLength = 2696;

struct BindingRange {
  int first = 0;
  int end = 0;
};

constexpr BindingRange kEditingBindings = {0, 27};

constexpr BindingRange ExtraBindings(KeyMode mode) {
  switch (mode) {
    case KeyMode::kG: return {61, 63};
    case KeyMode::kW: return {37, 60};
    case KeyMode::kC: break;
  }
  // An empty range, so kC reads the editing keys alone.
  return {};
}

constexpr int BindingOffset(int number) { return kBindingsOffset + kBindingLength * number; }
constexpr int AttributeOffset(int entry) { return kFirstAttributeOffset + kColourLength * entry; }

FieldWriter& PadTo(FieldWriter& file, int offset) {
  return file.Zeros(offset - Length(file.bytes()));
}

}  // namespace

FormSettings UnpackSettings(std::string_view bytes, std::string_view source, KeyMode mode) {
  FieldReader file(bytes, source);
  FormSettings settings;
  for (const auto [first, end] : {kEditingBindings, ExtraBindings(mode)}) {
    for (int number = first; number < end; ++number) {
      const int keys = file.At(BindingOffset(number)).Word();
      // A fifth word would already belong to the next binding. A command with no keys gets no
      // entry in the map.
      if (keys > kMostKeys) throw DamagedFile(source, "a command has more than four keys");
      for (int i = 0; i < keys; ++i) settings.bindings[Command{number}].push_back(file.Word());
    }
  }
  const int width = file.At(kWidthOffset).Word();
  // Zero, or a width of the whole screen or more, leaves the default of Screen::kColumns.
  if (width > 0 && width < Screen::kColumns) settings.width = width;
  for (int entry = 0; entry < std::ssize(settings.attributes); ++entry) {
    settings.attributes[entry] = file.At(AttributeOffset(entry)).Byte();
  }
  return settings;
}

std::string PackSettings(const FormSettings& settings) {
  FieldWriter file;
  // The map gives the commands in rising order, as PadTo needs. A command without an entry stays
  // zero, which reads back as no keys.
  for (const auto& [command, keys] : settings.bindings) {
    PadTo(file, BindingOffset(static_cast<int>(command))).Word(std::ssize(keys));
    for (const int key : keys) file.Word(key);
  }
  PadTo(file, kBottomRowOffset).Word(Screen::kRows).Word(1);  // and the column after a scroll
  PadTo(file, kWidthOffset).Word(settings.width);
  PadTo(file, kLastRowOffset).Word(Screen::kRows);
  for (int entry = 0; entry < std::ssize(settings.attributes); ++entry) {
    PadTo(file, AttributeOffset(entry)).Byte(settings.attributes[entry]);
  }
  return PadTo(file, kFileLength).bytes();
}

}  // namespace quillon::zema
