// What the display reports made into the monitors that get a picture each,
// and the choice between two reports of the same screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/monitor_layout.h"

namespace {

using Rects = std::vector<RECT>;

// Writes the rectangles in order as "[left,top right,bottom]", so comparing two such strings also
// checks the order of the monitors, and a failure prints both lists readably.
std::string text(const Rects& rects) {
    std::string s;
    for (const RECT& r : rects)
        s += "[" + std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right) +
             "," + std::to_string(r.bottom) + "]";
    return s;
}

// One arrangeMonitors case: the screen's size, the rectangles as reported, and the monitors
// expected back, in order. The name becomes the test's name through the lambda at the end of the
// instantiation, so it must be unique and made of letters and digits only.
struct LayoutCase {
    const char* name;
    int width, height;
    Rects reported;
    Rects expected;
};

class ArrangeMonitors : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ArrangeMonitors, GivesSeparateMonitorsOnTheScreen) {
    const LayoutCase& c = GetParam();
    // The reported order is not kept. TwoSideBySide reports the right monitor first and still
    // expects them left to right, and StackedTopToBottom expects top to bottom.
    EXPECT_EQ(text(platform::arrangeMonitors(c.reported, c.width, c.height)), text(c.expected));
}

// Worked cases. In PartlyOverlappingJoined, 0..1920 and 1600..3000 share x 1600..1920, so they
// become their bounding box 0,0 3000,1080. In AJoinedPairMeetsAThird, 900..2100 overlaps both
// others, so all three join. In TouchingIsNotOverlapping, a right edge of 1000 meeting a left edge
// of 1000 keeps two monitors. In CutToTheScreen, -100,-50 becomes 0,0 and 2500,1200 becomes
// 1920,1080. A zero-width, an off-screen (2000 > 1920) and an inverted rectangle leave nothing,
// which gives the whole screen.
INSTANTIATE_TEST_SUITE_P(
    Reports, ArrangeMonitors,
    ::testing::Values(
        LayoutCase{"OneMonitor", 1920, 1080, {{0, 0, 1920, 1080}}, {{0, 0, 1920, 1080}}},
        LayoutCase{"TwoSideBySide", 3840, 1080, {{1920, 0, 3840, 1080}, {0, 0, 1920, 1080}},
                   {{0, 0, 1920, 1080}, {1920, 0, 3840, 1080}}},
        LayoutCase{"DifferentSizesTheSmallerLower", 3200, 1080, {{0, 0, 1920, 1080}, {1920, 56, 3200, 1080}},
                   {{0, 0, 1920, 1080}, {1920, 56, 3200, 1080}}},
        LayoutCase{"StackedTopToBottom", 1920, 2160, {{0, 1080, 1920, 2160}, {0, 0, 1920, 1080}},
                   {{0, 0, 1920, 1080}, {0, 1080, 1920, 2160}}},
        LayoutCase{"ClonedOutputsOnce", 1920, 1080, {{0, 0, 1920, 1080}, {0, 0, 1920, 1080}},
                   {{0, 0, 1920, 1080}}},
        LayoutCase{"ACloneOfAnotherSizeShowsTheLargerPicture", 1920, 1080,
                   {{0, 0, 1280, 1024}, {0, 0, 1920, 1080}}, {{0, 0, 1920, 1080}}},
        LayoutCase{"PartlyOverlappingJoined", 3000, 1080, {{0, 0, 1920, 1080}, {1600, 0, 3000, 900}},
                   {{0, 0, 3000, 1080}}},
        LayoutCase{"AJoinedPairMeetsAThird", 3000, 1000,
                   {{2000, 0, 3000, 1000}, {0, 0, 1000, 1000}, {900, 0, 2100, 500}},
                   {{0, 0, 3000, 1000}}},
        LayoutCase{"TouchingIsNotOverlapping", 2000, 1000, {{0, 0, 1000, 1000}, {1000, 0, 2000, 1000}},
                   {{0, 0, 1000, 1000}, {1000, 0, 2000, 1000}}},
        LayoutCase{"CutToTheScreen", 1920, 1080, {{-100, -50, 1000, 1080}, {1000, 0, 2500, 1200}},
                   {{0, 0, 1000, 1080}, {1000, 0, 1920, 1080}}},
        LayoutCase{"NoneReportedIsTheWholeScreen", 2560, 1440, {}, {{0, 0, 2560, 1440}}},
        LayoutCase{"OnlyEmptyOrOffScreenIsTheWholeScreen", 1920, 1080,
                   {{0, 0, 0, 1080}, {2000, 0, 2500, 100}, {10, 10, 5, 20}}, {{0, 0, 1920, 1080}}},
        LayoutCase{"AScreenWithoutSizeHasNone", 0, 0, {{0, 0, 1920, 1080}}, {}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// One chooseMonitors case: two reports of the same screen and the monitors expected from the
// choice.
struct ChoiceCase {
    const char* name;
    Rects first, second;
    Rects expected;
};

class ChooseMonitors : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseMonitors, TakesTheReportThatCoversMore) {
    const ChoiceCase& c = GetParam();
    // Every choice case uses a 3840 x 1080 screen, which the two halves below cover exactly.
    EXPECT_EQ(text(platform::chooseMonitors(c.first, c.second, 3840, 1080)), text(c.expected));
}

// The two halves of that screen meet at x 1920, so {kLeft, kRight} covers all of it and either one
// alone covers half.
const RECT kLeft{0, 0, 1920, 1080};
const RECT kRight{1920, 0, 3840, 1080};

// The report covering the larger area wins, whatever its order. An empty report covers nothing,
// and when both are empty the result is the whole screen, as with arrangeMonitors when nothing is
// reported.
INSTANTIATE_TEST_SUITE_P(
    Reports, ChooseMonitors,
    ::testing::Values(
        // Xinerama joining two screens: XRandR knows only the first.
        ChoiceCase{"TheSecondCoversMore", {kLeft}, {kLeft, kRight}, {kLeft, kRight}},
        ChoiceCase{"TheFirstCoversMore", {kLeft, kRight}, {kRight}, {kLeft, kRight}},
        // The same area: the first report's monitors, however the second splits it.
        ChoiceCase{"ATieKeepsTheFirst", {{0, 0, 3840, 1080}}, {kLeft, kRight}, {{0, 0, 3840, 1080}}},
        ChoiceCase{"AnEmptySecondCountsForNothing", {kLeft}, {}, {kLeft}},
        ChoiceCase{"AnEmptyFirstCountsForNothing", {}, {kRight}, {kRight}},
        ChoiceCase{"BothEmptyIsTheWholeScreen", {}, {}, {{0, 0, 3840, 1080}}}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

}  // namespace
