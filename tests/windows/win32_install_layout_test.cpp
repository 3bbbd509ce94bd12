// The help pages of an installation on Windows: in the folder "doc" beside
// the data folder, given as a file:/// address with forward slashes.
#include <gtest/gtest.h>

#include <string>

#include "platform/install_layout.h"
#include "support/temp_dir.h"

namespace {

// C:\a\b -> file:///C:/a/b (the temporary folders hold no character that
// is encoded).
std::string addressOf(std::string path) {
    for (char& c : path)
        if (c == '\\') c = '/';
    return "file:///" + path;
}

}  // namespace

TEST(Win32InstallLayout, HelpPagesBesideTheDataFolder) {
    TempDir install;
    const std::string dataDir = install.mkdir("data") + "/";
    EXPECT_EQ(platform::installedHelpPage(dataDir, "index.html"), "");  // not installed yet
    install.write("doc/index.html", "<html></html>");
    install.mkdir("doc/folder.html");
    EXPECT_EQ(platform::installedHelpPage(dataDir, "index.html"), addressOf(install.path() + "\\doc\\index.html"));
    EXPECT_EQ(platform::installedHelpPage(dataDir, "folder.html"), "");  // a folder is no page
    EXPECT_EQ(platform::installedHelpPage("", "index.html"), "");
    EXPECT_EQ(platform::installedHelpPage(dataDir, ""), "");
}
