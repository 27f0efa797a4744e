/*
 * Types lines into input_values and input_text on a Terminal, then compares the values returned,
 * the echo on the screen and the place of the cursor. Enter ends a line and lets the program
 * return.
 */
#include "support/matchers.hpp"
#include "support/terminal.hpp"

namespace velkora {
namespace {

TEST(LineInput, TakesOnlyKeysThatKeepNumbersValid) {
    // A key is dropped if the number would no longer be valid: in "1e39" the 9 would pass the
    // largest float, about 3.4e38, so 1e3 = 1000 remains. A value left out counts as 0.
    const struct {
        std::string keys;
        const char* echo;
        std::vector<float> numbers;
    } cases[] = {
        {"", "", {0}},
        {"-1.5", "-1.5", {-1.5F}},
        {"x 1" + up + "2-..,5", "12.5", {12.5F}},
        {"e2d+3", "2d+3", {2000}},
        {"1e39", "1e3", {1000}},
        {"-", "-", {0}},
        {"\b12\b\b\b7", "7", {7}},
        {"2, 3,4", "2,34", {2, 34}},
        {"2", "2", {2, 0}},
        {",3", ",3", {0, 3}},
    };
    for (const auto& entry : cases) {
        std::vector<float> numbers;
        Terminal terminal;
        terminal.start(
            [&](Console& console) { numbers = console.input_values(entry.numbers.size()); });
        terminal.type(entry.keys + "\r");
        EXPECT_EQ(numbers, entry.numbers) << entry.keys;
        EXPECT_EQ(terminal.screen().row(1), entry.echo) << entry.keys;
    }
}

TEST(LineInput, TakesATextAsTypedButForCommasAndOpeningQuotes) {
    const std::pair<std::string, std::string> cases[] = {
        {" No ", " No "},   {"Ada, Jr.\t", "Ada Jr."},    {"\"Ada, B\" C", "Ada B"},
        {"\"open", "open"}, {"A\"d\"\x84", "A\"d\"\x84"},
    };
    for (const auto& [keys, expected] : cases) {
        std::string text;
        Terminal terminal;
        terminal.start([&](Console& console) { text = console.input_text(); });
        terminal.type(keys + "\r");
        EXPECT_EQ(text, expected);
    }
}

TEST(LineInput, TheCursorFollowsBackspaceOverAWrappedRow) {
    Terminal terminal;
    terminal.start([](Console& console) {
        console.locate_cursor(29, 78);
        console.input_text();
    });
    // The letters a to c fill columns 78 to 80 of row 29, and the wrap scrolls them up to row 28
    // while d and e start row 29. The third backspace therefore has to climb back to column 80 of
    // row 28.
    terminal.type("abcde\a");
    EXPECT_TRUE(terminal.screen().has_cursor_at(29, 3));
    EXPECT_EQ(terminal.beeps, 1);

    terminal.type("\b\b\b");
    EXPECT_TRUE(terminal.screen().has_cursor_at(28, 80));
    terminal.type("\r");
    EXPECT_EQ(terminal.screen().row(28), std::string(77, ' ') + "ab");
    EXPECT_EQ(terminal.screen().row(29), "");
    EXPECT_FALSE(terminal.screen().has_cursor_at(28, 80));
}

}  // namespace
}  // namespace velkora
