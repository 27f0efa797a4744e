#include <vector>

#include "console/rounding.hpp"
#include "console/screen/drawing.hpp"

namespace velkora {
namespace {

// A run of pixels in one row.
struct Span {
    int y;
    int left;
    int right;
};

// Finds each run between borders that touches `probe`, adds it to the region, and paints it in the
// border colour so that it is not found again.
void claim_spans(Page& page, Span probe, Color border, std::vector<Span>& region) {
    if (!Page::contains(probe.left, probe.y)) {
        return;
    }
    const Color* row = page.row(probe.y);
    for (int x = probe.left; x <= probe.right; ++x) {
        if (row[x] == border) {
            continue;
        }
        int left = x;
        while (left > 0 && row[left - 1] != border) {
            --left;
        }
        while (x < Page::width - 1 && row[x + 1] != border) {
            ++x;
        }
        page.fill(left, probe.y, x, probe.y, border);
        region.push_back({probe.y, left, x});
    }
}

}  // namespace

void flood_fill(Page& page, Point start, Color color, Color border) {
    const int x = round_to_integer(start.x);
    std::vector<Span> region;
    claim_spans(page, {round_to_integer(start.y), x, x}, border, region);
    for (std::size_t next = 0; next < region.size(); ++next) {
        const auto [y, left, right] = region[next];
        claim_spans(page, {y - 1, left, right}, border, region);
        claim_spans(page, {y + 1, left, right}, border, region);
    }
    for (const auto [y, left, right] : region) {
        page.fill(left, y, right, y, color);
    }
}

}  // namespace velkora
