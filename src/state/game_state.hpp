// The one store of everything that the game knows.
#pragma once

#include "state/number.hpp"
#include "state/units.hpp"
#include "state/world_map.hpp"

namespace velkora {

struct CampaignState {
    Number gold = 0;
    Number army_level = 0;
    Number exp_to_level = 0;
    Number tactic_points = 0;
    Number tactic_points_max = 0;
    Number troop_bar_scale = 0;

    Number story_stage = 0;
    Number bonus_battle1_done = 0;
    Number bonus_battle2_done = 0;

    // These three change together, through party_position.hpp.
    Number party_pos = 0;
    Number view_x = 0;
    Number view_y = 0;

    Number just_left_place = 0;  // Keeps a place's menu shut until the party has moved.

    // These three carry nothing from one screen to the next, but the save files hold them: where
    // the last count ended, and the corner of the last map cell drawn.
    Number unit_index = 0;
    Number tile_x = 0;
    Number tile_y = 0;

    bool operator==(const CampaignState&) const = default;
};

struct GameState : CampaignState {
    Party party;
    EnemyArmy enemy;
    WorldMap world_map;
    Number slow_mode = 0;  // The answer to the speed question, as typed.

    bool operator==(const GameState&) const = default;
};

// What a count over the slots leaves in `unit_index`.
inline constexpr Number past_last_slot = slot_count + 1;

// The two answers to the speed question that mean something.
inline constexpr Number fast_computer = 0;
inline constexpr Number slow_computer = 1;

}  // namespace velkora
