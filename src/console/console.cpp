/*
 * Runs a program on a text screen and handles its waiting, pauses and error dialogs. Ending the
 * program is an exception: ProgramEnded, thrown on a dialog's No or after the closing key, unwinds
 * to run, which then returns normally. The calls that wait show the current page first, because
 * the host is told of a page change only through show_page.
 */
#include "console/console.hpp"

#include <cmath>
#include <new>

#include "console/dialog.hpp"

namespace velkora {
namespace {

std::string title_for(std::string_view caption, const RuntimeError& error) {
    return std::string(caption) + std::to_string(static_cast<int>(error.code()));
}

}  // namespace

void Console::run(const Program& program) {
    // An exception thrown in a handler passes by the handlers beside it, so ProgramEnded is caught
    // by an outer try, which covers the out-of-memory dialog too.
    try {
        try {
            program(*this);
        } catch (const std::bad_alloc&) {
            // Unwinding has freed the program's memory, which leaves enough for a dialog.
            const RuntimeError error(ErrorCode::out_of_memory);
            ask({.title = title_for("Critical Error #", error),
                 .lines = {error.what()},
                 .buttons = {"OK"}});
        }
    } catch (const ProgramEnded&) {
        return;
    }
}

float Console::seconds_since_midnight() {
    constexpr double ticks_per_second = 18.2;
    const std::chrono::duration<double> seconds = host_.time_of_day();
    // Rounds down to a whole tick: 1 second is 18.2 ticks, becomes 18 and comes out as about
    // 0.989.
    return static_cast<float>(std::floor(seconds.count() * ticks_per_second) / ticks_per_second);
}

void Console::idle() {
    show_page();
    keyboard_.await_typed_key(now() + longest_idle);
}

void Console::sleep_until(Time deadline) {
    show_page();
    keyboard_.collect_until(deadline);
}

void Console::pause_seconds(std::optional<int> seconds) {
    // Takes in earlier key presses first, so that they do not end the pause.
    keyboard_.collect_until(now());
    show_page();
    const Time deadline = seconds ? now() + std::chrono::seconds(*seconds) : forever;
    if (const auto key = keyboard_.await_key_press(deadline)) {
        // The key that ends the pause goes into the buffer, so the program can still read it.
        keyboard_.buffer(*key);
    }
}

void Console::report(const RuntimeError& error) {
    const Dialog dialog{
        .title = title_for("Unhandled Error #", error),
        .lines = {"Line: " + std::to_string(error.line()), error.what(), "Continue?"},
        .buttons = {"Yes", "No"}};
    if (dialog.buttons[ask(dialog)] == "No") {
        throw ProgramEnded{};
    }
}

void Console::quit_after_key() {
    locate_cursor(text_rows, 1);
    print_string("Press any key to continue");
    pause_seconds(until_key);
    throw ProgramEnded{};
}

void Console::show_page() {
    if (page() != shown_) {
        shown_ = page();
        host_.show(shown_);
    }
}

std::size_t Console::ask(const Dialog& dialog) {
    TextScreen& screen = *this;
    const TextScreen beneath = screen;
    DialogChoice choice;
    keyboard_.collect_until(now());
    while (!choice.made) {
        draw_dialog(screen, dialog, choice.button);
        show_page();
        choice = choose(dialog, choice.button, keyboard_.await_key_press(forever).value_or(""));
    }
    // Puts back the text under the dialog, copied before the first drawing.
    screen = beneath;
    return choice.button;
}

}  // namespace velkora
