/*
 * Gives the edition tests a fresh simulated storage, company ids and helpers that write text and
 * bytes as the stored files have them. A test places files with Put or a builder, may damage them
 * with Patch, and hands drives_ to the reader it tests.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "editions/edition.h"
#include "platform/drives.h"
#include "platform/error.h"
#include "support/edition_builder.h"
#include "support/simulated_storage.h"

namespace quillon::editions {

using namespace std::string_literals;

// The ids share one company code and differ in the prefix of their file names, so the editions'
// files lie side by side.
inline const CompanyId kOwn = {'C', "ACME01"};
inline const CompanyId kGeneral = {'C', "ACME01", "G-"};
inline const CompanyId kCustomers = {'C', "ACME01", "A-"};
inline const CompanyId kJobs = {'C', "ACME01", "J-"};
inline const CompanyId kEmployees = {'C', "ACME01", "P-"};
inline const CompanyId kVendors = {'C', "ACME01", "AP"};

inline std::string Repeated(std::string_view text, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += text;
  return all;
}

// Numbers look as BASIC prints them, with a blank in place of a plus sign: -2 and 5 give "-2 " and
// " 5 ".
inline std::string Lines(std::initializer_list<int> numbers) {
  std::string lines;
  for (const int number : numbers) {
    lines += (number < 0 ? "" : " ") + std::to_string(number) + " \r\n";
  }
  return lines;
}

inline std::string ZeroLines(int count) { return Repeated(" 0 \r\n", count); }

inline auto FailsWith(const std::string& text) {
  return testing::ThrowsMessage<Error>(testing::HasSubstr(text));
}

class EditionsTest : public testing::Test {
 protected:
  std::string Get(const CompanyId& id, std::string_view extension) {
    return drives_.Read(id.File(extension));
  }
  void Put(const CompanyId& id, std::string_view extension, std::string_view bytes) {
    drives_.Write(id.File(extension), bytes);
  }
  void Patch(const CompanyId& id, std::string_view extension, int offset, std::string_view bytes) {
    drives_.WriteAt(id.File(extension), offset, bytes);
  }

  // Declared before drives_, which is built on it and must be destroyed first.
  SimulatedStorage storage_;
  Drives drives_{storage_};
};

}  // namespace quillon::editions
