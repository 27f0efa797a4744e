// Stages 18 to 25: the ambush on the bridge, and the march on Castle Quenton.
#include "encounters/encounters.hpp"
#include "encounters/rebels.hpp"

namespace velkora {
namespace {

using enum Cell;

// Quenton leads the first and the last battle of the chapter. The ambush is no light start: its
// four officers bring 6111 men, more than twice the 2908 at the gate of stage 20, and only Castle
// Quenton tops it with 6570.
constexpr EnemyUnit quenton = enemy_unit("Quenton", 1737, Str{89}, spear, scale_mail);
// Used at stages 18, 21 and 25. He alone has a sabre and chain mail here; the other officers wear
// scale mail.
constexpr EnemyUnit wei_guan = enemy_unit("Wei Guan", 1432, Str{100}, sabre, chain_mail);
// Clubber and Spearman leave the bridge for the inner gateway at stage 24, where Wendly takes the
// place of Quenton and Wei Guan and the total falls to 4628 men.
constexpr EnemyUnit clubber = enemy_unit("Clubber", 1352, Str{79}, club, scale_mail);
constexpr EnemyUnit spearman = enemy_unit("Spearman", 1590, Str{83}, spear, scale_mail);
constexpr EnemyUnit winword = enemy_unit("Winword", 1261, Str{81}, spear, scale_mail);
constexpr EnemyUnit que = enemy_unit("Que", 1047, Str{58}, spear, scale_mail);
constexpr EnemyUnit carzy = enemy_unit("Carzy", 1401, Str{76}, spear, scale_mail);
constexpr EnemyUnit qoipi = enemy_unit("Qoipi", 1591, Str{70}, spear, scale_mail);
// Not to be confused with Windly of the Dot chapter. Wendly serves at Fort Quenton and then, two
// stages later, at the inner gateway.
constexpr EnemyUnit wendly = enemy_unit("Wendly", 1686, Str{84}, spear, scale_mail);
// The two brothers differ by one letter and by one point each way: Xanian has 1601 men and
// strength 92, Xamian 1600 and 93. They appear together at stages 23 and 25, so a mix-up in a row
// would hardly show in play.
constexpr EnemyUnit xanian = enemy_unit("Xanian", 1601, Str{92}, spear, scale_mail);
constexpr EnemyUnit xamian = enemy_unit("Xamian", 1600, Str{93}, spear, scale_mail);

// clang-format off
constexpr ScriptedEncounter rows[] = {
    {.cell = ambush_bridge, .stage = 18,
     .army = {{quenton, wei_guan, clubber, spearman}},
     .intro = {blank_line,
         line("Quenton:  Water to your left, water to your right, and me in front. You have"),
         line("          walked straight into my trap, and now it is time to die!"),
         key_wait}},

    {.cell = quenton_gate, .stage = 20,
     .army = {{winword, que, quenton_rebel, quenton_rebel, quenton_rebel}},
     .intro = {blank_line,
         line("Winword:  Still limping from the bridge, I see. You are no match for me."),
         key_wait}},

    {.cell = town_of_quenton, .stage = 21,
     .army = {{wei_guan, carzy, quenton_rebel, quenton_rebel}},
     .intro = {blank_line,
         line("Wei Guan:  You might have defeated me in the Dot territory, but now I have the"),
         line("          advantage!"),
         key_wait}},

    {.cell = fort_quenton, .stage = 22,
     .army = {{qoipi, wendly, quenton_rebel, quenton_rebel, quenton_rebel}},
     .intro = {blank_line,
         line("Qoipi:  To the battlefield! Destroy {1}'s army!"),
         key_wait}},

    {.cell = quenton_outer_gateway, .stage = 23,
     .army = {{xanian, xamian, quenton_rebel}},
     .intro = {blank_line,
         line("Xanian:  My brother and I will crush you before you can tell us apart!"),
         key_wait}},

    {.cell = quenton_inner_gateway, .stage = 24,
     .army = {{clubber, spearman, wendly}},
     .intro = {blank_line,
         line("Clubber:  Clubber smash!"),
         key_wait}},

    {.cell = castle_quenton, .stage = 25,
     .army = {{quenton, wei_guan, xanian, xamian, quenton_rebel}},
     .intro = {blank_line,
         line("Quenton:  I let you go, and you follow me home like a stray dog? Kill them!"),
         key_wait}},
};
// clang-format on

}  // namespace

// Stage 19 has no row, and neither this chapter nor the next has one for stage 26. At those stages
// the enemy in the game state is left as it is.
constexpr Chapter chapter::war_on_quenton = rows;

}  // namespace velkora
