/*
 * Converts a module of a company into a data file on the target drive and enters it there in the
 * catalogue with its screen and listing. BuildModule shows the progress and turns failures into
 * messages, while Build does the work. Templates, converted data and the catalogue are read before
 * a file is replaced, so a failure in reading leaves the old files as they were.
 */
#include "export/zema/build_module.h"

#include <array>
#include <string>

#include "export/zema/catalogue.h"
#include "export/zema/messages.h"
#include "platform/error.h"
#include "platform/save.h"

namespace quillon::zema {
namespace {

// ZEMA's list of deleted records and its indexes, which would not fit a new data file.
constexpr const char* kCompanions[] = {".DEL", ".IN1", ".IN2", ".IN3", ".IN4",
                                       ".IN5", ".IN6", ".IN7", ".IN8"};

// Thrown when the template catalogue or one of its three objects is absent. It is not an Error, so
// BuildModule can give it a message of its own.
struct TemplateMissing {};

using Objects = std::array<CatalogueObject, 3>;

Objects CopyTemplateObjects(const Desk& desk, const ModuleInfo& info, const ObjectNames& names) {
  const CatalogueFiles files = TemplateCatalogue(desk.program_drive);
  if (!files.Exist(desk.drives)) throw TemplateMissing{};
  const Catalogue templates(desk.drives, files);
  const auto find = [&](const std::string& name) {
    const CatalogueObject* found = templates.FindByStart(name);
    if (found == nullptr) throw TemplateMissing{};
    return found;
  };
  const ObjectNames originals = info.default_names();
  // The data file is tied to the abbreviation, the screen and the listing to the data file's new
  // name. The pointers found lead into the local catalogue, so the copies must be made before it
  // goes.
  return {find(originals.file)->CopyAs(ObjectKind::kDataFile, names.file, names.abbreviation),
          find(originals.screen)->CopyAs(ObjectKind::kScreen, names.screen, names.file),
          find(originals.listing)->CopyAs(ObjectKind::kListing, names.listing, names.file)};
}

std::string ConvertUnderLock(const Desk& desk, const Supply& supply) {
  // Held only while the company's records are converted, and free again before the target files
  // change.
  const Lock lock = desk.TakeLock(supply.company.LockFile());
  return ConvertModule(desk.drives, supply.company, supply.info.module,
                       [&](int count) { desk.panel.ShowRecordCount(count); });
}

void DeleteOldObjectFiles(Drives& drives, char drive, const std::string& abbreviation) {
  for (const char* extension : kCompanions) {
    drives.Delete(FilePath(drive, abbreviation + extension));
  }
}

void Build(const Desk& desk, const Supply& supply, char drive, const ObjectNames& names) {
  // Held until Build ends, so it covers both the conversion and the replacement of the files. It
  // is taken before the company's lock.
  const Lock lock = desk.TakeLock(FilePath(drive, names.abbreviation + ".LOK"));
  const Objects objects = CopyTemplateObjects(desk, supply.info, names);
  const std::string data = ConvertUnderLock(desk, supply);
  desk.panel.ShowUpdating();

  Catalogue catalogue(desk.drives, ZemaCatalogue(drive));
  // Changes the catalogue in memory only; the file follows with the Write below.
  for (const CatalogueObject& object : objects) catalogue.Put(object);

  // Opened before the first deletion and committed after the last write, so that the companions,
  // the data and the catalogue change together. An error on the way skips the Commit.
  Save save(desk.drives);
  DeleteOldObjectFiles(desk.drives, drive, names.abbreviation);
  desk.drives.Write(FilePath(drive, names.abbreviation + ".DAT"), data);
  catalogue.Write(desk.drives, ZemaCatalogue(drive));
  save.Commit();
}

void ShowFailure(Panel& panel, const Message& message, std::string_view cause) {
  // Clears the record count or other progress first, so that it does not stand beside the message.
  panel.ClearProgress();
  panel.Tell(message, cause);
}

}  // namespace

void BuildModule(const Desk& desk, const Supply& supply, char drive, const ObjectNames& names) {
  desk.panel.ShowProcessing();
  try {
    Build(desk, supply, drive, names);
    // Reached only after the save is committed.
    desk.panel.ShowDone();
  } catch (const LockBusy& busy) {
    ShowFailure(desk.panel, message::kInUse, busy.what());
  } catch (const TemplateMissing&) {
    ShowFailure(desk.panel, message::kNoTemplates, "");
  } catch (const Error& error) {
    ShowFailure(desk.panel, message::kUnrecoverable, error.what());
  }
}

}  // namespace quillon::zema
