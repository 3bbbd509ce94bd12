#include "platform/ascii.h"

#include <gtest/gtest.h>

namespace {

TEST(Ascii, OnlyTheLettersAToZAreLowered) {
    struct Case {
        const char* text;
        const char* lowered;
    };
    const Case cases[] = {
        {"/S", "/s"},
        {"AZaz@[`{09", "azaz@[`{09"},
        // UTF-8 "Ä" and Latin-1 "Ä": bytes from 0x80 up stay as they are.
        {"\xC3\x84X", "\xC3\x84x"},
        {"\xC4Y", "\xC4y"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::asciiLowered(c.text), c.lowered) << c.text;
    EXPECT_EQ(platform::asciiLower('Q'), 'q');
    EXPECT_EQ(platform::asciiLower('\xD6'), '\xD6');
}

}  // namespace
