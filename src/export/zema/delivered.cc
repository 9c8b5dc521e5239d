/*
 * Builds the content of the installed files: the form, the settings and a catalogue of bare
 * templates. DeliveredFiles packs the three and returns them by file name. The form's fields are
 * placed by the field:: constants and the modules' rows come from RowOf, so the rows and columns
 * in the texts have to agree with both.
 */
#include "export/zema/delivered.h"

#include <utility>

#include "export/zema/catalogue.h"
#include "export/zema/form/key_word.h"
#include "export/zema/modules.h"
#include "export/zema/panel.h"

namespace quillon::zema {
namespace {

// Not Esc, which a terminal cannot tell from the start of a function key when typing follows it.
constexpr Key kControlU = CharacterKey(21);

// Each command gets a single key, so FormEngine settles a binding with the first key it reads. The
// help in Texts() names some of these keys and has to change with them.
constexpr std::pair<Command, Key> kKeys[] = {
    {Command::kAccept, Key::kEnter},     {Command::kDown, Key::kDown},
    {Command::kTab, Key::kTab},          {Command::kBack, Key::kUp},
    {Command::kAbandon, Key::kF1},       {Command::kLeft, Key::kLeft},
    {Command::kRight, Key::kRight},      {Command::kRubOut, Key::kBackspace},
    {Command::kEraseRest, Key::kDelete}, {Command::kClear, kControlU},
};

// An attribute is 16 times the background, plus the foreground.
constexpr int kCyan = 0x03;
// The first number is a pair as FormEngine's PairOf gives it, not a field's colour bit: bit 1
// leads to pair 2, and bit 2 to pair 4.
constexpr std::pair<int, int> kPairColours[] = {
    {2, 0x0E},  // entries: yellow
    {4, 0x0F},  // messages: white
    {6, 0x02},  // headings: green
};

// The prompts take 25 characters from column 2, so they end at 26 and leave one blank. A name of
// 24 fills columns 28 to 51, short of the help at 57.
constexpr int kAnswerColumn = 28;
constexpr int kEditionColumn = 21;
constexpr int kPasswordColumn = 43;

std::vector<FormText> Texts() {
  return {
      {2, 34, kHeading, "Quillon Series"},
      {3, 31, kHeading, "Build Data for ZEMA"},
      {6, 2, kNormal, "Source Data Drive------->"},
      {7, 2, kNormal, "Company Code------------>"},
      {10, 2, kHeading, "Module"},
      {10, 19, kHeading, "Edition"},
      {10, kAnswerColumn, kHeading, "Build? (Y/N)"},
      {10, kPasswordColumn, kHeading, "Password"},
      {17, 2, kNormal, "ZEMA Data Drive--------->"},
      {18, 2, kNormal, "ZEMA File Name---------->"},
      {19, 2, kNormal, "Abbreviation------------>"},
      {20, 2, kNormal, "Screen Name------------->"},
      {21, 2, kNormal, "Listing Name------------>"},
      {6, 57, kHeading, "Keys"},
      {7, 57, kNormal, "Enter  Accept"},
      {8, 57, kNormal, "Up     Go back"},
      {9, 57, kNormal, "Ctrl-U Clear the field"},
      {10, 57, kNormal, "Del    Erase the rest"},
      {12, 57, kNormal, "A password is not"},
      {13, 57, kNormal, "shown. Without one,"},
      {14, 57, kNormal, "just press Enter."},
  };
}

std::vector<FormField> Fields() {
  // kLeavesWhenFull is absent, so a full field waits for a command, and EditFields returns after
  // one field.
  constexpr int kFlags = kCapitals | kBeeps;
  constexpr int kCodeLength = kPlaceholder.size();
  std::vector<FormField> fields(field::kCount);
  fields[field::kSourceDrive] = {6, kAnswerColumn, kEntry, 1, kFlags, 'A'};
  fields[field::kCompanyCode] = {7, kAnswerColumn, kEntry, kCodeLength, kFlags};
  for (const ModuleInfo& info : kModules) {
    const int row = RowOf(info.module);
    fields[field::Edition(info.module)] = {row, kEditionColumn, kNormal, 2};
    fields[field::Answer(info.module)] = {row, kAnswerColumn, kEntry, 1, kFlags};
    fields[field::Password(info.module)] = {row, kPasswordColumn, kHidden, kCodeLength, kFlags};
  }
  fields[field::kTargetDrive] = {17, kAnswerColumn, kEntry, 1, kFlags, 'A'};
  fields[field::kFileName] = {18, kAnswerColumn, kEntry, kNameLength, kFlags};
  fields[field::kAbbreviation] = {19, kAnswerColumn, kEntry, kAbbreviationLength, kFlags};
  fields[field::kScreenName] = {20, kAnswerColumn, kEntry, kNameLength, kFlags};
  fields[field::kListingName] = {21, kAnswerColumn, kEntry, kNameLength, kFlags};
  return fields;
}

// They hold their names, and no design of a screen or a listing.
Catalogue Templates() {
  const CatalogueObject empty;
  Catalogue templates;
  // Put removes an object of the same name, so the default names must differ across the modules as
  // well. Each object is one block long, which gives a module three blocks in a row.
  for (const ModuleInfo& info : kModules) {
    const ObjectNames names = info.default_names();
    templates.Put(empty.CopyAs(ObjectKind::kDataFile, names.file, names.abbreviation));
    templates.Put(empty.CopyAs(ObjectKind::kScreen, names.screen, names.file));
    templates.Put(empty.CopyAs(ObjectKind::kListing, names.listing, names.file));
  }
  return templates;
}

}  // namespace

FormSettings DeliveredSettings() {
  FormSettings settings;
  for (const auto& [command, key] : kKeys) settings.bindings[command] = {KeyWord(key)};
  settings.attributes.fill(kCyan);
  // The fill has put 3 into this entry too, which is a mask and not an attribute. Left so, it
  // would make the colours of bits 1 and 2 last behind their fields.
  settings.attributes[FormSettings::kLastingColoursMask] = 0;
  for (const auto& [pair, attribute] : kPairColours) {
    // The pair's OffColour entry stays cyan, and FormEngine returns to it behind a field.
    settings.attributes[FormSettings::OnColour(pair)] = attribute;
  }
  return settings;
}

std::map<std::string, std::string> DeliveredFiles(char program_drive) {
  const Catalogue templates = Templates();
  const CatalogueFiles files = TemplateCatalogue(program_drive);
  return {
      {std::string(kFormFile), PackScreen({Texts(), Fields()}, kScreenNumber)},
      {std::string(kSettingsFile), PackSettings(DeliveredSettings())},
      {files.entries.name(), templates.EntryFile()},
      {files.objects.name(), templates.ObjectFile()},
  };
}

}  // namespace quillon::zema
