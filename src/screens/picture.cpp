/*
 * Turns a list of strokes into pixels, moving each one by the picture's corner. Strokes are
 * painted strictly in list order, so later ones cover earlier ones, and a fill needs its border
 * already on the page.
 */
#include "screens/picture.hpp"

namespace velkora {
namespace {

void draw_dot_grid(Page& page, Point first, int count, Color color) {
    constexpr int spacing = 10;
    for (int y = 0; y < count * spacing; y += spacing) {
        for (int x = 0; x < count * spacing; x += spacing) {
            set_pixel(page, first + Point{static_cast<float>(x), static_cast<float>(y)}, color);
        }
    }
}

}  // namespace

void draw_picture(Page& page, Point corner, Picture picture) {
    for (const Stroke& stroke : picture) {
        switch (stroke.kind) {
        case Stroke::Kind::shape:
            draw_line(page, corner + stroke.from, corner + stroke.to, stroke.color, stroke.shape);
            break;
        case Stroke::Kind::fill:
            flood_fill(page, corner + stroke.from, stroke.color, stroke.border);
            break;
        case Stroke::Kind::circle:
            draw_circle(page, corner + stroke.from, stroke.radius, stroke.color);
            break;
        case Stroke::Kind::dots:
            // A grid of 4 by 4 at 5, 15, 25 and 35, then one of 3 by 3 in the gaps between, with x
            // at 10, 20 and 30 and y at 11, 21 and 31: 16 + 9 = 25 dots, all inside the cell's
            // outline.
            draw_dot_grid(page, corner + Point{5, 5}, 4, stroke.color);
            draw_dot_grid(page, corner + Point{10, 11}, 3, stroke.color);
            break;
        }
    }
}

}  // namespace velkora
