/*
 * Converts between the dialogs' UTF-8 strings and the wide strings of the system's calls, and
 * reads a window's text as UTF-8; each conversion first measures with a null buffer, then fills a
 * string of that size.
 */
#include "dialog_win32/win32_text.h"

namespace dlg {

std::wstring wideFromUtf8(const std::string& text) {
    if (text.empty()) return std::wstring();
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(n > 0 ? n : 0, L'\0');
    if (n > 0) MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &wide[0], n);
    return wide;
}

std::string utf8FromWide(const std::wstring& text) {
    if (text.empty()) return std::string();
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(n > 0 ? n : 0, '\0');
    if (n > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &narrow[0], n, nullptr, nullptr);
    return narrow;
}

std::string windowTextOf(HWND window) {
    const int length = GetWindowTextLengthW(window);
    // One extra character leaves room for the terminator GetWindowTextW writes; resizing to its
    // returned count drops it, or empties the text on failure.
    std::wstring wide(length + 1, L'\0');
    const int got = GetWindowTextW(window, &wide[0], length + 1);
    wide.resize(got > 0 ? got : 0);
    return utf8FromWide(wide);
}

}  // namespace dlg
