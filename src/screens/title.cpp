#include "screens/title.hpp"

#include "console/screen/drawing.hpp"
#include "script/printed_line.hpp"

namespace velkora {
namespace {

// The fan has 1001 lines, so it opens in about a second.
constexpr Time time_per_line{1};
constexpr int lines_per_frame = 20;

// Sweeps the fan open from left to right, while the title flickers through the colours.
void animate_fan(GameState& state, Console& console) {
    const Time start = console.now();
    Number countdown = state.unit_index;
    for (int line = 1; countdown >= 0; ++line) {
        draw_line(console.page(), {320, 250}, {420 - 2 * countdown, 100}, Color::yellow);
        console.set_colors(static_cast<Color>(console.random().next_below(15) + 1));
        print_line_at(console, 13, 30, "Fortune of Velkora RPG");
        countdown -= 0.1F;
        if (line % lines_per_frame == 0) {
            console.sleep_until(start + line * time_per_line);
        }
    }
    state.unit_index = countdown;
}

}  // namespace

void show_title(GameState& state, Console& console) {
    if (state.slow_mode == fast_computer) {
        animate_fan(state, console);
    }
    console.set_colors(Color::white);
    print_line_at(console, 17, 6,
                  "Conquer Velkora's enemies and restore peace to the land for everyone.");
    print_line_at(console, 27, 1, "version 1.00");
    console.pause_seconds(7);
    console.clear_screen();
}

}  // namespace velkora
