/*
 * Turns the pixels of a page back into text. Each cell is reduced to a one-bit glyph and looked up
 * in a table built from the font; rows and the whole text are put together from these readings.
 * Text rows and columns count from 1, pixels from 0.
 */
#include "support/screen.hpp"

#include <algorithm>
#include <map>

#include "console/screen/text_screen.hpp"

namespace velkora {
namespace {

struct Reading {
    char character = ' ';
    bool has_cursor = false;
};

const std::map<Glyph, Reading>& readings() {
    static const auto known = [] {
        std::map<Glyph, Reading> all;
        for (std::size_t code = ' '; code < glyphs.size(); ++code) {
            all.emplace(glyphs[code], Reading{static_cast<char>(code)});
        }
        // A cursor shows as the two lowest pixel rows of a cell inverted. Since emplace keeps the
        // first entry for a glyph, a plain character wins over an underlined one that looks the
        // same.
        for (std::size_t code = ' '; code < glyphs.size(); ++code) {
            Glyph underlined = glyphs[code];
            underlined[glyph_height - 2] ^= 0xFF;
            underlined[glyph_height - 1] ^= 0xFF;
            all.emplace(underlined, Reading{static_cast<char>(code), true});
        }
        return all;
    }();
    return known;
}

// No letter touches the top right pixel of its cell, so that one gives the background.
Reading read_cell(const Page& page, int row, int column) {
    const int left = (column - 1) * glyph_width;
    int y = (row - 1) * glyph_height;
    const Color background = page.row(y)[left + glyph_width - 1];

    Glyph glyph{};
    for (std::uint8_t& bits : glyph) {
        const Color* pixels = page.row(y++) + left;
        for (int x = 0; x < glyph_width; ++x) {
            // The leftmost pixel ends up highest: ink, background, ink gives 1, 2, 5.
            bits = static_cast<std::uint8_t>(bits * 2 + (pixels[x] == background ? 0 : 1));
        }
    }
    const auto found = readings().find(glyph);
    return found == readings().end() ? Reading{} : found->second;
}

}  // namespace

std::string Screen::row(int row) const {
    std::string text;
    for (int column = 1; column <= text_columns; ++column) {
        text += read_cell(page_, row, column).character;
    }
    // For a blank row the search gives npos, and npos + 1 wraps to 0, so the whole row is erased.
    return text.erase(text.find_last_not_of(' ') + 1);
}

std::string Screen::text() const {
    std::string text;
    for (int number = 1; number <= text_rows; ++number) {
        text += row(number) + '\n';
    }
    return text;
}

bool Screen::shows(std::string_view text) const {
    return this->text().find(text) != std::string::npos;
}

bool Screen::has_cursor_at(int row, int column) const {
    return read_cell(page_, row, column).has_cursor;
}

int Screen::count(Color color, int left, int top, int right, int bottom) const {
    std::ptrdiff_t total = 0;
    for (int y = top; y <= bottom; ++y) {
        // The right and bottom edges are counted too, hence the + 1.
        total += std::count(page_.row(y) + left, page_.row(y) + right + 1, color);
    }
    return static_cast<int>(total);
}

std::ostream& operator<<(std::ostream& stream, const Screen& screen) {
    return stream << '\n' << screen.text();
}

}  // namespace velkora
