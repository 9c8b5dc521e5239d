/*
 * Converts screen texts to their stored form and back, in two layers. BodyOf turns PC text into
 * file code and packs gaps into runs of three bytes. EncodeContent then frames each body as an
 * item with its length, column and row, and DecodeContent takes the frame off again. Runs stay
 * packed in a decoded body until text or CompactText reads it.
 */
#include "export/corvane/screen_item.h"

#include <algorithm>

#include "encoding/fields.h"
#include "encoding/text.h"
#include "export/corvane/file_code.h"
#include "export/corvane/filing_status.h"

namespace quillon::corvane {
namespace {

constexpr char kRunMark = '\x01';
constexpr int kRunSize = 3;  // the mark, the count and a blank
constexpr int kLongestRun = 255;

constexpr int kLongestContent = 2190;
constexpr int kWordSize = 2;
constexpr int kItemOverhead = 5;  // the length word, column, row and end byte
constexpr int kRowBias = 128;
constexpr char kPad = '\x04';

// Fewer than `shortest_run` blanks are stored as characters.
void AppendBlanks(std::string& body, int count, int shortest_run) {
  // 300 blanks become runs of 255 and 45. Of 257, the last two stay plain characters if
  // shortest_run is 3.
  while (count >= shortest_run) {
    const int run = std::min(count, kLongestRun);
    body += {kRunMark, static_cast<char>(run), kFileBlank};
    count -= run;
  }
  body.append(count, kFileBlank);
}

bool StartsWithRun(std::string_view body) {
  return Length(body) >= kRunSize && body.front() == kRunMark;
}

ScreenItem DecodeItem(FieldReader& fields, int length) {
  const int column = fields.Byte();
  const int row = fields.Byte() - kRowBias;
  Require(column < kScreenColumns && row >= 0 && row < kScreenRows, FilingStatus::kUnreadable);
  std::string_view body = fields.Bytes(length - kItemOverhead);
  if (body.ends_with(kPad)) body.remove_suffix(1);
  fields.Skip(1);
  return {row * kScreenColumns + column, std::string(body)};
}

}  // namespace

std::string ScreenItem::text() const {
  std::string shown;
  for (std::string_view rest = body; !rest.empty();) {
    const bool is_run = StartsWithRun(rest);
    // The count is read as unsigned, since a plain char above 127 could be negative. What a run
    // shows is what ToPcCode gives for its mark.
    shown.append(is_run ? static_cast<unsigned char>(rest[1]) : 1, ToPcCode(rest.front()));
    rest.remove_prefix(is_run ? kRunSize : 1);
  }
  return shown;
}

int ScreenItem::end() const { return position + Length(text()); }

std::string BodyOf(std::string_view text, int blanks_in_front) {
  std::string body;
  // Blanks in front become a run even if there is only one.
  AppendBlanks(body, blanks_in_front, 1);
  int blanks = 0;
  for (const char character : text) {
    if (character == ' ') {
      ++blanks;
      continue;
    }
    // Blanks are written only once another character follows, which drops those at the end. One or
    // two stay plain, as a run takes three bytes.
    if (blanks > 0) AppendBlanks(body, blanks, kRunSize);
    blanks = 0;
    body += ToFileCode(character);
  }
  return body;
}

std::string CompactText(std::string_view body) {
  // Needs the closing zero, because starts_with reads the array as a C string.
  constexpr char kTwoBlanks[] = {kFileBlank, kFileBlank, '\0'};
  std::string text;
  while (!body.empty()) {
    text += ToPcCode(body.front());
    // A run of five blanks gives one blank, but five plain ones give three: two pairs and a
    // single.
    body.remove_prefix(StartsWithRun(body) ? kRunSize : body.starts_with(kTwoBlanks) ? 2 : 1);
  }
  return text;
}

std::string EncodeContent(const ScreenItems& items) {
  FieldWriter content;
  for (const ScreenItem& item : items) {
    // The pad keeps item lengths even: a body of 4 takes 4 + 1 + 5 = 10 bytes, and one of 3 takes
    // 8 without a pad.
    const bool padded = item.body.size() % 2 == 0;
    content.Word(Length(item.body) + kItemOverhead + (padded ? 1 : 0));
    // Position 165 is stored as column 5 and row byte 130, for row 2.
    content.Byte(item.position % kScreenColumns).Byte(item.position / kScreenColumns + kRowBias);
    content.Bytes(item.body);
    if (padded) content.Byte(kPad);
    content.Zeros(1);
  }
  // The closing word is written inside this check, so that the limit includes it.
  Require(Length(content.Word(0).bytes()) <= kLongestContent, FilingStatus::kObjectTooLong);
  return content.bytes();
}

ScreenItems DecodeContent(std::string_view content) {
  Require(Length(content) >= kWordSize, FilingStatus::kUnreadable);
  FieldReader fields(content, "");
  ScreenItems items;
  // Counts the closing word from the start, so that a length which passes the checks leaves room
  // to read the next word.
  int size = kWordSize;
  while (const int length = fields.Word()) {
    size += length;
    Require(size <= kLongestContent, FilingStatus::kObjectTooLong);
    Require(length > kItemOverhead && size <= Length(content), FilingStatus::kUnreadable);
    items.push_back(DecodeItem(fields, length));
  }
  return items;
}

}  // namespace quillon::corvane
