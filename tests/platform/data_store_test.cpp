/*
 * Tests the layer that lets a read-only installed data folder be used as if it were writable. The
 * fixture builds an installed folder in a temporary directory, and redirect() registers it as
 * read-only with a user store beside it. After that, writes to paths inside the data folder land
 * in the store, reads and stdio opens prefer the store's copy, and listings merge both folders.
 * TearDown clears the redirection, which the platform functions share, so no test inherits
 * another's. The plain tests check where the user store, the registry hive and installed help
 * pages are found for given environment values and program paths.
 */
#include <gtest/gtest.h>

#include <limits.h>
#include <stdlib.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/data_store.h"
#include "platform/files.h"
#include "platform/find_file.h"
#include "platform/install_layout.h"
#include "support/temp_dir.h"

namespace {

// Any result other than Ok, a missing file included, gives "<unreadable>", the string the read
// cases below expect for a path found in neither folder; 1 << 20 (1048576 bytes) is passed as the
// size limit.
std::string readAll(const std::string& path) {
    std::string out;
    return platform::readWholeFile(path, out, 1 << 20) == platform::ReadResult::Ok ? out : "<unreadable>";
}

// Reads through openForReading and fread in 256-byte chunks, so the redirection is also checked
// for callers that use stdio; a null stream gives the same "<unreadable>" marker as readAll.
std::string readThroughStdio(const std::string& path) {
    std::FILE* f = platform::openForReading(path);
    if (!f) return "<unreadable>";
    std::string out;
    char buf[256];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    std::fclose(f);
    return out;
}

// An installed data directory and a user store beside it, in one temporary
// folder. The data directory is treated as read-only by passing the decision
// in (tests often run as root, whom file modes do not stop).
class DataStoreTest : public ::testing::Test {
protected:
    // Both paths end with "/", so cases can append names directly. The store is only named here,
    // never created, which the writable-folder test relies on when it checks that the store is
    // still absent.
    void SetUp() override {
        data = tmp.mkdir("inst/data") + "/";
        store = tmp.file("home/flurrydale") + "/";
        tmp.write("inst/data/options.xml", "installed options");
        tmp.write("inst/data/Alpine/scene.xml", "alpine");
        tmp.write("inst/data/Birch/scene.xml", "installed birch");
        tmp.write("inst/data/_snowflakes/sf4.jpg", "flake");
    }
    // Empty paths and false undo redirect(), so the next test starts unredirected.
    void TearDown() override { platform::setVirtualizedRoot("", "", false); }
    // The third argument declares the data folder read-only, so redirection happens even when file
    // modes would allow writing.
    void redirect() { platform::setVirtualizedRoot(data, store, true); }

