// The data directory looked up in the real registry of Windows. Each case
// gives the process private stand-ins for HKEY_LOCAL_MACHINE and
// HKEY_CURRENT_USER (RegOverridePredefKey), so the machine's own keys are
// neither read nor touched.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/data_dir.h"
#include "support/message_box_recorder.h"

namespace {

const char* kMachineBox = "Error|HKEY_LOCAL_MACHINE Registry not found! Please reinstall Flurrydale Screen Saver";
const char* kUserBox = "Error|Registry not found! Please reinstall Flurrydale Screen Saver";
const char* kSubKey = "Software\\Quillbrook\\Flurrydale";

// Keys under the real HKEY_CURRENT_USER, named with the process id so parallel runs stay apart,
// become what HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER mean to this whole process until
// destruction.
class PrivateHives {
public:
    PrivateHives() {
        root_ = "Software\\FlurrydaleTest\\" + std::to_string(GetCurrentProcessId());
        // Both keys are made before any override, so they land in the real user hive.
        RegCreateKeyExA(HKEY_CURRENT_USER, (root_ + "\\machine").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &machine_, nullptr);
        RegCreateKeyExA(HKEY_CURRENT_USER, (root_ + "\\user").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &user_, nullptr);
        // ok_ is true only when both keys exist and both overrides took effect; a case that went
        // on without it would read the machine's own keys.
        ok_ = machine_ && user_ && RegOverridePredefKey(HKEY_LOCAL_MACHINE, machine_) == ERROR_SUCCESS &&
              RegOverridePredefKey(HKEY_CURRENT_USER, user_) == ERROR_SUCCESS;
    }
    ~PrivateHives() {
        // The overrides are lifted first; otherwise HKEY_CURRENT_USER below would mean the private
        // user key and the real test tree would stay behind.
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        if (machine_) RegCloseKey(machine_);
        if (user_) RegCloseKey(user_);
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\FlurrydaleTest");
    }
    bool ok() const { return ok_; }
    // Writes Dir under the hive's key (an empty optional writes the key
    // without the value).
    static void setDir(HKEY hive, const std::optional<std::string>& dir) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExA(hive, kSubKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        // The size counts the terminating NUL that REG_SZ data carries: "C:\Saver" is 8 characters
        // and so 9 bytes.
        if (dir)
            RegSetValueExA(key, "Dir", 0, REG_SZ, reinterpret_cast<const BYTE*>(dir->c_str()),
                           static_cast<DWORD>(dir->size() + 1));
        RegCloseKey(key);
    }

private:
    std::string root_;
    HKEY machine_ = nullptr;
    HKEY user_ = nullptr;
    bool ok_ = false;
};

}  // namespace

TEST(Win32LookUpDataDir, MachineKeyFirstThenUserKeyWithBothBoxesInOrder) {
    struct Case {
        const char* name;
        bool machineKey;
        std::optional<std::string> machineDir;
        bool userKey;
        std::optional<std::string> userDir;
        std::string dataDir;  // DataDir is "C:\previous\" before the lookup
        std::vector<std::string> boxes;
    };
    // The expected folder is Dir with "/data/" appended as it stands, so a trailing back slash
    // stays; a machine key without Dir ends the lookup with DataDir unchanged and no box, although
    // the user key has a Dir.
    const Case cases[] = {
        {"machine key", true, std::string("C:\\Saver"), true, std::string("D:\\Mine"), "C:\\Saver/data/", {}},
        {"trailing separator kept", true, std::string("C:\\Saver\\"), false, {}, "C:\\Saver\\/data/", {}},
        {"user key only", false, {}, true, std::string("D:\\Mine"), "D:\\Mine/data/", {kMachineBox}},
        {"no key anywhere", false, {}, false, {}, "C:\\previous\\", {kMachineBox, kUserBox}},
        {"key without Dir", true, std::nullopt, true, std::string("D:\\Mine"), "C:\\previous\\", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh hives are built inside the loop, so the previous case's keys are deleted before
        // the next case writes its own.
        PrivateHives hives;
        ASSERT_TRUE(hives.ok());
        if (c.machineKey) PrivateHives::setDir(HKEY_LOCAL_MACHINE, c.machineDir);
        if (c.userKey) PrivateHives::setDir(HKEY_CURRENT_USER, c.userDir);
        MessageBoxRecorder boxes;
        // DataDir is global, so it is saved and put back for the tests that follow.
        const std::string saved = DataDir;
        DataDir = "C:\\previous\\";
        LookUpDataDir();
        EXPECT_EQ(DataDir, c.dataDir);
        EXPECT_EQ(boxes.summary(), c.boxes);
        DataDir = saved;
    }
}
