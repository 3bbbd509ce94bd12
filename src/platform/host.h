// What the platform layer asks of the machine it runs on: its clocks, the
// platform it reports, the folder searched first for libraries, and who
// answers message boxes. The program runs on this machine's own answers
// (systemHost); a whole process can be placed on another host, e.g. one
// whose clock is set by hand.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win_types.h"

namespace platform {

class Host {
public:
    virtual ~Host() = default;
    // The counter clockMillis reports.
    virtual int32_t clockMillis() = 0;
    // What localDate reports.
    virtual bool localDate(int* day, int* month) = 0;
    // The platform identifier GetVersionExA reports.
    virtual DWORD platformId() = 0;
    // The folder LoadLibraryA searches first for names without "/"; empty
    // for none.
    virtual std::string libraryFolder() = 0;
    // Shows a box of a supported type (text and caption never null) and
    // answers it, as MessageBoxA does.
    virtual int messageBox(HWND owner, const char* text, const char* caption, UINT type) = 0;
};

// This machine. Each answer is defined beside the call that gives it
// (clock.cpp, system_state.cpp, library.cpp, message_box.cpp).
class SystemHost final : public Host {
public:
    int32_t clockMillis() override;
    bool localDate(int* day, int* month) override;
    DWORD platformId() override;
    std::string libraryFolder() override;
    int messageBox(HWND owner, const char* text, const char* caption, UINT type) override;
};

SystemHost& systemHost();
// The host in force: systemHost unless another was set.
Host& host();
// Places the process on host (null: back on systemHost). The host must
// outlive its use.
void setHost(Host* host);

}  // namespace platform
