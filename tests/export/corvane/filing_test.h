/*
 * Helpers for tests that read back what was written: one decodes a run of words from a given
 * offset, the other steps through a filing scan until its status is no longer kOk.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encoding/fields.h"
#include "export/corvane/filing_file.h"

namespace quillon::corvane {

using Texts = std::vector<std::string>;

inline constexpr int kAmpleRoom = 5000;

inline std::vector<int> WordsAt(const std::string& file, int offset, int count) {
  FieldReader fields(file, "the file");
  fields.At(offset);
  std::vector<int> words(count);
  for (int& word : words) word = fields.Word();
  return words;
}

// All that a scan yields.
inline Texts ScanAll(FilingFile& file, int kind, std::string_view name, FieldTable table) {
  EXPECT_EQ(file.StartFilingScan(kind, name), FilingStatus::kOk);
  Texts texts;
  std::string text;
  FilingStatus status;
  while ((status = file.ReadFilingObject(kAmpleRoom, text, table)) == FilingStatus::kOk) {
    texts.push_back(text);
  }
  // A scan that stops for another reason fails the test here, though the texts read so far are
  // still returned.
  EXPECT_EQ(status, FilingStatus::kNoObject);
  return texts;
}

}  // namespace quillon::corvane
