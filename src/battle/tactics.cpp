/*
 * Keeps the table of tactics and applies three different tests to it. A tactic is learned above
 * its level, listed only until a second level, and usable when it is learned and the points
 * suffice, so the list can show one that is too dear and leave out one that still works. The
 * battle asks refuse_tactics before it accepts the command, and use_tactic then lists, reads the
 * choice and carries it out. The effects change men without limits and leave it to draw_armies to
 * bring them back into range.
 */
#include "battle/tactics.hpp"

#include <string>

#include "battle/attack.hpp"
#include "script/printed_line.hpp"
#include "script/script.hpp"

namespace velkora {
namespace {

using enum TacticKind;

// Gives the table a word for an empty optional, which is_listed takes as no upper level.
constexpr std::nullopt_t never = std::nullopt;

// clang-format off
constexpr Tactic rows[] = {
    //   name           kind     cost  above  hidden   men  spread
    { 1, "Rally",       heal,       2,     1,      5,   30},
    { 2, "Scream",      hit_all,    2,     2,      6,   15,     30},
    { 3, "Charge",      big_hit,    3,     3,      7,   40,     80},
    { 4, "Leadership",  heal,       4,     4,      9,   70},
    { 5, "Concentrate", hit_all,    6,     5,     10,   32,     65},
    { 6, "Rumor",       big_hit,    7,     6,     11,  100,    200},
    { 7, "Draft",       heal,       6,     8,     13,  120},
    { 8, "War Cry",     hit_all,   10,     9,     14,   70,    140},
    { 9, "Imposter",    big_hit,   12,    10,     16,  200,    400},
    {10, "Nationalism", heal,       9,    12,     18,  200},
    {11, "Hit 'n Run",  hit_all,   16,    13,     20,  125,    250},
    {12, "Bribe",       big_hit,   19,    15,     23,  375,    750},
    {13, "Prideism",    heal,      13,    17,     26,  500},
    {14, "Generalship", hit_all,   22,    19,     29,  350,    700},
    {15, "Turn",        big_hit,   25,    22,     33, 1000,   2000},
    {16, "Medicine",    heal,      18,    25,  never, 2000},
    {17, "Nuke",        hit_all,   30,    28,  never, 1000,   2000},
    {18, "Behead",      big_hit,   41,    32,  never, 5000,  10000},
};
// clang-format on

constexpr const Tactic& first_and_cheapest = rows[0];

constexpr Script none_learned = {line("You haven't learned any tactics yet."), pause(3)};
constexpr Script too_few_points = {line("You don't have enough tactic points to do that"),
                                   pause(3)};

bool is_learned(const GameState& state, const Tactic& tactic) {
    return state.army_level > tactic.required_level;
}

// Rally is learned above level 1 and hidden from level 5, so it is listed at levels 2, 3 and 4.
bool is_listed(const GameState& state, const Tactic& tactic) {
    return is_learned(state, tactic) &&
           (!tactic.hidden_from_level || state.army_level < *tactic.hidden_from_level);
}

std::string label_of(const Tactic& tactic) {
    // Indexed by the value of the kind, so the texts must stay in the order of TacticKind.
    constexpr const char* kind_texts[] = {"HEAL", "HIT ALL", "BIG HIT"};
    return number_to_bare_string(tactic.number) + ") " + std::string(tactic.name) + "(" +
           number_to_bare_string(tactic.tp_cost) + "-TP " +
           kind_texts[static_cast<int>(tactic.kind)] + ")     ";
}

// Armour and the size of the unit make no difference to a tactic.
void hit(Console& console, const Tactic& tactic, EnemyUnit& target) {
    // The roll runs from 0 to one less than the spread: Scream kills 15 to 44 men.
    const Number damage =
        tactic.men + static_cast<Number>(console.random().next_below(tactic.damage_spread));
    // A fallen target gets no report, but the number is drawn and the men are subtracted all the
    // same.
    if (is_standing(target)) {
        report_kill(console, tactic.name, damage, target.name, PlayMode::manual);
    }
    target.men -= damage;
}

void carry_out(GameState& state, Console& console, const Tactic& tactic) {
    state.tactic_points -= tactic.tp_cost;
    switch (tactic.kind) {
    case heal:
        // Units without men are healed too, so a fallen one can stand again. One whose maximum is
        // 0 drops back to 0 at the next draw_armies.
        for (PartyUnit& unit : state.party) {
            unit.men += tactic.men;
        }
        break;
    case hit_all:
        for (EnemyUnit& unit : state.enemy) {
            hit(console, tactic, unit);
        }
        break;
    case big_hit:
        // The player does not choose the target: a standing enemy is drawn at random.
        hit(console, tactic, draw_target(state.enemy, console.random()));
        break;
    }
}

}  // namespace

// The extern declaration in the header gives this constant external linkage. Without it, constexpr
// would make it private to this file.
constexpr std::span<const Tactic> tactics = rows;

bool can_use(const GameState& state, const Tactic& tactic) {
    // For whole numbers this means at least the cost: 2 points are enough for Rally, since 2 is
    // above 1.
    return is_learned(state, tactic) && state.tactic_points > tactic.tp_cost - 1;
}

bool refuse_tactics(const GameState& state, Console& console) {
    // Testing the first row is enough, because no other tactic has a lower level or a lower cost.
    // A new row that broke this would make the refusal wrong.
    if (state.army_level < first_and_cheapest.required_level + 1) {
        play(state, console, none_learned);
        return true;
    }
    if (state.tactic_points < first_and_cheapest.tp_cost) {
        play(state, console, too_few_points);
        return true;
    }
    return false;
}

void use_tactic(GameState& state, Console& console) {
    for (const Tactic& tactic : tactics) {
        if (is_listed(state, tactic)) {
            print_item(console, label_of(tactic));
        }
    }
    const Number tactic_choice = console.input_number();
    for (const Tactic& tactic : tactics) {
        // Tests can_use and not is_listed, so the number of a hidden tactic is accepted. The
        // numbers are unique, so at most one tactic is carried out.
        if (tactic.number == tactic_choice && can_use(state, tactic)) {
            carry_out(state, console, tactic);
        }
    }
}

}  // namespace velkora
