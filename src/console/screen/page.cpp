#include "console/screen/page.hpp"

#include <algorithm>
#include <cstring>

namespace velkora {

void Page::fill(int left, int top, int right, int bottom, Color color) {
    left = std::max(left, 0);
    const int length = std::min(right, width - 1) - left + 1;
    if (length <= 0) {
        return;
    }
    for (int y = std::max(top, 0); y <= std::min(bottom, height - 1); ++y) {
        std::memset(row(y) + left, static_cast<int>(color), static_cast<std::size_t>(length));
    }
}

void Page::scroll_up(int end, int distance) {
    std::memmove(row(0), row(distance), static_cast<std::size_t>(end - distance) * width);
    fill(0, end - distance, width - 1, end - 1, Color::black);
}

bool Page::operator==(const Page& other) const {
    // The vectors' own comparison would go pixel by pixel, and this runs before every wait.
    return std::memcmp(pixels_.data(), other.pixels_.data(), pixels_.size()) == 0;
}

}  // namespace velkora
