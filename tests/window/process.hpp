// A child process, which is ended when it is no longer needed.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velkora {

// Tries until the condition holds, but no longer than a busy machine could need.
bool eventually(const std::function<bool()>& condition);

class Process {
public:
    // What the process prints goes to the file `log`.
    Process(std::vector<std::string> command, std::filesystem::path log);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    // Waits for the end. Gives nothing if it does not come, and 128 or more after a signal.
    std::optional<int> exit_code();
    std::string output() const;

private:
    std::filesystem::path log_;
    pid_t id_ = 0;
    std::optional<int> exit_code_;
};

}  // namespace velkora
