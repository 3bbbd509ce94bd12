/*
 * Reads a decimal integer as a "%d" conversion would, gathering the digits in 64 bits and clamping
 * at 2147483648, so a long run of digits cannot overflow.
 */
#include "data/int_text.h"

#include <cctype>
#include <cstdint>
#include <limits>

bool readDecimalInt(const char* text, int32_t* out) {
    if (!text) return false;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (std::isspace(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = (*p == '-');
        ++p;
    }
    if (!std::isdigit(*p)) return false;
    int64_t value = 0;
    const int64_t limit = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
    for (; std::isdigit(*p); ++p) {
        value = value * 10 + (*p - '0');
        // Clamping at max+1 lets "-2147483648" come out exact, while a positive 2147483648 or more
        // is cut to max below.
        if (value > limit) value = limit;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int32_t>::max()) value = std::numeric_limits<int32_t>::max();
    *out = static_cast<int32_t>(value);
    return true;
}
