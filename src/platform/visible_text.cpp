/*
 * Escapes text for display. Backslash, quote, newline, carriage return and tab get backslash
 * escapes. Other C0 controls, DEL, C1 controls and bytes that are not well-formed UTF-8 become
 * lowercase \xHH. Everything else, including valid UTF-8 from U+00A0 up, passes through unchanged.
 */
#include "platform/visible_text.h"

namespace platform {

namespace {

void appendHex(std::string& out, unsigned char byte) {
    static const char digits[] = "0123456789abcdef";
    out += "\\x";
    // Two lowercase digits per byte: 0x1b gives "\x1b".
    out += digits[byte >> 4];
    out += digits[byte & 15];
}

// Length of the well-formed UTF-8 sequence at the start of s (2 to 4), or 0.
std::size_t utf8Length(std::string_view s, char32_t* codePoint) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = b(0);
    std::size_t n;
    char32_t cp, min;
    // Leads 0xc0, 0xc1 and anything above 0xf4 never start a valid sequence; shorter encodings are
    // rejected by the min check below.
    if (lead >= 0xc2 && lead <= 0xdf) {
        n = 2, cp = lead & 0x1f, min = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        n = 3, cp = lead & 0x0f, min = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        n = 4, cp = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as invalid.
    if (s.size() < n) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xc0) != 0x80) return 0;
        // Example: e2 82 ac gives 0x2, then 0x82, then 0x20ac (the euro sign), with n = 3.
        cp = (cp << 6) | (b(i) & 0x3f);
    }
    // This rejects overlong forms, values past U+10FFFF and surrogates.
    if (cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return 0;
    *codePoint = cp;
    return n;
}

}  // namespace

std::string visibleText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            char32_t cp = 0;
            const std::size_t n = utf8Length(text.substr(i), &cp);
            if (n == 0 || cp < 0xa0) {  // not UTF-8, or a C1 control
                // An invalid sequence escapes only its lead byte, so scanning resumes at the next
                // byte and a valid sequence after it still passes through. A C1 control escapes
                // all of its bytes: c2 85 becomes "\xc2\x85".
                const std::size_t bad = n ? n : 1;
                for (std::size_t k = 0; k < bad; ++k) appendHex(out, static_cast<unsigned char>(text[i + k]));
                i += bad;
            } else {
                out.append(text.substr(i, n));
                i += n;
            }
            continue;
        }
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // DEL and C0 controls not escaped above become \xHH.
                if (c < 0x20 || c == 0x7f)
                    appendHex(out, c);
                else
                    out += static_cast<char>(c);
        }
        ++i;
    }
    return out;
}

}  // namespace platform
