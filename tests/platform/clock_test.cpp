/*
 * Checks the platform clock: clockMillis counts wall milliseconds from process start in an int32.
 * The elapsed-time helpers compare two readings even after the count wraps. The millisecond and
 * local-date sources can each be swapped for a function and set back to the real clock with
 * nullptr. The emulated SystemParametersInfoA and GetVersionExA are checked too: the running flag
 * reports its previous state, and the version reports NT unless a test picks another platform.
 */
#include <gtest/gtest.h>
#include <time.h>

#include <cstdint>

#include "platform/clock.h"
#include "platform/system_state.h"
#include "support/test_host.h"

TEST(Clock, CountsWallMillisecondsNotProcessorTime) {
    const int32_t before = platform::clockMillis();
    // Sleeping uses no processor time: a processor-time clock would not move.
    timespec pause{0, 30 * 1000 * 1000};
    nanosleep(&pause, nullptr);
    const int32_t after = platform::clockMillis();
    EXPECT_GE(after - before, 30);
    EXPECT_LT(after - before, 5000);  // milliseconds, not microseconds
    EXPECT_GE(before, 0);  // counted from process start, not from boot or the epoch
    EXPECT_LT(before, 10 * 60 * 1000);
    int32_t last = after;
    // A thousand readings in a row never go backwards.
    for (int i = 0; i < 1000; ++i) {
        int32_t now = platform::clockMillis();
        EXPECT_GE(now, last);
        last = now;
    }
}

TEST(Clock, ReadingsAreComparedAcrossTheWrap) {
    struct Case {
        int32_t since;
        int32_t now;
        uint32_t elapsed;
        int32_t period;
        bool passed;
        int32_t until;
    };
    // elapsed is now minus since, taken as uint32. For example, INT32_MAX-5 to INT32_MIN+4 is 10.
    // The period has passed once elapsed reaches it, and until is what is left or 0. A reading
    // that appears to be behind the start wraps to a huge elapsed value, so it counts as long
    // passed.
    const Case cases[] = {
        {0, 0, 0, 10, false, 10},
        {100, 109, 9, 10, false, 1},
        {100, 110, 10, 10, true, 0},
        {-50, 50, 100, 100, true, 0},
        {INT32_MAX - 5, INT32_MIN + 4, 10, 11, false, 1},  // across the wrap
        {INT32_MAX - 5, INT32_MIN + 5, 11, 11, true, 0},
        {INT32_MAX - 999, INT32_MIN + 1, 1001, 1000, true, 0},
        {INT32_MAX, INT32_MIN, 1, 250, false, 249},
        {200, 100, 0xFFFFFF9Cu, 250, true, 0},  // more than 2^31 ms ago: long passed
        {INT32_MIN, INT32_MAX, 0xFFFFFFFFu, INT32_MAX, true, 0},
        {5, 5, 0, 0, true, 0},
        {5, 5, 0, -7, true, 0},  // a negative period counts as none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.since << " to " << c.now << " for " << c.period);
        EXPECT_EQ(platform::millisElapsed(c.since, c.now), c.elapsed);
        EXPECT_EQ(platform::millisPassed(c.since, c.now, c.period), c.passed);
        EXPECT_EQ(platform::millisUntilPassed(c.since, c.now, c.period), c.until);
    }
}

TEST(Clock, AChosenSourceReplacesTheClockUntilReset) {
    int32_t fake = INT32_MAX - 3;
    // The lambda captures fake by reference, so each reading returns its current value.
    platform::setMillisSource([&] { return fake; });
    EXPECT_EQ(platform::clockMillis(), INT32_MAX - 3);
    fake = INT32_MIN;
    EXPECT_EQ(platform::clockMillis(), INT32_MIN);
    // nullptr puts the real clock back, so later tests see times counted from process start again.
    platform::setMillisSource(nullptr);
    EXPECT_GE(platform::clockMillis(), 0);
    EXPECT_LT(platform::clockMillis(), 10 * 60 * 1000);
}

TEST(Clock, LocalDateFromTheSystemOrAChosenSource) {
    std::time_t now = platform::calendarTime();
    std::tm local;
    ASSERT_NE(localtime_r(&now, &local), nullptr);
    int day = 0, month = 0;
    // With no source chosen, the date comes from the system's local time.
    ASSERT_TRUE(platform::localDate(&day, &month));
    // Around midnight the two readings may fall on different days.
    if (day == local.tm_mday) {
        EXPECT_EQ(month, local.tm_mon + 1);
    }
    EXPECT_GE(day, 1);
    EXPECT_LE(day, 31);

    // A chosen source supplies the date and the result.
    platform::setLocalDateSource([](int* d, int* m) {
        *d = 21;
        *m = 12;
        return true;
    });
    EXPECT_TRUE(platform::localDate(&day, &month));
    EXPECT_EQ(day, 21);
    EXPECT_EQ(month, 12);
    // A source that returns false makes localDate fail.
    platform::setLocalDateSource([](int*, int*) { return false; });
    EXPECT_FALSE(platform::localDate(&day, &month));
    platform::setLocalDateSource(nullptr);
    EXPECT_TRUE(platform::localDate(&day, &month));
}

TEST(SystemState, RunningFlagKeepsThePreviousState) {
    int previous = -1;
    // Setting the running flag stores the previous flag through the pointer: 0 the first time, 1
    // the second.
    ASSERT_TRUE(SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, 1, &previous, 0));
    EXPECT_EQ(previous, 0);
    EXPECT_TRUE(platform::screenSaverRunning());
    ASSERT_TRUE(SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, 1, &previous, 0));
    EXPECT_EQ(previous, 1);
    // A null pointer for the previous state is accepted.
    ASSERT_TRUE(SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, 0, nullptr, 0));
    EXPECT_FALSE(platform::screenSaverRunning());
    // Any other action fails and leaves the running flag as it was.
    EXPECT_FALSE(SystemParametersInfoA(17 /* another action */, 1, &previous, 0));
    EXPECT_FALSE(platform::screenSaverRunning());
}

TEST(SystemState, VersionReportsNTUnlessTestsChooseAnother) {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;
    ASSERT_TRUE(GetVersionExA(&info));
    EXPECT_EQ(info.dwPlatformId, VER_PLATFORM_WIN32_NT);

    platform::setReportedPlatformId(VER_PLATFORM_WIN32_WINDOWS);
    ASSERT_TRUE(GetVersionExA(&info));
    EXPECT_EQ(info.dwPlatformId, VER_PLATFORM_WIN32_WINDOWS);
    // Puts NT back so later tests see the default platform.
    platform::setReportedPlatformId(VER_PLATFORM_WIN32_NT);

    OSVERSIONINFOA wrongSize{};
    // A size other than sizeof(OSVERSIONINFOA) fails and leaves the structure untouched.
    wrongSize.dwOSVersionInfoSize = 20;
    EXPECT_FALSE(GetVersionExA(&wrongSize));
    EXPECT_EQ(wrongSize.dwPlatformId, 0u);
}
