// The character code in which a Corvane data file keeps its texts.
#pragma once

namespace quillon::corvane {

inline constexpr char kFileBlank = '\xA0';

// In both directions, a character that the other code lacks becomes a blank.
char ToFileCode(char pc_character);
char ToPcCode(char file_character);

// From PC code to PC code. A letter loses its accent where the capital has none.
char Capital(char pc_character);

}  // namespace quillon::corvane
