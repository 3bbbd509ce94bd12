#include "platform/file_url.h"

#include <cstdio>
#include <cstring>

namespace platform {

std::string fileUrl(const std::string& absolutePath) {
    static const char kPlain[] = "-._~/!$&'()*+,;=:@";
    std::string url = "file://";
    if (absolutePath.empty() || (absolutePath[0] != '/' && absolutePath[0] != '\\')) url += '/';
    for (char raw : absolutePath) {
        const unsigned char c = static_cast<unsigned char>(raw == '\\' ? '/' : raw);
        // The zero test is needed because strchr also finds the terminating NUL of kPlain, which
        // would keep a NUL byte unencoded.
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            (c != 0 && std::strchr(kPlain, c))) {
            url += static_cast<char>(c);
        } else {
            // This holds "%XX" and its terminator.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            url += hex;
        }
    }
    return url;
}

}  // namespace platform
