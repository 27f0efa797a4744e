/*
 * Builds a band of equal rebels to suit the stage of the story, fights it and pays for each unit
 * in it. The stage picks the row of the table, and the number rolled sets both the slots filled
 * and the reward.
 */
#include "campaign/fights/random_battles.hpp"

#include <algorithm>

#include "campaign/conditions.hpp"
#include "campaign/fights/rewards.hpp"
#include "encounters/rebels.hpp"
#include "state/stages.hpp"

namespace velkora {
namespace {

using namespace stage;

struct RebelTier {
    Stages stages;
    EnemyUnit unit;
    Reward per_unit;
};

// The end of a range is not part of it: at war_on_sondai itself the zen_rebel row no longer
// applies and the island_rebel row does.
constexpr RebelTier rebel_tiers[] = {
    {before(guywen_fled), velkora_rebel, {.gold = 22, .experience = 60}},
    {from_until(war_on_dot, dot_conquered), dot_rebel, {.gold = 28, .experience = 95}},
    {from_until(raid_repelled, quen_conquered), quen_rebel, {.gold = 40, .experience = 130}},
    {from_until(war_on_quenton, quenton_conquered), quenton_rebel, {.gold = 70, .experience = 200}},
    {from_until(rescue_of_zen, war_on_sondai), zen_rebel, {.gold = 92, .experience = 350}},
    {from_until(war_on_sondai, fort_bolu_taken), island_rebel, {.gold = 125, .experience = 700}},
    {from(fort_bolu_taken), empire_rebel, {.gold = 170, .experience = 1100}},
};

void fight_rebels(GameState& state, Console& console, const RebelTier& tier, int rebel_count) {
    // A story battle earlier in the same pass may have left survivors in the slots.
    state.enemy = EnemyArmy{};
    // Fills the first slots and leaves the rest empty, so the count must not exceed the number of
    // slots.
    std::fill_n(state.enemy.begin(), rebel_count, tier.unit);

    const auto units = static_cast<Number>(rebel_count);
    // Four units of dot_rebel pay 112 gold and 380 experience.
    fight_and_reward(state, console,
                     {tier.per_unit.gold * units, tier.per_unit.experience * units});
}

}  // namespace

void random_battle(GameState& state, Console& console) {
    console.clear_screen();
    // Gives 2 to 5 rebels.
    const int rebel_count = console.random().next_below(4) + 2;
    for (const RebelTier& tier : rebel_tiers) {
        if (tier.stages.contains(state.story_stage)) {
            fight_rebels(state, console, tier, rebel_count);
        }
    }
}

}  // namespace velkora
