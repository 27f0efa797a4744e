/*
 * Turns float coordinates into whole pixels first and then walks along one axis, working out the
 * other coordinate in double precision. The walk is cut to the page beforehand, while the computed
 * coordinate may still fall outside and is dropped by `Page::plot`. Boxes need no walk and go
 * straight to `Page::fill`.
 */
#include "console/screen/drawing.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "console/rounding.hpp"

namespace velkora {
namespace {

// Halves go away from zero here, unlike in `round_to_integer`: 0.5 becomes 1 and 2.5 becomes 3.
int nearest(double value) {
    return static_cast<int>(std::lround(value));
}

// Visits each whole value from `a` to `b` that lies on a page axis of this size. Walking only that
// part keeps a shape cheap however far it reaches.
void for_each_on_axis(int a, int b, int size, const auto& visit) {
    const int last = std::min(std::max(a, b), size - 1);
    for (int value = std::max(std::min(a, b), 0); value <= last; ++value) {
        visit(value);
    }
}

// Steps along the longer axis, so neighbouring pixels touch. From (0, 0) to (4, 2) it visits x
// from 0 to 4 and gets y = 0, 1, 1, 2, 2. The int differences cannot overflow, because rounded
// coordinates stay within a thousand million of zero.
void draw_segment(Page& page, int x1, int y1, int x2, int y2, Color color) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // A single point is handled apart, since the slope below would divide zero by zero.
    if (dx == 0 && dy == 0) {
        page.plot(x1, y1, color);
    } else if (std::abs(dx) >= std::abs(dy)) {
        for_each_on_axis(x1, x2, Page::width,
                         [&](int x) { page.plot(x, nearest(y1 + (x - x1) * dy / dx), color); });
    } else {
        for_each_on_axis(y1, y2, Page::height,
                         [&](int y) { page.plot(nearest(x1 + (y - y1) * dx / dy), y, color); });
    }
}

}  // namespace

void set_pixel(Page& page, Point point, Color color) {
    page.plot(round_to_integer(point.x), round_to_integer(point.y), color);
}

void draw_line(Page& page, Point from, Point to, Color color, Shape shape) {
    const int x1 = round_to_integer(from.x);
    const int y1 = round_to_integer(from.y);
    const int x2 = round_to_integer(to.x);
    const int y2 = round_to_integer(to.y);
    // minmax returns references, so its arguments must be variables that live as long as the names
    // bound here.
    const auto [left, right] = std::minmax(x1, x2);
    const auto [top, bottom] = std::minmax(y1, y2);

    switch (shape) {
    case Shape::line:
        draw_segment(page, x1, y1, x2, y2, color);
        break;
    case Shape::box:
        page.fill(left, top, right, top, color);
        page.fill(left, bottom, right, bottom, color);
        page.fill(left, top, left, bottom, color);
        page.fill(right, top, right, bottom, color);
        break;
    case Shape::filled_box:
        page.fill(left, top, right, bottom, color);
        break;
    }
}

// A negative radius counts as its absolute value, and a radius that rounds to 0 plots the centre
// alone.
void draw_circle(Page& page, Point center, float radius, Color color) {
    const int center_x = round_to_integer(center.x);
    const int center_y = round_to_integer(center.y);
    const int r = std::abs(round_to_integer(radius));
    // Half the width of the circle at this distance from the centre. With r = 5 and offset 3 it is
    // sqrt(2 * 8) = 4. The cast comes before the multiplication, which would overflow an int for a
    // large radius.
    const auto half_chord = [r](int offset) {
        return nearest(std::sqrt(static_cast<double>(r - offset) * (r + offset)));
    };

    // The flat top and bottom are drawn by column and the steep sides by row, so no gap opens.
    const int reach = nearest(r / std::numbers::sqrt2);
    // With r = 5, `reach` is 4, so the columns from -4 to 4 around the centre get a pixel above
    // and one below.
    for_each_on_axis(center_x - reach, center_x + reach, Page::width, [&](int x) {
        page.plot(x, center_y - half_chord(x - center_x), color);
        page.plot(x, center_y + half_chord(x - center_x), color);
    });
    for_each_on_axis(center_y - reach, center_y + reach, Page::height, [&](int y) {
        page.plot(center_x - half_chord(y - center_y), y, color);
        page.plot(center_x + half_chord(y - center_y), y, color);
    });
}

}  // namespace velkora
