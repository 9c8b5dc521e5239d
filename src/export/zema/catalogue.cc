/*
 * Reads a pair of catalogue files into a list of objects, finds and replaces objects there, and
 * writes the list back. The list stands in block order, and block numbers are worked out anew on
 * output, so the place inside a held entry no longer counts once it is read. That is how gaps
 * close. A change is a read, a Put and a Write, the last inside a save that the caller has open.
 */
#include "export/zema/catalogue.h"

#include <algorithm>
#include <map>
#include <utility>

#include "encoding/fields.h"
#include "encoding/record_file.h"
#include "encoding/text.h"
#include "platform/error.h"
#include "platform/save.h"

namespace quillon::zema {
namespace {

constexpr char kEndKind = ' ';
constexpr int kPlaceOffset = 26;  // of an entry's first block and number of blocks
constexpr int kCountLength = 2;

std::string EndEntry(int blanks) {
  return Blanks(blanks) + std::string(kEntryLength - blanks, '\0');
}

int BlockCount(const CatalogueObject& object) { return Length(object.blocks) / kBlockLength; }

// By first block.
std::multimap<int, std::string> ReadEntries(const RecordFile& file) {
  // A multimap keeps two entries that claim the same first block, so that the constructor sees the
  // overlap instead of losing one.
  std::multimap<int, std::string> entries;
  for (int record = 1; record <= file.count(); ++record) {
    FieldReader entry = file.Read(record);
    if (entry.bytes().front() == kEndKind) break;
    entries.emplace(entry.At(kPlaceOffset).Word(), entry.bytes());
  }
  return entries;
}

}  // namespace

void CreateObjectCatalogue(Drives& drives, const CatalogueFiles& files) {
  if (files.Exist(drives)) return;
  // Four entries of 32 bytes fill one block, and the blank that starts the first already ends the
  // reading.
  std::string entries;
  while (Length(entries) < kBlockLength) entries += EndEntry(1 + kNameLength);
  Save save(drives);
  drives.WriteAt(files.entries, 0, entries);
  drives.WriteAt(files.objects, 0, Catalogue().ObjectFile());
  save.Commit();
}

Catalogue::Catalogue() : header_(Blanks(kBlockLength - kCountLength)) {}

Catalogue::Catalogue(Drives& drives, const CatalogueFiles& files) {
  const RecordFile entries(drives, files.entries, kEntryLength);
  const std::string bytes = drives.Read(files.objects);
  const std::string name = files.objects.text();
  FieldReader blocks(bytes, name);
  const int in_use = blocks.Word();
  header_ = blocks.Bytes(kBlockLength - kCountLength);

  int next_free = 1;
  for (const auto& [first, entry] : ReadEntries(entries)) {
    const int count = FieldReader(entry, entries.name()).At(kPlaceOffset + kCountLength).Word();
    // Places start at 1 because block 0 is the header, which in_use counts too. With 6 in use,
    // objects at 1 and 4 of 2 blocks each pass, since 4 + 2 is 6 and a gap is allowed; one at 2
    // would overlap the first.
    if (first < next_free || count == 0 || first + count > in_use) {
      throw DamagedFile(entries.name(), "an object is out of place");
    }
    next_free = first + count;
    blocks.At(first * kBlockLength);
    objects_.push_back({entry, std::string(blocks.Bytes(count * kBlockLength))});
  }
}

const CatalogueObject* Catalogue::Find(std::string_view name) const {
  const auto found = std::ranges::find(objects_, name, &CatalogueObject::name);
  return found == objects_.end() ? nullptr : &*found;
}

const CatalogueObject* Catalogue::FindByStart(std::string_view start_of_name) const {
  const CatalogueObject* first = nullptr;
  for (const CatalogueObject& object : objects_) {
    if (!object.name().starts_with(start_of_name)) continue;
    // The objects are not in order of name, so the lowest matching name has to be sought.
    if (first == nullptr || object.name() < first->name()) first = &object;
  }
  return first;
}

std::vector<std::string> Catalogue::DefinitionsOf(std::string_view abbreviation) const {
  std::vector<std::string> names;
  for (const CatalogueObject& object : objects_) {
    if (object.Defines(abbreviation)) names.push_back(object.name());
  }
  return names;
}

void Catalogue::Put(CatalogueObject object) {
  std::erase_if(objects_, [&](const CatalogueObject& old) { return old.name() == object.name(); });
  objects_.push_back(std::move(object));
}

std::string Catalogue::EntryFile() const {
  std::multimap<std::string, std::string> entries;  // by name
  int first = 1;
  for (const CatalogueObject& object : objects_) {
    // Objects of 3 and 2 blocks get first blocks 1 and 4, in the order in which ObjectFile joins
    // them. Sorting the entries by name leaves these places as they are.
    const std::string place = FieldWriter().Word(first).Word(BlockCount(object)).bytes();
    entries.emplace(object.name(),
                    std::string(object.entry).replace(kPlaceOffset, place.size(), place));
    first += BlockCount(object);
  }
  std::string file;
  for (const auto& [name, entry] : entries) file += entry;
  // The end entry hides older entries that a longer file left behind it.
  return file + EndEntry(kPlaceOffset);
}

std::string Catalogue::ObjectFile() const {
  std::string file = Blanks(kCountLength) + header_;
  for (const CatalogueObject& object : objects_) file += object.blocks;
  // The count includes block 0: objects of 3 and 2 blocks give 6.
  return file.replace(0, kCountLength, FieldWriter().Word(Length(file) / kBlockLength).bytes());
}

void Catalogue::Write(Drives& drives, const CatalogueFiles& files) const {
  drives.WriteAt(files.entries, 0, EntryFile());
  drives.WriteAt(files.objects, 0, ObjectFile());
}

}  // namespace quillon::zema
