// The terrain of every cell.
#pragma once

#include <array>
#include <optional>

#include "state/cells.hpp"
#include "state/number.hpp"

namespace velkora {

enum class TerrainCode {
    plains = 1,
    forest = 2,
    mountains = 3,
    water = 4,
    castle = 5,
    town = 6,
    bridge = 7,
    camp = 9,
};

// A cell holds a number and not a TerrainCode because some are loaded, and may hold anything.
class WorldMap {
public:
    Number& operator[](Cell cell) { return codes_[static_cast<std::size_t>(cell)]; }
    const Number& operator[](Cell cell) const { return codes_[static_cast<std::size_t>(cell)]; }

    bool holds(Cell cell, TerrainCode code) const {
        return (*this)[cell] == static_cast<Number>(code);
    }
    void set(Cell cell, TerrainCode code) { (*this)[cell] = static_cast<Number>(code); }

    bool operator==(const WorldMap&) const = default;

private:
    std::array<Number, map_cells + 1> codes_{};  // Entry 0 is no cell, and stays 0.
};

// The entry of the map that a position rounds to, if there is one.
std::optional<Cell> cell_for(Number position);

}  // namespace velkora
