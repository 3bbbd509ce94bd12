// Letter case of ASCII text. Only A to Z change: every byte of a multi-byte
// character is 0x80 or above and stays as it is, whatever the locale.
#pragma once

#include <string>

namespace platform {

char asciiLower(char c);
std::string asciiLowered(std::string text);

}  // namespace platform
