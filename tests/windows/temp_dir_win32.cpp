// The temporary folders of the tests (support/temp_dir.h) on Windows: a
// fresh folder under the system's temporary folder.
#include <windows.h>

#include <filesystem>
#include <stdexcept>

#include "support/temp_dir.h"

// The name joins the process id, the tick count and the attempt number; CreateDirectoryA fails
// when the folder already exists, so a clash moves on to the next attempt, and 100 failures throw.
TempDir::TempDir() {
    char base[MAX_PATH];
    // GetTempPathA returns the length without the NUL, 0 on failure, or the size it needs when the
    // buffer is too small.
    const DWORD n = GetTempPathA(sizeof base, base);
    if (n == 0 || n >= sizeof base) throw std::runtime_error("no temporary folder");
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = std::string(base) + "flurrydale-test-" + std::to_string(GetCurrentProcessId()) + "-" +
                                std::to_string(GetTickCount64()) + "-" + std::to_string(attempt);
        if (CreateDirectoryA(candidate.c_str(), nullptr)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("CreateDirectory failed");
}

// The error_code form of remove_all keeps the destructor from throwing.
TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

bool fileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
