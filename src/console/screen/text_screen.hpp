// The page seen as 80 columns by 30 rows of text, both counted from 1. Rows 1 to 29 scroll.
#pragma once

#include <string_view>

#include "console/screen/font/glyphs.hpp"
#include "console/screen/page.hpp"

namespace velkora {

inline constexpr int text_columns = Page::width / glyph_width;
inline constexpr int text_rows = Page::height / glyph_height;

class TextScreen {
public:
    Page& page() { return page_; }

    void clear_screen();
    void locate_cursor(int row, int column);
    void locate_cursor(int row) { locate_cursor(row, column_); }
    void set_colors(Color foreground, Color background = Color::black);

    // Starts a new row if the text would not fit into the rest of this one.
    void fit_on_line(std::string_view text);
    void print_string(std::string_view text);
    void end_line();

protected:
    void erase_last_character();

    // Underlines the cursor's cell. A second call brings back what was there.
    void flip_cursor();

private:
    // A character in the last column holds the cursor until more text comes, so that a full row is
    // not followed by an empty one.
    bool cursor_is_held() const { return column_ > text_columns; }
    void paint_cell(char character);

    Page page_;
    int row_ = 1;
    int column_ = 1;
    Color foreground_ = Color::white;
    Color background_ = Color::black;
};

}  // namespace velkora
