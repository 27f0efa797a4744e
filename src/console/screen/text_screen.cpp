/*
 * Paints characters into the page's pixels at a cursor that moves on with each one. The column may
 * run one past the right edge, and that held state is resolved only when the next character is
 * printed, so code that turns the column into pixels must allow for it. Nothing remembers the text
 * itself: scrolling, erasing and the cursor all work on pixels.
 */
#include "console/screen/text_screen.hpp"

#include <algorithm>

namespace velkora {
namespace {

// Row 29. The row below it is reached only by `locate_cursor` and keeps its picture when the
// others scroll.
constexpr int last_scrolling_row = text_rows - 1;
constexpr int cursor_height = 2;

// Drops whole rows from the front of a text so long that they would scroll away unseen.
std::string_view visible_end_of(std::string_view text) {
    // Keeps at least 60 rows' worth. A text of 8000 characters fills 100 rows, so the first 3200
    // are dropped. Dropping whole rows leaves the rest in the same columns.
    constexpr std::size_t rows_kept = std::size_t{2} * text_rows;
    const std::size_t rows = text.size() / text_columns;
    return rows > rows_kept ? text.substr((rows - rows_kept) * text_columns) : text;
}

}  // namespace

void TextScreen::clear_screen() {
    page_.fill(0, 0, Page::width - 1, Page::height - 1, Color::black);
    locate_cursor(1, 1);
}

void TextScreen::locate_cursor(int row, int column) {
    row_ = std::clamp(row, 1, text_rows);
    column_ = std::clamp(column, 1, text_columns);
}

void TextScreen::set_colors(Color foreground, Color background) {
    foreground_ = foreground;
    background_ = background;
}

void TextScreen::fit_on_line(std::string_view text) {
    // From column 75 a text of 6 ends in column 80 and stays; one of 7 would reach 81 and moves
    // down. In column 1 a new row would gain nothing.
    if (column_ > 1 && !cursor_is_held() && column_ + std::ssize(text) - 1 > text_columns) {
        end_line();
    }
}

void TextScreen::print_string(std::string_view text) {
    for (const char character : visible_end_of(text)) {
        if (cursor_is_held()) {
            end_line();
        }
        paint_cell(character);
        ++column_;
    }
}

void TextScreen::end_line() {
    // From row 29 or 30 the picture moves up and the cursor ends on row 29.
    if (row_ >= last_scrolling_row) {
        page_.scroll_up(last_scrolling_row * glyph_height, glyph_height);
    }
    locate_cursor(std::min(row_ + 1, last_scrolling_row), 1);
}

void TextScreen::erase_last_character() {
    // A held cursor steps from column 81 back to 80. In column 1 it goes to the end of the row
    // above, and at the top left it stays.
    if (column_ > 1) {
        --column_;
    } else if (row_ > 1) {
        locate_cursor(row_ - 1, text_columns);
    }
    paint_cell(' ');
}

void TextScreen::flip_cursor() {
    // A held cursor is drawn in column 80, since its own column lies off the page.
    const int left = (std::min(column_, text_columns) - 1) * glyph_width;
    for (int y = row_ * glyph_height - cursor_height; y < row_ * glyph_height; ++y) {
        for (int x = left; x < left + glyph_width; ++x) {
            Color& pixel = page_.row(y)[x];
            // Flipping all four bits turns black into white and 7 into 8; doing so twice restores
            // the colour.
            pixel = static_cast<Color>(static_cast<int>(pixel) ^ static_cast<int>(Color::white));
        }
    }
}

void TextScreen::paint_cell(char character) {
    const int left = (column_ - 1) * glyph_width;
    int y = (row_ - 1) * glyph_height;
    // The cast keeps codes from 128 up from becoming negative indexes where char is signed.
    for (const unsigned bits : glyphs[static_cast<unsigned char>(character)]) {
        Color* pixels = page_.row(y++) + left;
        for (int x = 0; x < glyph_width; ++x) {
            pixels[x] = (bits & (0x80U >> x)) != 0 ? foreground_ : background_;
        }
    }
}

}  // namespace velkora
