// How a number becomes a pixel, a slot or an index.
#pragma once

#include <algorithm>
#include <cmath>

namespace velkora {

// Halves go to the even neighbour. A value that is huge, or not a number, gives a result far
// outside every page and table, yet small enough that the difference of two fits an int.
inline int round_to_integer(float value) {
    constexpr float limit = 1e9F;
    const float bounded = std::isnan(value) ? -limit : std::clamp(value, -limit, limit);
    return static_cast<int>(std::rint(bounded));
}

}  // namespace velkora
