/*
 * Runs the program on a second thread while the calling thread keeps the window. The host turns
 * the console's requests into mailbox traffic and keeps the clock, and `run_in_window` builds all
 * the parts, starts the thread and joins it.
 */
#include "console/sdl/sdl_host.hpp"

#include <SDL.h>
#include <SDL_thread.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <stdexcept>
#include <utility>

#include "console/files/folder.hpp"
#include "console/sdl/mailbox.hpp"
#include "console/sdl/window.hpp"

namespace velkora {
namespace {

// Lives on the program's thread, and reaches the window through the mailbox alone.
class SdlHost final : public Host {
public:
    explicit SdlHost(Mailbox& mailbox) : mailbox_(mailbox) {}

    Time now() override {
        // SDL's counter starts over after 49 days; the difference of two readings does not care.
        const Uint32 ticks = SDL_GetTicks();
        // Unsigned subtraction wraps: from 4294967290 to 4 it gives 10. Readings must therefore be
        // less than one turn of the counter apart.
        now_ += Time(ticks - std::exchange(last_ticks_, ticks));
        return now_;
    }

    Time time_of_day() override {
        using namespace std::chrono;
        const auto moment = floor<Time>(system_clock::now());
        const std::time_t whole_seconds = system_clock::to_time_t(moment);
        std::tm local{};
        ::localtime_r(&whole_seconds, &local);
        // The offset of local time, which includes summer time, is added before whole days are
        // removed, leaving the time since local midnight.
        return (moment.time_since_epoch() + seconds(local.tm_gmtoff)) % days(1);
    }

    std::optional<Event> next_event(Time deadline) override {
        // Sleeping in stretches keeps a far deadline from overflowing the system's clock.
        constexpr Time longest_sleep = std::chrono::hours(1);
        std::optional<Event> event;
        do {
            // A deadline that has passed gives a timeout of 0, so an event already waiting is
            // still taken.
            event = mailbox_.take_event(std::clamp(deadline - now(), Time(0), longest_sleep));
        } while (!event && now() < deadline);
        return event;
    }

    void show(const Page& page) override { mailbox_.post_page(page); }
    void beep() override { mailbox_.post(&Mailbox::News::beep); }

private:
    Mailbox& mailbox_;
    Uint32 last_ticks_ = 0;
    Time now_{0};
};

// Holds only references, so it and what it refers to must outlive the thread that reads it.
struct Job {
    const Program& program;
    Console& console;
    Mailbox& mailbox;
};

// The signature is the one SDL requires for a thread. No exception may leave it, as the handler in
// `run_in_window` covers only its own thread.
int run_job(void* data) {
    const Job& job = *static_cast<const Job*>(data);
    job.console.run(job.program);
    // Posted after the console has returned, to tell the window's thread that the program is over.
    job.mailbox.post(&Mailbox::News::program_ended);
    return 0;
}

}  // namespace

int run_in_window(const Program& program) {
    try {
        // Each object uses ones built before it, and they are destroyed in reverse, so the mailbox
        // outlives both the host and the window.
        Folder folder = enter_program_folder();
        Mailbox mailbox;
        SdlHost host(mailbox);
        Console console(host, folder);
        Window window(mailbox);

        Job job{program, console, mailbox};
        SDL_Thread* thread = SDL_CreateThread(run_job, &job);
        if (thread == nullptr) {
            throw std::runtime_error(SDL_GetError());
        }
        window.run_event_loop();
        // The thread still uses the job, the console and the mailbox on this stack, so they must
        // not go before it has ended.
        SDL_WaitThread(thread, nullptr);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace velkora
