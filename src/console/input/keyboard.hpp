// The type-ahead buffer, and what Break and Pause do.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "console/host.hpp"

namespace velkora {

// Unwinds the program from wherever it is when it has to end.
struct ProgramEnded {};

class Keyboard {
public:
    explicit Keyboard(Host& host) : host_(host) {}

    // The oldest waiting key, or the empty text. Never waits.
    std::string read_key();

    // Buffers the keys that are pressed from now until the deadline, and those pressed before.
    void collect_until(Time deadline);

    // Returns as soon as the buffer holds a key, or at the deadline.
    void await_typed_key(Time deadline);

    // The next key to go down, which is not buffered, or nothing at the deadline. A key that is
    // merely still held does not count: walking into a scene must not skip it.
    std::optional<std::string> await_key_press(Time deadline);

    // A key is lost when the buffer is full.
    void buffer(const std::string& key);

private:
    std::optional<Event> next_key_event(Time deadline);
    std::optional<Event> next_event(Time deadline);
    void halt_until_key_press();

    Host& host_;
    std::deque<std::string> type_ahead_buffer_;
};

}  // namespace velkora
