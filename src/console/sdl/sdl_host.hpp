// The host that players get: an SDL window, with the program on a thread of its own.
#pragma once

#include "console/console.hpp"

namespace velkora {

// Runs the program with the files of the folder that holds it, and returns its exit code.
int run_in_window(const Program& program);

}  // namespace velkora
