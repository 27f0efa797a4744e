/*
 * Starts a child process with its output in a log file, and polls for its end. The exit code is
 * stored once the child has been collected, and both later calls and the destructor rely on that.
 */
#include "window/process.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace velkora {

bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 30s;
    // The condition is tried at least once, and a failure costs the full 30 seconds.
    while (!condition()) {
        if (steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

Process::Process(std::vector<std::string> command, std::filesystem::path log)
    : log_(std::move(log)) {
    // The extra element stays null and ends the argument list.
    std::vector<char*> arguments(command.size() + 1);
    std::ranges::transform(command, arguments.begin(),
                           [](std::string& word) { return word.data(); });

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log_.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Sharing one open file keeps the two streams from overwriting each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error =
        posix_spawnp(&id_, command.front().c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::runtime_error("cannot start " + command.front());
    }
}

// A stored exit code means the id may already belong to another process, so no signal is sent.
// Otherwise SIGKILL follows only if SIGTERM brings no end in time.
Process::~Process() {
    if (!exit_code_ && ::kill(id_, SIGTERM) == 0 && !exit_code()) {
        ::kill(id_, SIGKILL);
    }
}

std::optional<int> Process::exit_code() {
    int status = 0;
    // waitpid gives 0 while the child runs, and reports its end only once. Death by SIGTERM,
    // signal 15, becomes 143.
    if (!exit_code_ && eventually([&] { return ::waitpid(id_, &status, WNOHANG) == id_; })) {
        exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return exit_code_;
}

std::string Process::output() const {
    std::ostringstream text;
    text << std::ifstream(log_).rdbuf();
    return text.str();
}

}  // namespace velkora
