/*
 * Checks how parseCommandLine sorts an argument list. Tails that use classic screen saver
 * switches, or that name none of the hack options, are Classic and go to chooseRunMode. Lists of
 * hack options become HackOptions, unknown options and bad values are Invalid with an error naming
 * the culprit, and help requests are Help. The file also checks usageText and how chooseHackTarget
 * picks a window from the options, XSCREENSAVER_WINDOW and the root window. It also checks how
 * hackFrameGapMillis turns --delay into a gap between frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/hack_options.h"
#include "shell/screensaver_app.h"

using Args = std::vector<std::string>;

namespace {

// Joins the arguments with single spaces to give the tail string that chooseRunMode and
// previewParentFromTail read; no arguments give an empty string.
std::string joined(const Args& args) {
    std::string out;
    for (const std::string& a : args) out += (out.empty() ? "" : " ") + a;
    return out;
}

// An accepted argument list and a predicate that its parsed HackOptions must satisfy.
struct AcceptedCase {
    Args args;
    std::function<bool(const HackOptions&)> holds;
};

}  // namespace

// Every tail that holds a screen saver switch, anywhere and in any word,
// runs the switch's mode; so does one that names none of our options.
TEST(HackCommandLine, TailsWithASwitchOrNoOptionRunTheirMode) {
    struct Case {
        Args args;
        RunMode mode;
    };
    // The mixed tails show precedence: /a beats /s, /p beats /a, and /testpreview beats /p.
    // Unknown words on their own, such as "-x", "---root" or "word", still count as Classic and
    // open the configure dialog.
    const Case cases[] = {
        {{}, RunMode::ConfigureDialog},
        {{"/s"}, RunMode::FullScreen},
        {{"/S"}, RunMode::FullScreen},
        {{"-s"}, RunMode::FullScreen},
        {{"-sfoo"}, RunMode::FullScreen},
        {{"--s"}, RunMode::FullScreen},
        {{"/s", "-x"}, RunMode::FullScreen},
        {{"-x", "/s"}, RunMode::FullScreen},
        {{"--root", "/s"}, RunMode::FullScreen},
        {{"-fps", "-s"}, RunMode::FullScreen},
        {{"/c"}, RunMode::ConfigureDialog},
        {{"/c:1234"}, RunMode::ConfigureDialog},
        {{"-C:55"}, RunMode::ConfigureDialog},
        {{"-config"}, RunMode::ConfigureDialog},
        {{"-x"}, RunMode::ConfigureDialog},
        {{"--bogus"}, RunMode::ConfigureDialog},
        {{"---root"}, RunMode::ConfigureDialog},
        {{"word"}, RunMode::ConfigureDialog},
        {{"/a"}, RunMode::PasswordChange},
        {{"-a", "77"}, RunMode::PasswordChange},
        {{"/s", "/a"}, RunMode::PasswordChange},
        {{"/p", "123"}, RunMode::Preview},
        {{"-p", "123"}, RunMode::Preview},
        {{"-p1234"}, RunMode::Preview},
        {{"/p", "-5"}, RunMode::Preview},
        {{"/a", "/p", "99"}, RunMode::Preview},
        {{"--window", "-p", "7"}, RunMode::Preview},
        {{"/testpreview"}, RunMode::TestPreview},
        {{"/p", "99", "/testpreview"}, RunMode::TestPreview},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.args);
        // Every one of these tails parses as Classic, even those that mix in a hack option such as
        // --root, --window or -fps.
        EXPECT_EQ(line.kind, CommandLineKind::Classic) << joined(c.args) << ": " << line.error;
        EXPECT_EQ(chooseRunMode(joined(c.args)), c.mode) << joined(c.args);
    }
    // The handle after the switch and one character, as atoi reads it.
    EXPECT_EQ(previewParentFromTail(joined({"-p1234"})), hwndFromId(234));
}

TEST(HackCommandLine, ReadsEveryOptionWithOneDashOrTwo) {
    // 0x1A reads as 26 and 0X2a as 42, because the prefix and digits take either case. --window
    // alone gives 640x400, and when an option repeats the last one wins, as with --wind 50 then
    // 70. With --root alone nothing is overridden, the frame rate is not shown and the delay is
    // 30000.
    const AcceptedCase cases[] = {
        {{"-root"}, [](const HackOptions& o) { return o.root && !o.hasWindowId && !o.ownWindow; }},
        {{"--root"}, [](const HackOptions& o) { return o.root; }},
        {{"--window-id", "0x1A"}, [](const HackOptions& o) { return o.hasWindowId && o.windowId == 26; }},
        {{"-window-id", "42"}, [](const HackOptions& o) { return o.hasWindowId && o.windowId == 42; }},
        {{"--window-id=0X2a"}, [](const HackOptions& o) { return o.windowId == 42; }},
        {{"--window"}, [](const HackOptions& o) { return o.ownWindow && o.width == 640 && o.height == 400; }},
        {{"--geometry", "800x500"},
         [](const HackOptions& o) { return o.width == 800 && o.height == 500 && !o.hasPosition; }},
        {{"-geometry", "320X200+10+20"},
         [](const HackOptions& o) { return o.width == 320 && o.height == 200 && o.hasPosition && o.x == 10 && o.y == 20; }},
        {{"--fps"}, [](const HackOptions& o) { return o.showFps; }},
        {{"--delay", "20000"}, [](const HackOptions& o) { return o.delayMicros == 20000; }},
        {{"--visual", "GL", "-install", "--root"}, [](const HackOptions& o) { return o.root; }},
        {{"--wind", "0"}, [](const HackOptions& o) { return o.overrides.xSpeed == 0; }},
        {{"--wind=100"}, [](const HackOptions& o) { return o.overrides.xSpeed == 100; }},
        {{"--change"}, [](const HackOptions& o) { return o.overrides.changeSkyDuring == 1; }},
        {{"--change", "--no-change"}, [](const HackOptions& o) { return o.overrides.changeSkyDuring == 0; }},
        {{"--frequency", "1"}, [](const HackOptions& o) { return o.overrides.changeFrequency == 1; }},
        {{"-frequency", "9"}, [](const HackOptions& o) { return o.overrides.changeFrequency == 9; }},
        {{"--no-keep-aspect", "--keep-aspect"}, [](const HackOptions& o) { return o.overrides.KeepAspect_1_6 == 1; }},
        {{"--no-keep-aspect"}, [](const HackOptions& o) { return o.overrides.KeepAspect_1_6 == 0; }},
        {{"--root"}, [](const HackOptions& o) { return o.overrides.empty() && !o.showFps && o.delayMicros == 30000; }},
        {{"--delay", "0"}, [](const HackOptions& o) { return o.delayMicros == 0; }},
        {{"--wind", "50", "--wind", "70"}, [](const HackOptions& o) { return o.overrides.xSpeed == 70; }},
        {{"--frequency", "5", "--frequency=2"}, [](const HackOptions& o) { return o.overrides.changeFrequency == 2; }},
    };
    for (const AcceptedCase& c : cases) {
        const CommandLine line = parseCommandLine(c.args);
        ASSERT_EQ(line.kind, CommandLineKind::Hack) << joined(c.args) << ": " << line.error;
        EXPECT_TRUE(c.holds(line.hack)) << joined(c.args);
    }
}

TEST(HackCommandLine, RefusesUnknownOptionsAndBadValuesNamingThem) {
    struct Case {
        Args args;
        const char* named;  // what the error must mention
    };
    // --wind takes 0 to 100 and --frequency takes 1 to 9. --window-id refuses 0, a bare 0x, digits
    // that are not decimal without the prefix, and 0x100000000, which needs more than 32 bits.
    // --delay refuses negatives and 10000001, a value with a leading space is refused, and a flag
    // such as --fps takes no =value. A missing or empty value is named by its option, since there
    // is no value to name.
    const Case cases[] = {
        {{"--root", "stray"}, "stray"},
        {{"--root", "--bogus"}, "--bogus"},
        {{"-x", "--window"}, "-x"},
        {{"--window-id", "-s"}, "-s"},  // a value, not a switch
        {{"--wind"}, "--wind"},
        {{"--wind", "101"}, "101"},
        {{"--wind", "-1"}, "-1"},
        {{"--wind", "5x"}, "5x"},
        {{"--wind", " 5"}, " 5"},
        {{"--wind", ""}, "--wind"},
        {{"--frequency", "0"}, "0"},
        {{"--frequency", "10"}, "10"},
        {{"--window-id", "0"}, "--window-id"},
        {{"--window-id", "0x"}, "0x"},
        {{"--window-id", "12ab"}, "12ab"},
        {{"--window-id", "0x100000000"}, "0x100000000"},
        {{"--window-id", "-5"}, "-5"},
        {{"--geometry", "800"}, "800"},
        {{"--geometry", "0x500"}, "0x500"},
        {{"--geometry", "800x500+10"}, "800x500+10"},
        {{"--delay", "-5"}, "-5"},
        {{"--delay", "10000001"}, "10000001"},
        {{"--fps=1"}, "--fps"},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.args);
        EXPECT_EQ(line.kind, CommandLineKind::Invalid) << joined(c.args);
        EXPECT_NE(line.error.find(c.named), std::string::npos) << joined(c.args) << ": " << line.error;
    }
}

TEST(HackCommandLine, HelpAndTheUsageText) {
    for (const Args& args : {Args{"--help"}, Args{"-h"}, Args{"--root", "-help"}})
        EXPECT_EQ(parseCommandLine(args).kind, CommandLineKind::Help) << joined(args);
    // Help does not excuse another error: an unknown option next to --help makes the list Invalid.
    EXPECT_EQ(parseCommandLine({"--help", "--bogus"}).kind, CommandLineKind::Invalid);
    const std::string usage = usageText("flurrydale");
    EXPECT_EQ(usage.rfind("usage: flurrydale ", 0), 0u);
    // The trailing space makes "--window " and "--wind " prove that those options are listed in
    // their own right, not only as the start of --window-id or --window.
    for (const char* option : {"--root", "--window-id", "--window ", "--geometry", "--fps", "--delay", "--visual",
                               "--install", "--wind ", "--change", "--no-change", "--frequency", "--keep-aspect",
                               "--no-keep-aspect", "/testpreview"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

TEST(HackTarget, WindowIdWinsOverRootWhichWinsOverOwnWindow) {
    struct Case {
        const char* name;
        Args args;
        const char* environment;
        bool given;
        uintptr_t window;
        bool error;
    };
    // Stands for the root window: --root falls back to it when XSCREENSAVER_WINDOW is absent or
    // empty.
    const uintptr_t root = 0x1e5;
    // --window-id wins wherever it stands. --root reads XSCREENSAVER_WINDOW in hexadecimal or
    // decimal, beats --window, and is an error if the variable cannot be read. --window ignores
    // the variable and chooses no window. With no window option, a readable variable is used, an
    // absent or empty one chooses no window, and an unreadable one is an error.
    const Case cases[] = {
        {"window id before root", {"--window-id", "7", "--root"}, "0x2a", true, 7, false},
        {"window id after root", {"--root", "--window-id", "0x7"}, "0x2a", true, 7, false},
        {"root in hexadecimal", {"--root"}, "0x2a", true, 42, false},
        {"root in decimal", {"--root", "--window"}, "42", true, 42, false},
        {"root without the variable", {"--root"}, nullptr, true, root, false},
        {"root with it empty", {"--root"}, "", true, root, false},
        {"root with it unreadable", {"--root"}, "window", true, 0, true},
        {"own window", {"--window"}, "0x2a", false, 0, false},
        {"nothing named: the variable", {"--fps"}, "0x2a", true, 42, false},
        {"nothing named, no variable", {"--fps"}, nullptr, false, 0, false},
        {"nothing named, the variable empty", {"--wind", "3"}, "", false, 0, false},
        {"nothing named, the variable unreadable", {"--fps"}, "0x", true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLine line = parseCommandLine(c.args);
        ASSERT_EQ(line.kind, CommandLineKind::Hack) << line.error;
        const HackTarget target = chooseHackTarget(line.hack, c.environment, root);
        EXPECT_EQ(target.given, c.given);
        EXPECT_EQ(!target.error.empty(), c.error);
        if (c.given && !c.error) {
            EXPECT_EQ(target.window, c.window);
        }
    }
}

TEST(HackTarget, DelayOnlyEverLengthensTheTimeBetweenFrames) {
    // The gap is the delay in whole milliseconds, rounded up and never below 11: 11000 gives 11,
    // 11001 gives 12, and 0 or 5000 still give 11.
    const std::pair<int32_t, int32_t> cases[] = {
        {0, 11}, {5000, 11}, {11000, 11}, {11001, 12}, {20000, 20}, {1000000, 1000}, {10000000, 10000},
    };
    for (const auto& c : cases) EXPECT_EQ(hackFrameGapMillis(c.first), c.second) << c.first;
}
