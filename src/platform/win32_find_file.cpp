// The system's side of a directory listing on Windows
// (platform/find_listing.h): "\" or "/" separates folders, "*" and "?" match
// without regard to case as Windows matches names, and the attributes are
// those Windows gives each entry.
#include "platform/find_listing.h"
#include "platform/win32_windows.h"

namespace platform {

namespace {

char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool globMatches(const char* pattern, const char* name) {
    if (!*pattern) return !*name;
    if (*pattern == '*') return globMatches(pattern + 1, name) || (*name && globMatches(pattern, name + 1));
    if (!*name) return false;
    if (*pattern != '?' && lowered(*pattern) != lowered(*name)) return false;
    return globMatches(pattern + 1, name + 1);
}

}  // namespace

std::size_t findPatternSeparator(const std::string& pattern) { return pattern.find_last_of("/\\"); }

std::string findFolderOf(const std::string& before) {
    // The root of the drive, or of the current one.
    if (before.empty() || before.back() == ':') return before + '\\';
    return before;
}

bool findNameMatches(const std::string& pattern, const char* name) {
    if (pattern == "*.*" || pattern == "*") return true;
    return globMatches(pattern.c_str(), name);
}

bool findAttributesOf(const std::string& fullPath, const char*, DWORD* attributes) {
    *attributes = GetFileAttributesA(fullPath.c_str());
    return *attributes != INVALID_FILE_ATTRIBUTES;  // gone since the listing
}

}  // namespace platform
