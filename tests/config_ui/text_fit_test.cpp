// Fitting texts into the dialog's boxes, measured in a font where every
// character (the ellipsis included) is one unit wide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config_ui/text_fit.h"

namespace {

using dlg::kEllipsis;
using Lines = std::vector<std::string>;

double oneEach(const std::string& text) {
    double n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;  // characters, not bytes
    return n;
}

const std::string E = kEllipsis;

TEST(TextFit, LongSingleLinesEndWithAnEllipsis) {
    struct Case {
        const char* text;
        double width;
        std::string shown;
    };
    const Case cases[] = {
        {"Frozen Coast", 12, "Frozen Coast"},
        {"Frozen Coast", 11, "Frozen Coa" + E},
        {"Frozen Coast", 8, "Frozen" + E},  // no blank before the ellipsis
        {"\xC3\x89t\xC3\xA9 d'hiver", 4, "\xC3\x89t\xC3\xA9" + E},  // whole characters only
        {"abc", 0.5, E},
    };
    for (const Case& c : cases) EXPECT_EQ(dlg::elideText(c.text, c.width, oneEach), c.shown) << c.text << " in " << c.width;
}

TEST(TextFit, WrapsBetweenWordsAtLineBreaksAndInsideOverlongWords) {
    EXPECT_EQ(dlg::wrapText("snow on the hills", 8, oneEach), (Lines{"snow on", "the", "hills"}));
    EXPECT_EQ(dlg::wrapText("one\ntwo three", 20, oneEach), (Lines{"one", "two three"}));
    EXPECT_EQ(dlg::wrapText("a snowflakes b", 4, oneEach), (Lines{"a", "snow", "flak", "es b"}));
    EXPECT_EQ(dlg::wrapText("", 4, oneEach), (Lines{""}));
}

TEST(TextFit, ACutDescriptionShowsWholeLinesAndEndsWithAnEllipsis) {
    const char* text = "A quiet lake under fresh snow at dusk, pines along the shore";
    const Lines all = dlg::wrapText(text, 16, oneEach);
    EXPECT_EQ(all, (Lines{"A quiet lake", "under fresh snow", "at dusk, pines", "along the shore"}));
    EXPECT_EQ(dlg::fitLines(text, 16, 4, oneEach), all);
    EXPECT_EQ(dlg::fitLines(text, 16, 3, oneEach), (Lines{"A quiet lake", "under fresh snow", "at dusk, pines" + E}));
    // A full last line gives up its end for the ellipsis.
    const Lines full = dlg::fitLines("abcd efgh ijkl", 4, 2, oneEach);
    EXPECT_EQ(full, (Lines{"abcd", "efg" + E}));
    // A box lower than one line still shows one.
    EXPECT_EQ(dlg::fitLines("abcd efgh", 4, 0, oneEach), (Lines{"abc" + E}));
}

}  // namespace