    TempDir tmp;
    std::string data;
    std::string store;
};

TEST_F(DataStoreTest, ReadOnlyDataDirSendsWritesToTheUserStore) {
    redirect();
    // Paths as the saver forms them: DataDir already ends with "/" and one
    // more separator is put before the file name.
    EXPECT_TRUE(platform::writeFileAtomically(data + "/options.xml", "mine"));
    // The intermediate folders Deep/er are created inside the store, not in the data folder.
    EXPECT_TRUE(platform::writeFileAtomically(data + "Deep/er/scene.xml", "nested"));
    EXPECT_EQ(readFileOrEmpty(store + "options.xml"), "mine");
    EXPECT_EQ(readFileOrEmpty(store + "Deep/er/scene.xml"), "nested");
    // The installed copy stays as it was, and no Deep folder appears beside it.
    EXPECT_EQ(readFileOrEmpty(data + "options.xml"), "installed options");
    EXPECT_FALSE(fileExists(data + "Deep"));
}

TEST_F(DataStoreTest, ReadsPreferTheUserCopy) {
    redirect();
    tmp.write("home/flurrydale/Birch/scene.xml", "my birch");
    tmp.write("home/flurrydale/Cabin/scene.xml", "my cabin");
    struct Case {
        std::string path;
        std::string content;
    };
    // The cases cover each place a file can be: only installed, in both (the store wins), only in
    // the store, and in neither. Doubled separators, as in "/Cabin//", must still map into the
    // store.
    const Case cases[] = {
        {data + "options.xml", "installed options"},  // no user copy yet
        {data + "Birch/scene.xml", "my birch"},       // user copy shadows
        {data + "/Cabin//scene.xml", "my cabin"},     // only the user has it
        {data + "_snowflakes//sf4.jpg", "flake"},
        {data + "Nowhere/scene.xml", "<unreadable>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readAll(c.path), c.content) << c.path;
        EXPECT_EQ(readThroughStdio(c.path), c.content) << c.path;
        // fileReadable must agree with both readers: true exactly where some copy exists.
        EXPECT_EQ(platform::fileReadable(c.path), c.content != "<unreadable>") << c.path;
    }
    // Once saved, options.xml exists in the store and shadows the installed copy, so the same path
    // now reads the saved text.
    ASSERT_TRUE(platform::writeFileAtomically(data + "options.xml", "saved"));
    EXPECT_EQ(readAll(data + "options.xml"), "saved");
}

TEST_F(DataStoreTest, OnlyPathsInsideTheDataDirAreMapped) {
    redirect();
    const std::string other = tmp.file("inst/data2/options.xml");
    struct Case {
        std::string path;
        std::string written;  // where a write goes
    };
    // A path is mapped only when, after "." and ".." segments are resolved, it lies strictly
    // inside the data folder. data2 shares the name prefix but is a sibling, and
    // "../elsewhere.xml" resolves outside. The folder itself, a relative name and an unrelated
    // absolute path all come back unchanged.
    const std::vector<Case> cases = {
        {data + "options.xml", store + "options.xml"},
        {data + "./x/../options.xml", store + "options.xml"},
        {data + "Birch/./pic.tga", store + "Birch/pic.tga"},
        {other, other},  // a sibling whose name merely starts alike
        {data + "../elsewhere.xml", data + "../elsewhere.xml"},
        {data, data},  // the folder itself
        {"options.xml", "options.xml"},
        {"/etc/flurrydale/registry.ini", "/etc/flurrydale/registry.ini"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::resolveForWrite(c.path), c.written) << c.path;
}

TEST_F(DataStoreTest, ListingShowsTheUsersScenesBesideTheInstalledOnes) {
    redirect();
    tmp.write("home/flurrydale/Cabin/scene.xml", "my cabin");
    tmp.write("home/flurrydale/Birch/scene.xml", "my birch");
    tmp.write("home/flurrydale/Birch/back.jpg", "my back");
    tmp.write("home/flurrydale/options.xml", "mine");

    std::vector<platform::ListedEntry> entries;
    // The store holds Cabin alone, while Birch and options.xml exist in both folders.
    ASSERT_TRUE(platform::mergedListing(data, entries));
    std::map<std::string, std::string> byName;
    std::size_t cabinAt = 0;
    // emplace reports false for a name already seen, so a name present in both folders must be
    // listed once; cabinAt keeps the index of the store-only entry.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_TRUE(byName.emplace(entries[i].name, entries[i].fullPath).second)
            << entries[i].name << " listed twice";
        if (entries[i].name == "Cabin") cabinAt = i;
    }
    // Names found in both folders point to the store's copy and installed-only names to the data
    // folder; "." and ".." are listed with the data folder's path.
    const std::map<std::string, std::string> expected = {
        {".", data + "."},
        {"..", data + ".."},
        {"Alpine", data + "Alpine"},
        {"Birch", store + "Birch"},
        {"_snowflakes", data + "_snowflakes"},
        {"options.xml", store + "options.xml"},
        {"Cabin", store + "Cabin"},
    };
    EXPECT_EQ(byName, expected);
    EXPECT_EQ(cabinAt, entries.size() - 1) << "the user's own entries follow the installed ones";

    // A scene folder present in both shows the files of both.
    ASSERT_TRUE(platform::mergedListing(data + "Birch", entries));
    // Listing a subfolder merges too: scene.xml exists in both Birch folders and resolves to the
    // store's copy, while back.jpg exists only in the store.
    std::map<std::string, std::string> birch;
    for (const auto& e : entries) birch[e.name] = e.fullPath;
    EXPECT_EQ(birch["scene.xml"], store + "Birch/scene.xml");
    EXPECT_EQ(birch["back.jpg"], store + "Birch/back.jpg");

    // entries still holds the Birch listing here, so this also checks that a failed listing
    // empties it.
    EXPECT_FALSE(platform::mergedListing(data + "Missing", entries));
    EXPECT_TRUE(entries.empty());
}

// The directory listing the scene discovery uses sees the user's own scene
// folders, with the attributes of the copy that is read.
TEST_F(DataStoreTest, FindFileListsTheUsersFoldersToo) {
    redirect();
    tmp.write("home/flurrydale/Cabin/scene.xml", "my cabin");
    tmp.write("home/flurrydale/notes.txt", "x");
    std::map<std::string, DWORD> seen;
    WIN32_FIND_DATAA fd;
    // data already ends in "/", so the pattern carries a doubled separator that must still be
    // matched.
    HANDLE_FIND h = FindFirstFileA((data + "/*.*").c_str(), &fd);
    ASSERT_NE(h, INVALID_FIND_HANDLE);
    do {
        // A name never returned reads as attribute 0 from the map, so a missing entry fails the
        // comparisons below.
        seen[fd.cFileName] = fd.dwFileAttributes;
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    // Cabin and notes.txt exist only in the store, and Alpine only in the installed folder.
    EXPECT_EQ(seen["Cabin"], FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(seen["Alpine"], FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(seen["notes.txt"], FILE_ATTRIBUTE_NORMAL);
    EXPECT_TRUE(platform::fileReadable(data + "Cabin/scene.xml"));
}

TEST_F(DataStoreTest, AFolderIsNotAReadableFile) {
    // Without redirection: scene.xml here is a directory, so fileReadable must answer false
    // although the path exists.
    tmp.mkdir("inst/data/Odd/scene.xml");
    EXPECT_FALSE(platform::fileReadable(data + "Odd/scene.xml"));
    EXPECT_TRUE(platform::fileReadable(data + "Alpine/scene.xml"));
}

TEST_F(DataStoreTest, WritableOrMissingDataDirIsNotRedirected) {
    // Point the user store into the temporary folder, so a wrong redirection
    // shows there instead of in the real home.
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    std::string savedXdg = oldXdg ? oldXdg : "";
    ::setenv("XDG_DATA_HOME", tmp.file("home").c_str(), 1);

    const std::string plainFile = tmp.write("inst/not-a-folder", "x");
    // With the one-argument form the code decides by itself; a writable folder, a missing one and
    // a plain file all give no active store.
    for (const std::string& dir : {data, tmp.file("inst/missing/"), plainFile}) {
        platform::setVirtualizedRoot(dir);
        EXPECT_EQ(platform::activeUserStore(), "") << dir;
    }
    // data is writable here, so the write goes into the installed file itself.
    platform::setVirtualizedRoot(data);
    EXPECT_TRUE(platform::writeFileAtomically(data + "/options.xml", "direct"));
    EXPECT_EQ(readFileOrEmpty(data + "options.xml"), "direct");
    std::vector<platform::ListedEntry> entries;
    ASSERT_TRUE(platform::mergedListing(data, entries));
    EXPECT_EQ(entries.size(), 6u);  // ".", "..", options.xml and three folders
    // None of these calls created the store folder.
    EXPECT_FALSE(fileExists(store));

    // Restores the previous value, or removes the variable if it was unset, so later tests see the
    // original environment.
    if (oldXdg)
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

TEST_F(DataStoreTest, FolderWritable) {
    // Only an existing folder counts: a missing path, a regular file and an empty string all give
    // false.
    EXPECT_TRUE(platform::folderWritable(data));
    EXPECT_FALSE(platform::folderWritable(tmp.file("inst/missing")));
    EXPECT_FALSE(platform::folderWritable(data + "options.xml"));
    EXPECT_FALSE(platform::folderWritable(""));
}

TEST(DataStore, UserStoreLocation) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* store;
    };
    // "/x/data/" gives the same store as "/x/data". An unset, empty or relative XDG_DATA_HOME
    // falls back to HOME plus ".local/share/flurrydale/". With HOME unset or relative, no store is
    // given.
    const Case cases[] = {
        {"/x/data", "/home/u", "/x/data/flurrydale/"},
        {"/x/data/", "/home/u", "/x/data/flurrydale/"},
        {nullptr, "/home/u", "/home/u/.local/share/flurrydale/"},
        {"", "/home/u/", "/home/u/.local/share/flurrydale/"},
        {"relative/data", "/home/u", "/home/u/.local/share/flurrydale/"},
        {nullptr, nullptr, ""},
        {nullptr, "relative", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::userStoreFor(c.xdg, c.home), c.store)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

TEST(InstallLayout, MachineHiveBesideTheProgram) {
    struct Case {
        const char* program;
        const char* hive;
    };
    // A program in <prefix>/bin reads <prefix>/etc/flurrydale/registry.ini, with both /usr and the
    // root mapping to /etc. So /usr/local/bin gives /usr/local/etc and /opt/fd/bin gives
    // /opt/fd/etc. Any other folder, such as a build folder or sbin, and a bare name give no hive.
    const Case cases[] = {
        {"/usr/bin/flurrydale", "/etc/flurrydale/registry.ini"},
        {"/bin/flurrydale", "/etc/flurrydale/registry.ini"},
        {"/usr/local/bin/flurrydale", "/usr/local/etc/flurrydale/registry.ini"},
        {"/opt/fd/bin/flurrydale", "/opt/fd/etc/flurrydale/registry.ini"},
        {"/work/build/flurrydale", ""},
        {"/usr/local/sbin/flurrydale", ""},
        {"flurrydale", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::machineHiveForProgram(c.program), c.hive) << c.program;
}

TEST(InstallLayout, BuildFolderHiveBesideTheProgram) {
    struct Case {
        const char* program;
        const char* hive;
    };
    // The hive is read from etc/flurrydale beside the program. "/work/build//flurrydale" collapses
    // the doubled separator, and "/flurrydale" gives "/etc/..." because its folder is the root. A
    // path without a folder or without a file name gives nothing.
    const Case cases[] = {
        {"/work/build/flurrydale", "/work/build/etc/flurrydale/registry.ini"},
        {"/work/build//flurrydale", "/work/build/etc/flurrydale/registry.ini"},
        {"/usr/local/sbin/flurrydale", "/usr/local/sbin/etc/flurrydale/registry.ini"},
        {"/flurrydale", "/etc/flurrydale/registry.ini"},
        // An installed program reads its installation's hive only.
        {"/usr/bin/flurrydale", ""},
        {"/opt/fd/bin/flurrydale", ""},
        {"flurrydale", ""},
        {"/work/build/", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::buildFolderHive(c.program), c.hive) << c.program;
}

TEST(InstallLayout, HelpPagesOfAnInstallation) {
    TempDir tmp;
    const std::string prefix = tmp.mkdir("my prefix");
    tmp.mkdir("my prefix/share/flurrydale/data");
    tmp.write("my prefix/share/doc/flurrydale/index.html", "<html/>");
    struct Case {
        std::string dataDir;
        const char* page;
        std::string address;
    };
    char real[PATH_MAX];
    // realpath gives the canonical prefix that the returned address uses; each space in it becomes
    // %20, so "my prefix" appears as "my%20prefix".
    ASSERT_TRUE(::realpath(prefix.c_str(), real));
    std::string expected = "file://";
    for (char c : std::string(real) + "/share/doc/flurrydale/index.html")
        expected += c == ' ' ? std::string("%20") : std::string(1, c);
    // A data folder at <prefix>/share/flurrydale/data/ finds pages in
    // <prefix>/share/doc/flurrydale/, even with a doubled separator. A page not installed there, a
    // data folder outside that layout and an empty data folder all give an empty address.
    const std::vector<Case> cases = {
        {prefix + "/share/flurrydale/data/", "index.html", expected},
        {prefix + "/share/flurrydale//data/", "index.html", expected},  // Dir ending with "/"
        {prefix + "/share/flurrydale/data/", "making-scenes.html", ""},  // not installed
        {tmp.file("build/data/"), "index.html", ""},
        {"", "index.html", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::installedHelpPage(c.dataDir, c.page), c.address) << c.dataDir << c.page;
}

}  // namespace
