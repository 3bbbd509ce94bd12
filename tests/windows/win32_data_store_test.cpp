// The per-user store on Windows: writes meant for a data directory the user
// may not write to go to the user's own folder, reads prefer the user's
// copy, and paths with either slash and a drive map alike.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/data_store.h"
#include "platform/files.h"
#include "support/temp_dir.h"

namespace {

struct Redirected {
    Redirected(const std::string& dataDir, const std::string& store) {
        platform::setVirtualizedRoot(dataDir, store, true);
    }
    ~Redirected() { platform::setVirtualizedRoot(std::string(), std::string(), false); }
};

}  // namespace

TEST(Win32DataStore, WritesGoToTheUsersStoreAndReadsPreferIt) {
    TempDir tmp;
    const std::string installed = tmp.mkdir("Program Files\\Flurrydale\\data");
    const std::string store = tmp.path() + "\\store/";
    Redirected on(installed + "/", store);
    ASSERT_EQ(platform::activeUserStore(), store);

    struct Case {
        const char* name;
        std::string path;
        std::string mapped;  // empty: stays as it is
    };
    const Case cases[] = {
        {"settings, doubled separator", installed + "//options.xml", store + "options.xml"},
        {"back slashes", installed + "\\options.xml", store + "options.xml"},
        {"scene file", installed + "/AlpinePeaks\\scene.xml", store + "AlpinePeaks/scene.xml"},
        {"dot and dot-dot", installed + "/x/../options.xml", store + "options.xml"},
        {"outside the data directory", tmp.path() + "\\other.xml", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::resolveForWrite(c.path), c.mapped.empty() ? c.path : c.mapped);
    }
    // The folders of a mapped file are made for the write.
    EXPECT_TRUE(fileExists(store + "AlpinePeaks"));

    // Through the file access itself: the installed file is read until the
    // user has a copy; the save makes that copy and leaves the installed one.
    tmp.write("Program Files\\Flurrydale\\data\\options.xml", "installed");
    std::string bytes;
    ASSERT_EQ(platform::readWholeFile(installed + "/options.xml", bytes, 100), platform::ReadResult::Ok);
    EXPECT_EQ(bytes, "installed");
    ASSERT_TRUE(platform::writeFileAtomically(installed + "/options.xml", "mine"));
    EXPECT_EQ(readFileOrEmpty(store + "options.xml"), "mine");
    EXPECT_EQ(readFileOrEmpty(installed + "\\options.xml"), "installed");
    ASSERT_EQ(platform::readWholeFile(installed + "/options.xml", bytes, 100), platform::ReadResult::Ok);
    EXPECT_EQ(bytes, "mine");
}

TEST(Win32DataStore, WritableFoldersAndTheStoreLocation) {
    TempDir tmp;
    EXPECT_TRUE(platform::folderWritable(tmp.path()));
    EXPECT_FALSE(platform::folderWritable(tmp.write("file.txt", "x")));
    EXPECT_FALSE(platform::folderWritable(tmp.file("missing")));
    EXPECT_FALSE(platform::folderWritable(""));
    // Probing leaves nothing behind.
    EXPECT_EQ(readFileOrEmpty(tmp.file("file.txt")), "x");

    const char* local = std::getenv("LOCALAPPDATA");
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(platform::userStoreFromEnvironment(), std::string(local) + "/Flurrydale/");

    // A writable data directory is not redirected.
    platform::setVirtualizedRoot(tmp.path() + "/");
    EXPECT_EQ(platform::activeUserStore(), "");
}
