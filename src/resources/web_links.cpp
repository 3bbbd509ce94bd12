/*
 * Builds the web addresses the program opens: fixed page addresses formed at compile time from one
 * site prefix, a help address that prefers an installed local page, and author-page addresses
 * whose name is percent-encoded before being appended to the redirect prefix.
 */
#include "resources/web_links.h"

#include "data/data_dir.h"
#include "platform/install_layout.h"

// Adjacent string literals concatenate, so each constant below is one literal starting with this
// prefix.
#define QUILLBROOK_SITE "https://www.quillbrook.example/"

const char* const GalleryUrl = QUILLBROOK_SITE "flurrydale/gallery.php";
const char* const HelpUrl = QUILLBROOK_SITE "flurrydale/help.php";
const char* const VoteUrl = QUILLBROOK_SITE "flurrydale/vote.php";
const char* const VersionCheckUrl = QUILLBROOK_SITE "flurrydale/version.php?version=1.0";
const char* const BrightwaterPageUrl = QUILLBROOK_SITE "brightwater/";
const char* const SkyloftPageUrl = QUILLBROOK_SITE "skyloft/";
const char* const AuthorRedirectUrl = QUILLBROOK_SITE "redirect.php?author=";

std::string helpPageAddress() {
    std::string local = platform::installedHelpPage(DataDir, "index.html");
    return local.empty() ? std::string(HelpUrl) : local;
}

std::string percentEncodeQueryValue(const std::string& text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : text) {
        // Unsigned, so bytes above 127 give nibbles 0 to 15 and index digits safely.
        const unsigned char c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += ch;
        } else {
            out += '%';
            // High nibble then low: byte 0xC3 gives "%C3", a space (0x20) gives "%20".
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

std::string authorPageAddress(const std::string& author) {
    return AuthorRedirectUrl + percentEncodeQueryValue(author);
}
