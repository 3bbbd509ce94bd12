/*
 * Checks that fileUrl turns both POSIX and Windows paths into file URLs.
 */
#include "platform/file_url.h"

#include <gtest/gtest.h>

TEST(FileUrl, EncodesThePathOfEitherSystem) {
    struct Case {
        const char* path;
        const char* url;
    };
    // Spaces, '%', '#', '?' and each non-ASCII byte are percent-encoded in upper-case hex;
    // backslashes become '/', and a UNC path keeps both leading slashes.
    const Case cases[] = {
        {"/usr/share/doc/flurrydale/index.html", "file:///usr/share/doc/flurrydale/index.html"},
        {"/home/me/My Scenes/100%.html", "file:///home/me/My%20Scenes/100%25.html"},
        {"/tmp/\xc3\xa4#?.html", "file:///tmp/%C3%A4%23%3F.html"},
        {"C:\\Program Files\\Flurrydale\\doc\\index.html", "file:///C:/Program%20Files/Flurrydale/doc/index.html"},
        {"\\\\server\\share\\page.html", "file:////server/share/page.html"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::fileUrl(c.path), c.url) << c.path;
}
