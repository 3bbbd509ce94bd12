#include "platform/find_file.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/data_store.h"
#include "platform/find_listing.h"

// The listing is taken whole when it starts: for a data directory whose
// writes go to the user's own store, it holds the installed entries and the
// user's own ones side by side.
struct FindHandle__ {
    std::vector<platform::ListedEntry> entries;
    std::size_t next;
    std::string pattern;  // the part after the last separator; "*.*" matches every name
};

namespace {

// Fills data with the next matching entry; false at the end of the listing.
bool nextEntry(FindHandle__* handle, WIN32_FIND_DATAA* data) {
    while (handle->next < handle->entries.size()) {
        const platform::ListedEntry& e = handle->entries[handle->next++];
        if (!platform::findNameMatches(handle->pattern, e.name.c_str())) continue;
        if (e.name.size() >= sizeof data->cFileName) continue;  // cannot be named in the record
        DWORD attributes = 0;
        if (!platform::findAttributesOf(e.fullPath, e.name.c_str(), &attributes)) continue;
        std::memset(data, 0, sizeof *data);
        std::memcpy(data->cFileName, e.name.c_str(), e.name.size() + 1);
        data->dwFileAttributes = attributes;
        return true;
    }
    return false;
}

}  // namespace

HANDLE_FIND FindFirstFileA(const char* pattern, WIN32_FIND_DATAA* data) {
    // An empty pattern names nothing (not the current folder).
    if (!pattern || !*pattern || !data) return INVALID_FIND_HANDLE;
    const std::string p = pattern;
    const std::size_t sep = platform::findPatternSeparator(p);
    const std::string folder = sep == std::string::npos ? "." : platform::findFolderOf(p.substr(0, sep));
    std::vector<platform::ListedEntry> entries;
    if (!platform::mergedListing(folder, entries)) return INVALID_FIND_HANDLE;
    FindHandle__* handle = new FindHandle__{std::move(entries), 0, sep == std::string::npos ? p : p.substr(sep + 1)};
    if (!nextEntry(handle, data)) {
        FindClose(handle);
        return INVALID_FIND_HANDLE;
    }
    return handle;
}

BOOL FindNextFileA(HANDLE_FIND handle, WIN32_FIND_DATAA* data) {
    if (!handle || !data) return FALSE;
    return nextEntry(handle, data) ? TRUE : FALSE;
}

BOOL FindClose(HANDLE_FIND handle) {
    if (!handle) return FALSE;
    delete handle;
    return TRUE;
}
