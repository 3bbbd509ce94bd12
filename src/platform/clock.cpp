#include "platform/clock.h"

#include "platform/host.h"
#ifdef _WIN32
#include "platform/win32_windows.h"
#endif

namespace platform {
namespace {

#ifdef _WIN32
int64_t monotonicNanos() {
    LARGE_INTEGER frequency, count;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&count);
    const int64_t seconds = count.QuadPart / frequency.QuadPart;
    const int64_t rest = count.QuadPart % frequency.QuadPart;
    return seconds * 1000000000 + rest * 1000000000 / frequency.QuadPart;
}

bool toLocalTime(const std::time_t* time, std::tm* out) { return localtime_s(out, time) == 0; }
#else
int64_t monotonicNanos() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

bool toLocalTime(const std::time_t* time, std::tm* out) { return localtime_r(time, out) != nullptr; }
#endif

// The instant the clock counts from: taken by whichever comes first, the
// first reading or this file's static initialisation, so that readings made
// during another file's static initialisation are counted from there too.
int64_t processStart() {
    static const int64_t start = monotonicNanos();
    return start;
}
[[maybe_unused]] const int64_t g_touchStart = processStart();

}  // namespace

int32_t clockMillis() { return host().clockMillis(); }

int32_t SystemHost::clockMillis() {
    const int64_t elapsed = (monotonicNanos() - processStart()) / 1000000;
    // Wrap modulo 2^32 like a 32-bit millisecond counter.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(elapsed)));
}

uint32_t millisElapsed(int32_t since, int32_t now) {
    return static_cast<uint32_t>(now) - static_cast<uint32_t>(since);
}

bool millisPassed(int32_t since, int32_t now, int32_t periodMs) {
    const uint32_t period = periodMs > 0 ? static_cast<uint32_t>(periodMs) : 0u;
    return millisElapsed(since, now) >= period;
}

int32_t millisUntilPassed(int32_t since, int32_t now, int32_t periodMs) {
    if (millisPassed(since, now, periodMs)) return 0;
    // Here the time gone is below periodMs, so the rest fits.
    return static_cast<int32_t>(static_cast<uint32_t>(periodMs) - millisElapsed(since, now));
}

std::time_t calendarTime() { return std::time(nullptr); }

bool localDate(int* day, int* month) { return host().localDate(day, month); }

bool SystemHost::localDate(int* day, int* month) {
    std::time_t now = calendarTime();
    std::tm local;
    if (now == static_cast<std::time_t>(-1) || !toLocalTime(&now, &local)) return false;
    *day = local.tm_mday;
    *month = local.tm_mon + 1;
    return true;
}

}  // namespace platform
