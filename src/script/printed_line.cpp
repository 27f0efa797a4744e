/*
 * Prints single items and prompts, making room for each item before it is written so that it is
 * not split between rows.
 */
#include "script/printed_line.hpp"

namespace velkora {

void print_item(Console& console, std::string_view text) {
    console.fit_on_line(text);
    console.print_string(text);
}

void print_item(Console& console, Number number) {
    // The blank is part of the item, so it counts when the fit is checked: 1500 is measured as "
    // 1500 ".
    print_item(console, number_to_string(number) + ' ');
}

void print_question(Console& console, std::string_view prompt) {
    print_item(console, prompt);
    // Printed without a fit check of its own, so it follows the prompt directly.
    console.print_string("? ");
}

Number ask_number(Console& console, std::string_view prompt) {
    print_question(console, prompt);
    return console.input_number();
}

}  // namespace velkora
