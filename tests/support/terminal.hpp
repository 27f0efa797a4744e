// The host of the tests: a virtual clock, keys that the test presses, and a screen that it reads.
//
// The program runs on a thread of its own, but never at the same time as the test: each call here
// lets it run until it next has to wait. So a test reads from top to bottom like a sitting at the
// keyboard, and may look at the program's data between any two calls.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "console/console.hpp"
#include "support/memory_disk.hpp"
#include "support/screen.hpp"

namespace velkora {

// In a text of keys these stand for the arrows, and for a key that types nothing.
inline const std::string up = "^";
inline const std::string down = "_";
inline const std::string left = "<";
inline const std::string right = ">";
inline const std::string shift = "~";

class Terminal : private Host {
public:
    MemoryDisk disk;
    Console console{*this, disk};
    Time clock{0};
    Time start_time_of_day{0};
    int beeps = 0;
    int pages_shown = 0;

    Terminal() = default;
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    ~Terminal() override { stop(); }

    // Runs the program up to its first wait.
    void start(Program program);

    // Ends the program as closing its window does.
    void stop();

    // At this very moment, even in the middle of a pause.
    void send(const Event& event);
    void press(std::string_view keys);

    // For the program to call: a key goes down while it is busy, and not waiting.
    void press_meanwhile(const std::string& key) { event_ = Event{Event::Kind::key_press, key}; }

    // Lets every timed pause run out, until the program wants a key or has ended.
    void settle();

    // Lets only the present wait run out, and returns how long it was.
    Time sit_out();

    // Presses each key once the program has settled, and lets it settle after the last.
    void type(std::string_view keys);

    // Types, and returns the text of every screen on which the program waited meanwhile.
    std::string watch(std::string_view keys);

    const Screen& screen() const { return screen_; }
    bool has_ended() const { return ended_; }
    bool is_idle() const { return !ended_ && deadline_ == clock + Console::longest_idle; }
    bool wants_key() const { return is_idle() || (!ended_ && deadline_ == forever); }

private:
    enum class Turn { test, program };

    Time now() override { return clock; }
    Time time_of_day() override { return start_time_of_day + clock; }
    std::optional<Event> next_event(Time deadline) override;
    void show(const Page& page) override;
    void beep() override { ++beeps; }

    void give_turn_to(Turn turn);
    void await_turn(Turn turn);
    void let_program_run();

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable turn_changed_;
    Turn turn_ = Turn::test;
    bool ended_ = true;
    Time deadline_{0};
    std::optional<Event> event_;
    Screen screen_;
    std::optional<std::string> transcript_;
};

}  // namespace velkora
