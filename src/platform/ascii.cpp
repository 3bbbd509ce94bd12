/*
 * Lowers ASCII letters only; asciiLowered changes its own copy and returns it.
 */
#include "platform/ascii.h"

namespace platform {

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string asciiLowered(std::string text) {
    for (char& c : text) c = asciiLower(c);
    return text;
}

}  // namespace platform
