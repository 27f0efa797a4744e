/*
 * Prints on a TextScreen and reads the page back through Screen, to pin down wrapping, scrolling
 * and the painting of glyphs. After a full row the cursor is held at its end until more text
 * comes, so 80 characters leave no blank row behind them.
 */
#include "console/screen/text_screen.hpp"
#include "support/matchers.hpp"

namespace velkora {
namespace {

void print_fitted(TextScreen& text, const std::string& item) {
    // The fit comes before the printing, as it may move the cursor: 77 + 3 = 80 characters share a
    // row, but 78 + 3 = 81 send the item down.
    text.fit_on_line(item);
    text.print_string(item);
}

TEST(Text, FitsWrapsAndHoldsTheCursorAtTheEndOfARow) {
    const auto a = [](std::size_t count) { return std::string(count, 'a'); };
    const struct {
        const char* why;
        std::vector<std::string> items;
        std::vector<std::string> rows;
    } cases[] = {
        {"a full row leaves no empty one", {a(77), "bcd"}, {a(77) + "bcd", "next"}},
        {"an item moves down whole", {a(78), "bcd"}, {a(78), "bcd", "next"}},
        {"text after a full row", {a(80), "", "bcd"}, {a(80), "bcd", "next"}},
        {"a long item wraps", {a(82)}, {a(80), "aa", "next"}},
    };
    for (const auto& [why, items, rows] : cases) {
        TextScreen text;
        for (const std::string& item : items) {
            print_fitted(text, item);
        }
        text.end_line();
        text.print_string("next");

        int number = 1;
        for (const std::string& row : rows) {
            EXPECT_EQ(Screen(text.page()).row(number++), row) << why;
        }
    }
}

TEST(Text, ScrollsAllButTheBottomRow) {
    TextScreen text;
    text.locate_cursor(30, 1);
    text.print_string("bottom");
    text.locate_cursor(1, 1);
    for (int line = 1; line <= 30; ++line) {
        text.print_string(std::to_string(line));
        text.end_line();
    }

    const Screen screen(text.page());
    EXPECT_EQ(screen.row(1), "3");
    EXPECT_EQ(screen.row(28), "30");
    EXPECT_EQ(screen.row(29), "");
    EXPECT_EQ(screen.row(30), "bottom");
}

TEST(Text, AHugeTextEndsAsIfPrintedBitByBit) {
    TextScreen whole;
    TextScreen piecemeal;
    whole.locate_cursor(7, 33);
    piecemeal.locate_cursor(7, 33);
    std::string text;
    // These numbers make 10 + 180 + 2700 + 8000 = 10890 characters, over four times the 2400 that
    // a page holds.
    for (int number = 0; number < 3000; ++number) {
        text += std::to_string(number);
        piecemeal.print_string(std::to_string(number));
    }
    whole.print_string(text);

    EXPECT_EQ(Screen(whole.page()), Screen(piecemeal.page()));
}

TEST(Text, AGlyphPaintsItsWholeCell) {
    TextScreen text;
    text.page().fill(0, 0, 639, 479, Color::green);
    text.set_colors(Color::yellow, Color::blue);
    text.locate_cursor(5, 3);
    // Given a row alone, the column stays 3, so the cell covers x 16 to 23 and y 16 to 31.
    text.locate_cursor(2);
    text.print_string("W");

    const Screen screen(text.page());
    EXPECT_EQ(screen.row(2), "  W");
    EXPECT_EQ(screen.count(Color::yellow) + screen.count(Color::blue), 8 * 16);
    EXPECT_EQ(screen.count(Color::green, 16, 16, 23, 31), 0);
}

}  // namespace
}  // namespace velkora
