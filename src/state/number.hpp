// The game's one kind of number, and how it is written.
#pragma once

#include <string>

namespace velkora {

// Counts, flags and cells alike: a saved game may hold any single in any of them.
using Number = float;

// At most 7 significant digits, after a blank or a minus sign: " 1500", "-.1", " 1.5E+07".
std::string number_to_string(Number value);

// The same without the leading blank.
std::string number_to_bare_string(Number value);

}  // namespace velkora
