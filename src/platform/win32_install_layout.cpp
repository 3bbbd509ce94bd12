// Where an installed program's help pages lie on Windows
// (platform/install_layout.h): the installer puts them in the folder "doc"
// beside the data directory. The local-machine hive of the other systems has
// no counterpart: Windows has its registry.
#include "platform/install_layout.h"

#include "platform/file_url.h"
#include "platform/win32_windows.h"

namespace platform {

std::string machineHiveForProgram(const std::string&) { return std::string(); }

std::string defaultMachineHive() { return std::string(); }

std::string installedHelpPage(const std::string& dataDir, const std::string& page) {
    if (dataDir.empty() || page.empty()) return std::string();
    const std::string candidate = dataDir + "\\..\\doc\\" + page;
    char full[MAX_PATH];
    const DWORD n = GetFullPathNameA(candidate.c_str(), sizeof full, full, nullptr);
    if (n == 0 || n >= sizeof full) return std::string();
    const DWORD attributes = GetFileAttributesA(full);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return std::string();
    return fileUrl(full);
}

}  // namespace platform
