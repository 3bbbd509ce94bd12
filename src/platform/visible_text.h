// Texts bound for standard error or a terminal: file names and other
// outside text are written with every control character spelled out, so
// that a name cannot start a line of its own or send terminal escapes.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// text with \ and " preceded by a backslash, line feed, carriage return and
// tab as \n, \r and \t, every other control character (C0, DEL, and C1
// written as UTF-8) and every byte that is not part of valid UTF-8 as \xHH.
// Printable UTF-8 stays as it is.
std::string visibleText(std::string_view text);

}  // namespace platform
