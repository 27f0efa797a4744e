// The console that a program runs on: a text screen with keys, pauses, line input, error dialogs,
// random numbers and a disk. It belongs to one thread, and shows its page whenever it waits.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/files/disk.hpp"
#include "console/host.hpp"
#include "console/input/keyboard.hpp"
#include "console/random.hpp"
#include "console/runtime_error.hpp"
#include "console/screen/text_screen.hpp"

namespace velkora {

class Console;
struct Dialog;

using Program = std::function<void(Console&)>;

// The duration of a pause that only a key ends.
inline constexpr std::nullopt_t until_key = std::nullopt;

class Console : public TextScreen {
public:
    static constexpr Time longest_idle{250};

    Console(Host& host, Disk& disk) : host_(host), disk_(disk), keyboard_(host) {}

    // Returns when the program has ended, in whatever way.
    void run(const Program& program);

    Random& random() { return random_; }
    Disk& disk() { return disk_; }
    Time now() { return host_.now(); }
    float seconds_since_midnight();

    // Every wait does this by itself; call it before work that may take a while.
    void show_page();

    // The oldest waiting key, or the empty text. Never waits.
    std::string read_key() { return keyboard_.read_key(); }

    // For a loop with nothing to do: sleeps until a key is waiting, or for `longest_idle`.
    void idle();

    // For an animation: no key cuts it short.
    void sleep_until(Time deadline);

    // A key pressed after the pause began ends it, and stays in the buffer.
    void pause_seconds(std::optional<int> seconds);

    // Line input. A key that would make the entry invalid is refused.
    std::vector<float> input_values(std::size_t count);
    float input_number() { return input_values(1).front(); }
    std::string input_text();

    // Asks the player whether to continue, and returns only if so.
    void report(const RuntimeError& error);

    [[noreturn]] void quit_after_key();

private:
    std::string await_key_at_cursor();
    auto read_entry(const auto& parse);
    std::size_t ask(const Dialog& dialog);

    Host& host_;
    Disk& disk_;
    Keyboard keyboard_;
    Random random_;
    Page shown_;
};

}  // namespace velkora
