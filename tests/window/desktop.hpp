// A display of its own for the real program: real key events go in, and the window's pixels are
// read back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/screen.hpp"
#include "support/temporary_folder.hpp"
#include "window/process.hpp"

namespace velkora {

// Starts the program through `env`, with these arguments and the settings that every test needs.
std::vector<std::string> command_for(const std::filesystem::path& program,
                                     std::vector<std::string> env_arguments);

class Desktop {
public:
    Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop();

    // Returns once the program shows a window called "Untitled", which then has the keyboard.
    Process& launch(const std::filesystem::path& program, const std::filesystem::path& from);

    // Keys by their X names, with blanks between them.
    void press(const std::string& keys);
    void close_window();

    Screen screen() const;
    bool comes_to_show(const std::string& text) const;

private:
    struct Connection;

    TemporaryFolder logs_;
    Process server_;
    std::string display_name_;
    std::unique_ptr<Connection> x_;
    std::optional<Process> program_;
};

}  // namespace velkora
