/*
 * Changes the file's bytes through Put, which notes what stood there, so that UndoChanges can
 * restore it and KeepChanges can drop the notes. Free pages form a list linked by the same word as
 * any chain, with its head and length in the header. Take and Free both work at the head, and Grow
 * adds new pages there.
 */
#include "export/corvane/pages.h"

#include <algorithm>

#include "encoding/fields.h"
#include "encoding/text.h"
#include "export/corvane/filing_status.h"

namespace quillon::corvane {
namespace {

constexpr int kBlockSize = kPagesPerBlock * kPageSize;
constexpr int kFixedBlocks = 16;  // the header and the buckets
constexpr int kGrowthBlocks = 16;
constexpr int kHighestBlock = 8000;
constexpr int kSparePages = 4;

constexpr int kTagOffset = 16;
constexpr std::string_view kTag = "TYPE 3";

}  // namespace

Pages::Pages() : bytes_(kFixedBlocks * kBlockSize, '\0') {
  Put(kTagOffset, kTag);
  set_header(Header::kLastBlock, kFixedBlocks - 1);
  Grow();
}

Pages::Pages(std::string file) : bytes_(std::move(file)), kept_size_(bytes_.size()) {
  Require(bytes_.size() >= kBlockSize && bytes_.substr(kTagOffset, kTag.size()) == kTag,
          FilingStatus::kNotAFilingFile);
  Require(std::ssize(bytes_) >= count() * kPageSize, FilingStatus::kUnreadable);
  int page = header(Header::kFirstFree);
  // The list must end after exactly as many pages as the header counts, so a loop or a wrong count
  // fails below.
  for (int left = header(Header::kFreeCount); left > 0; --left) page = Word(page, kPageLink);
  Require(page == kNoPage, FilingStatus::kUnreadable);
}

int Pages::count() const { return (header(Header::kLastBlock) + 1) * kPagesPerBlock; }

std::string_view Pages::Page(int page) const {
  return std::string_view(bytes_).substr(Start(page), kPageSize);
}

void Pages::Reserve(int wanted) {
  // Four pages are held back: with five free, one can be taken as it is, but with four the file
  // grows first.
  if (header(Header::kFreeCount) - kSparePages < wanted) Grow();
}

int Pages::Take() {
  Reserve(1);
  const int page = header(Header::kFirstFree);
  // The link has to be read before the page is zeroed below.
  set_header(Header::kFirstFree, Word(page, kPageLink));
  set_header(Header::kFreeCount, header(Header::kFreeCount) - 1);
  Write(page, 0, std::string(kPageSize, '\0'));
  return page;
}

void Pages::Free(const std::vector<int>& chain) {
  if (chain.empty()) return;
  SetWord(chain.back(), kPageLink, header(Header::kFirstFree));
  set_header(Header::kFirstFree, chain.front());
  set_header(Header::kFreeCount, header(Header::kFreeCount) + static_cast<int>(chain.size()));
}

void Pages::KeepChanges() {
  replaced_.clear();
  kept_size_ = bytes_.size();
}

void Pages::UndoChanges() {
  // Goes backwards, so that bytes written twice end with their oldest value. The size is cut last,
  // since some notes concern pages that Grow added.
  for (; has_changes(); replaced_.pop_back()) {
    const auto& [offset, old] = replaced_.back();
    bytes_.replace(offset, old.size(), old);
  }
  bytes_.resize(kept_size_);
}

int Pages::Start(int page) const {
  // The first four pages are the header's block, which no chain may enter. This makes kNoPage fail
  // as well.
  Require(page >= kPagesPerBlock && page < count(), FilingStatus::kUnreadable);
  return page * kPageSize;
}

int Pages::WordAt(int offset) const { return FieldReader(bytes_, "").At(offset).Word(); }

void Pages::PutWord(int offset, int value) { Put(offset, FieldWriter().Word(value).bytes()); }

void Pages::Put(int offset, std::string_view bytes) {
  replaced_.emplace_back(offset, bytes_.substr(offset, bytes.size()));
  bytes_.replace(offset, bytes.size(), bytes);
}

void Pages::Grow() {
  const int first_new = count();
  const int last_block = header(Header::kLastBlock) + kGrowthBlocks;
  Require(last_block <= kHighestBlock, FilingStatus::kFileFull);
  // Must come before the loop, as Start checks the new pages against this count.
  set_header(Header::kLastBlock, last_block);
  bytes_.resize(std::max(Length(bytes_), count() * kPageSize));
  for (int page = first_new; page < count(); ++page) {
    // The file can be longer than its header says, so these pages may already hold bytes.
    Write(page, 0, std::string(kPageSize, '\0'));
    Free({page});
  }
}

}  // namespace quillon::corvane
