/*
 * Checks what constructing the test screensaver does to process-wide state. The constructor
 * registers the object as the app instance, finds the data directory through the ini files that
 * the two registry environment variables name, and loads the options file from there. Each missing
 * source is reported in its own message box, in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/data_dir.h"
#include "settings/options.h"
#include "shell/test_screensaver.h"
#include "support/message_box_recorder.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

// Puts the process-wide settings and data directory back after a test.
class SavedGlobals {
public:
    // Copies taken here are written back by the destructor, so the globals are restored even when
    // an assertion ends the test early.
    SavedGlobals() : options_(g_options), dataDir_(DataDir) {}
    ~SavedGlobals() {
        g_options = options_;
        DataDir = dataDir_;
    }

private:
    Options options_;
    std::string dataDir_;
};

}  // namespace

// The machine ini does not exist and gives an error box; the user ini still supplies the directory
// and the settings load.
TEST(TestScreensaver, ConstructionLooksUpTheDataDirectoryThenLoadsTheSettings) {
    SavedGlobals saved;
    TempDir install;
    install.write("data/options.xml", "<OPTIONS><RunCount v=\"7\"/></OPTIONS>");
    ScopedEnv machine("FLURRYDALE_HKLM", install.file("none.ini"));
    ScopedEnv user("FLURRYDALE_HKCU",
                   install.write("hkcu.ini", "[Software\\Quillbrook\\Flurrydale]\nDir=" + install.path() + "\n"));
    MessageBoxRecorder boxes;
    CTestScreensaver app;
    EXPECT_EQ(CScreensaverApp::instance(), &app);
    EXPECT_EQ(app.saverWindow(), nullptr);
    EXPECT_EQ(DataDir, install.path() + "/data/");
    EXPECT_EQ(g_options.RunCount, 7);
    EXPECT_EQ(boxes.summary(),
              std::vector<std::string>{"Error|HKEY_LOCAL_MACHINE Registry not found! Please reinstall Flurrydale Screen Saver"});
    EXPECT_STREQ(app.GetCompanyName(), "Quillbrook");
}

// With neither ini present DataDir stays empty, so the options path becomes just /options.xml,
// which fails to open and leaves the settings in memory as they were.
TEST(TestScreensaver, WithoutRegistryTheBoxesComeInOrderAndTheSettingsStay) {
    SavedGlobals saved;
    TempDir dir;
    ScopedEnv machine("FLURRYDALE_HKLM", dir.file("none.ini"));
    ScopedEnv user("FLURRYDALE_HKCU", dir.file("none.ini"));
    DataDir.clear();
    g_options.xSpeed = 33;
    MessageBoxRecorder boxes;
    CTestScreensaver app;
    EXPECT_EQ(boxes.summary(),
              (std::vector<std::string>{"Error|HKEY_LOCAL_MACHINE Registry not found! Please reinstall Flurrydale Screen Saver",
                                        "Error|Registry not found! Please reinstall Flurrydale Screen Saver",
                                        "/options.xml|Error opening file for reading"}));
    EXPECT_EQ(DataDir, "");
    EXPECT_EQ(g_options.xSpeed, 33);
}
