/*
 * Reads INI-like hive files into maps and serves them through registry-style calls. RegOpenKeyExA
 * picks the file through hivePath, reads and parses it on every open, and copies the matching
 * section into a heap OpenKey whose address becomes the handle. The handle is recorded in a
 * process-wide set. RegQueryValueExA checks a handle against that set before reading values from
 * the copy. RegCloseKey removes the handle from the set and frees it, so later file edits show
 * only after reopening.
 */
#include "platform/registry.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/ascii.h"
#include "platform/files.h"
#include "platform/install_layout.h"

namespace {

// This is the size limit handed to readWholeFile. Any read that is not Ok counts as a missing key.
const std::size_t kMaxHiveBytes = 64 * 1024;

std::string trimmed(const std::string& s) {
    // Only spaces and tabs are trimmed; an all-blank line gives an empty string.
    const char* blanks = " \t";
    std::size_t b = s.find_first_not_of(blanks);
    if (b == std::string::npos) return std::string();
    std::size_t e = s.find_last_not_of(blanks);
    return s.substr(b, e - b + 1);
}

// One hive file: section name (lower case) -> value name (lower case) -> text.
using Section = std::map<std::string, std::string>;
using Hive = std::map<std::string, Section>;

// False when the text is not a well-formed hive.
bool parseHive(const std::string& text, Hive& hive) {
    if (text.find('\0') != std::string::npos) return false;
    Section* current = nullptr;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        // This steps past the newline. On a last line without one, pos becomes size + 1 and the
        // loop ends.
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string t = trimmed(line);
        if (t.empty() || t[0] == ';' || t[0] == '#') continue;
        if (t[0] == '[') {
            // "[]" is rejected because it names no section. Blanks inside the brackets stay part
            // of the name. A repeated section merges into the earlier one.
            if (t.back() != ']' || t.size() < 3) return false;
            current = &hive[platform::asciiLowered(t.substr(1, t.size() - 2))];
            continue;
        }
        // The first "=" splits the line, so a value may contain "=". Trailing blanks of the value
        // are kept: "  Dir = /opt/x  " gives "dir" -> "/opt/x  ". A repeated name overwrites the
        // earlier value.
        std::size_t eq = line.find('=');
        if (eq == std::string::npos || !current) return false;
        std::string name = trimmed(line.substr(0, eq));
        if (name.empty()) return false;
        std::size_t start = line.find_first_not_of(" \t", eq + 1);
        (*current)[platform::asciiLowered(name)] = start == std::string::npos ? std::string() : line.substr(start);
    }
    return true;
}

// Holds a copy of one section's values; the hive it came from is gone once the open returns.
struct OpenKey {
    Section values;
};

// Keys handed out and not yet closed; a handle not in here is refused.
std::set<OpenKey*>& openKeys() {
    // The set owns every handed-out OpenKey until RegCloseKey deletes it.
    static std::set<OpenKey*> keys;
    return keys;
}

std::string envOrEmpty(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// HOME comes first, then the password database entry; if neither yields a folder, the result is
// empty.
std::string homeFolder() {
    std::string home = envOrEmpty("HOME");
    if (!home.empty()) return home;
    if (const passwd* pw = getpwuid(getuid()))
        if (pw->pw_dir) return pw->pw_dir;
    return std::string();
}

}  // namespace

namespace platform {

std::string hivePath(HKEY root) {
    if (root == HKEY_LOCAL_MACHINE) {
        std::string named = envOrEmpty("FLURRYDALE_HKLM");
        return named.empty() ? defaultMachineHive() : named;
    }
    if (root == HKEY_CURRENT_USER) {
        std::string named = envOrEmpty("FLURRYDALE_HKCU");
        if (!named.empty()) return named;
        // A relative XDG_CONFIG_HOME is invalid and ignored, like an empty one.
        std::string config = envOrEmpty("XDG_CONFIG_HOME");
        if (config.empty() || config[0] != '/') {
            std::string home = homeFolder();
            // With no home folder, hivePath is empty and opening reads as a missing key.
            if (home.empty()) return std::string();
            config = home + "/.config";
        }
        return config + "/flurrydale/registry.ini";
    }
    // Any other root has no hive file.
    return std::string();
}

}  // namespace platform

LONG RegOpenKeyExA(HKEY root, const char* subKey, DWORD /*options*/, DWORD /*access*/,
                   HKEY* result) {
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    // The handle is cleared before any of these checks, so a failed open never leaves a stale
    // handle.
    if (root != HKEY_LOCAL_MACHINE && root != HKEY_CURRENT_USER) return ERROR_INVALID_HANDLE;
    if (!subKey) return ERROR_INVALID_PARAMETER;
    std::string path = platform::hivePath(root);
    std::string text;
    if (path.empty() || platform::readWholeFile(path, text, kMaxHiveBytes) != platform::ReadResult::Ok)
        return ERROR_FILE_NOT_FOUND;
    Hive hive;
    if (!parseHive(text, hive)) return ERROR_FILE_NOT_FOUND;
    auto it = hive.find(platform::asciiLowered(subKey));
    if (it == hive.end()) return ERROR_FILE_NOT_FOUND;
    auto key = std::make_unique<OpenKey>();
    // Moving is fine because the parsed hive is local and discarded afterwards.
    key->values = std::move(it->second);
    OpenKey* raw = key.release();
    openKeys().insert(raw);
    *result = reinterpret_cast<HKEY>(raw);
    return ERROR_SUCCESS;
}

LONG RegQueryValueExA(HKEY key, const char* valueName, DWORD* /*reserved*/, DWORD* type,
                      BYTE* data, DWORD* dataSize) {
    OpenKey* open = reinterpret_cast<OpenKey*>(key);
    // Membership is checked before the pointer is dereferenced, so closed or foreign handles are
    // refused.
    if (!openKeys().count(open)) return ERROR_INVALID_HANDLE;
    if (data && !dataSize) return ERROR_INVALID_PARAMETER;
    // A null name looks up "". parseHive rejects empty value names, so this always gives
    // ERROR_FILE_NOT_FOUND.
    auto it = open->values.find(platform::asciiLowered(valueName ? valueName : ""));
    if (it == open->values.end()) return ERROR_FILE_NOT_FOUND;
    const std::string& value = it->second;
    // Counts the terminating null: "abc" needs 4.
    const DWORD needed = static_cast<DWORD>(value.size() + 1);
    if (type) *type = REG_SZ;
    if (!data) {
        if (dataSize) *dataSize = needed;
        return ERROR_SUCCESS;
    }
    // When the buffer is too small, nothing is copied, though *type has already been set.
    if (*dataSize < needed) {
        *dataSize = needed;
        return ERROR_MORE_DATA;
    }
    std::memcpy(data, value.c_str(), needed);
    *dataSize = needed;
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
    OpenKey* open = reinterpret_cast<OpenKey*>(key);
    // Closing the same handle twice fails the second time instead of freeing it again.
    if (!openKeys().erase(open)) return ERROR_INVALID_HANDLE;
    delete open;
    return ERROR_SUCCESS;
}
