/*
 * Chooses the keys for one unit's turn by giving each enemy slot and each usable tactic a worth
 * and keeping the greatest. An attack is worth the share of the target that it kills, times the
 * blow which that target could strike at this unit. Tactics are measured on the same scale, so the
 * two can be compared.
 */
#include "whole_game/battle_plan.hpp"

#include <cmath>

#include "battle/tactics.hpp"

namespace velkora {
namespace {

// A player's rule of thumb for one blow.
Number blow(const auto& attacker, const auto& target) {
    const Number digits = std::floor(std::log10(std::clamp<Number>(attacker.men, 10, 10000)));
    const Number base = attacker.attack_power * attacker.strength / 100 - target.armor_class;
    // Each tenfold of men doubles the blow: 10 men give a factor of 1, 1000 men give 4. The lower
    // limit of 1 holds even when the armor outweighs the attack.
    return std::max<Number>(base * std::exp2(digits - 1), 1);
}

// Killing men is worth the share of their unit's blows that it takes away.
Number worth_of_killing(Number men, const EnemyUnit& enemy, const PartyUnit& unit) {
    // Killing more men than there are gains nothing: 50 against 20 counts as 1, 10 against 20 as a
    // half.
    return is_standing(enemy) ? std::min<Number>(men / enemy.men, 1) * blow(enemy, unit) : 0;
}

Number worth_of(const Tactic& tactic, const GameState& state, const PartyUnit& unit) {
    const Number men = tactic.men + static_cast<Number>(tactic.damage_spread) / 2;
    Number worth = 0;
    if (tactic.kind == TacticKind::heal) {
        // Men who are healed do not fight any better, so healing is for an army in danger.
        constexpr Number blows_worth_a_man = 0.1F;
        for (const PartyUnit& friendly : state.party) {
            if (friendly.men < friendly.max_men / 2) {
                // Only missing men count: healing 80 in a unit with 40 of 100 is worth 60 * 0.1 =
                // 6.
                worth += std::min(men, friendly.max_men - friendly.men) * blows_worth_a_man;
            }
        }
        return worth;
    }
    for (const EnemyUnit& enemy : state.enemy) {
        worth += worth_of_killing(men, enemy, unit);
    }
    const auto standing = std::ranges::count_if(state.enemy.units, is_standing<EnemyUnit>);
    return tactic.kind == TacticKind::hit_all ? worth : worth / static_cast<Number>(standing);
}

}  // namespace

std::string plan_turn(const GameState& state, const PartyUnit& unit) {
    std::string best;
    Number best_worth = 0;
    const auto consider = [&](const std::string& keys, Number worth) {
        // On a tie the earlier choice stays, so attacks go before tactics. If nothing is worth
        // more than 0, the result is empty.
        if (worth > best_worth) {
            best = keys;
            best_worth = worth;
        }
    };

    for (int slot = 1; slot <= slot_count; ++slot) {
        const EnemyUnit& enemy = state.enemy[slot];
        consider(std::to_string(slot) + '\r', worth_of_killing(blow(unit, enemy), enemy, unit));
    }
    for (const Tactic& tactic : tactics) {
        if (can_use(state, tactic)) {
            consider("6\r" + number_to_bare_string(tactic.number) + '\r',
                     worth_of(tactic, state, unit));
        }
    }
    return best;
}

}  // namespace velkora
