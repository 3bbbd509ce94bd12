/*
 * One TestHost replaces the process host. Each setter stores one answer, and each override falls
 * back to systemHost while its answer is empty or unset. testHost calls setHost on every access,
 * so the first setter switches the process over.
 */
#include "support/test_host.h"

#include <optional>
#include <utility>

#include "platform/host.h"

namespace platform {
namespace {

class TestHost final : public Host {
public:
    MillisSource millis;
    LocalDateSource date;
    std::optional<DWORD> platform;
    std::optional<std::string> folder;
    MessageBoxHook boxes;

    // An empty function means the system clock is used again.
    int32_t clockMillis() override { return millis ? millis() : systemHost().clockMillis(); }
    bool localDate(int* day, int* month) override {
        return date ? date(day, month) : systemHost().localDate(day, month);
    }
    DWORD platformId() override { return platform ? *platform : systemHost().platformId(); }
    std::string libraryFolder() override { return folder ? *folder : systemHost().libraryFolder(); }
    int messageBox(HWND owner, const char* text, const char* caption, UINT type) override {
        // The hook's return value is the answer; no box is shown.
        if (boxes) return boxes(MessageBoxCall{owner, text, caption, type});
        return systemHost().messageBox(owner, text, caption, type);
    }
};

TestHost& testHost() {
    static TestHost h;
    // setHost runs on every call, not only the first, so the host is always this one.
    setHost(&h);
    return h;
}

}  // namespace

void setMillisSource(MillisSource source) { testHost().millis = std::move(source); }
void setLocalDateSource(LocalDateSource source) { testHost().date = std::move(source); }
void setReportedPlatformId(DWORD platformId) { testHost().platform = platformId; }
void setLibraryFolder(const std::string& folder) { testHost().folder = folder; }
void setMessageBoxHook(MessageBoxHook hook) { testHost().boxes = std::move(hook); }

}  // namespace platform
