// The per-user store on Windows (platform/data_store.h). Reads and writes go
// to the data directory itself and a listing shows that folder alone: the
// redirection of a read-only installation's writes to the user's own folder
// is not made on Windows yet.
#include "platform/data_store.h"

#include <cstdlib>

#include "platform/win32_windows.h"

namespace platform {

void setVirtualizedRoot(const std::string&) {}

void setVirtualizedRoot(const std::string&, const std::string&, bool) {}

std::string activeUserStore() { return std::string(); }

std::string userStoreFor(const char*, const char*) { return std::string(); }

std::string userStoreFromEnvironment() { return std::string(); }

bool folderWritable(const std::string& dir) {
    const DWORD attributes = dir.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesA(dir.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           !(attributes & FILE_ATTRIBUTE_READONLY);
}

std::string resolveForRead(const std::string& path) { return path; }

std::string resolveForWrite(const std::string& path) { return path; }

bool mergedListing(const std::string& folder, std::vector<ListedEntry>& entries) {
    entries.clear();
    std::string base = folder;
    if (!base.empty() && base.back() != '/' && base.back() != '\\') base += '\\';
    WIN32_FIND_DATAA entry;
    HANDLE find = FindFirstFileA((base + "*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) return false;
    do entries.push_back({entry.cFileName, base + entry.cFileName});
    while (FindNextFileA(find, &entry));
    FindClose(find);
    return true;
}

}  // namespace platform
