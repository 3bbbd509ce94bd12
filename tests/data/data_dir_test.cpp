/*
 * Checks how LookUpDataDir finds the data folder from two ini-style hive files, whose paths are
 * read from the FLURRYDALE_HKLM and FLURRYDALE_HKCU environment variables. It tries the machine
 * key first and falls back to the user key. It shows one box for each key it cannot find and
 * appends "/data/" to the Dir value it finds. When the key is there but its Dir is missing, empty
 * or 512 characters long, DataDir stays unchanged and no box appears.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/data_dir.h"
#include "support/message_box_recorder.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

// These are the box summaries the recorder is expected to give: first for a missing machine key,
// then for a missing user key.
const char* kMachineBox = "Error|HKEY_LOCAL_MACHINE Registry not found! Please reinstall Flurrydale Screen Saver";
const char* kUserBox = "Error|Registry not found! Please reinstall Flurrydale Screen Saver";

// Builds a hive holding the program's key section with one Dir line.
std::string hiveWithDir(const std::string& dir) { return "[Software\\Quillbrook\\Flurrydale]\nDir=" + dir + "\n"; }

}  // namespace

TEST(LookUpDataDir, MachineKeyFirstThenUserKeyWithBothBoxesInOrder) {
    // 511 characters is the longest Dir that is still accepted; one more character and it is
    // ignored.
    const std::string longest(511, 'L');
    struct Case {
        const char* name;
        std::optional<std::string> machine;  // hive file contents; none: no file
        std::optional<std::string> user;
        std::string dataDir;  // DataDir is "/previous/" before the lookup
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {"machine key", hiveWithDir("/opt/saver"), hiveWithDir("/home/u/saver"), "/opt/saver/data/", {}},
        {"trailing separator kept", hiveWithDir("/opt/saver/"), std::nullopt, "/opt/saver//data/", {}},
        {"user key only", std::nullopt, hiveWithDir("/home/u/saver"), "/home/u/saver/data/", {kMachineBox}},
        {"machine hive garbage", std::string("\x01\x02garbage"), hiveWithDir("/u"), "/u/data/", {kMachineBox}},
        {"no key anywhere", std::nullopt, std::nullopt, "/previous/", {kMachineBox, kUserBox}},
        {"other keys only", std::string("[Software\\Other]\nDir=/x\n"), std::string(""), "/previous/",
         {kMachineBox, kUserBox}},
        {"key without Dir", std::string("[Software\\Quillbrook\\Flurrydale]\nPath=/x\n"), hiveWithDir("/u"),
         "/previous/", {}},
        {"empty Dir", hiveWithDir(""), hiveWithDir("/u"), "/previous/", {}},
        {"511 characters", hiveWithDir(longest), std::nullopt, longest + "/data/", {}},
        {"512 characters", hiveWithDir(longest + "M"), std::nullopt, "/previous/", {}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // When a case has no contents, the variable names a file that is never written, so the
        // hive does not exist.
        ScopedEnv machine("FLURRYDALE_HKLM", c.machine ? dir.write("hklm.ini", *c.machine) : dir.file("none"));
        ScopedEnv user("FLURRYDALE_HKCU", c.user ? dir.write("hkcu.ini", *c.user) : dir.file("none"));
        MessageBoxRecorder boxes;
        const std::string saved = DataDir;
        // A sentinel value shows whether the lookup left DataDir untouched; the global's real
        // value is put back at the end of each case.
        DataDir = "/previous/";
        LookUpDataDir();
        EXPECT_EQ(DataDir, c.dataDir) << c.name;
        EXPECT_EQ(boxes.summary(), c.boxes) << c.name;
        for (const auto& call : boxes.calls()) {
            // Every box has no owner window and a plain OK button.
            EXPECT_EQ(call.owner, nullptr);
            EXPECT_EQ(call.type, static_cast<UINT>(MB_OK));
        }
        DataDir = saved;
    }
}

// Nothing is cached: a second lookup reads the hives again and shows the machine-key box again.
TEST(LookUpDataDir, EveryLookupShowsItsBoxesAgain) {
    TempDir dir;
    ScopedEnv machine("FLURRYDALE_HKLM", dir.file("none"));
    ScopedEnv user("FLURRYDALE_HKCU", dir.write("hkcu.ini", hiveWithDir("/u")));
    MessageBoxRecorder boxes;
    LookUpDataDir();
    LookUpDataDir();
    EXPECT_EQ(boxes.summary(), (std::vector<std::string>{kMachineBox, kMachineBox}));
    EXPECT_EQ(DataDir, "/u/data/");
    // Clears the global so later tests do not inherit "/u/data/".
    DataDir.clear();
}
