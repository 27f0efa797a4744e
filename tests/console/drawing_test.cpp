/*
 * Draws on a blank Page and counts or samples pixels through Screen. The shapes are tested
 * together with the fill, because a single gap in an outline lets the colour run out over the
 * page.
 */
#include "console/screen/drawing.hpp"

#include <limits>

#include "support/matchers.hpp"

namespace velkora {
namespace {

using enum Color;

TEST(Drawing, BoxesIncludeBothCornersRoundedHalfToEven) {
    Page page;
    // Halves go to the even neighbour: x runs from 10 to 14 and y from 20 to 22, which is 5 by 3
    // pixels. Rounding halves up would give 11 to 14 and 21 to 22.
    draw_line(page, {13.5F, 20.5F}, {10.5F, 21.5F}, red, Shape::filled_box);
    draw_line(page, {100, 100}, {140, 140}, green, Shape::box);

    const Screen screen(page);
    EXPECT_EQ(screen.count(red), 5 * 3);
    EXPECT_EQ(screen.count(red, 10, 20, 14, 22), 5 * 3);
    // Each side is 41 pixels long and the four corners are shared, so 4 * 41 - 4 = 160.
    EXPECT_EQ(screen.count(green), 4 * 40);
}

TEST(Drawing, CirclesAndSlantedLinesHoldAFill) {
    for (int radius = 1; radius <= 60; ++radius) {
        Page page;
        draw_circle(page, {100, 100}, static_cast<float>(radius), white);
        flood_fill(page, {100, 100}, red, white);
        const Screen screen(page);
        // The corner of the page turns red if the outline has a gap. The next two checks want the
        // fill to reach right up to the outline, and the outline to lie exactly one radius away.
        ASSERT_EQ(screen.pixel(0, 0), black) << "radius " << radius;
        ASSERT_EQ(screen.pixel(100 + radius - 1, 100), red) << "radius " << radius;
        ASSERT_EQ(screen.pixel(100, 100 - radius), white) << "radius " << radius;
    }

    Page page;
    draw_line(page, {10, 10}, {200, 47}, white);
    draw_line(page, {200, 47}, {150, 300}, white);
    draw_line(page, {150, 300}, {10, 10}, white);
    flood_fill(page, {120, 100}, red, white);
    EXPECT_EQ(Screen(page).pixel(0, 0), black);
    // Lies deep in the narrow lower corner of the triangle, where a fill could stop too early.
    EXPECT_EQ(Screen(page).pixel(148, 280), red);
}

TEST(Drawing, AFillGoesRoundObstaclesAndThroughItsOwnColour) {
    Page page;
    draw_line(page, {100, 100}, {200, 200}, white, Shape::box);
    draw_line(page, {0, 300}, {639, 300}, red);
    flood_fill(page, {100, 100}, red, white);
    flood_fill(page, {-1, 0}, red, white);
    // The 640 pixels are the line alone, so neither fill has painted anything.
    ASSERT_EQ(Screen(page).count(red), 640) << "filled from the border, or from off the page";

    flood_fill(page, {0, 0}, red, white);
    // The fill crosses the line of its own colour at row 300 and covers the page except the closed
    // box, whose sides from 100 to 200 span 101 pixels.
    EXPECT_EQ(Screen(page).count(red), 640 * 480 - 101 * 101);
}

TEST(Drawing, ClipsAnyCoordinate) {
    using Limits = std::numeric_limits<float>;
    Page page;
    // Infinities, NaN and values beyond a 32-bit integer, next to one just off the page and one on
    // it. The loops check no pixels; it is enough that the calls return.
    const float values[] = {-Limits::infinity(), -3e9F, -1, 320, 3e9F, Limits::quiet_NaN()};
    for (const float a : values) {
        for (const float b : values) {
            for (const Shape shape : {Shape::line, Shape::box, Shape::filled_box}) {
                draw_line(page, {a, b}, {b, -a}, red, shape);
            }
            draw_circle(page, {a, b}, a, red);
            draw_circle(page, {a, a}, b, red);
            set_pixel(page, {a, b}, red);
            flood_fill(page, {a, b}, green, red);
        }
    }

    // Starts from a blank page, since the loops above have left pixels behind.
    page = Page{};
    draw_line(page, {-1e6F, -1e6F}, {1e6F, 1e6F}, red);
    // The diagonal passes through (0, 0) with one pixel in each row, so the 480 rows of the page
    // set the count, and the last pixel is (479, 479).
    EXPECT_EQ(Screen(page).count(red), 480);
    EXPECT_EQ(Screen(page).pixel(479, 479), red);
}

}  // namespace
}  // namespace velkora
