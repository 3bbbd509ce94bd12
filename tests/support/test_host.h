// A host whose answers a test chooses one by one: its clock, its date, the
// platform it reports, its library folder and who answers message boxes.
// Whatever is not chosen (or chosen empty again) is this machine's answer.
// The first choice places the process on this host for good.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/win_types.h"

namespace platform {

// The source of clockMillis; empty for the monotonic clock.
using MillisSource = std::function<int32_t()>;
void setMillisSource(MillisSource source);

// The source of localDate; empty for the system's date.
using LocalDateSource = std::function<bool(int* day, int* month)>;
void setLocalDateSource(LocalDateSource source);

// The platform identifier GetVersionExA reports, e.g. one with password
// providers.
void setReportedPlatformId(DWORD platformId);

// The folder LoadLibraryA searches first; empty for none.
void setLibraryFolder(const std::string& folder);

// While a hook is set, every box is handed to it instead of being shown, and
// its result is the answer. An empty function removes the hook.
struct MessageBoxCall {
    HWND owner;
    std::string text;
    std::string caption;
    UINT type;
};
using MessageBoxHook = std::function<int(const MessageBoxCall&)>;
void setMessageBoxHook(MessageBoxHook hook);

}  // namespace platform
