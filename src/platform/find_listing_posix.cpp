// The system's side of a directory listing on POSIX systems
// (platform/find_listing.h): "/" separates folders, names match as the
// shell's patterns do, and the attributes come from the entry's status.
#include "platform/find_listing.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>

namespace platform {

std::size_t findPatternSeparator(const std::string& pattern) { return pattern.rfind('/'); }

std::string findFolderOf(const std::string& before) { return before.empty() ? "/" : before; }

bool findNameMatches(const std::string& pattern, const char* name) {
    if (pattern == "*.*" || pattern == "*") return true;
    return fnmatch(pattern.c_str(), name, 0) == 0;
}

bool findAttributesOf(const std::string& fullPath, const char* name, DWORD* out) {
    DWORD attributes = 0;
    struct stat entry;
    if (fstatat(AT_FDCWD, fullPath.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
        *out = FILE_ATTRIBUTE_NORMAL;
        return true;
    }
    struct stat target = entry;
    if (S_ISLNK(entry.st_mode)) {
        attributes |= FILE_ATTRIBUTE_REPARSE_POINT;
        // The other attributes are those of what the link points at; a
        // dangling link is a reparse point alone.
        if (fstatat(AT_FDCWD, fullPath.c_str(), &target, 0) != 0) {
            *out = attributes;
            return true;
        }
    }
    if (S_ISDIR(target.st_mode))
        attributes |= FILE_ATTRIBUTE_DIRECTORY;
    else if (!S_ISREG(target.st_mode))
        attributes |= FILE_ATTRIBUTE_SYSTEM;  // devices, pipes, sockets
    if (!(target.st_mode & S_IWUSR)) attributes |= FILE_ATTRIBUTE_READONLY;
    if (name[0] == '.') attributes |= FILE_ATTRIBUTE_HIDDEN;
    *out = attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
    return true;
}

}  // namespace platform
