// Fitting a text into a box of the dialog: lines broken between words (a
// word wider than the box between characters), and a text that does not fit
// cut where it must, ending with an ellipsis so that the reader sees that
// something is missing. Widths come from a measuring function, so the rules
// hold for any font.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dlg {

using TextWidth = std::function<double(const std::string&)>;

// The horizontal ellipsis, as UTF-8.
extern const char* const kEllipsis;

// The lines of text in a box width wide: a new line at every line break of
// the text and wherever the next word would not fit.
std::vector<std::string> wrapText(const std::string& text, double width, const TextWidth& measure);

// text itself when it fits width; else its longest start that fits with an
// ellipsis after it.
std::string elideText(const std::string& text, double width, const TextWidth& measure);

// Each line of text (split at its line breaks) cut to width by elideText.
std::vector<std::string> elideLines(const std::string& text, double width, const TextWidth& measure);

// wrapText kept to at most maxLines (at least one): when lines are left
// out, the last line kept ends with an ellipsis.
std::vector<std::string> fitLines(const std::string& text, double width, int maxLines, const TextWidth& measure);

}  // namespace dlg
