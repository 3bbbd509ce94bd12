// File access for the data directory on Windows (platform/files.h), with the
// guarantees of the other systems: only a plain disk file is read (a pipe,
// a console, a device or a folder where a data file belongs is refused at
// once, like a file that cannot be opened), a file that grows beyond the
// limit while it is read is refused, and a save replaces the old file in one
// step: written to a temporary file beside it, flushed to the disk, then
// moved over it, so that a crash or a full disk leaves the old or the new
// content, never a mixture.
#include "platform/files.h"

#include <fcntl.h>
#include <io.h>

#include <cctype>
#include <cstdint>
#include <ctime>
#include <vector>

#include "platform/data_store.h"
#include "platform/win32_windows.h"

namespace platform {
namespace {

const std::size_t kUniqueChars = 6;
// Older than this, a temporary file of a save belongs to a process that was
// killed in the middle of it; younger ones may be another save in progress.
const ULONGLONG kStaleTicks = 60ull * 10000000ull;  // 60 s in 100 ns units

// The path as the wide-character calls take it, in the form that is not
// held to MAX_PATH: a save's temporary file is ten characters longer than
// the file it replaces, so a file whose own path just fits could otherwise
// never be saved. Empty when the path cannot be made absolute.
std::wstring longWidePath(const std::string& path) {
    const int n = MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, nullptr, 0);
    if (n <= 1) return std::wstring();
    std::wstring given(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, &given[0], n);
    given.resize(static_cast<std::size_t>(n - 1));
    if (given.compare(0, 4, L"\\\\?\\") == 0) return given;
    std::vector<wchar_t> full(32768);
    const DWORD length = GetFullPathNameW(given.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0 || length >= full.size()) return std::wstring();
    const std::wstring absolute(full.data(), length);
    // A network path \\server\share\x becomes \\?\UNC\server\share\x.
    if (absolute.compare(0, 2, L"\\\\") == 0) return L"\\\\?\\UNC\\" + absolute.substr(2);
    return L"\\\\?\\" + absolute;
}

ULONGLONG asTicks(const FILETIME& t) { return (static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime; }

bool isTemporaryOf(const std::wstring& name, const std::wstring& base) {
    const std::wstring prefix = base + L".tmp";
    if (name.size() != prefix.size() + kUniqueChars || name.compare(0, prefix.size(), prefix) != 0) return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i)
        if (name[i] > 0x7F || !std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

// Removes what earlier saves of target (a long wide path) left behind when
// they were killed between making their temporary file and moving it.
void removeStaleTemporaries(const std::wstring& target) {
    const std::size_t sep = target.find_last_of(L'\\');
    if (sep == std::wstring::npos) return;
    const std::wstring folder = target.substr(0, sep + 1);
    const std::wstring base = target.substr(sep + 1);
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW((target + L".tmp*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) return;
    FILETIME nowFt;
    GetSystemTimeAsFileTime(&nowFt);
    const ULONGLONG now = asTicks(nowFt);
    do {
        if (!isTemporaryOf(entry.cFileName, base)) continue;
        if (entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) continue;
        if (asTicks(entry.ftLastWriteTime) + kStaleTicks < now) DeleteFileW((folder + entry.cFileName).c_str());
    } while (FindNextFileW(find, &entry));
    FindClose(find);
}

// A name for the temporary file of target that no other save uses now.
std::wstring temporaryName(const std::wstring& target, unsigned attempt) {
    static const char kDigits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    uint64_t seed = (static_cast<uint64_t>(GetCurrentProcessId()) << 32) ^ GetTickCount64() ^ (attempt * 0x9E3779B97F4A7C15ull);
    std::wstring name = target + L".tmp";
    for (std::size_t i = 0; i < kUniqueChars; ++i) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        name += static_cast<wchar_t>(kDigits[(seed >> 33) % 36]);
    }
    return name;
}

bool writeAll(HANDLE file, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const DWORD chunk = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
        DWORD written = 0;
        if (!WriteFile(file, p, chunk, &written, nullptr) || written == 0) return false;
        p += written;
        left -= written;
    }
    return true;
}

}  // namespace

int openRegularFile(const std::string& path) {
    // An empty path names no file; without this rule it would stand for the
    // current folder.
    if (path.empty()) return -1;
    const std::string file = resolveForRead(path);
    // Without FILE_FLAG_BACKUP_SEMANTICS a folder does not open; a pipe, a
    // console or a device opens, and is then refused by its type before
    // anything is read from it.
    HANDLE h = CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return -1;
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileType(h) != FILE_TYPE_DISK || !GetFileInformationByHandle(h, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        CloseHandle(h);
        return -1;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDONLY | _O_BINARY);
    if (fd < 0) CloseHandle(h);
    return fd;
}

ReadResult readWholeFile(const std::string& path, std::string& out, std::size_t maxBytes) {
    out.clear();
    const int fd = openRegularFile(path);
    if (fd < 0) return ReadResult::CannotOpen;
    const long long size = _filelengthi64(fd);
    if (size < 0) {
        _close(fd);
        return ReadResult::CannotOpen;
    }
    if (static_cast<unsigned long long>(size) > maxBytes) {
        _close(fd);
        return ReadResult::TooLarge;
    }
    char buf[65536];
    for (;;) {
        const int n = _read(fd, buf, sizeof buf);
        if (n < 0) {
            _close(fd);
            out.clear();
            return ReadResult::CannotOpen;
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
        if (out.size() > maxBytes) {  // the file grew while we read it
            _close(fd);
            out.clear();
            return ReadResult::TooLarge;
        }
    }
    _close(fd);
    return ReadResult::Ok;
}

bool writeFileAtomically(const std::string& path, const std::string& data) {
    if (path.empty()) return false;
    const std::wstring target = longWidePath(resolveForWrite(path));
    if (target.empty()) return false;
    removeStaleTemporaries(target);
    std::wstring name;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (unsigned attempt = 0; attempt < 16 && file == INVALID_HANDLE_VALUE; ++attempt) {
        name = temporaryName(target, attempt);
        file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) return false;
    }
    if (file == INVALID_HANDLE_VALUE) return false;
    bool ok = writeAll(file, data);
    if (ok) ok = FlushFileBuffers(file) != 0;
    if (!CloseHandle(file)) ok = false;
    // The move replaces the old file in one step and is itself written
    // through before the call returns.
    if (ok) ok = MoveFileExW(name.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!ok) DeleteFileW(name.c_str());
    return ok;
}

std::FILE* openForReading(const std::string& path) {
    const int fd = openRegularFile(path);
    if (fd < 0) return nullptr;
    std::FILE* file = _fdopen(fd, "rb");
    if (!file) _close(fd);
    return file;
}

bool fileReadable(const std::string& path) {
    const int fd = openRegularFile(path);
    if (fd < 0) return false;
    _close(fd);
    return true;
}

}  // namespace platform
