// Texts cross into the system's wide-character calls: the dialogs keep UTF-8.
#pragma once

#include <string>

#include "platform/win32_windows.h"

namespace dlg {

std::wstring wideFromUtf8(const std::string& text);
std::string utf8FromWide(const std::wstring& text);
// A window's text, as UTF-8.
std::string windowTextOf(HWND window);

}  // namespace dlg
