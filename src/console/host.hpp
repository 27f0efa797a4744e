// The console's door to the machine: a clock, waiting, and showing the page.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "console/screen/page.hpp"

namespace velkora {

using Time = std::chrono::milliseconds;
inline constexpr Time forever = Time::max();

struct Event {
    enum class Kind {
        key_press,
        key_repeat,  // The key pressed last is still held down.
        halt,        // The Pause key.
        quit,        // The Break key, or the window was closed.
    };

    Kind kind = Kind::key_press;
    std::string key{};  // Empty for a key that types nothing, such as Shift.
};

class Host {
public:
    virtual ~Host() = default;

    virtual Time now() = 0;
    virtual Time time_of_day() = 0;

    // Sleeps until there is an event or `now` has reached the deadline.
    virtual std::optional<Event> next_event(Time deadline) = 0;

    virtual void show(const Page& page) = 0;
    virtual void beep() = 0;
};

}  // namespace velkora
