/*
 * Turns chains of pages into objects and back. The bytes of a screen are a head and the encoded
 * content, cut into pieces of 126 so that the last word of each page is left for the link. Reading
 * follows links on two levels, from screen to screen and from page to page, and WriteObject lays
 * down both. Other places refer to a screen by its first page, so a rewrite has to get the same
 * one back.
 */
#include "export/corvane/objects.h"

#include "encoding/fields.h"
#include "encoding/text.h"
#include "export/corvane/filing_status.h"

namespace quillon::corvane {
namespace {

enum ScreenWord { kNextScreen = 0, kPreviousScreen = 2, kScreenNumber = 4 };

constexpr int kFirstScreenHeadSize = 12;
constexpr int kOtherScreenHeadSize = 6;
constexpr int kPageRoom = kPageLink;
constexpr int kMostPages = 18;  // for the longest content

ScreenObject ReadScreen(const Pages& pages, int first_page, int number) {
  Require(pages.Word(first_page, kScreenNumber) == number, FilingStatus::kUnreadable);
  ScreenObject screen;
  std::string bytes;
  for (int page = first_page; page != kNoPage; page = pages.Word(page, kPageLink)) {
    // Also stops a chain that loops. 18 pages hold 2268 bytes, enough for a head of 12 and a
    // content of 2190.
    Require(std::ssize(screen.pages) < kMostPages, FilingStatus::kObjectTooLong);
    screen.pages.push_back(page);
    bytes += pages.Page(page).substr(0, kPageRoom);
  }
  screen.items =
      DecodeContent(bytes.substr(number == 1 ? kFirstScreenHeadSize : kOtherScreenHeadSize));
  return screen;
}

int FirstPageOfScreen(const Object& object, int index) {
  if (index < 0 || index >= std::ssize(object.screens)) return kNoPage;
  const std::vector<int>& pages = object.screens[index].pages;
  return pages.empty() ? kNoPage : pages.front();
}

std::string HeadOfScreen(const Object& object, int index) {
  FieldWriter head;
  head.Word(FirstPageOfScreen(object, index + 1)).Word(FirstPageOfScreen(object, index - 1));
  head.Word(index + 1);
  if (index == 0) head.Word(object.number).Word(object.next_record).Word(object.previous_record);
  return head.bytes();
}

void WriteScreen(Pages& pages, ScreenObject& screen, const std::string& head) {
  const std::string content = EncodeContent(screen.items);
  // Rounded up, and with the larger head for every screen, so it is never too low: 12 + 200 bytes
  // give 2 pages.
  const int wanted = (kFirstScreenHeadSize + Length(content) + kPageRoom - 1) / kPageRoom;

  // Growth comes first, or its pages would stand in front of the screen's own.
  pages.Reserve(wanted - static_cast<int>(screen.pages.size()));
  // The old chain goes to the front of the free list, its first page at the head, so the first
  // Take below returns that page.
  pages.Free(std::exchange(screen.pages, {}));

  const std::string bytes = head + content;
  for (std::size_t start = 0; start < bytes.size(); start += kPageRoom) {
    const int page = pages.Take();
    pages.Write(page, 0, std::string_view(bytes).substr(start, kPageRoom));
    if (!screen.pages.empty()) pages.SetWord(screen.pages.back(), kPageLink, page);
    screen.pages.push_back(page);
  }
}

}  // namespace

Object ReadObject(const Pages& pages, int first_page) {
  Object object = {.number = pages.Word(first_page, kRecordNumber),
                   .next_record = pages.Word(first_page, kNextRecord),
                   .previous_record = pages.Word(first_page, kPreviousRecord)};
  int number = 0;
  // The screens must be numbered 1, 2, 3 and so on, so a link back to an earlier screen fails on
  // its number and cannot loop.
  for (int page = first_page; page != kNoPage; page = pages.Word(page, kNextScreen)) {
    object.screens.push_back(ReadScreen(pages, page, ++number));
  }
  return object;
}

void WriteObject(Pages& pages, Object& object, int screen_count) {
  for (int index = 0; index < screen_count; ++index) {
    WriteScreen(pages, object.screens[index], HeadOfScreen(object, index));
    if (index == 0) continue;
    // A new screen has no page yet when the head of the one before it is written. That link is 0
    // until it is set here.
    pages.SetWord(FirstPageOfScreen(object, index - 1), kNextScreen,
                  FirstPageOfScreen(object, index));
  }
}

void FreeObject(Pages& pages, const Object& object) {
  for (const ScreenObject& screen : object.screens) pages.Free(screen.pages);
}

}  // namespace quillon::corvane
