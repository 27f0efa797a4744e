/*
 * Paints a message box over the page and turns a key into a new selection or a final choice.
 * Nothing is remembered between the two calls: the selected button is passed into both, and a
 * moved selection shows only once the box is drawn again.
 */
#include "console/dialog.hpp"

#include <algorithm>

#include "console/input/keys.hpp"

namespace velkora {
namespace {

constexpr int title_row = 11;
constexpr int first_column = 19;
constexpr int width = 44;
constexpr int margin = 2;

void print_row(TextScreen& screen, int row, std::string_view text) {
    // Every row is filled to 44 columns to cover the page beneath; text beyond 42 characters is
    // cut off.
    std::string padded = std::string(margin, ' ').append(text);
    padded.resize(width, ' ');
    screen.locate_cursor(row, first_column);
    screen.print_string(padded);
}

}  // namespace

void draw_dialog(TextScreen& screen, const Dialog& dialog, std::size_t selected) {
    int row = title_row;
    screen.set_colors(Color::white, Color::red);
    print_row(screen, row++, dialog.title);

    screen.set_colors(Color::black, Color::light_grey);
    print_row(screen, row++, "");
    for (const std::string& line : dialog.lines) {
        print_row(screen, row++, line);
    }
    // With two lines of text in rows 13 and 14, the buttons stand in row 16 and the box ends at
    // 17.
    const int button_row = row + 1;
    while (row <= button_row + 1) {
        print_row(screen, row++, "");
    }

    screen.locate_cursor(button_row, first_column + margin);
    for (std::size_t button = 0; button < dialog.buttons.size(); ++button) {
        if (button == selected) {
            screen.set_colors(Color::white, Color::blue);
        }
        screen.print_string("[ " + dialog.buttons[button] + " ]");
        screen.set_colors(Color::black, Color::light_grey);
        screen.print_string("  ");
    }
}

DialogChoice choose(const Dialog& dialog, std::size_t selected, std::string_view key) {
    for (std::size_t button = 0; button < dialog.buttons.size(); ++button) {
        if (keys::is_letter(key, dialog.buttons[button].front())) {
            return {.button = button, .made = true};
        }
    }
    if (key == keys::left || key == keys::up) {
        return {.button = selected == 0 ? 0 : selected - 1};
    }
    if (key == keys::right || key == keys::down) {
        // The subtraction is unsigned, so a dialog needs at least one button.
        return {.button = std::min(selected + 1, dialog.buttons.size() - 1)};
    }
    return {.button = selected, .made = key == keys::enter};
}

}  // namespace velkora
