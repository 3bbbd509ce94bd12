// Directory listing with entry attributes, in the order the file system
// lists the entries (nothing is sorted). The pattern is a folder followed by
// "/*.*"; every entry of the folder matches it, "." and ".." included.
// Attributes: FILE_ATTRIBUTE_DIRECTORY for folders, _READONLY when the owner
// may not write, _HIDDEN when the name begins with ".", _REPARSE_POINT for a
// symbolic link, _NORMAL for a plain file with no other attribute.
#pragma once

#include "platform/win_types.h"

#ifdef _WIN32
// On Windows the record is the system's own, and the listing is the layer's
// (win32_find_file.cpp), so that the folders of the user's store
// (platform/data_store.h) are listed beside the installed ones as on the
// other systems; the attributes are those Windows gives each entry.
struct FindHandle__;
typedef FindHandle__* HANDLE_FIND;
#define INVALID_FIND_HANDLE (static_cast<HANDLE_FIND>(nullptr))
#define FindFirstFileA flurryFindFirstFileA
#define FindNextFileA flurryFindNextFileA
#define FindClose flurryFindClose

HANDLE_FIND FindFirstFileA(const char* pattern, WIN32_FIND_DATAA* data);
BOOL FindNextFileA(HANDLE_FIND handle, WIN32_FIND_DATAA* data);
BOOL FindClose(HANDLE_FIND handle);
#else

struct WIN32_FIND_DATAA {
    DWORD dwFileAttributes;
    char cFileName[260];
};

struct FindHandle__;
typedef FindHandle__* HANDLE_FIND;
#define INVALID_FIND_HANDLE (static_cast<HANDLE_FIND>(nullptr))

HANDLE_FIND FindFirstFileA(const char* pattern, WIN32_FIND_DATAA* data);
BOOL FindNextFileA(HANDLE_FIND handle, WIN32_FIND_DATAA* data);
BOOL FindClose(HANDLE_FIND handle);
#endif  // _WIN32
