// One step of the party, and the chance of meeting rebels on it.
#pragma once

#include "console/console.hpp"
#include "state/game_state.hpp"
#include "state/party_position.hpp"

namespace velkora {

inline constexpr TerrainCode blocking_terrain[] = {TerrainCode::forest, TerrainCode::mountains,
                                                   TerrainCode::water};

// A step that the terrain blocks counts all the same.
void move_party(GameState& state, Console& console, Offset direction);

}  // namespace velkora
