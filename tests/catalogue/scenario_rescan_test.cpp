/*
 * Checks how Scenario rebuilds the scene list file from the data folder's subfolders: which
 * folders get listed, how enabled flags carry over by exact name, what is printed and written, and
 * that odd folder names and older list files round-trip. Each test works in the DataDirTest folder
 * and reads its results back through rescanAndReload, comparing sorted entries.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/scenario.h"
#include "support/data_dir_test.h"

namespace {

// One listed scene as the tests compare it: the folder name and its enabled flag as read back.
// operator< sorts by path only, so listings in any order from the file system compare equal.
struct Entry {
    std::string path;
    int enabled;
    bool operator==(const Entry& o) const { return path == o.path && enabled == o.enabled; }
    bool operator<(const Entry& o) const { return path < o.path; }
};

// Lets gtest print an Entry with its path quoted, so names holding control bytes show readably
// when a comparison fails.
void PrintTo(const Entry& e, std::ostream* os) { *os << "{" << testing::PrintToString(e.path) << ", " << e.enabled << "}"; }

class ScenarioRescan : public DataDirTest {
protected:
    // The two passes of a rendering start: the old list's flags carried into
    // a fresh list file, which is then read back. Returns what it lists,
    // sorted by name (the listing order is the file system's).
    std::vector<Entry> rescanAndReload() {
        {
            // The old list lives in its own scope, so it is gone before the fresh list reads the
            // file that rescan wrote.
            Scenario old;
            old.load("defaultScenario.xml");
            old.rescan(DataDir.c_str());
        }
        Scenario fresh;
        fresh.load("defaultScenario.xml");
        std::vector<Entry> out;
        for (int i = 0; i < fresh.count(); ++i) out.push_back({fresh.path(i), fresh.isEnabled(i)});
        std::sort(out.begin(), out.end());
        return out;
    }
};

}  // namespace

TEST_F(ScenarioRescan, ListsOnlyPlainFoldersWithASceneFile) {
    writeScene("alpine", "<Scene/>");
    writeScene("lake", "<Scene/>");
    writeScene(".hidden", "<Scene/>");
    writeScene("locked", "<Scene/>");
    // The folder is made read-only (0555), and the expected list below leaves it out, along with
    // the hidden, loose, top-level, nested, symlinked and misnamed entries.
    ASSERT_EQ(::chmod(tmp.file("locked").c_str(), 0555), 0);
    tmp.mkdir("_snowflakes");
    tmp.write("_snowflakes/sf4.jpg", "not a scene");
    tmp.write("loose-file", "<Scene/>");
    tmp.write("scene.xml", "<Scene/>");  // in DataDir itself
    writeScene("nested/inner", "<Scene/>");
    ASSERT_EQ(::symlink(tmp.file("alpine").c_str(), tmp.file("linked").c_str()), 0);
    tmp.mkdir("misnamed");
    tmp.write("misnamed/Scene.xml", "<Scene/>");  // names are case-sensitive

    // Only the two plain folders holding a scene.xml remain, and both are enabled because there
    // was no list file yet.
    const std::vector<Entry> expected = {{"alpine", 1}, {"lake", 1}};
    EXPECT_EQ(rescanAndReload(), expected);
}

TEST_F(ScenarioRescan, KeepsFlagsByNameAddsNewFoldersDropsRemovedOnes) {
    for (const char* f : {"kept-off", "kept-on", "odd-flag", "Renamed", "removed"}) writeScene(f, "<Scene/>");
    tmp.write("defaultScenario.xml",
              "<SCENARIO><Scenes>"
              "<Scene path=\"kept-off\" enabled=\"0\"/><Scene path=\"kept-on\" enabled=\"1\"/>"
              "<Scene path=\"odd-flag\" enabled=\"7\"/><Scene path=\"Renamed\" enabled=\"0\"/>"
              "<Scene path=\"removed\" enabled=\"0\"/>"
              "</Scenes></SCENARIO>");
    // The list still names Renamed while only renamed exists, so the lowercase folder counts as
    // new and is enabled.
    ASSERT_EQ(::rename(tmp.file("Renamed").c_str(), tmp.file("renamed").c_str()), 0);
    std::filesystem::remove_all(tmp.file("removed"));
    writeScene("added", "<Scene/>");

    // odd-flag had enabled="7" and comes back as 1, kept-off keeps its 0, added and renamed get 1
    // as new folders, and removed is dropped.
    const std::vector<Entry> expected = {
        {"added", 1}, {"kept-off", 0}, {"kept-on", 1}, {"odd-flag", 1}, {"renamed", 1}};
    EXPECT_EQ(rescanAndReload(), expected);
    // The old list reported the scene.xml of the folders gone since, once each.
    EXPECT_EQ(boxes.summary(), (std::vector<std::string>{DataDir + "Renamed/scene.xml|Error opening file for reading",
                                                         DataDir + "removed/scene.xml|Error opening file for reading"}));
}

TEST_F(ScenarioRescan, MissingOrBrokenListEnablesEveryFolder) {
    writeScene("a", "<Scene/>");
    writeScene("b", "<Scene/>");
    const std::vector<Entry> expected = {{"a", 1}, {"b", 1}};
    EXPECT_EQ(rescanAndReload(), expected);

    // A truncated list file fails to parse, so every folder is enabled again, just as with no file
    // at all.
    tmp.write("defaultScenario.xml", "<SCENARIO><Scenes><Scene path=\"a\" enabled=\"0\"");
    EXPECT_EQ(rescanAndReload(), expected);
}

TEST_F(ScenarioRescan, WritesTheListLayoutAndOneBlankLine) {
    writeScene("alpine", "<Scene/>");
    writeScene("harbour", "<Scene/>");
    tmp.write("defaultScenario.xml", "<SCENARIO><Scenes><Scene path=\"harbour\" enabled=\"0\"/></Scenes></SCENARIO>");
    Scenario old;
    old.load("defaultScenario.xml");
    testing::internal::CaptureStdout();
    old.rescan(DataDir.c_str());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n");

    const std::string text = readFileOrEmpty(tmp.file("defaultScenario.xml"));
    const std::string alpine = "        <Scene path=\"alpine\" enabled=\"1\"/>\n";
    // harbour keeps the 0 that the old list loaded; alpine is new and gets 1.
    const std::string harbour = "        <Scene path=\"harbour\" enabled=\"0\"/>\n";
    const std::string head = "<?xml version=\"1.0\"?>\n<SCENARIO>\n    <Scenes>\n";
    const std::string tail = "    </Scenes>\n</SCENARIO>\n";
    // Listing order is the file system's; either order is the same list.
    EXPECT_TRUE(text == head + alpine + harbour + tail || text == head + harbour + alpine + tail) << text;
}

TEST_F(ScenarioRescan, UnlistableFolderStillWritesAnEmptyList) {
    writeScene("a", "<Scene/>");
    const std::string missing = tmp.path() + "/no-such-folder";
    Scenario old;
    testing::internal::CaptureStdout();
    old.rescan(missing.c_str());
    // The missing folder is reported on stdout with the search pattern that was tried, and an
    // empty Scenes element is still written to the list file in DataDir.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "No files in " + missing + "/*.* \n");
    EXPECT_EQ(readFileOrEmpty(tmp.file("defaultScenario.xml")),
              "<?xml version=\"1.0\"?>\n<SCENARIO>\n    <Scenes/>\n</SCENARIO>\n");
}

TEST_F(ScenarioRescan, HasSceneFile) {
    writeScene("yes", "<Scene/>");
    tmp.mkdir("no");
    EXPECT_TRUE(Scenario::hasSceneFile(tmp.file("yes").c_str()));
    EXPECT_FALSE(Scenario::hasSceneFile(tmp.file("no").c_str()));
    // A folder that does not exist gives false, like a folder without scene.xml.
    EXPECT_FALSE(Scenario::hasSceneFile(tmp.file("absent").c_str()));
}

TEST_F(ScenarioRescan, EnabledByNameIsExactAndDefaultsToOne) {
    writeScene("Alpine", "<Scene/>");
    // The second Alpine entry has no enabled attribute. Lookups that match no entry (another case,
    // a trailing blank, the empty name) return 1.
    tmp.write("list.xml", "<S><Scenes><Scene path=\"Alpine\" enabled=\"0\"/><Scene path=\"Alpine\"/></Scenes></S>");
    Scenario s;
    s.load("list.xml");
    EXPECT_EQ(s.enabledByName("Alpine"), 0);  // the first equal entry
    EXPECT_EQ(s.enabledByName("alpine"), 1);
    EXPECT_EQ(s.enabledByName("Alpine "), 1);
    EXPECT_EQ(s.enabledByName(""), 1);
}

// Any byte a folder name may hold comes back from the list file as it was,
// and so does each folder's flag, through a save by the dialog and the
// rescan of the next rendering start.
TEST_F(ScenarioRescan, OddFolderNamesAndTheirFlagsSurviveTheListFile) {
    // Each name holds bytes that an XML attribute must escape or cannot carry plainly: CR, LF,
    // tab, leading and trailing blanks, markup characters, quotes, bytes above 0x7f, control
    // bytes, and text shaped like an entity reference.
    const std::vector<std::string> names = {
        "carriage\rreturn", "line\nfeed",      "cr\r\nlf",        "tab\there",  " leading blank",
        "trailing blank ",  "Snow & Ice",      "a<b>c",           "say \"hi\"", "it's",
        "\xff\xfe latin-1", "esc\x1b[2Jclear", "bell\x07\x01\x1f", "amp&#13;ref", "back\\slash",
    };
    for (const std::string& n : names) writeScene(n, "<Scene/>");

    std::vector<Entry> expected;
    for (const std::string& n : names) expected.push_back({n, 1});
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(rescanAndReload(), expected);
    boxes.clear();  // the first start had no list file yet

    // Every other scene switched off and the list saved, as the dialog's OK does.
    {
        Scenario list;
        list.load("defaultScenario.xml");
        ASSERT_EQ(list.count(), static_cast<int>(names.size()));
        for (int i = 0; i < list.count(); ++i) {
            const std::string path = list.path(i);
            const auto at = std::find(names.begin(), names.end(), path);
            ASSERT_NE(at, names.end()) << "listed under a changed name: " << testing::PrintToString(path);
            // Entries are matched back to names by exact path, so each flag is the name's index
            // modulo 2, whatever the listing order.
            list.setEnabled(i, (at - names.begin()) % 2);
        }
        ASSERT_TRUE(list.save("defaultScenario.xml"));
    }
    expected.clear();
    // This uses the same index-parity rule as the loop above, so each name is paired with the flag
    // saved for it.
    for (size_t i = 0; i < names.size(); ++i) expected.push_back({names[i], static_cast<int>(i % 2)});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(rescanAndReload(), expected);
    EXPECT_EQ(boxes.summary(), std::vector<std::string>()) << "every listed scene's file was found";
}

// Lists written before names were kept exactly still read the same.
TEST_F(ScenarioRescan, ListsWithRawBlanksAndEntitiesStillLoad) {
    for (const char* n : {"line\nfeed", "tab\there", "Snow & Ice"}) writeScene(n, "<Scene/>");
    // The file holds a raw newline and a raw tab inside attribute values, plus an &amp; entity;
    // the loader must still read these back to the same names and flags.
    tmp.write("defaultScenario.xml",
              "<SCENARIO><Scenes><Scene path=\"line\nfeed\" enabled=\"0\"/><Scene path=\"tab\there\" enabled=\"1\"/>"
              "<Scene path=\"Snow &amp; Ice\" enabled=\"0\"/></Scenes></SCENARIO>");
    const std::vector<Entry> expected = {{"Snow & Ice", 0}, {"line\nfeed", 0}, {"tab\there", 1}};
    EXPECT_EQ(rescanAndReload(), expected);
}
