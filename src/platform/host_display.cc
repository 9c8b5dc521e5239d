/*
 * Shows the program's screen on a terminal through curses. The constructor sets the locale, opens
 * the terminal, sets the keyboard and then the colours, and each step needs the ones before it.
 * Paint redraws the whole picture in memory and leaves it to refresh to send the changes. Release
 * and Reclaim bracket the time when the terminal belongs to others.
 */
#include "platform/host_display.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/pc_characters.h"

namespace quillon {
namespace {

constexpr int kFewestRows = Screen::kRows - 1;

SCREEN* OpenTerminal() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw std::runtime_error("standard input and output must be a terminal");
  }
  // The terminal knows its size better than LINES and COLUMNS do.
  use_env(false);
  use_tioctl(true);
  SCREEN* const terminal = newterm(nullptr, stdout, stdin);
  if (terminal == nullptr) throw std::runtime_error("TERM names no known kind of terminal");
  // By now newterm has switched the terminal to curses' mode, so it must be restored before the
  // throw.
  if (tigetstr("cup") == nullptr) {
    endwin();
    delscreen(terminal);
    throw std::runtime_error("TERM names a terminal that cannot place its cursor");
  }
  return terminal;
}

// Every key arrives as it is typed, Ctrl-S too; only the keys that send signals keep their meaning.
void SetKeyboardMode() {
  raw();
  noecho();
  nonl();
  // Otherwise curses may put off a refresh while typed keys are waiting.
  typeahead(-1);
  termios mode = {};
  if (tcgetattr(STDIN_FILENO, &mode) != 0) return;
  // raw() has turned signal keys off, so ISIG brings them back. NOFLSH keeps keys already typed
  // when a signal comes, and clearing IEXTEN lets keys such as Ctrl-V through.
  mode.c_lflag = (mode.c_lflag | ISIG | NOFLSH) & ~IEXTEN;
  // Enter then arrives as a carriage return, distinct from Ctrl-J.
  mode.c_iflag &= ~ICRNL;
  tcsetattr(STDIN_FILENO, TCSANOW, &mode);
  // Saves the mode changed behind curses' back, for reset_prog_mode in Reclaim to restore.
  def_prog_mode();
}

Palette StartColours() {
  if (!has_colors() || start_color() != OK || COLORS < 8) return Palette::kNone;
  // With still more colours, the numbers stand for mixtures of red, green and blue.
  const Palette palette = COLORS == 256 ? Palette::kExtended : Palette::kEight;
  const Look margin = LookOf(Colours{}, palette);
  // Cells outside the screen, and colour pair 0, take the look of default Colours.
  assume_default_colors(margin.foreground, margin.background);
  return palette;
}

void PaintRequestToEnlarge() {
  attr_set(A_NORMAL, 0, nullptr);
  mvprintw(0, 0, "Please enlarge this window\nto %d columns by %d rows.\nIt is now %d by %d.",
           Screen::kColumns, kFewestRows, COLS, LINES);
  curs_set(0);
}

}  // namespace

HostDisplay::HostDisplay() {
  std::setlocale(LC_CTYPE, "");  // and no more: numbers keep their decimal point
  unicode_ = std::string_view(nl_langinfo(CODESET)) == "UTF-8";
  terminal_ = OpenTerminal();
  SetKeyboardMode();
  palette_ = StartColours();
  idlok(stdscr, true);
}

HostDisplay::~HostDisplay() {
  Release();
  delscreen(terminal_);
}

bool HostDisplay::is_too_small() const { return LINES < kFewestRows || COLS < Screen::kColumns; }

void HostDisplay::Paint(const Screen& screen) {
  erase();
  if (is_too_small()) {
    PaintRequestToEnlarge();
  } else {
    PaintCells(screen);
  }
  refresh();
}

void HostDisplay::Beep() { beep(); }

void HostDisplay::Release() {
  // The destructor may follow an earlier Release, and endwin must not run twice.
  if (!isendwin()) endwin();
}

void HostDisplay::Reclaim() {
  reset_prog_mode();
  winsize size = {};
  // The window may have been resized while curses was not in charge of it.
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resize_term(size.ws_row, size.ws_col);
  }
  // Others may have written on the terminal, so what curses believes is there cannot be relied on.
  clearok(curscr, true);
}

void HostDisplay::PaintCells(const Screen& screen) {
  const int top = LINES < Screen::kRows ? 1 : 0;
  // Empty at first, so the first cell sets its colours whatever the last Paint left in use.
  std::optional<Colours> in_use;
  for (int row = top; row < Screen::kRows; ++row) {
    move(row - top, 0);
    for (int column = 0; column < Screen::kColumns; ++column) {
      const auto [character, colours] = screen.at(row, column);
      if (colours != in_use) UseColours(colours);
      in_use = colours;
      // Text in its background's own colour stays hidden even when no colours are in use.
      PaintCharacter(colours.foreground == colours.background ? ' ' : character);
    }
  }
  move(screen.row() - top, screen.column());
  // A cursor in the row left out has no place on the terminal, so it is hidden.
  curs_set(screen.cursor_visible() && screen.row() >= top ? 1 : 0);
}

void HostDisplay::UseColours(Colours colours) {
  const Palette palette = black_and_white_ ? Palette::kNone : palette_;
  const Look look = LookOf(colours, palette);
  attr_t attributes = A_NORMAL;
  if (look.bold) attributes |= A_BOLD;
  if (look.reverse) attributes |= A_REVERSE;
  if (colours.blink) attributes |= A_BLINK;
  // alloc_pair returns the existing pair for a combination it already knows, so repeated calls use
  // up no more pairs.
  const int pair = palette == Palette::kNone ? 0 : alloc_pair(look.foreground, look.background);
  attr_set(attributes, static_cast<short>(pair), nullptr);
}

void HostDisplay::PaintCharacter(char character) {
  const char32_t picture = UnicodeOf(character);
  if (unicode_) {
    const auto wide = static_cast<wchar_t>(picture);
    // The count of 1 matters, as no terminating null follows the character.
    addnwstr(&wide, 1);
  } else if (const std::optional<char> letter = LineDrawingLetterOf(character)) {
    addch(NCURSES_ACS(*letter));
  } else {
    addch(PlainFormOf(picture).value_or('?'));
  }
}

}  // namespace quillon
