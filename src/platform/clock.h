// Time: a millisecond clock counted from process start on a monotonic clock,
// the calendar time and the local date.
#pragma once

#include <cstdint>
#include <ctime>

namespace platform {

// Milliseconds since the process started (monotonic, never processor time;
// the host's clock, see platform/host.h).
// The count wraps around after about 24.8 days; compare two readings only
// with the functions below, never by their order or a signed difference.
int32_t clockMillis();

// The milliseconds from the reading since to the later reading now. Worked
// out in unsigned arithmetic, so the wrap of the counter does not matter
// and nothing overflows; right whenever less than 2^32 ms (49.7 days) lie
// between the two readings, which callers that look at the clock at least
// that often can rely on.
uint32_t millisElapsed(int32_t since, int32_t now);

// Whether periodMs (negative counts as 0) have passed from since to now:
// the one test of every timer, poll and watch on this clock.
bool millisPassed(int32_t since, int32_t now, int32_t periodMs);

// The milliseconds still to go from now until periodMs have passed since
// since; 0 once they have.
int32_t millisUntilPassed(int32_t since, int32_t now, int32_t periodMs);

// Seconds since the epoch.
std::time_t calendarTime();

// Today's day of the month (1..31) and month (1..12) in local time (the
// host's date); false when the conversion fails.
bool localDate(int* day, int* month);

}  // namespace platform
