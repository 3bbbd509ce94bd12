#include <gtest/gtest.h>

#include <string>

#include "data/data_dir.h"
#include "resources/web_links.h"
#include "support/temp_dir.h"

// Help opens the page installed beside the data directory when it is there,
// and the web site otherwise.
TEST(WebLinks, InstalledHelpPagesWinOverTheWebSite) {
    TempDir tmp;
    const std::string saved = DataDir;
    DataDir = tmp.mkdir("share/flurrydale/data") + "/";
    EXPECT_EQ(helpPageAddress(), HelpUrl);

    tmp.write("share/doc/flurrydale/index.html", "<html/>");
    EXPECT_EQ(helpPageAddress(), "file://" + tmp.path() + "/share/doc/flurrydale/index.html");
    DataDir = saved;
}

TEST(WebLinks, VersionCheckCarriesTheVersion) {
    EXPECT_NE(std::string(VersionCheckUrl).find("version=1.0"), std::string::npos);
    EXPECT_EQ(std::string(AuthorRedirectUrl).substr(std::string(AuthorRedirectUrl).size() - 20),
              "redirect.php?author=");
}

// The author's name travels as one query value: nothing in it can end the
// value, start another parameter or a fragment, or put raw bytes into the
// address.
TEST(WebLinks, AuthorNameIsOneEncodedQueryValue) {
    struct Case {
        std::string author, encoded;
    };
    const Case cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"Snow & Ice Studio #1", "Snow%20%26%20Ice%20Studio%20%231"},
        {"a=b+c?d/e%f", "a%3Db%2Bc%3Fd%2Fe%25f"},
        {"line\r\nfeed\t\x01\x7f", "line%0D%0Afeed%09%01%7F"},
        {"<\"'>`{|}\\^[]", "%3C%22%27%3E%60%7B%7C%7D%5C%5E%5B%5D"},
        {"Jos\xc3\xa9 \xe2\x9d\x84", "Jos%C3%A9%20%E2%9D%84"},  // UTF-8 bytes one by one
        {"\xff\x80", "%FF%80"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(percentEncodeQueryValue(c.author), c.encoded) << testing::PrintToString(c.author);

    EXPECT_EQ(authorPageAddress("Snow & Ice Studio #1"),
              "https://www.quillbrook.example/redirect.php?author=Snow%20%26%20Ice%20Studio%20%231");
}
