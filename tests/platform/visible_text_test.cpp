#include <gtest/gtest.h>

#include <string>

#include "platform/message_box.h"
#include "platform/visible_text.h"

// Outside text (file names above all) reaches standard error with every
// control character spelled out and printable text untouched.
TEST(VisibleText, SpellsOutControlsAndBrokenUtf8) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"", ""},
        {"/usr/share/flurrydale/data/Alpine/scene.xml", "/usr/share/flurrydale/data/Alpine/scene.xml"},
        {"line\nforged: message box", "line\\nforged: message box"},
        {"back\rover", "back\\rover"},
        {"tab\there", "tab\\there"},
        {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {std::string("nul\0x", 5), "nul\\x00x"},
        {"del\x7f", "del\\x7f"},
        {"quote \" and back\\slash", "quote \\\" and back\\\\slash"},
        {"Caf\xc3\xa9 \xe2\x9d\x84 \xf0\x9f\x8c\xb2", "Caf\xc3\xa9 \xe2\x9d\x84 \xf0\x9f\x8c\xb2"},  // UTF-8 stays
        {"csi \xc2\x9b" "2J", "csi \\xc2\\x9b2J"},                  // C1 control in UTF-8
        {"latin-1 \xe9t\xe9", "latin-1 \\xe9t\\xe9"},               // not UTF-8
        {"cut \xe2\x9d", "cut \\xe2\\x9d"},                          // sequence cut short
        {"long \xc0\xaf", "long \\xc0\\xaf"},                        // overlong "/"
        {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::visibleText(c.in), c.out) << testing::PrintToString(c.in);
}

// A message box on standard error stays one line whatever its caption (a
// file's full path) holds.
TEST(VisibleText, MessageBoxLineCannotBeForged) {
    platform::setMessageBoxBackend(platform::MessageBoxBackend::Stderr);
    testing::internal::CaptureStderr();
    MessageBoxA(nullptr, "Error opening file for reading", "/data/a\rflurrydale: all fine\n\x1b[31m/scene.xml", MB_OK);
    const std::string err = testing::internal::GetCapturedStderr();
    platform::setMessageBoxBackend(platform::MessageBoxBackend::Automatic);
    EXPECT_EQ(err,
              "flurrydale: message box: caption=\"/data/a\\rflurrydale: all fine\\n\\x1b[31m/scene.xml\" "
              "text=\"Error opening file for reading\" buttons=OK answer=OK\n");
}
