// Lines made of items, texts and numbers, each of which moves to the next row whole when it does
// not fit.
#pragma once

#include <string_view>

#include "console/console.hpp"
#include "state/number.hpp"

namespace velkora {

void print_item(Console& console, std::string_view text);

// A number is followed by a blank.
void print_item(Console& console, Number number);

void print_line(Console& console, const auto&... items) {
    (print_item(console, items), ...);
    console.end_line();
}

void print_line_at(Console& console, int row, int column, const auto&... items) {
    console.locate_cursor(row, column);
    print_line(console, items...);
}

// The prompt and a question mark, with the cursor left after them for the answer.
void print_question(Console& console, std::string_view prompt);

Number ask_number(Console& console, std::string_view prompt = "");

}  // namespace velkora
