// What a directory listing (platform/find_file.h) asks of the system it runs
// on: where a pattern's folder ends, how names match a pattern, and the
// attributes of an entry. find_file.cpp holds the listing itself, once.
#pragma once

#include <cstddef>
#include <string>

#include "platform/win_types.h"

namespace platform {

// The position of the separator before the name part of a pattern, or npos
// when the pattern is a name alone.
std::size_t findPatternSeparator(const std::string& pattern);

// The folder to list for the part of a pattern before its last separator
// (empty when the pattern starts with one).
std::string findFolderOf(const std::string& before);

// Whether a name matches the name part of a pattern ("*.*" and "*" match
// every name).
bool findNameMatches(const std::string& pattern, const char* name);

// The attributes of a listed entry; false when the entry is gone since the
// folder was listed.
bool findAttributesOf(const std::string& fullPath, const char* name, DWORD* attributes);

}  // namespace platform
