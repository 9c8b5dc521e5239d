/*
 * Loads and stores tables behind a short header, either as raw bytes or as pairs of 16-bit
 * integers. The entry functions only convert the pairs and leave the header to the image
 * functions.
 */
#include "encoding/index_image.h"

#include "encoding/fields.h"
#include "encoding/text.h"

namespace quillon {
namespace {

// The explicit length keeps the zero bytes at the end, which would otherwise end the text.
constexpr std::string_view kMark("\xFD\x05\x06\0\0", 5);

}  // namespace

std::string LoadIndexImage(Drives& drives, const FilePath& path) {
  const std::string bytes = drives.Read(path);
  const std::string name = path.text();
  FieldReader image(bytes, name);
  // The mark is skipped without being compared.
  const int length = image.Skip(Length(kMark)).Integer();
  return length < 0 ? "" : std::string(image.Bytes(length));
}

void WriteIndexImage(Drives& drives, const FilePath& path, std::string_view table) {
  // Integer refuses a table above 32,767 bytes before Write is called, so the file is then left
  // alone.
  drives.Write(path, FieldWriter().Bytes(kMark).Integer(Length(table)).Bytes(table).bytes());
}

std::vector<IndexEntry> LoadIndexEntries(Drives& drives, const FilePath& path) {
  const std::string table = LoadIndexImage(drives, path);
  const std::string name = path.text();
  std::vector<IndexEntry> entries;
  entries.reserve(table.size() / 4);
  for (FieldReader fields(table, name); !fields.AtEnd();) {
    // Braces evaluate from left to right, so the key is read before the record. A table that ends
    // within an entry is thrown as damage.
    entries.push_back({.key = fields.Integer(), .record = fields.Integer()});
  }
  return entries;
}

void WriteIndexEntries(Drives& drives, const FilePath& path, std::span<const IndexEntry> entries) {
  FieldWriter table;
  for (const IndexEntry& entry : entries) table.Integer(entry.key).Integer(entry.record);
  WriteIndexImage(drives, path, table.bytes());
}

}  // namespace quillon
