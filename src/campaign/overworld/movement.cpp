#include "campaign/overworld/movement.hpp"

#include "campaign/fights/random_battles.hpp"
#include "screens/overworld_view.hpp"
#include "state/stages.hpp"

namespace velkora {
namespace {

void take_step(GameState& state, Console& console, Offset direction) {
    shift_party(state, direction);
    for (const TerrainCode terrain : blocking_terrain) {
        const auto cell = cell_for(state.party_pos);
        if (!cell) {
            // Only a saved game can have put the party outside the ring of water.
            console.report(RuntimeError(ErrorCode::subscript_out_of_range));
            return;
        }
        if (state.world_map.holds(*cell, terrain)) {
            shift_party(state, -direction);
        }
    }
}

// In a hundred steps. The roads south grow safer as the story goes on.
int battle_chance(Number story_stage, Offset direction) {
    if (direction != south || story_stage < stage::quenton_conquered) {
        return 8;
    }
    return story_stage < stage::war_on_sondai ? 7 : 5;
}

}  // namespace

void move_party(GameState& state, Console& console, Offset direction) {
    take_step(state, console, direction);
    state.just_left_place = 0;

    const int encounter_roll = console.random().next_below(100);
    if (encounter_roll < battle_chance(state.story_stage, direction)) {
        random_battle(state, console);
    }
    draw_overworld(state, console);
}

}  // namespace velkora
