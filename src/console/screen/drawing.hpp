// Lines, boxes, circles, pixels and fills. Coordinates are rounded to whole pixels and clipped to
// the page, and any float will do as one.
#pragma once

#include "console/screen/page.hpp"

namespace velkora {

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point operator+(Point offset) const { return {x + offset.x, y + offset.y}; }
};

enum class Shape { line, box, filled_box };

void set_pixel(Page& page, Point point, Color color);

// Both end points, or both corners, belong to the shape.
void draw_line(Page& page, Point from, Point to, Color color, Shape shape = Shape::line);

void draw_circle(Page& page, Point center, float radius, Color color);

// Spreads sideways, up and down but never diagonally, so a thin slanted line holds it.
void flood_fill(Page& page, Point start, Color color, Color border);

}  // namespace velkora
