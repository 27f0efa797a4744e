// The screen page: 640 by 480 pixels of 16 colours.
#pragma once

#include <cstddef>
#include <vector>

#include "console/screen/color.hpp"

namespace velkora {

class Page {
public:
    static constexpr int width = 640;
    static constexpr int height = 480;

    static constexpr bool contains(int x, int y) {
        return x >= 0 && x < width && y >= 0 && y < height;
    }

    // The pixels of one row, which must lie on the page.
    Color* row(int y) { return &pixels_[static_cast<std::size_t>(y) * width]; }
    const Color* row(int y) const { return &pixels_[static_cast<std::size_t>(y) * width]; }

    // These two leave out whatever lies off the page. A rectangle includes all four of its edges.
    void plot(int x, int y, Color color) {
        if (contains(x, y)) {
            row(y)[x] = color;
        }
    }
    void fill(int left, int top, int right, int bottom, Color color);

    // Moves the picture above row `end` up by `distance` and blackens the strip that it leaves.
    void scroll_up(int end, int distance);

    bool operator==(const Page& other) const;

private:
    std::vector<Color> pixels_ = std::vector(std::size_t{width} * height, Color::black);
};

}  // namespace velkora
