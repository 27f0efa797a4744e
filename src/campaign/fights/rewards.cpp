/*
 * Fights a battle, pays its reward and raises the army's level when enough experience has come in.
 * The field exp_to_level counts down to the next level, and level_up sets it afresh.
 */
#include "campaign/fights/rewards.hpp"

#include <cmath>

#include "battle/battle.hpp"
#include "script/printed_line.hpp"

namespace velkora {
namespace {

// The next level costs the present level times a rate, which each surcharge reached adds to.
constexpr Number base_rate = 400;

struct Surcharge {
    Number above_level;
    Number rate;
};

constexpr Surcharge surcharges[] = {{34, 200}, {39, 300}, {44, 600}, {49, 1000}};

constexpr Number tactic_points_per_level = 5;

Number experience_needed_at(Number level) {
    Number experience = level * base_rate;
    for (const Surcharge& surcharge : surcharges) {
        // Surcharges add up: level 40 passes 34 and 39, so it needs 16000 + 8000 + 12000 = 36000.
        if (level > surcharge.above_level) {
            experience += level * surcharge.rate;
        }
    }
    return experience;
}

// Only the maximum grows; the new men are found at an inn.
void grow_core_units(GameState& state) {
    for (PartyUnit& unit : state.party) {
        if (unit.core == 1) {
            // A seventh more, rounded down: 100 becomes 114.
            unit.max_men = std::floor(unit.max_men + unit.max_men / 7);
        }
    }
    state.unit_index = past_last_slot;
}

void level_up(GameState& state, Console& console) {
    state.army_level += 1;
    // Needs the level already raised above. It replaces the old count, so surplus experience is
    // lost: with 50 to go, a reward of 60 leaves -10, and those 10 do not count towards the next
    // level.
    state.exp_to_level = experience_needed_at(state.army_level);
    state.tactic_points_max += tactic_points_per_level;
    state.tactic_points += tactic_points_per_level;
    grow_core_units(state);

    console.clear_screen();
    print_line(console);
    print_line(console, "Your army has gained a level!");
    print_line(console, "Your now at level", state.army_level);
    console.pause_seconds(until_key);
}

}  // namespace

void fight_and_reward(GameState& state, Console& console, Reward reward) {
    fight_battle(state, console);
    state.gold += reward.gold;
    state.exp_to_level -= reward.experience;
    if (state.exp_to_level < 1) {
        level_up(state, console);
    }
    console.clear_screen();
}

}  // namespace velkora
