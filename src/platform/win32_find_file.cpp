// Directory listing on Windows (platform/find_file.h): the listing of
// mergedListing, so that a data folder whose writes go to the user's store
// shows the user's folders beside the installed ones, with the attributes
// Windows gives each entry.
#include <cstring>
#include <string>
#include <vector>

#include "platform/data_store.h"
#include "platform/find_file.h"

// The listing is taken whole when it starts.
struct FindHandle__ {
    std::vector<platform::ListedEntry> entries;
    std::size_t next;
    std::string pattern;  // the part after the last separator; "*.*" matches every name
};

namespace {

char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// "*" and "?" wildcards, without regard to case, as Windows matches names.
bool globMatches(const char* pattern, const char* name) {
    if (!*pattern) return !*name;
    if (*pattern == '*') return globMatches(pattern + 1, name) || (*name && globMatches(pattern, name + 1));
    if (!*name) return false;
    if (*pattern != '?' && lowered(*pattern) != lowered(*name)) return false;
    return globMatches(pattern + 1, name + 1);
}

bool nameMatches(const std::string& pattern, const char* name) {
    if (pattern == "*.*" || pattern == "*") return true;
    return globMatches(pattern.c_str(), name);
}

// Fills data with the next matching entry; false at the end of the listing.
bool nextEntry(FindHandle__* handle, WIN32_FIND_DATAA* data) {
    while (handle->next < handle->entries.size()) {
        const platform::ListedEntry& e = handle->entries[handle->next++];
        if (!nameMatches(handle->pattern, e.name.c_str())) continue;
        if (e.name.size() >= sizeof data->cFileName) continue;  // cannot be named in the record
        const DWORD attributes = GetFileAttributesA(e.fullPath.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) continue;  // gone since the listing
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
    const std::size_t sep = p.find_last_of("/\\");
    std::string folder = sep == std::string::npos ? "." : p.substr(0, sep);
    if (folder.empty() || folder.back() == ':') folder += '\\';  // the root of the drive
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
