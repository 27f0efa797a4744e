/*
 * Rounds a position to an entry of the terrain array, accepting 0 as well as map_cells itself.
 */
#include "state/world_map.hpp"

#include "console/rounding.hpp"

namespace velkora {

std::optional<Cell> cell_for(Number position) {
    const int index = round_to_integer(position);
    if (index < 0 || index > map_cells) {
        return std::nullopt;
    }
    return static_cast<Cell>(index);
}

}  // namespace velkora
