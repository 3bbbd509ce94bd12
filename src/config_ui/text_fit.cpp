/*
 * Fits text into dialog boxes. wrapText splits at line breaks, then fills each line word by word
 * using the caller's measure, handing words wider than the box to breakWord. elideText and
 * fitLines shorten with withEllipsis, which drops whole UTF-8 characters from the end until the
 * text plus the ellipsis fits. Character steps skip continuation bytes, so a multi-byte character
 * is never split.
 */
#include "config_ui/text_fit.h"

#include <algorithm>

namespace dlg {

const char* const kEllipsis = "\xE2\x80\xA6";

namespace {

// The start of the character before position i of a UTF-8 text.
size_t previousChar(const std::string& s, size_t i) {
    if (i == 0) return 0;
    --i;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    return i;
}

size_t nextChar(const std::string& s, size_t i) {
    // At or past the end it answers the size, so callers can loop until the result reaches the
    // size.
    if (i >= s.size()) return s.size();
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

// text shortened by whole characters (and trailing blanks) until it fits
// width with the ellipsis after it.
std::string withEllipsis(std::string text, double width, const TextWidth& measure) {
    while (!text.empty() && measure(text + kEllipsis) > width) text.erase(previousChar(text, text.size()));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    // The result may be the ellipsis alone when no character fits beside it; trailing blanks are
    // trimmed so that the ellipsis follows a word.
    return text + kEllipsis;
}

// Breaks a word wider than the box into pieces that fit (at least one
// character each); every piece but the last becomes a line.
void breakWord(std::string& word, double width, const TextWidth& measure, std::vector<std::string>& lines) {
    // Each pass cuts the longest start that fits, but at least one character, so the loop advances
    // even when a single character is wider than the box.
    while (measure(word) > width) {
        size_t cut = nextChar(word, 0);
        for (size_t next = nextChar(word, cut); next < word.size() && measure(word.substr(0, next)) <= width;
             next = nextChar(word, next))
            cut = next;
        // This is only reached for a word of one character; it stays in word, still too wide, and
        // becomes the caller's line.
        if (cut >= word.size()) return;
        lines.push_back(word.substr(0, cut));
        word.erase(0, cut);
    }
}

}  // namespace

std::vector<std::string> wrapText(const std::string& text, double width, const TextWidth& measure) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        // find answers npos after the last break; min turns that into the size, so the last
        // paragraph runs to the end.
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string paragraph = text.substr(start, end - start);
        std::string line;
        size_t pos = 0;
        while (pos < paragraph.size()) {
            size_t blank = std::min(paragraph.find(' ', pos), paragraph.size());
            std::string word = paragraph.substr(pos, blank - pos);
            // Runs of blanks give empty words, which are dropped, so several blanks count as one.
            pos = blank + 1;
            if (word.empty()) continue;
            std::string candidate = line.empty() ? word : line + " " + word;
            if (measure(candidate) <= width) {
                line = candidate;
                continue;
            }
            // The current line is closed, and the word starts a new one after any too-wide pieces
            // are split off.
            if (!line.empty()) lines.push_back(line);
            breakWord(word, width, measure, lines);
            line = word;
        }
        // This runs even for an empty line, so empty text or two breaks in a row still yield an
        // empty line.
        lines.push_back(line);
        if (end >= text.size()) break;
        start = end + 1;
    }
    return lines;
}

std::string elideText(const std::string& text, double width, const TextWidth& measure) {
    return measure(text) <= width ? text : withEllipsis(text, width, measure);
}

std::vector<std::string> elideLines(const std::string& text, double width, const TextWidth& measure) {
    std::vector<std::string> lines;
    // Each line is cut on its own, without rewrapping. A trailing break gives a final empty line,
    // because the search after it starts at the size and answers npos.
    for (size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
        end = text.find('\n', start);
        lines.push_back(elideText(text.substr(start, end == std::string::npos ? end : end - start), width, measure));
    }
    return lines;
}

std::vector<std::string> fitLines(const std::string& text, double width, int maxLines, const TextWidth& measure) {
    std::vector<std::string> lines = wrapText(text, width, measure);
    // A maxLines of zero or below still keeps one line.
    const size_t keep = static_cast<size_t>(std::max(1, maxLines));
    if (lines.size() > keep) {
        lines.resize(keep);
        lines.back() = withEllipsis(lines.back(), width, measure);
    }
    return lines;
}

}  // namespace dlg
