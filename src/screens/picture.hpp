// Small pictures as data: strokes placed from a corner and drawn in order.
#pragma once

#include <initializer_list>

#include "console/screen/drawing.hpp"

namespace velkora {

// One drawing step, with the fields of all kinds side by side. A shape uses from, to and shape; a
// fill uses from and border; a circle uses from as its centre, and radius; dots use the colour
// alone. Fields that a kind does not use keep their defaults and are ignored.
struct Stroke {
    enum class Kind { shape, fill, circle, dots };

    Kind kind;
    Color color;
    // Points count from the picture's corner, not the page's: {2, 2} in a picture at {320, 240}
    // lands on {322, 242}.
    Point from{};
    Point to{};
    Shape shape = Shape::line;
    Color border = Color::black;
    float radius = 0;
};

using Picture = std::initializer_list<Stroke>;

// This and the two box helpers fill the fields by position, so they depend on the order in which
// Stroke declares them.
constexpr Stroke segment(Point from, Point to, Color color) {
    return {Stroke::Kind::shape, color, from, to, Shape::line};
}

constexpr Stroke box(Point from, Point to, Color color) {
    return {Stroke::Kind::shape, color, from, to, Shape::box};
}

constexpr Stroke filled_box(Point from, Point to, Color color) {
    return {Stroke::Kind::shape, color, from, to, Shape::filled_box};
}

constexpr Stroke fill(Point start, Color color, Color border) {
    return {.kind = Stroke::Kind::fill, .color = color, .from = start, .border = border};
}

constexpr Stroke circle(Point center, float radius, Color color) {
    return {.kind = Stroke::Kind::circle, .color = color, .from = center, .radius = radius};
}

// 25 single pixels, spread over a map cell.
constexpr Stroke dots(Color color) {
    return {.kind = Stroke::Kind::dots, .color = color};
}

// Reads the list only during the call, so one written in braces as the argument lives long enough.
void draw_picture(Page& page, Point corner, Picture picture);

}  // namespace velkora
