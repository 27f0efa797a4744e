// Reads a number from the front of a text, for the line input and for files alike.
#pragma once

#include <cstddef>
#include <string_view>

namespace velkora {

struct ScannedNumber {
    float value;         // 0 without any digit; infinite when too large for a single.
    std::size_t length;  // Includes an unfinished ending, such as the "E-" of "1E-".
};

// A sign, digits, a point with digits, and an exponent after E or D; each may be missing.
ScannedNumber scan_number(std::string_view text);

}  // namespace velkora
