/*
 * Applies one StoryEffects to the state; its default values match no companion row, add 0 gold and
 * change no cell.
 */
#include "campaign/story/story_effects.hpp"

namespace velkora {

void apply_effects(GameState& state, const StoryEffects& effects) {
    change_companions(state, effects.companions);
    state.gold += effects.gift_of_gold;
    for (const MapChange& change : effects.map_changes) {
        state.world_map.set(change.cell, change.terrain);
    }
}

}  // namespace velkora
