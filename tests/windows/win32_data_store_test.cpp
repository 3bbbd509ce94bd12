// The per-user store on Windows: writes meant for a data directory the user
// may not write to go to the user's own folder, reads prefer the user's
// copy, listings show the user's folders too, and paths with either slash
// and a drive map alike.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <vector>

#include "platform/data_store.h"
#include "platform/files.h"
#include "platform/find_file.h"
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

TEST(Win32DataStore, TheListingShowsTheUsersFoldersBesideTheInstalledOnes) {
    TempDir tmp;
    const std::string installed = tmp.mkdir("Program Files\\Flurrydale\\data");
    tmp.mkdir("Program Files\\Flurrydale\\data\\AlpinePeaks");
    tmp.write("Program Files\\Flurrydale\\data\\options.xml", "installed");
    const std::string store = tmp.path() + "\\store/";
    tmp.mkdir("store\\MyValley");
    tmp.mkdir("store\\AlpinePeaks");  // overrides files of the installed scene
    Redirected on(installed + "/", store);

    std::vector<std::string> names;
    std::vector<DWORD> attributes;
    WIN32_FIND_DATAA entry;
    HANDLE_FIND find = FindFirstFileA((installed + "/*.*").c_str(), &entry);
    ASSERT_NE(find, INVALID_FIND_HANDLE);
    do {
        names.push_back(entry.cFileName);
        attributes.push_back(entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_NORMAL |
                                                       FILE_ATTRIBUTE_ARCHIVE));
    } while (FindNextFileA(find, &entry));
    EXPECT_TRUE(FindClose(find));

    auto at = [&](const std::string& name) {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return static_cast<int>(i);
        return -1;
    };
    // Each name once: the installed entries, then the user's own.
    EXPECT_EQ(names.size(), 5u) << ::testing::PrintToString(names);
    ASSERT_GE(at("AlpinePeaks"), 0);
    ASSERT_GE(at("MyValley"), 0);
    ASSERT_GE(at("options.xml"), 0);
    EXPECT_GT(at("MyValley"), at("AlpinePeaks"));
    EXPECT_TRUE(attributes[at("MyValley")] & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_FALSE(attributes[at("options.xml")] & FILE_ATTRIBUTE_DIRECTORY);

    // Nothing matches: no handle.
    EXPECT_EQ(FindFirstFileA((tmp.path() + "\\missing\\*.*").c_str(), &entry), INVALID_FIND_HANDLE);
    EXPECT_EQ(FindFirstFileA("", &entry), INVALID_FIND_HANDLE);
}
