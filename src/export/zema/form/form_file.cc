/*
 * Converts a form between its packed bytes and the Form structure. A directory has six bytes for a
 * screen number: the offset of the screen's texts, their count, and the count of its fields, whose
 * records follow straight behind the texts. The packing and unpacking functions have to keep the
 * same order and widths, because the records carry no marks of their own.
 */
#include "export/zema/form/form_file.h"

#include <algorithm>

#include "encoding/fields.h"
#include "encoding/text.h"
#include "platform/screen.h"

namespace quillon::zema {
namespace {

constexpr int kMostTexts = 128;
constexpr int kMostFields = 64;

// The writers must fill the record lengths exactly: a text takes 2 + 2 + 2 + 1 + 41 = 48 bytes,
// and a field 13 + 33 + 2 + 6 = 54.
constexpr int kTextRecordLength = 48;
constexpr int kLongestText = 40;
constexpr int kFieldRecordLength = 54;
constexpr int kRowOffset = 2;
constexpr int kGapBeforeNumberWidth = 33;
constexpr int kGapBehindNumberWidth = 6;
constexpr int kShortWidth = 2;
constexpr int kLongWidth = 4;

constexpr int DirectoryOffset(int number) { return 2 + 6 * number; }

FormText UnpackText(FieldReader& record) {
  // A braced list is evaluated from left to right, so the reads follow the order of the bytes.
  FormText text{.row = record.Integer(), .column = record.Integer(), .colour = record.Byte()};
  text.text = UpToZero(record.Bytes(kLongestText));
  return text;
}

FormField UnpackField(FieldReader& record) {
  FormField field{.row = record.Integer(), .column = record.Integer(), .colour = record.Byte()};
  field.flags = record.Byte();
  field.length = std::min(record.Word(), Screen::kColumns);
  field.type = record.Bytes(1).front();
  field.alignment = record.Bytes(1).front();
  field.fill = record.Bytes(1).front();
  field.is_short = record.Skip(kGapBeforeNumberWidth).Word() == kShortWidth;
  return field;
}

void PackText(FieldWriter& file, const FormText& text) {
  file.Zeros(kRowOffset).Integer(text.row).Integer(text.column).Byte(text.colour);
  file.Bytes(text.text).Zeros(kLongestText + 1 - Length(text.text));
}

void PackField(FieldWriter& file, const FormField& field) {
  file.Zeros(kRowOffset).Integer(field.row).Integer(field.column).Byte(field.colour);
  file.Byte(field.flags).Word(field.length).Byte(field.type).Byte(field.alignment).Byte(field.fill);
  file.Zeros(kGapBeforeNumberWidth).Word(field.is_short ? kShortWidth : kLongWidth);
  file.Zeros(kGapBehindNumberWidth);
}

}  // namespace

Form ReadScreen(std::string_view bytes, std::string_view source, int number) {
  FieldReader file(bytes, source);
  const int texts_offset = file.At(DirectoryOffset(number)).Word();
  if (texts_offset == 0) return {};
  const int texts = file.Word();
  const int fields = file.Word();
  // This needs the count as stored, even where the loop below stops at 128 texts.
  const int fields_offset = texts_offset + kTextRecordLength * texts;

  Form form;
  for (int i = 0; i < std::min(texts, kMostTexts); ++i) {
    form.texts.push_back(UnpackText(file.At(texts_offset + kTextRecordLength * i + kRowOffset)));
  }
  for (int i = 0; i < std::min(fields, kMostFields); ++i) {
    form.fields.push_back(
        UnpackField(file.At(fields_offset + kFieldRecordLength * i + kRowOffset)));
  }
  return form;
}

std::string PackScreen(const Form& form, int number) {
  FieldWriter file;
  // For screen 1 the directory entry stands at 8 and the texts start at 14; with 2 texts the
  // fields start at 14 + 96 = 110. Entries of lower numbers stay zero, which ReadScreen gives back
  // as an empty form.
  file.Zeros(DirectoryOffset(number)).Word(DirectoryOffset(number + 1));
  file.Word(std::ssize(form.texts)).Word(std::ssize(form.fields));
  for (const FormText& text : form.texts) PackText(file, text);
  for (const FormField& field : form.fields) PackField(file, field);
  return file.bytes();
}

}  // namespace quillon::zema
