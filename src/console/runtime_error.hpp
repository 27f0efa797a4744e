// The errors that the console reports to the player.
#pragma once

#include <exception>
#include <source_location>

namespace velkora {

// Counting starts at 1, so 0 is none of these codes. A new one also needs its text in
// `RuntimeError::what`.
enum class ErrorCode {
    out_of_memory = 1,
    overflow,
    subscript_out_of_range,
    file_not_found,
    input_past_end_of_file,
    permission_denied,
    disk_full,
    disk_failure,
};

class RuntimeError : public std::exception {
public:
    // A default argument is evaluated where the constructor is called, so the line is that of the
    // code that creates the error. A helper that creates it would record its own line.
    explicit RuntimeError(ErrorCode code,
                          std::source_location where = std::source_location::current())
        : code_(code), line_(where.line()) {}

    ErrorCode code() const { return code_; }
    unsigned line() const { return line_; }
    const char* what() const noexcept override;

private:
    ErrorCode code_;
    unsigned line_;
};

}  // namespace velkora
