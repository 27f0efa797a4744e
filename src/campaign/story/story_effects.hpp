// What a battle's aftermath or a king's talk changes in the world, besides the stage.
#pragma once

#include <initializer_list>

#include "campaign/story/companions.hpp"
#include "state/game_state.hpp"

namespace velkora {

struct MapChange {
    Cell cell;
    TerrainCode terrain;
};

struct StoryEffects {
    CompanionChange companions = CompanionChange::none;
    Number gift_of_gold = 0;
    std::initializer_list<MapChange> map_changes{};
};

void apply_effects(GameState& state, const StoryEffects& effects);

}  // namespace velkora
