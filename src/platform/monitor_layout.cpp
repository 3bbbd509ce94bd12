/*
 * Turns the monitor rectangles a display server reports into separate, non-overlapping monitors on
 * the screen, and picks the better of two such reports. arrangeMonitors clips each rectangle to
 * the screen and drops empty ones. It then repeatedly removes or merges overlapping pairs, falls
 * back to the whole screen, and sorts the result. chooseMonitors runs arrangeMonitors on both
 * reports and compares the area each one covers.
 */
#include "platform/monitor_layout.h"

#include <algorithm>

namespace platform {
namespace {

bool empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

bool overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

RECT around(const RECT& a, const RECT& b) {
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

// Sums width times height in long long, so large screens cannot overflow int. After
// arrangeMonitors no two rectangles overlap, so the sum is the area covered.
long long area(const std::vector<RECT>& monitors) {
    long long sum = 0;
    for (const RECT& r : monitors)
        sum += static_cast<long long>(r.right - r.left) * (r.bottom - r.top);
    return sum;
}

}  // namespace

std::vector<RECT> arrangeMonitors(const std::vector<RECT>& reported, int screenWidth, int screenHeight) {
    // A screen without size yields no monitors, even with reports, so the whole-screen fallback
    // below never applies.
    if (screenWidth <= 0 || screenHeight <= 0) return {};
    std::vector<RECT> kept;
    for (RECT r : reported) {
        // Clipping example: on a 1920x1080 screen, {-10, 0, 1930, 1080} becomes {0, 0, 1920,
        // 1080}.
        r.left = std::max<LONG>(r.left, 0);
        r.top = std::max<LONG>(r.top, 0);
        r.right = std::min<LONG>(r.right, screenWidth);
        r.bottom = std::min<LONG>(r.bottom, screenHeight);
        if (!empty(r)) kept.push_back(r);
    }
    // A rectangle inside another (a clone, or the same one twice) goes; one
    // that overlaps another partly is joined with it, and the joined one is
    // checked against all others again.
    for (bool changed = true; changed;) {
        changed = false;
        // Every change restarts both loops, so indices shifted by the erase are never reused. The
        // loop ends only when no pair overlaps.
        for (std::size_t i = 0; i < kept.size() && !changed; ++i) {
            for (std::size_t j = 0; j < kept.size() && !changed; ++j) {
                if (i == j || !overlap(kept[i], kept[j])) continue;
                // A rectangle that merely overlaps is merged into its bounding box. Example:
                // {0,0,100,100} and {50,50,150,100} become {0,0,150,100}. If kept[i] lies inside
                // kept[j], the bounding box is kept[j] itself, so the larger one survives.
                if (!inside(kept[j], kept[i])) kept[i] = around(kept[i], kept[j]);
                kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(j));
                changed = true;
            }
        }
    }
    if (kept.empty()) kept.push_back(RECT{0, 0, screenWidth, screenHeight});
    std::sort(kept.begin(), kept.end(), [](const RECT& a, const RECT& b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    return kept;
}

std::vector<RECT> chooseMonitors(const std::vector<RECT>& first, const std::vector<RECT>& second,
                                 int screenWidth, int screenHeight) {
    // A report without monitors says nothing about them.
    if (second.empty()) return arrangeMonitors(first, screenWidth, screenHeight);
    if (first.empty()) return arrangeMonitors(second, screenWidth, screenHeight);
    std::vector<RECT> a = arrangeMonitors(first, screenWidth, screenHeight);
    std::vector<RECT> b = arrangeMonitors(second, screenWidth, screenHeight);
    // On equal areas the first report wins.
    return area(b) > area(a) ? b : a;
}

}  // namespace platform
