// The file:// address of a file, for handing to a browser.
#pragma once

#include <string>

namespace platform {

// "file://" and the absolute path, with "\" turned into "/", a "/" before a
// drive letter, and every character but letters, digits and
// "-._~/!$&'()*+,;=:@" percent-encoded.
std::string fileUrl(const std::string& absolutePath);

}  // namespace platform
