// A catalogue of ZEMA objects: an entry file (.JPT) in order of name, and an object file (.SFF) in
// which the objects follow one another from block 1.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "export/zema/catalogue_object.h"
#include "platform/drives.h"

namespace quillon::zema {

struct CatalogueFiles {
  CatalogueFiles(char drive, const std::string& stem)
      : entries(drive, stem + ".JPT"), objects(drive, stem + ".SFF") {}

  bool Exist(Drives& drives) const { return drives.Exists(entries) && drives.Exists(objects); }

  FilePath entries;
  FilePath objects;
};

inline CatalogueFiles ZemaCatalogue(char drive) { return {drive, "ZEMA"}; }
inline CatalogueFiles TemplateCatalogue(char drive) { return {drive, "KVO"}; }

// Starts both files anew, in one save, if either is missing.
void CreateObjectCatalogue(Drives& drives, const CatalogueFiles& files);

class Catalogue {
 public:
  // Without objects.
  Catalogue();

  // Objects that overlap, or lie outside the blocks in use, are thrown as damage.
  Catalogue(Drives& drives, const CatalogueFiles& files);

  // Null if there is none. A result is good until the next Put.
  const CatalogueObject* Find(std::string_view name) const;
  const CatalogueObject* FindByStart(std::string_view start_of_name) const;

  // The names of the objects that define the data file of that abbreviation.
  std::vector<std::string> DefinitionsOf(std::string_view abbreviation) const;

  // Adds the object behind all others. One of the same name is removed, and its gap closed.
  void Put(CatalogueObject object);

  std::string EntryFile() const;
  std::string ObjectFile() const;

  // Within the caller's save. Whatever lies behind the parts in use is left there.
  void Write(Drives& drives, const CatalogueFiles& files) const;

 private:
  std::string header_;                    // block 0, behind its count
  std::vector<CatalogueObject> objects_;  // in the order of their blocks
};

}  // namespace quillon::zema
