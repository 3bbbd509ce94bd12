// Without a data directory (both registry keys missing, DataDir empty) the
// data files do not exist: nothing is read, listed or written at the root
// of the file system or in the current folder, and every file the run asks
// for gets the box of a file that cannot be read.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/scenario.h"
#include "data/data_dir.h"
#include "settings/options.h"
#include "support/message_box_recorder.h"
#include "support/temp_dir.h"

namespace {

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* d = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(d)) names.push_back(e->d_name);
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The state of one file: missing, or its size and change time.
std::string stateOf(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return "missing";
    return std::to_string(st.st_size) + "@" + std::to_string(st.st_ctim.tv_sec) + "." +
           std::to_string(st.st_ctim.tv_nsec);
}

class NoDataDirectory : public ::testing::Test {
protected:
    void SetUp() override {
        savedDataDir_ = DataDir;
        DataDir.clear();
        char here[4096];
        ASSERT_NE(::getcwd(here, sizeof here), nullptr);
        savedCwd_ = here;
        // What a path relative to the current folder would find.
        cwd.write("Stray/scene.xml", "<Scene><Info Title=\"Stray\"/></Scene>");
        cwd.write("defaultScenario.xml",
                  "<?xml version=\"1.0\"?><SCENARIO><Scenes><Scene path=\"Stray\"/></Scenes></SCENARIO>");
        ASSERT_EQ(::chdir(cwd.path().c_str()), 0);
    }
    void TearDown() override {
        EXPECT_EQ(::chdir(savedCwd_.c_str()), 0);
        DataDir = savedDataDir_;
    }

    TempDir cwd;
    MessageBoxRecorder boxes;

private:
    std::string savedDataDir_;
    std::string savedCwd_;
};

TEST_F(NoDataDirectory, NothingIsReadListedOrWrittenAtTheRootOrInTheCurrentFolder) {
    const std::vector<std::string> rootFiles = {"/defaultScenario.xml", "/options.xml"};
    std::vector<std::string> rootBefore;
    for (const std::string& f : rootFiles) rootBefore.push_back(stateOf(f));
    const std::vector<std::string> cwdBefore = namesIn(cwd.path());

    // What a rendering start does, then the dialog's saves.
    Options settings;
    settings.load("options.xml");
    {
        Scenario old;
        old.load("defaultScenario.xml");
        EXPECT_EQ(old.count(), 0);
        old.rescan(DataDir.c_str());
    }
    Scenario list;
    list.load("defaultScenario.xml");
    EXPECT_EQ(list.count(), 0);
    SceneInfo info;
    Scenario::readSceneInfo("Stray", info);
    EXPECT_EQ(info.title, "");
    settings.save("options.xml");
    EXPECT_FALSE(list.save("defaultScenario.xml"));

    for (std::size_t i = 0; i < rootFiles.size(); ++i)
        EXPECT_EQ(stateOf(rootFiles[i]), rootBefore[i]) << rootFiles[i] << " was written";
    EXPECT_EQ(namesIn(cwd.path()), cwdBefore) << "the current folder was written";
    const std::vector<std::string> expected = {
        "/options.xml|Error opening file for reading",
        "/defaultScenario.xml|Error opening file for reading",
        "/defaultScenario.xml|Error opening file for reading",
        "Stray/scene.xml|Error opening file for reading",
    };
    EXPECT_EQ(boxes.summary(), expected);
}

}  // namespace
