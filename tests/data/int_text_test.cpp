/*
 * readDecimalInt follows scanf's %d: it skips leading whitespace, takes a sign, reads digits up to
 * the first other character and clamps overflow to the int32 range. On failure it returns false
 * and leaves the output untouched.
 */
#include <gtest/gtest.h>

#include "data/int_text.h"

TEST(ReadDecimalInt, ReadsLikeScanfPercentD) {
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    };
    const Case cases[] = {
        {"12", true, 12},     {"12abc", true, 12},   {"7.9", true, 7},
        {" -3", true, -3},    {"+8", true, 8},       {"0x10", true, 0},
        {"abc", false, 99},   {"", false, 99},       {"-", false, 99},
        {"\t\n42", true, 42}, {"99999999999", true, 2147483647},
        {"-99999999999", true, -2147483647 - 1},
    };
    for (const Case& c : cases) {
        // Starting each case at 99 shows that a failed read leaves the value unchanged.
        int32_t v = 99;
        EXPECT_EQ(readDecimalInt(c.text, &v), c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    int32_t v = 5;
    // Null text fails and leaves the output as it was.
    EXPECT_FALSE(readDecimalInt(nullptr, &v));
    EXPECT_EQ(v, 5);
}
