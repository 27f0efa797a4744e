/*
 * Holds the two optional battles as constant data and fights whichever one it is handed. The
 * member pointer in done_flag serves twice: the entry's location rule carries it, and
 * run_bonus_battle sets the same flag at the end, so the two cannot drift apart.
 */
#include "campaign/story/bonus_battles.hpp"

#include "encounters/main_army.hpp"
#include "state/stages.hpp"

namespace velkora {
namespace {

// Slots without men, whose other values the enemy view still shows.
constexpr EnemyUnit qoipis_gap = enemy_unit("", 0, Str{35}, axe, vest);
constexpr EnemyUnit guywens_gap = enemy_unit("", 0, Str{68}, no_weapon, no_armor);

// clang-format off
constexpr BonusBattle bonus_battle_1{
    .cell = Cell::fort_quenton, .stages = from(stage::zen_freed),
    .done_flag = &CampaignState::bonus_battle1_done,
    .army = {{champion("Qoipi II", 21591, Str{70}), champion("Wendly II", 21686, Str{84}),
              qoipis_gap, qoipis_gap, qoipis_gap}},
    .intro = {blank_line,
        line("Qoipi II:  To the battlefield! Destroy {1}'s army!"),
        key_wait},
    .reward = {.gold = 50000, .experience = 20000},
    .aftermath = {blank_line,
        line("Qoipi II:  I'm dead."),
        pause(5),
        line("You find 50000 GOLD here!!!"),
        pause(5)}};

constexpr BonusBattle bonus_battle_2{
    .cell = Cell::fort_guywen, .stages = from(stage::fort_zen_freed),
    .done_flag = &CampaignState::bonus_battle2_done,
    .army = {{champion("Guywen II", 25312, Str{77}), champion("Jouny II", 25268, Str{66}),
              champion("Bagfly II", 25299, Str{58}), guywens_gap, guywens_gap}},
    .intro = {blank_line,
        line("Guywen II:  I shall avenge my dead father!"),
        pause(5)},
    .reward = {.gold = 2000, .experience = 20000},
    .aftermath = {blank_line,
        line("Guywen II:  Defeat runs in the family."),
        pause(5)}};
// clang-format on

constexpr BonusBattle rows[] = {bonus_battle_1, bonus_battle_2};

}  // namespace

// The header's extern declaration must come first: without it this constexpr would have internal
// linkage, and other sources could not link to it.
constexpr std::span<const BonusBattle> bonus_battles = rows;

void run_bonus_battle(GameState& state, Console& console, const BonusBattle& battle) {
    console.clear_screen();
    // fight_and_reward is passed no army, so the state has to hold it before the fight.
    state.enemy = battle.army;
    play(state, console, battle.intro);
    // The 50000 gold in the first battle's closing words is text only; the sum handed over is the
    // one in .reward, so change both together.
    fight_and_reward(state, console, battle.reward);
    play(state, console, battle.aftermath);
    state.*battle.done_flag = 1;
}

}  // namespace velkora
