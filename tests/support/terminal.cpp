/*
 * Runs the program on its own thread in strict alternation with the test. turn_ says which side
 * may run, and each side hands it over and waits to get it back. The program does so in
 * next_event, after storing its deadline; the test answers with an event or by moving the clock.
 */
#include "support/terminal.hpp"

#include <utility>

#include "console/input/keys.hpp"

namespace velkora {
namespace {

std::string key_for(char character) {
    const std::string key(1, character);
    for (const auto& [sign, meaning] : {std::pair{up, keys::up},
                                        {down, keys::down},
                                        {left, keys::left},
                                        {right, keys::right},
                                        {shift, ""}}) {
        if (key == sign) {
            return std::string(meaning);
        }
    }
    return {character};
}

}  // namespace

void Terminal::start(Program program) {
    // An earlier thread must be joined first, as assigning to a joinable std::thread terminates
    // the process.
    stop();
    ended_ = false;
    turn_ = Turn::program;
    thread_ = std::thread([this, run = std::move(program)] {
        console.run(run);
        console.show_page();
        // This is set before the turn goes back, or the test could wait for a thread that no
        // longer answers.
        ended_ = true;
        give_turn_to(Turn::test);
    });
    await_turn(Turn::test);
}

void Terminal::stop() {
    send({Event::Kind::quit});
    if (thread_.joinable()) {
        thread_.join();
    }
}

void Terminal::send(const Event& event) {
    if (!ended_) {
        event_ = event;
        let_program_run();
    }
}

void Terminal::press(std::string_view keys) {
    for (const char character : keys) {
        send({Event::Kind::key_press, key_for(character)});
    }
}

void Terminal::settle() {
    while (!ended_ && !wants_key()) {
        sit_out();
    }
}

Time Terminal::sit_out() {
    if (ended_ || deadline_ == forever) {
        return forever;
    }
    // No real time passes: at clock 100 with deadline 350 the clock jumps to 350 and the result is
    // 250.
    const Time length = deadline_ - clock;
    clock = deadline_;
    let_program_run();
    return length;
}

void Terminal::type(std::string_view keys) {
    settle();
    for (const char& character : keys) {
        press({&character, 1});
        settle();
    }
}

std::string Terminal::watch(std::string_view keys) {
    transcript_ = "";
    type(keys);
    return std::exchange(transcript_, std::nullopt).value_or("");
}

std::optional<Event> Terminal::next_event(Time deadline) {
    // A deadline that is not in the future only polls: the program keeps its turn and gets the
    // pending event, if there is one.
    if (deadline > clock) {
        deadline_ = deadline;
        give_turn_to(Turn::test);
        await_turn(Turn::program);
    }
    return std::exchange(event_, std::nullopt);
}

void Terminal::show(const Page& page) {
    ++pages_shown;
    screen_ = Screen(page);
    if (transcript_) {
        *transcript_ += screen_.text();
    }
}

void Terminal::give_turn_to(Turn turn) {
    const std::scoped_lock lock(mutex_);
    turn_ = turn;
    turn_changed_.notify_one();
}

void Terminal::await_turn(Turn turn) {
    std::unique_lock lock(mutex_);
    // The condition also covers a turn that was given before the wait began, and spurious wakeups.
    turn_changed_.wait(lock, [&] { return turn_ == turn; });
}

void Terminal::let_program_run() {
    give_turn_to(Turn::program);
    await_turn(Turn::test);
}

}  // namespace velkora
